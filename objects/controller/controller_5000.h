// The 5000 series (architecture 4).
#pragma once

#include <cstdint>
#include <string>

#include "mgmt/object_id.h"
#include "objects/controller/controller_kestrel.h"

class Controller5000 : public ControllerKestrel {
 public:
  Controller5000(std::string name, int number, zt::ObjectId id);
  ~Controller5000() override;
};
