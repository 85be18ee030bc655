// The virtual host's state on disk: one JSON document per simulated system.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace zt::vhost {

/// Reads and parses the system file; throws std::runtime_error with a
/// readable reason when it is missing or malformed.
nlohmann::json loadSystemFile(const std::string& path);

/// Writes the document to a temporary file beside `path` and renames it over
/// `path` while holding an exclusive lock on "<path>.lock", so a reader never
/// sees half a file and two writers never interleave.
void saveSystemFile(const std::string& path, const nlohmann::json& system);

}  // namespace zt::vhost
