// What the enclosure objects can do on each architecture code, as data: one
// row per code. Objects ask a row (caps().enclosure.x) instead of comparing
// architecture numbers.
#pragma once

struct EnclosureCapabilities {
  int architecture;
};

/// The row of an architecture code; null for a code without one.
const EnclosureCapabilities* findEnclosureCapabilities(int architecture);
