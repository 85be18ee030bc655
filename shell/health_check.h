// The health of every controller as the reports show it, for the "--check"
// line (monitoring-plugin convention) and the "--metrics" exposition.
#pragma once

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
  std::string status;      ///< the report's status text
  /// A running task's percentage ("73%") and its name ("rebuild",
  /// "verify", "initialize", "migrate"); empty when none runs.
  std::string progress;
  std::string task;
  /// The measurement of the element when its report gives one: fan speed
  /// in RPM, temperature in degrees Celsius; empty otherwise.
  std::string measurement;
  HealthState state = HealthState::kOk;
};

struct HealthController {
  std::string name;  ///< "c0"
  std::string model;
};

struct HealthSnapshot {
  std::vector<HealthController> controllers;
  std::vector<HealthItem> items;
  /// Reports that failed: "path: message", one each.
  std::vector<std::string> failures;
};

/// Runs the controller summary, each controller's and each enclosure's
/// report through a collecting sink and judges every status found. Errors
/// of a report become failures; an error of the summary itself propagates.
HealthSnapshot readHealth(Shell& shell);

/// The state the rules give `status` of an item of `kind`.
HealthState stateOf(const std::string& kind, const std::string& status);

/// The worst state of the snapshot: CRITICAL before UNKNOWN before WARNING;
/// no controller or a failed report is UNKNOWN.
HealthState overallState(const HealthSnapshot& snapshot);

/// "ZT OK - 4 controllers, 16 units optimal|controllers=4 ..." and a newline.
std::string checkLine(const HealthSnapshot& snapshot);
/// The line for a check that could not read the controllers at all.
std::string unknownCheckLine(const std::string& message);

/// The snapshot as Prometheus text exposition.
std::string metricsText(const HealthSnapshot& snapshot);
