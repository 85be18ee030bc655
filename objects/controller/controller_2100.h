// The oldest series (architecture 3): its own driver family and firmware
// command set.
#pragma once

#include <cstdint>
#include <string>

#include "mgmt/object_id.h"
#include "objects/controller/controller.h"

class Controller2100 : public Controller {
 public:
  Controller2100(std::string name, int number, zt::ObjectId id);
  ~Controller2100() override;

  /// The oldest series has no verify rate.
  std::string getVerifyRateText() override;
};
