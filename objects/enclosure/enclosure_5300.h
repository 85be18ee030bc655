// An enclosure of a controller of the 5200M series, addressed from the
// shell level as "/e" N with a number that runs on across controllers.
#pragma once

#include <cstdint>
#include <string>

#include "objects/enclosure/enclosure.h"

class Enclosure5300 : public Enclosure {
 public:
  /// `controllerNumber` and `architecture` are those of the controller the
  /// enclosure hangs on; `controllerCount` is how many controllers the
  /// manager found.
  Enclosure5300(const std::string& name, int index, std::uint64_t id, int controllerNumber,
                int architecture, int controllerCount);
  ~Enclosure5300() override;

  /// The row of the "Encls" summary.
  void printSummaryRow(bool withHeader) override;
};
