// Everything that differs between architecture codes as a value rather than
// as behaviour: one row per code and area. A family class exists only where
// behaviour differs.
#pragma once

#include "objects/controller/controller_capabilities.h"
#include "objects/enclosure/enclosure_capabilities.h"
#include "objects/unit/unit_capabilities.h"

struct Capabilities {
  int architecture;
  const ControllerCapabilities& controller;
  const UnitCapabilities& unit;
  const EnclosureCapabilities& enclosure;
};

/// The capabilities of an architecture code; null for a code without a
/// controller class (the manager refuses such a controller).
const Capabilities* findCapabilities(int architecture);
