// An enclosure that a controller of the newest series keeps as its own
// child, addressed as "/c" N "/e" M.
#pragma once

#include <cstdint>
#include <string>

#include "objects/enclosure/enclosure.h"

class Controller;

class Enclosure6000 : public Enclosure {
 public:
  /// Besides the common construction, takes the controller number and the
  /// capabilities of its architecture code from `controller`.
  Enclosure6000(Controller* controller, const std::string& name, int index, std::uint64_t id);
  ~Enclosure6000() override;
};
