// The oldest series (architecture 3): no policies, schedules or phys. It
// takes every controller it is built for as code 3.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "objects/controller/controller.h"

class Controller2100 : public Controller {
 public:
  Controller2100(std::string name, int number, std::uint64_t id)
      : Controller(std::move(name), number, id, ControllerFamily::k2100, 3) {}
};
