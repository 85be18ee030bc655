// The 6000 series (architectures 8 and 10): phys and its own addressable
// enclosures ("/c" N "/e" M).
#pragma once

#include <cstdint>
#include <string>

#include "mgmt/object_id.h"
#include "objects/controller/controller_kestrel.h"

class Controller6000 : public ControllerKestrel {
 public:
  /// Keeps the architecture the management interface reports when it is 8
  /// or 10, else 4; a failing read raises the interface's error.
  Controller6000(std::string name, int number, zt::ObjectId id);
  ~Controller6000() override;
};
