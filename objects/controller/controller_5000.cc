#include "objects/controller/controller_5000.h"

#include <utility>

Controller5000::Controller5000(std::string name, int number, zt::ObjectId id)
    : ControllerKestrel(std::move(name), number, id) {
  architecture_ = 4;
}

Controller5000::~Controller5000() = default;
