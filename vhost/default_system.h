// The system zt_cli_sim starts from when no system file is named.
#pragma once

#include <nlohmann/json.hpp>

namespace zt::vhost {

/// The "default" preset (presets.h): a mixed system.
nlohmann::json defaultSystem();

}  // namespace zt::vhost
