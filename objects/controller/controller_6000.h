// The 6000 series (architectures 8 and 10): connections, limits and its own
// addressable enclosures ("/c" N "/e" M).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "objects/controller/controller_kestrel.h"

class Controller6000 : public ControllerKestrel {
 public:
  Controller6000(std::string name, int number, std::uint64_t id)
      : ControllerKestrel(std::move(name), number, id, ControllerFamily::k6000) {}
};
