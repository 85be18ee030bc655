// What the controller objects can do on each architecture code, as data: one
// row per code. Objects ask a row (caps().controller.x) instead of comparing
// architecture numbers.
#pragma once

struct ControllerCapabilities {
  int architecture;
};

/// The row of an architecture code; null for a code without one.
const ControllerCapabilities* findControllerCapabilities(int architecture);
