// The 5200M series (architectures 6 and 7; on 7 phys and the newer port
// table come with the basic-verify/phy feature).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "objects/controller/controller_kestrel.h"

class Controller5200M : public ControllerKestrel {
 public:
  Controller5200M(std::string name, int number, std::uint64_t id)
      : ControllerKestrel(std::move(name), number, id, ControllerFamily::k5200M) {}
};
