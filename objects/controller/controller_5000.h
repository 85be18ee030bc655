// The 5000 series (architecture 4): the only family with the ignore-FUA and
// cache-on-degrade policies.
#pragma once

#include <cstdint>
#include <string>

#include "objects/controller/controller_kestrel.h"

class Controller5000 : public ControllerKestrel {
 public:
  Controller5000(std::string name, int number, std::uint64_t id);
  ~Controller5000() override;

  std::string getIgnoreFuaWrite() override;
  std::string getCacheOnDegrade() override;
};
