#include "shell/health_check.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "objects/report_collector.h"
#include "objects/unit/logical_disk.h"
#include "shell/controller_mgr.h"
#include "shell/line_preparation.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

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
    // A drive's own faults; the unit states its port shows are judged on
    // the unit.
    {"drive", "DEVICE-ERROR", false, kCritical},
    {"drive", "SMART-FAILURE", false, kWarning},
    {"drive", "ECC-ERROR", false, kWarning},
    {"drive", "READ-FAILURE", false, kWarning},
    {"drive", "READ-TIMEOUT", false, kWarning},
    {"drive", "CFG-OP-FAIL", false, kWarning},
    {"drive", "DRIVE-REMOVED", false, kWarning},
    {"drive", "ORPHAN", false, kWarning},
    {"drive", nullptr, false, kOk},
    {"battery", "OK", false, kOk},
    {"battery", "Charging", false, kOk},
    {"battery", "Testing", false, kOk},
    {"battery", "NoBattery", false, kWarning},
    {"battery", "WeakBat", false, kCritical},
    {"battery", "Fault", false, kCritical},
    {"battery", "Error", false, kCritical},
    {"battery", "Failed", false, kCritical},
    {"battery", nullptr, false, kUnknown},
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

/// Where each kind of item is found: the report table whose first column
/// has `table` as key, the column that names the item and the one with its
/// status, and the column with its measurement, if any.
struct ItemSource {
  const char* kind;
  const char* table;
  const char* nameColumn;
  const char* measurementColumn;
};

const ItemSource kControllerSources[] = {
    {"unit", "unit", "unit", nullptr},
    {"drive", "port", "port", nullptr},
    {"drive", "vport", "vport", nullptr},
    {"battery", "name", "name", nullptr},
};

const ItemSource kEnclosureSources[] = {
    {"enclosure", "encl", "encl", nullptr},
    {"fan", "fan", "fan", "rpm"},
    {"temperature", "tempsensor", "tempsensor", "temperature"},
    {"power_supply", "powersupply", "powersupply", nullptr},
    {"alarm", "alarm", "alarm", nullptr},
};

const char* const kStateNames[] = {"OK", "WARNING", "CRITICAL", "UNKNOWN"};

/// The first line of an error's text, without the blanks some end in.
std::string firstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

/// A report that goes on past a failed read prints the error among its
/// lines ("Error: Cannot get fan ID list from API"): what it could not read
/// is not known to be well. The first such line is kept as a failure.
void addErrorLine(const CollectedReport& report, const std::string& path,
                  std::vector<std::string>* failures) {
  for (const std::string& printed : report.lines) {
    if (printed.rfind("Error:", 0) != 0) continue;
    failures->push_back(path + ": " + firstLine(printed));
    return;
  }
}

/// Runs `line` with its output collected; a failure is kept as "path:
/// message" and what was collected before it is returned all the same.
CollectedReport collect(Shell& shell, const std::string& line, const std::string& path,
                        std::vector<std::string>* failures) {
  ReportCollector collector;
  try {
    ScopedOutputSink scope(collector);
    shell.runWithinCommand(prepareTypedLine(line));
  } catch (const ZT_Exception& error) {
    failures->push_back(path + ": " + firstLine(error.message()));
  }
  CollectedReport report = collector.take();
  addErrorLine(report, path, failures);
  return report;
}

/// The leading digits of a cell ("73%" -> "73", "33C(91F)" -> "33").
std::string leadingNumber(const std::string& cell) {
  std::size_t end = 0;
  if (end < cell.size() && cell[end] == '-') ++end;
  while (end < cell.size() && cell[end] >= '0' && cell[end] <= '9') ++end;
  return end == 0 || (end == 1 && cell[0] == '-') ? std::string() : cell.substr(0, end);
}

/// The task a unit's status names, for its %V/I/M column.
std::string taskOf(const std::string& status) {
  if (status.find("VERIF") != std::string::npos || status.find("VRFY") != std::string::npos)
    return "verify";
  if (status.find("INIT") != std::string::npos) return "initialize";
  if (status.find("MIGRAT") != std::string::npos || status.find("MGRT") != std::string::npos)
    return "migrate";
  return "background";
}

