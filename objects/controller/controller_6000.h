// The 6000 series (architectures 8 and 10): connections, limits and its own
// addressable enclosures ("/c" N "/e" M). Built for another code, it takes
// the controller as code 4.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "objects/controller/controller.h"

class Controller6000 : public Controller {
 public:
  Controller6000(std::string name, int number, std::uint64_t id)
      : Controller(std::move(name), number, id, ControllerFamily::k6000, 4) {}
};
