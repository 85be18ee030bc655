// Reading values of a system file: numbers may be written as JSON numbers or
// as "0x..." texts, since many of them are codes best read in hexadecimal.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace zt::vhost {

/// The number a value holds (a JSON number, or a decimal or 0x text);
/// `fallback` when the value is absent, null or not a number.
int64_t numberValue(const nlohmann::json& value, int64_t fallback = 0);

/// numberValue of object[key], `fallback` when the key is absent.
int64_t numberAt(const nlohmann::json& object, const char* key, int64_t fallback = 0);

/// object[key] as a text, `fallback` when absent or not a text.
std::string textAt(const nlohmann::json& object, const char* key, const std::string& fallback = "");

/// object[key] as a flag, `fallback` when absent or not a boolean.
bool flagAt(const nlohmann::json& object, const char* key, bool fallback);

/// The array under `key`, or an empty one; a reference, never a copy (the
/// controllers' array of a large system is most of the file).
const nlohmann::json& arrayAt(const nlohmann::json& object, const char* key);

/// "0x%04X".
std::string hexText(uint64_t value, int digits = 4);

}  // namespace zt::vhost