void addItems(const CollectedReport& report, const ItemSource* sources, std::size_t count,
              const std::string& controller, const std::string& base, HealthSnapshot* snapshot) {
  for (std::size_t s = 0; s < count; ++s) {
    const ItemSource& source = sources[s];
    for (const CollectedTable* table : report.findTables(source.table)) {
      for (std::size_t row = 0; row < table->rows.size(); ++row) {
        HealthItem item;
        item.kind = source.kind;
        item.controller = controller;
        const std::string name = table->cell(row, source.nameColumn);
        // The enclosure's own row names the enclosure the report is about.
        item.path = !name.empty() && name[0] == '/' ? name
                    : item.kind == "enclosure"     ? base
                                                   : base + "/" + name;
        item.status = table->cell(row, "status");
        if (source.measurementColumn != nullptr)
          item.measurement = leadingNumber(table->cell(row, source.measurementColumn));
        if (item.kind == "unit") {
          const std::string rebuild = leadingNumber(table->cell(row, "rcmpl"));
          const std::string other = leadingNumber(table->cell(row, "v_i_m"));
          if (!rebuild.empty()) {
            item.progress = rebuild + "%";
            item.task = "rebuild";
          } else if (!other.empty()) {
            item.progress = other + "%";
            item.task = taskOf(item.status);
          }
        }
        item.state = stateOf(item.kind, item.status);
        snapshot->items.push_back(item);
      }
    }
  }
}

/// An enclosure that a drive's slot names ("/c0/e0/slt4") but the summary
/// does not list (`listed`) has dropped out: a missing-enclosure item.
void addMissingEnclosures(const CollectedReport& report, const std::string& controller,
                          const std::vector<std::string>& listed, HealthSnapshot* snapshot) {
  std::vector<std::string> missing;
  for (const CollectedTable* table : report.findTables("vport")) {
    for (std::size_t row = 0; row < table->rows.size(); ++row) {
      const std::string slot = table->cell(row, "encl_slot");
      const std::size_t last = slot.rfind('/');
      if (slot.empty() || slot[0] != '/' || last == 0 || last == std::string::npos) continue;
      const std::string enclosure = slot.substr(0, last);
      bool known = false;
      for (const std::string& name : listed)
        known = known || name == enclosure || "/" + name == enclosure;
      for (const std::string& name : missing) known = known || name == enclosure;
      if (!known) missing.push_back(enclosure);
    }
  }
  for (const std::string& path : missing) {
    HealthItem item;
    item.kind = "enclosure";
    item.controller = controller;
    item.path = path;
    item.status = "MISSING";
    item.state = stateOf(item.kind, item.status);
    snapshot->items.push_back(item);
  }
}

/// The controller an enclosure hangs on: the first part of its path, or for
/// a shell-level enclosure ("/e0") the controller its report names.
std::string enclosureController(const CollectedReport& report, const std::string& path) {
  const std::size_t second = path.find('/', 1);
  if (second != std::string::npos) return path.substr(1, second - 1);
  const CollectedTable* table = report.findTable("encl");
  const std::string named = table != nullptr && !table->rows.empty() ? table->cell(0, "controller")
                                                                    : std::string();
  return !named.empty() && named[0] == '/' ? named.substr(1) : named;
}

