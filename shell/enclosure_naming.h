// Names and numbers of the enclosure objects the controller manager builds,
// as a pure function of what the controllers report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One controller's enclosures, in the order of the controller list.
struct ControllerEnclosures {
  int controller = 0;    ///< controller number
  int architectureCode = 0;
  /// (controller number, enclosure number) decoded from each enclosure id,
  /// in the order of the controller's enclosure list.
  std::vector<std::pair<int, int>> enclosures;
};

/// Where the manager keeps an enclosure object and under which name.
struct EnclosurePlacement {
  enum Home { kShellLevel, kSummary } home;
  std::string name;       ///< "e" + running number, or "/c" N "/e" M
  int index = 0;          ///< the enclosure number of the reports
  int controller = 0;     ///< from the enclosure's id
  std::size_t listed;     ///< position in the ControllerEnclosures list
  std::size_t enclosure;  ///< position in that controller's enclosures
};

/// By the enclosure home of each controller's capability row: shell-level
/// "e" + a running number that continues across controllers (the first such
/// controller's enclosures are e0, e1, ..., the next one's carry on after
/// them); below the controller, summary enclosures "/c" N "/e" M numbered by
/// their own enclosure number; no home, no enclosures here.
std::vector<EnclosurePlacement> placeEnclosures(const std::vector<ControllerEnclosures>& listed);
