// Reads the health snapshot: each controller on its own, so that one that
// stops answering is named while the others are still judged; drives from
// the port states the controller reports, not from the rows a table prints.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/enclosure/battery_table.h"
#include "objects/enclosure/bbu.h"
#include "objects/enclosure/enclosure.h"
#include "objects/enclosure/optional_reads.h"
#include "objects/mgmt_failure.h"
#include "objects/report_collector.h"
#include "objects/unit/port.h"
#include "objects/unit/port_texts.h"
#include "shell/controller_mgr.h"
#include "shell/health_check.h"
#include "shell/line_preparation.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

/// Where each kind of enclosure item is found in an enclosure's report: the
/// table whose first column has `table` as key and the column with its
/// measurement, if any.
struct ItemSource {
  const char* kind;
  const char* table;
  const char* measurementColumn;
};

const ItemSource kEnclosureSources[] = {
    {"enclosure", "encl", nullptr},
    {"fan", "fan", "rpm"},
    {"temperature", "tempsensor", "temperature"},
    {"power_supply", "powersupply", nullptr},
    {"alarm", "alarm", nullptr},
};

/// The port a unit's layout gives a member it is missing.
constexpr int kNoDrivePort = 0xFF;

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

/// Runs `print` with its output collected; a failure is kept as "path:
/// message" and what was collected before it is returned all the same.
template <class Print>
CollectedReport collect(const std::string& path, std::vector<std::string>* failures, Print print) {
  ReportCollector collector;
  try {
    ScopedOutputSink scope(collector);
    print();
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

void addUnits(const CollectedReport& report, const std::string& controller,
              HealthSnapshot* snapshot) {
  for (const CollectedTable* table : report.findTables("unit")) {
    for (std::size_t row = 0; row < table->rows.size(); ++row) {
      HealthItem item;
      item.kind = "unit";
      item.controller = controller;
      item.path = "/" + controller + "/" + table->cell(row, "unit");
      item.status = table->cell(row, "status");
      item.unitType = table->cell(row, "unittype");
      if (row < table->bytes.size() && !table->bytes[row].empty())
        item.bytes = table->bytes[row].front().bytes;
      const std::string rebuild = leadingNumber(table->cell(row, "rcmpl"));
      const std::string other = leadingNumber(table->cell(row, "v_i_m"));
      if (!rebuild.empty()) {
        item.progress = rebuild + "%";
        item.task = "rebuild";
      } else if (!other.empty()) {
        item.progress = other + "%";
        item.task = taskOf(item.status);
      }
      item.state = stateOf(item.unitType == "SPARE" ? "spare" : item.kind, item.status);
      snapshot->items.push_back(item);
    }
  }
}

/// Each unit's drives as its layout lists them: a missing member stands at
/// no port, a migrating unit lists the drives of both layouts. The layout
/// was read for the unit table already.
void countRequiredMembers(Controller& controller, HealthSnapshot* snapshot) {
  const Controller::UnitMap& units = controller.units();
  for (HealthItem& item : snapshot->items) {
    if (item.kind != "unit" || item.controller != controller.name()) continue;
    const auto unit = units.find(item.path.substr(item.path.rfind('/') + 1));
    if (unit == units.end()) continue;
    try {
      zt::IdList drives;
      mgmtCheck(mgmt_get_unit_drive_list(unit->second->unitId(), &drives));
      std::set<int> ports;
      int missing = 0;
      for (std::uint32_t i = 0; i < drives.count && i < zt::kIdListCapacity; ++i) {
        int owner = 0;
        int port = 0;
        mgmtCheck(mgmt_decode_drive_id(drives.ids[i], &owner, &port));
        if (port == kNoDrivePort)
          ++missing;
        else
          ports.insert(port);
      }
      item.requiredMembers = static_cast<int>(ports.size()) + missing;
    } catch (const ZT_Exception& error) {
      snapshot->failures.push_back(item.path + ": " + firstLine(error.message()));
    }
  }
}

/// A number the drive may not report (older codes, a failed read): empty.
template <class Number>
std::string optionalNumber(int (*read)(std::uint64_t, Number*), std::uint64_t id,
                           std::optional<Number> unset = std::nullopt) {
  Number value = 0;
  if (read(id, &value) != 0 || (unset && value == *unset)) return {};
  return std::to_string(value);
}

/// Every port with a drive, or with the trace of one (DRIVE-REMOVED,
/// OFFLINE-JBOD): the controller's port states, whichever rows its tables
/// print. Returns the enclosures the drives' slots name.
std::vector<std::string> addDrives(Controller& controller, HealthSnapshot* snapshot) {
  std::vector<std::string> slotEnclosures;
  const bool readsSlots = controller.caps().unit.slotPathNamesController;
  const bool driveHealth = controller.caps().unit.driveHealthInShowAll;
  std::map<std::string, std::size_t> unitIndex;
  for (std::size_t i = 0; i < snapshot->items.size(); ++i)
    if (snapshot->items[i].kind == "unit" && snapshot->items[i].controller == controller.name())
      unitIndex[snapshot->items[i].path] = i;
  // In port-number order, as the port table lists them ("p2" before "p10").
  const Controller::PortMap& ports = controller.ports();
  std::size_t visited = 0;
  for (int number = 0; visited < ports.size() && number < 256; ++number) {
    const auto found = ports.find("p" + std::to_string(number));
    if (found == ports.end()) continue;
    ++visited;
    const Port& port = *found->second;
    const int status = port.driveStatus();
    if (status == drive_status::kNotPresent) continue;
    HealthItem item;
    item.kind = "drive";
    item.controller = controller.name();
    item.path = port.path();
    item.status = driveStatusText(status);
    item.state = stateOf(item.kind, item.status);
    // A drive that cannot be read is named; the other drives are still read.
    try {
      if (status >= drive_status::kUsableFloor) {
        const Port::Membership membership = port.portUnit();
        item.unit = membership.unit;
        item.bytes = port.blocks() * 512;
        if (driveHealth) {
          // -1: the drive has no sensor.
          item.measurement = optionalNumber<int>(mgmt_get_drive_temperature, port.driveId(), -1);
          item.counter =
              optionalNumber<std::uint32_t>(mgmt_get_drive_realloc_sectors, port.driveId());
        }
        if (readsSlots) {
          const std::string slot = port.enclosureSlotText();
          if (slot != kUnknownEnclosureSlot) {
            item.slot = slot;
            slotEnclosures.push_back(slot.substr(0, slot.rfind('/')));
          }
        }
        const auto unit = unitIndex.find("/" + controller.name() + "/" + membership.unit);
        if (unit != unitIndex.end()) {
          HealthItem& owner = snapshot->items[unit->second];
          ++(status != drive_status::kOk ? owner.failedMembers
             : owner.unitType == "SPARE" ? owner.spareMembers
                                         : owner.activeMembers);
        }
      }
    } catch (const ZT_Exception& error) {
      snapshot->failures.push_back(item.path + ": " + firstLine(error.message()));
    }
    snapshot->items.push_back(item);
  }
  return slotEnclosures;
}

/// The battery unit, where the controller has one: off or disabled it no
/// longer protects the write cache; its voltage and temperature are judged
/// beside its status.
void addBattery(Controller& controller, HealthSnapshot* snapshot) {
  if (!controller.caps().enclosure.batteryUnit) return;
  BBU& battery = controller.batteryUnit();
  HealthItem item;
  item.kind = "battery";
  item.controller = controller.name();
  item.path = "/" + controller.name() + "/bbu";
  const std::string online = battery.onlineState();
  // None fitted ("-": the controller reports no battery unit).
  if (online == "-" || (online == "On" && !battery.presentNow())) return;
  if (online == "Off") {
    item.status = online;
  } else if (!battery.packInstalled()) {
    item.status = "NoBattery";
  } else {
    item.status = battery.statusText();
    item.state = stateOf(item.kind, item.status);
    const std::uint64_t id = controller.id();
    const struct {
      const char* name;
      std::optional<int> level;
    } levels[] = {{"Volt", readOptional(mgmt_get_bbu_voltage_status, id)},
                  {"Temp", readOptional(mgmt_get_bbu_temperature_status, id)}};
    for (const auto& level : levels) {
      const std::string text = batteryLevelText(level.level);
      if (text == "OK") continue;
      item.status += std::string(", ") + level.name + " " + text;
      item.state = worseOf(item.state, stateOf("battery_level", text));
    }
    item.measurement = optionalNumber<int>(mgmt_get_bbu_temperature_value, id);
    const std::string hours = battery.capacityText();
    if (hours != "-") item.counter = hours;
    snapshot->items.push_back(item);
    return;
  }
  item.state = stateOf(item.kind, item.status);
  snapshot->items.push_back(item);
}

void addEnclosureItems(const CollectedReport& report, const std::string& controller,
                       const std::string& base, HealthSnapshot* snapshot) {
  for (const ItemSource& source : kEnclosureSources) {
    for (const CollectedTable* table : report.findTables(source.table)) {
      for (std::size_t row = 0; row < table->rows.size(); ++row) {
        HealthItem item;
        item.kind = source.kind;
        item.controller = controller;
        const std::string name = table->cell(row, source.table);
        // The enclosure's own row names the enclosure the report is about.
        item.path = !name.empty() && name[0] == '/' ? name
                    : item.kind == "enclosure"      ? base
                                                    : base + "/" + name;
        item.status = table->cell(row, "status");
        if (source.measurementColumn != nullptr)
          item.measurement = leadingNumber(table->cell(row, source.measurementColumn));
        item.state = stateOf(item.kind, item.status);
        snapshot->items.push_back(item);
      }
    }
  }
}

/// The controller a shell-level enclosure ("/e0") hangs on, as its report
/// names it.
std::string enclosureController(const CollectedReport& report) {
  const CollectedTable* table = report.findTable("encl");
  const std::string named =
      table != nullptr && !table->rows.empty() ? table->cell(0, "controller") : std::string();
  return !named.empty() && named[0] == '/' ? named.substr(1) : named;
}

void readEnclosure(Shell& shell, const std::string& path, const std::string& controller,
                   HealthSnapshot* snapshot) {
  const CollectedReport report = collect(
      path, &snapshot->failures, [&] { shell.runWithinCommand(prepareTypedLine(path + " show")); });
  addEnclosureItems(report, controller.empty() ? enclosureController(report) : controller, path,
                    snapshot);
}

/// The controller's enclosures, and those its drives' slots name that it
/// no longer lists: dropped out, their sensors, fans and power supplies
/// go unwatched.
void addEnclosures(Shell& shell, const Controller& controller,
                   const Controller::EnclosureMap& enclosures,
                   const std::vector<std::string>& slotEnclosures, HealthSnapshot* snapshot) {
  std::vector<std::string> listed;
  for (const auto& [name, enclosure] : enclosures) {
    listed.push_back(controller.path() + "/" + name);
    readEnclosure(shell, listed.back(), controller.name(), snapshot);
  }
  for (const std::string& enclosure : slotEnclosures) {
    bool known = false;
    for (const std::string& name : listed) known = known || name == enclosure;
    if (known) continue;
    listed.push_back(enclosure);
    HealthItem item;
    item.kind = "enclosure";
    item.controller = controller.name();
    item.path = enclosure;
    item.status = "MISSING";
    item.state = stateOf(item.kind, item.status);
    snapshot->items.push_back(item);
  }
}

/// One controller's units, drives, battery unit and enclosures. A failure
/// ends the controller's reading (what it read stays judged) and marks the
/// controller as not answering.
void readController(Shell& shell, Controller& controller, HealthSnapshot* snapshot) {
  HealthController entry{controller.name(), std::string()};
  const std::string path = controller.path();
  try {
    entry.model = controller.getModel();
    ReportCollector units;
    {
      ScopedOutputSink scope(units);
      controller.showUnitTable();
    }
    const CollectedReport report = units.take();
    addUnits(report, controller.name(), snapshot);
    countRequiredMembers(controller, snapshot);
    const std::vector<std::string> slotEnclosures = addDrives(controller, snapshot);
    try {
      addBattery(controller, snapshot);
    } catch (const ZT_Exception& error) {
      snapshot->failures.push_back(path + "/bbu: " + firstLine(error.message()));
    }
    // Building the enclosures reports an element list it cannot read.
    const Controller::EnclosureMap* enclosures = nullptr;
    collect(path, &snapshot->failures, [&] { enclosures = &controller.enclosures(); });
    // An enclosure list that cannot be read is a failure already; its
    // drives' slots then prove nothing.
    if (enclosures != nullptr)
      addEnclosures(shell, controller, *enclosures, slotEnclosures, snapshot);
  } catch (const ZT_Exception& error) {
    entry.answered = false;
    entry.failure = firstLine(error.message());
    snapshot->failures.push_back(path + ": " + entry.failure);
  }
  snapshot->controllers.push_back(entry);
}

void readAll(Shell& shell, HealthSnapshot* snapshot) {
  const ControllerMgr::Controllers& controllers = shell.controllerMgr->controllers();
  for (const auto& [name, controller] : controllers) readController(shell, *controller, snapshot);
  // Enclosures named from the shell level hang on controllers of one
  // series; a controller that cannot list them has been named already.
  const ControllerMgr::Enclosures* shellLevel = nullptr;
  collect("enclosures", &snapshot->failures,
          [&] { shellLevel = &shell.controllerMgr->shellEnclosures(); });
  if (shellLevel == nullptr) return;
  for (const auto& [name, enclosure] : *shellLevel)
    readEnclosure(shell, "/" + name, std::string(), snapshot);
}

}  // namespace

HealthSnapshot readHealth(Shell& shell) {
  HealthSnapshot snapshot;
  // One command: one controller manager and one request cache, so what two
  // reports share is read once.
  shell.runAsOneCommand([&] { readAll(shell, &snapshot); });
  return snapshot;
}
