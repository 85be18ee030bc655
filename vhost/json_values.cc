/*
 * Implements the readers of json_values.h. Each returns its fallback instead of throwing when the
 * object is not an object, the key is missing or the value has the wrong type.
 */
#include "vhost/json_values.h"

#include <cstdio>
#include <cstdlib>

namespace zt::vhost {

int64_t numberValue(const nlohmann::json& value, int64_t fallback) {
  if (value.is_number_integer()) return value.get<int64_t>();
  // Fractions are truncated toward zero: 2.9 gives 2, and -2.9 gives -2.
  if (value.is_number()) return static_cast<int64_t>(value.get<double>());
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    char* end = nullptr;
    // Base 0 reads "0x" as hexadecimal and a leading 0 as octal, so "0x1F" is 31 and "010" is 8.
    // The whole text must be consumed, so "12 " or "" gives the fallback.
    const long long parsed = std::strtoll(text.c_str(), &end, 0);
    if (!text.empty() && end != nullptr && *end == '\0') return parsed;
  }
  return fallback;
}

int64_t numberAt(const nlohmann::json& object, const char* key, int64_t fallback) {
  if (!object.is_object()) return fallback;
  const auto found = object.find(key);
  return found == object.end() ? fallback : numberValue(*found, fallback);
}

std::string textAt(const nlohmann::json& object, const char* key, const std::string& fallback) {
  if (!object.is_object()) return fallback;
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

bool flagAt(const nlohmann::json& object, const char* key, bool fallback) {
  if (!object.is_object()) return fallback;
  const auto found = object.find(key);
  return found != object.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

std::string hexText(uint64_t value, int digits) {
  char text[32];
  // hexText(0x1A) is "0x001A"; a value wider than digits prints in full.
  std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
  return text;
}

const nlohmann::json& arrayAt(const nlohmann::json& object, const char* key) {
  // The static outlives every call, so the reference returned for a missing or non-array value
  // stays valid.
  static const nlohmann::json empty = nlohmann::json::array();
  if (!object.is_object()) return empty;
  const auto found = object.find(key);
  return found != object.end() && found->is_array() ? *found : empty;
}

}  // namespace zt::vhost
