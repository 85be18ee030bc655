#include "shell/health_check.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "objects/unit/logical_disk.h"

namespace {

/// How a status text of one kind of object is judged. Rows are tried in
/// order; the first that matches decides. A row without a status is the
/// kind's default for texts no row names.
struct HealthRule {
  const char* kind;
  const char* status;
  /// The status text only has to contain `status` (the unit table joins
  /// several states in one text: "DGRD-RBLD-VRFY").
  bool contains;
  HealthState state;
};

constexpr HealthState kOk = HealthState::kOk;
constexpr HealthState kWarning = HealthState::kWarning;
constexpr HealthState kCritical = HealthState::kCritical;
constexpr HealthState kUnknown = HealthState::kUnknown;

const HealthRule kHealthRules[] = {
    // A unit that lost redundancy or data is critical; one that is getting
    // it back is a warning; background tasks on a sound unit are fine.
    {"unit", "INOPERABLE", true, kCritical},
    {"unit", "DEGRADED", true, kCritical},
    {"unit", "DGRD", true, kCritical},
    {"unit", "REBUILD", true, kWarning},
    {"unit", "RBLD", true, kWarning},
    {"unit", "RECOVERY", false, kWarning},
    {"unit", "OK", false, kOk},
    {"unit", "VERIF", true, kOk},
    {"unit", "INIT", true, kOk},
    {"unit", "MIGRAT", true, kOk},
    {"unit", nullptr, false, kWarning},
    // A hot spare holds no data: one that cannot stand in (its drive
    // pulled) leaves the arrays without their protection, nothing worse.
    {"spare", "OK", false, kOk},
    {"spare", nullptr, false, kWarning},
    // A drive's own status byte; its unit's state is judged on the unit. A
    // status no row names is no sound drive.
    {"drive", "OK", false, kOk},
    {"drive", "DEVICE-ERROR", false, kCritical},
    {"drive", "SMART-FAILURE", false, kWarning},
    {"drive", "ECC-ERROR", false, kWarning},
    {"drive", "READ-FAILURE", false, kWarning},
    {"drive", "READ-TIMEOUT", false, kWarning},
    {"drive", "CFG-OP-FAIL", false, kWarning},
    {"drive", "DRIVE-REMOVED", false, kWarning},
    // Taken offline: the port holds a drive nobody can use.
    {"drive", "OFFLINE-JBOD", false, kWarning},
    {"drive", "ORPHAN", false, kWarning},
    {"drive", nullptr, false, kWarning},
    {"battery", "OK", false, kOk},
    {"battery", "Charging", false, kOk},
    {"battery", "Testing", false, kOk},
    {"battery", "NoBattery", false, kWarning},
    // Switched off (disabled) it no longer protects the write cache.
    {"battery", "Off", false, kWarning},
    {"battery", "WeakBat", false, kCritical},
    {"battery", "Fault", false, kCritical},
    {"battery", "Error", false, kCritical},
    {"battery", "Failed", false, kCritical},
    {"battery", nullptr, false, kUnknown},
    // The battery's voltage and temperature levels beside its status.
    {"battery_level", "OK", false, kOk},
    {"battery_level", "TooLow", false, kCritical},
    {"battery_level", "TooHigh", false, kCritical},
    {"battery_level", nullptr, false, kWarning},
    {"fan", "FAIL", false, kCritical},
    {"fan", "UNKNOWN", false, kUnknown},
    {"fan", nullptr, false, kOk},
    {"temperature", "OVER-FAILURE", false, kCritical},
    {"temperature", "UNDER-FAILURE", false, kCritical},
    {"temperature", "CRITICAL", false, kCritical},
    {"temperature", "OVER-WARNING", false, kWarning},
    {"temperature", "UNDER-WARNING", false, kWarning},
    {"temperature", "UNKNOWN", false, kUnknown},
    {"temperature", nullptr, false, kOk},
    {"power_supply", "FAIL", false, kCritical},
    {"power_supply", "UNKNOWN", false, kUnknown},
    {"power_supply", nullptr, false, kOk},
    {"alarm", "ACTIVATED", false, kWarning},
    {"alarm", "FAIL", false, kWarning},
    {"alarm", nullptr, false, kOk},
    {"enclosure", "FAIL", false, kCritical},
    // Drives sit in its slots but the summary no longer lists it: its
    // sensors, fans and power supplies go unwatched.
    {"enclosure", "MISSING", false, kCritical},
    {"enclosure", "WARNING", false, kWarning},
    {"enclosure", nullptr, false, kOk},
};

const char* const kStateNames[] = {"OK", "WARNING", "CRITICAL", "UNKNOWN"};

int severity(HealthState state) {
  switch (state) {
    case HealthState::kCritical:
      return 0;
    case HealthState::kUnknown:
      return 1;
    case HealthState::kWarning:
      return 2;
    case HealthState::kOk:
      break;
  }
  return 3;
}

std::string counted(std::size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

/// The first line of an error's text, without the blanks some end in.
std::string firstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

/// A text for the check's answer: a "|" would start performance data.
std::string pluginText(std::string text) {
  for (char& c : text)
    if (c == '|') c = '/';
  return text;
}

/// A performance value as a monitoring engine reads it: label=value;warn;crit;min.
std::string perfValue(const char* label, std::size_t value) {
  return std::string(label) + "=" + std::to_string(value) + ";;;0";
}

}  // namespace

HealthState stateOf(const std::string& kind, const std::string& status) {
  for (const HealthRule& rule : kHealthRules) {
    if (kind != rule.kind) continue;
    if (rule.status == nullptr) return rule.state;
    if (rule.contains ? status.find(rule.status) != std::string::npos : status == rule.status)
      return rule.state;
  }
  return HealthState::kUnknown;
}

HealthState worseOf(HealthState first, HealthState second) {
  return severity(second) < severity(first) ? second : first;
}

HealthState overallState(const HealthSnapshot& snapshot) {
  HealthState worst = HealthState::kOk;
  if (snapshot.controllers.empty() || !snapshot.failures.empty()) worst = HealthState::kUnknown;
  for (const HealthItem& item : snapshot.items) worst = worseOf(worst, item.state);
  return worst;
}

std::string checkText(const HealthSnapshot& snapshot) {
  const HealthState state = overallState(snapshot);
  std::size_t units = 0;
  std::size_t optimal = 0;
  std::size_t drives = 0;
  std::size_t counts[4] = {};
  for (const HealthItem& item : snapshot.items) {
    ++counts[static_cast<int>(item.state)];
    drives += item.kind == "drive" ? 1 : 0;
    if (item.kind != "unit") continue;
    ++units;
    if (LogicalDisk::isOptimalText(item.status)) ++optimal;
  }
  counts[static_cast<int>(HealthState::kUnknown)] += snapshot.failures.size();
  std::size_t failed = 0;
  for (const HealthController& controller : snapshot.controllers)
    failed += controller.answered ? 0 : 1;

  // The problems, one per line below the first (the plugins' long output),
  // worst first.
  std::string problems;
  for (int rank = 0; rank < 3; ++rank) {
    for (const HealthItem& item : snapshot.items) {
      if (severity(item.state) != rank) continue;
      problems += std::string(kStateNames[static_cast<int>(item.state)]) + ": " +
                  pluginText(item.path + " " + item.status) +
                  (item.progress.empty() ? "" : " " + item.progress) + "\n";
    }
    if (rank != 1) continue;
    for (const std::string& failure : snapshot.failures)
      problems += "UNKNOWN: " + pluginText(failure) + "\n";
  }

  std::string summary;
  if (snapshot.controllers.empty()) {
    summary = "no controller";
  } else if (state == HealthState::kOk) {
    summary = counted(snapshot.controllers.size(), "controller") + ", " + counted(optimal, "unit") +
              " optimal";
    if (optimal != units) summary += ", " + std::to_string(units - optimal) + " busy";
  } else {
    // Short: a monitoring engine forwards and pages the first line alone.
    const std::size_t critical = counts[static_cast<int>(HealthState::kCritical)];
    const std::size_t unknown = counts[static_cast<int>(HealthState::kUnknown)];
    const std::size_t warning = counts[static_cast<int>(HealthState::kWarning)];
    std::string parts;
    for (const auto& [count, word] : {std::pair<std::size_t, const char*>{critical, "critical"},
                                      {unknown, "unknown"},
                                      {warning, "warning"}})
      if (count != 0) parts += (parts.empty() ? "" : ", ") + std::to_string(count) + " " + word;
    summary = counted(critical + unknown + warning, "problem") + " (" + parts + ")";
  }
  return std::string("ZT ") + kStateNames[static_cast<int>(state)] + " - " + summary + " | " +
         perfValue("controllers", snapshot.controllers.size()) + " " +
         perfValue("controllers_failed", failed) + " " + perfValue("units", units) + " " +
         perfValue("units_optimal", optimal) + " " + perfValue("drives", drives) + " " +
         perfValue("critical", counts[2]) + " " + perfValue("warning", counts[1]) + " " +
         perfValue("unknown", counts[3]) + "\n" + problems;
}

std::string unknownCheckText(const std::string& message) {
  return "ZT UNKNOWN - " + pluginText(firstLine(message)) + " | " + perfValue("controllers", 0) +
         "\n";
}
