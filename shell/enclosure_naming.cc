/*
 * Names each controller's reported enclosures. The capability row of the controller's architecture
 * code chooses one of three outcomes: shell-level names from a running count, summary names from
 * the enclosure id, or no placement. The output keeps list order.
 */
#include "shell/enclosure_naming.h"

#include "objects/controller/controller_capabilities.h"

namespace {

EnclosureHome homeOf(int architecture) {
  const ControllerCapabilities* caps = findControllerCapabilities(architecture);
  // No capability row means no home, so that controller's enclosures are skipped.
  return caps == nullptr ? EnclosureHome::kNone : caps->enclosures;
}

}  // namespace

std::vector<EnclosurePlacement> placeEnclosures(const std::vector<ControllerEnclosures>& listed) {
  std::vector<EnclosurePlacement> placements;
  int running = 0;
  for (std::size_t c = 0; c < listed.size(); ++c) {
    const ControllerEnclosures& controller = listed[c];
    const EnclosureHome home = homeOf(controller.architectureCode);
    if (home == EnclosureHome::kNone) continue;
    const bool shellLevel = home == EnclosureHome::kShellLevel;
    for (std::size_t e = 0; e < controller.enclosures.size(); ++e) {
      const auto [owner, number] = controller.enclosures[e];
      EnclosurePlacement placement{};
      placement.controller = owner;
      placement.listed = c;
      placement.enclosure = e;
      if (shellLevel) {
        placement.home = EnclosurePlacement::kShellLevel;
        // The running count carries on across shell-level controllers only: with 2 then 1
        // enclosures, the second controller's first enclosure is 2 + 0, named "e2".
        placement.index = running + static_cast<int>(e);
        placement.name = "e" + std::to_string(placement.index);
      } else {
        placement.home = EnclosurePlacement::kSummary;
        placement.index = number;
        placement.name = "/c" + std::to_string(owner) + "/e" + std::to_string(number);
      }
      placements.push_back(std::move(placement));
    }
    if (shellLevel) running += static_cast<int>(controller.enclosures.size());
  }
  return placements;
}
