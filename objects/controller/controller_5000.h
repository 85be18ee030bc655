// The 5000 series (architecture 4): the only family with the ignore-FUA and
// cache-on-degrade policies.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "objects/controller/controller_kestrel.h"

class Controller5000 : public ControllerKestrel {
 public:
  Controller5000(std::string name, int number, std::uint64_t id)
      : ControllerKestrel(std::move(name), number, id, ControllerFamily::k5000) {}
};
