// Ready-made systems for the virtual host: one per architecture code, a
// mixed default, a large one, one behind virtual-machine drivers. Every
// model, serial and vendor text in them is invented.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zt::vhost {

struct Preset {
  const char* name;
  const char* description;
  nlohmann::json (*build)();
};

const std::vector<Preset>& presets();
/// Null for an unknown name.
const Preset* findPreset(const std::string& name);

}  // namespace zt::vhost
