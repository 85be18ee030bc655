/*
 * Keeps the architecture read from the controller when it is 6 or 7 and falls back to 4 otherwise.
 */
#include "objects/controller/controller_5200m.h"

#include <utility>

Controller5200M::Controller5200M(std::string name, int number, std::uint64_t id)
    : ControllerKestrel(std::move(name), number, id) {
  const int code = readArchitecture();
  // For example, a read code of 8 becomes 4.
  setArchitecture(code == 6 || code == 7 ? code : 4);
}

Controller5200M::~Controller5200M() = default;

std::string Controller5200M::getIgnoreFuaWrite() { return "Not Supported"; }
std::string Controller5200M::getCacheOnDegrade() { return "Not Supported"; }
