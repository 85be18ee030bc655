#include "objects/controller/controller_kestrel.h"

#include <utility>

ControllerKestrel::ControllerKestrel(std::string name, int number, zt::ObjectId id)
    : Controller(std::move(name), number, id) {
  architecture_ = 4;
}

ControllerKestrel::~ControllerKestrel() = default;
