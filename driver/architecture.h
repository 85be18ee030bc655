// Architecture codes: the generation of each controller, learned from its
// device node family and, for the command-queue families, from two firmware
// parameters.
#pragma once

#include <cstdint>

#include "driver/driver_table.h"

namespace zt {

/// Code of a command-queue controller from its architecture id and feature
/// word: 4 and 5 give 4; 8, 9, 10 themselves; 6 and 7 give 6, or 7 with an
/// extended feature bit; anything else -1.
int architectureCodeFor(uint32_t architectureId, uint32_t featureWord);

/// True when the architecture id needs the feature word to decide.
bool needsFeatureWord(uint32_t architectureId);

/// Learns the code of every listed controller. 0, or -1 at the first failed
/// parameter read (archKnown then stays clear).
int learnArchitectures(DriverTable& table);

}  // namespace zt
