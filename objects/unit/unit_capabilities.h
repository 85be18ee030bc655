// What the unit objects can do on each architecture code, as data: one
// row per code. Objects ask a row (caps().unit.x) instead of comparing
// architecture numbers.
#pragma once

struct UnitCapabilities {
  int architecture;
};

/// The row of an architecture code; null for a code without one.
const UnitCapabilities* findUnitCapabilities(int architecture);
