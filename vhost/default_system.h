// Built-in system descriptions for the virtual host.
#pragma once

#include <nlohmann/json.hpp>

namespace zt::vhost {

/// The mixed system zt_cli_sim starts from when no system file is named.
nlohmann::json defaultSystem();

}  // namespace zt::vhost
