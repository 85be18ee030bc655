#include "objects/controller/controller_6000.h"

#include <utility>

Controller6000::Controller6000(std::string name, int number, zt::ObjectId id)
    : ControllerKestrel(std::move(name), number, id) {
  const int reported = readArchitecture();
  if (reported == 8 || reported == 10) architecture_ = reported;
}

Controller6000::~Controller6000() = default;
