// Where the enclosure back end reaches an enclosure's processor, for the
// requests that address it directly (expander firmware).
#pragma once

#include "mgmt/object_id.h"

namespace zt {

struct EnclosureTarget {
  ObjectId controller;
  int target;         ///< 64 + the enclosure's position
  int kind;           ///< 1 one logical unit per sub-enclosure, 2 one processor
  int subEnclosures;  ///< sub-enclosures (SEPs) the processor serves
  /// The logical unit that answers for a sub-enclosure.
  int lunOf(int subEnclosure) const;
};

/// The processor of an enclosure id, listing its controller's enclosures
/// first when this process has not; API error 0x82 when it is not there.
int findEnclosureTarget(ObjectId enclosure, EnclosureTarget* found);

}  // namespace zt
