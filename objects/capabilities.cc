/*
 * Builds the per-architecture table once, on first call, keeping only codes that have a row in all
 * three areas; any other code answers null.
 */
#include "objects/capabilities.h"

#include <map>

const Capabilities* findCapabilities(int architecture) {
  static const std::map<int, Capabilities> rows = [] {
    std::map<int, Capabilities> built;
    for (int code : {3, 4, 6, 7, 8, 10}) {
      const ControllerCapabilities* controller = findControllerCapabilities(code);
      const UnitCapabilities* unit = findUnitCapabilities(code);
      const EnclosureCapabilities* enclosure = findEnclosureCapabilities(code);
      // A code lacking any one area is left out entirely.
      if (controller && unit && enclosure)
        built.emplace(code, Capabilities{code, *controller, *unit, *enclosure});
    }
    return built;
  }();
  const auto found = rows.find(architecture);
  return found == rows.end() ? nullptr : &found->second;
}
