#include "objects/controller/controller_kestrel.h"

#include <utility>

#include "mgmt/operations.h"
#include "shell/management_error.h"

ControllerKestrel::ControllerKestrel(std::string name, int number, zt::ObjectId id)
    : Controller(std::move(name), number, id) {
  architecture_ = 4;
}

ControllerKestrel::~ControllerKestrel() = default;

std::string ControllerKestrel::getVerifyRateText() {
  int rate = 0;
  if (mgmt_get_ctl_verify_rate(id_, &rate) != 0) raiseManagementError();
  return std::to_string(rate);
}
