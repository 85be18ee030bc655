// The 5200M series (architectures 6 and 7); its enclosures are addressed
// from the shell level ("/e" N).
#pragma once

#include <cstdint>
#include <string>

#include "mgmt/object_id.h"
#include "objects/controller/controller_kestrel.h"

class Controller5200M : public ControllerKestrel {
 public:
  /// Keeps the architecture the management interface reports when it is 6
  /// or 7, else 4; a failing read raises the interface's error.
  Controller5200M(std::string name, int number, zt::ObjectId id);
  ~Controller5200M() override;
};
