// The 5200M series (architectures 6 and 7); on 7 phys and the newer port
// table come with the basic-verify/phy feature.
#pragma once

#include <cstdint>
#include <string>

#include "objects/controller/controller_kestrel.h"

class Controller5200M : public ControllerKestrel {
 public:
  /// Keeps the architecture the management interface reports when it is 6
  /// or 7, else 4; a failing read raises the interface's error.
  Controller5200M(std::string name, int number, std::uint64_t id);
  ~Controller5200M() override;

  std::string getIgnoreFuaWrite() override;
  std::string getCacheOnDegrade() override;
};
