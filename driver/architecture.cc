/*
 * Works out each listed controller's generation code and stores it in the driver table.
 * learnArchitectures walks the controller slots that have a device path and picks the code from
 * the family letter in that path. For the command-queue letters it reads the architecture id
 * parameter, reads the feature word only when needsFeatureWord asks for it, and maps the two
 * through architectureCodeFor. A failed read stops the walk at once.
 */
#include "driver/architecture.h"

#include "driver/driver_families.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_io.h"
#include "mgmt/request_cache.h"

namespace zt {

// The reads below pass sizeof a uint32_t, so both parameters must be declared four bytes wide or
// the build stops.
static_assert(sizeof(uint32_t) == param::kArchitectureId.size &&
              sizeof(uint32_t) == param::kFeatureWord.size);

bool needsFeatureWord(uint32_t architectureId) {
  return architectureId == 6 || architectureId == 7;
}

int architectureCodeFor(uint32_t architectureId, uint32_t featureWord) {
  switch (architectureId) {
    case 4:
    case 5:
      return 4;
    case 6:
    case 7:
      // For example, id 6 with the extended feature bit set gives 7, and id 7 without that bit
      // gives 6.
      return param::kExtendedFeatures.of(featureWord) != 0 ? 7 : 6;
    case 8:
    case 9:
    case 10:
      return static_cast<int>(architectureId);
    default:
      return -1;
  }
}

int learnArchitectures(DriverTable& table) {
  // The feature word is also the bus information a controller's report
  // prints: the first command takes these answers over rather than ask again.
  const ListingReadsScope listing;
  for (int slot = 0; slot < kControllerSlots; ++slot) {
    const char* path = table.devicePath[slot];
    // An empty path is a slot with no controller, and its archCode is left as it was.
    if (path[0] == '\0') continue;
    const ObjectId controller = blankIdFor(kTagController, slot);
    int code = -1;
    switch (path[kFamilyLetterOffset]) {
      case kLegacyFamilyLetter:
        code = 3;
        break;
      case 'a':
      case 'l':
      case 'n': {
        uint32_t architectureId = 0, featureWord = 0;
        // The two parameters that identify a controller's generation.
        if (readParameter(controller, param::kArchitectureId.table, param::kArchitectureId.index,
                          sizeof architectureId, &architectureId) != 0) {
          // Slots already visited keep the codes just written and later slots keep their old ones,
          // so callers must check archKnown rather than the codes.
          table.archKnown = false;
          return -1;
        }
        if (needsFeatureWord(architectureId) &&
            readParameter(controller, param::kFeatureWord.table, param::kFeatureWord.index,
                          sizeof featureWord, &featureWord) != 0) {
          table.archKnown = false;
          return -1;
        }
        code = architectureCodeFor(architectureId, featureWord);
        break;
      }
      // Any other family letter stores -1.
      default:
        break;
    }
    table.archCode[slot] = code;
  }
  table.archKnown = true;
  return 0;
}

}  // namespace zt
