#include "objects/controller/controller_5200m.h"

#include <utility>

Controller5200M::Controller5200M(std::string name, int number, zt::ObjectId id)
    : ControllerKestrel(std::move(name), number, id) {
  const int reported = readArchitecture();
  if (reported == 6 || reported == 7) architecture_ = reported;
}

Controller5200M::~Controller5200M() = default;
