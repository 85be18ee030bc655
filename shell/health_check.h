// The health of every controller, for the "--check" answer (monitoring-plugin
// convention) and the "--metrics" exposition.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Shell;

/// The monitoring-plugin states; the value is the exit status of --check.
enum class HealthState { kOk = 0, kWarning = 1, kCritical = 2, kUnknown = 3 };

/// One object the check judges: a unit, a drive, a battery unit or an
/// enclosure element, with its status as its report shows it.
struct HealthItem {
  /// "unit", "drive", "battery", "fan", "temperature", "power_supply",
  /// "alarm" or "enclosure".
  std::string kind;
  std::string controller;  ///< "c0"; for a shell-level enclosure's parts the one it hangs on
  std::string path;        ///< "/c0/u1", "/c1/e16/fan0"
  std::string status;      ///< the status text the object's report shows
  /// A running task's percentage ("73%") and its name ("rebuild",
  /// "verify", "initialize", "migrate"); empty when none runs.
  std::string progress;
  std::string task;
  /// The measurement of the element when it has one: fan speed in RPM, a
  /// temperature (sensor, drive, battery) in degrees Celsius; empty
  /// otherwise.
  std::string measurement;
  /// A unit's or drive's size in bytes; 0 when not known.
  std::uint64_t bytes = 0;
  /// A unit's type ("RAID-5", "SPARE"); a drive's unit ("u1" or "-") and
  /// enclosure slot ("/c0/e0/slt4", empty when none or not read).
  std::string unitType;
  std::string unit;
  std::string slot;
  /// A drive's reallocated sectors; a battery's capacity in hours; empty
  /// when the controller does not report it.
  std::string counter;
  /// A unit's drives: in it and sound, in it and failing; a spare unit's
  /// drive counts as a spare.
  int activeMembers = 0;
  int failedMembers = 0;
  int spareMembers = 0;
  /// The drives a unit's layout holds, missing ones included: what it
  /// needs to be whole; -1 when not read.
  int requiredMembers = -1;
  HealthState state = HealthState::kOk;
};

struct HealthController {
  std::string name;  ///< "c0"
  std::string model;
  /// Whether the controller answered; `failure` says why not.
  bool answered = true;
  std::string failure;
};

struct HealthSnapshot {
  std::vector<HealthController> controllers;
  std::vector<HealthItem> items;
  /// What could not be read: "path: message", one each.
  std::vector<std::string> failures;
};

/// Reads every controller's units, drives and battery unit and every
/// enclosure's elements, each value once, and judges each status. A
/// controller that fails is named among the failures and the others are
/// judged all the same; an error of the controller list itself propagates.
HealthSnapshot readHealth(Shell& shell);

/// The state the rules give `status` of an item of `kind` ("spare" for a
/// unit of type SPARE).
HealthState stateOf(const std::string& kind, const std::string& status);

/// The worse of two states: CRITICAL before UNKNOWN before WARNING before OK.
HealthState worseOf(HealthState first, HealthState second);

/// The worst state of the snapshot: CRITICAL before UNKNOWN before WARNING;
/// no controller or a failure is UNKNOWN.
HealthState overallState(const HealthSnapshot& snapshot);

/// The --check answer: "ZT CRITICAL - 3 problems (1 critical, 2 warning) |
/// perfdata", then one line per problem, worst first.
std::string checkText(const HealthSnapshot& snapshot);
/// The answer of a check that could not read the controllers at all.
std::string unknownCheckText(const std::string& message);

/// The snapshot as Prometheus text exposition.
std::string metricsText(const HealthSnapshot& snapshot);
