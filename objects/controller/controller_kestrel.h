// What the 5000, 5200M and 6000 series share (architectures 4 and above).
#pragma once

#include <cstdint>
#include <string>

#include "mgmt/object_id.h"
#include "objects/controller/controller.h"

/// Never built itself: the controller manager builds one of its subclasses.
class ControllerKestrel : public Controller {
 public:
  ~ControllerKestrel() override;

  /// The verify rate in decimal.
  std::string getVerifyRateText() override;

 protected:
  /// Sets architecture 4; the subclasses replace it.
  ControllerKestrel(std::string name, int number, zt::ObjectId id);
};
