// The 5200M series (architectures 6 and 7; on 7 phys and the newer port
// table come with the basic-verify/phy feature). Built for another code, it
// takes the controller as code 4.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "objects/controller/controller.h"

class Controller5200M : public Controller {
 public:
  Controller5200M(std::string name, int number, std::uint64_t id)
      : Controller(std::move(name), number, id, ControllerFamily::k5200M, 4) {}
};
