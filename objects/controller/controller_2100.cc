#include "objects/controller/controller_2100.h"

#include <utility>

Controller2100::Controller2100(std::string name, int number, zt::ObjectId id)
    : Controller(std::move(name), number, id) {
  architecture_ = 3;
  autoCarve_ = "notsupported";
}

Controller2100::~Controller2100() = default;

std::string Controller2100::getVerifyRateText() {
  return "-";
}
