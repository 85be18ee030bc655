// The newer series the 5000, 5200M and 6000 classes share: a controller
// built for a code its family does not own is taken as code 4.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "objects/controller/controller.h"

class ControllerKestrel : public Controller {
 protected:
  /// The code a Kestrel-series controller takes when its family does not
  /// own the one the controller reports.
  static constexpr int kDefaultArchitecture = 4;

  ControllerKestrel(std::string name, int number, std::uint64_t id, ControllerFamily family)
      : Controller(std::move(name), number, id, family, kDefaultArchitecture) {}
};
