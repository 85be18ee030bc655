/*
 * Builds the starting system document: one host entry with its name, uid and machine.
 */
#include "vhost/default_system.h"

namespace zt::vhost {

nlohmann::json defaultSystem() {
  return nlohmann::json{
      {"host", {{"name", "vhost01.lab.example"}, {"uid", 0}, {"machine", "x86_64"}}},
  };
}

}  // namespace zt::vhost