void readReports(Shell& shell, HealthSnapshot* out) {
  HealthSnapshot& snapshot = *out;
  // Each controller's report, then the summary and every enclosure it
  // lists; all within one command, so what two of them read is read once.
  std::vector<CollectedReport> controllerReports;
  std::vector<std::string> names;
  for (const auto& entry : shell.controllerMgr->controllers()) names.push_back(entry.first);
  for (const std::string& name : names)
    controllerReports.push_back(
        collect(shell, "/" + name + " show", "/" + name, &snapshot.failures));
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    shell.runWithinCommand("show");
  }
  const CollectedReport summary = collector.take();
  // The enclosures are looked at first for the summary: an element list
  // they cannot read is reported there.
  addErrorLine(summary, "show", &snapshot.failures);
  std::vector<std::string> enclosures;
  if (const CollectedTable* table = summary.findTable("ctl")) {
    for (std::size_t row = 0; row < table->rows.size(); ++row)
      snapshot.controllers.push_back({table->cell(row, "ctl"), table->cell(row, "model")});
  }
  // Controllers' enclosures ("/c0/e0") and the shell-level ones ("e0") are
  // listed in tables of their own.
  for (const char* key : {"enclosure", "encls"})
    for (const CollectedTable* table : summary.findTables(key))
      for (std::size_t row = 0; row < table->rows.size(); ++row)
        enclosures.push_back(table->cell(row, key));
  for (std::size_t i = 0; i < names.size(); ++i)
    addMissingEnclosures(controllerReports[i], names[i], enclosures, &snapshot);

  for (std::size_t i = 0; i < names.size(); ++i)
    addItems(controllerReports[i], kControllerSources, std::size(kControllerSources), names[i],
             "/" + names[i], &snapshot);
  for (const std::string& name : enclosures) {
    const std::string path = name[0] == '/' ? name : "/" + name;
    const CollectedReport report = collect(shell, path + " show", path, &snapshot.failures);
    const std::string controller = enclosureController(report, path);
    addItems(report, kEnclosureSources, std::size(kEnclosureSources), controller, path, &snapshot);
  }
}

int severity(HealthState state) {
  switch (state) {
    case HealthState::kCritical: return 0;
    case HealthState::kUnknown: return 1;
    case HealthState::kWarning: return 2;
    case HealthState::kOk: break;
  }
  return 3;
}

std::string counted(std::size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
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

HealthSnapshot readHealth(Shell& shell) {
  HealthSnapshot snapshot;
  // All reports as one command: the summary counts the units each
  // controller's report lists again, and one controller manager and one
  // request cache read each value once.
  shell.runAsOneCommand([&] { readReports(shell, &snapshot); });
  return snapshot;
}

HealthState overallState(const HealthSnapshot& snapshot) {
  HealthState worst = HealthState::kOk;
  if (snapshot.controllers.empty() || !snapshot.failures.empty()) worst = HealthState::kUnknown;
  for (const HealthItem& item : snapshot.items)
    if (severity(item.state) < severity(worst)) worst = item.state;
  return worst;
}

std::string checkLine(const HealthSnapshot& snapshot) {
  const HealthState state = overallState(snapshot);
  std::size_t units = 0;
  std::size_t optimal = 0;
  std::size_t counts[4] = {};
  for (const HealthItem& item : snapshot.items) {
    ++counts[static_cast<int>(item.state)];
    if (item.kind != "unit") continue;
    ++units;
    if (LogicalDisk::isOptimalText(item.status)) ++optimal;
  }
  counts[static_cast<int>(HealthState::kUnknown)] += snapshot.failures.size();

  std::string summary;
  if (snapshot.controllers.empty()) {
    summary = "no controller";
  } else if (state == HealthState::kOk) {
    summary = counted(snapshot.controllers.size(), "controller") + ", " +
              counted(optimal, "unit") + " optimal";
    if (optimal != units) summary += ", " + std::to_string(units - optimal) + " busy";
  } else {
    for (int rank = 0; rank < 3; ++rank) {
      for (const HealthItem& item : snapshot.items) {
        if (severity(item.state) != rank) continue;
        if (!summary.empty()) summary += ", ";
        summary += item.path + " " + item.status;
        if (!item.progress.empty()) summary += " " + item.progress;
      }
      if (rank != 1) continue;
      for (const std::string& failure : snapshot.failures)
        summary += (summary.empty() ? "" : ", ") + failure;
    }
  }
  return std::string("ZT ") + kStateNames[static_cast<int>(state)] + " - " + summary +
         " | controllers=" + std::to_string(snapshot.controllers.size()) +
         " units=" + std::to_string(units) + " units_optimal=" + std::to_string(optimal) +
         " critical=" + std::to_string(counts[2]) + " warning=" + std::to_string(counts[1]) +
         " unknown=" + std::to_string(counts[3]) + "\n";
}

std::string unknownCheckLine(const std::string& message) {
  return "ZT UNKNOWN - " + firstLine(message) + " | controllers=0\n";
}
