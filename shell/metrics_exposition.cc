// The health snapshot as Prometheus text exposition, for the node
// exporter's textfile collector. Every series keeps its labels from run to
// run: a state is a number, and the status text it comes from sits in an
// "_info" series of its own, so a status change neither ends a series nor
// restarts an alert's "for:" timer.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "shell/health_check.h"

namespace {

/// The families of one kind of item.
struct KindFamilies {
  // Compared with `HealthItem::kind`, so it must match those strings exactly.
  const char* kind;
  const char* state;  ///< the state gauge
  const char* info;   ///< the status text
  const char* noun;   ///< for the help texts
};

// The order here is the order in which the kinds' families appear in the output.
const KindFamilies kKinds[] = {
    {"unit", "zt_unit_state", "zt_unit_info", "Unit"},
    {"drive", "zt_drive_state", "zt_drive_info", "Drive"},
    {"battery", "zt_battery_state", "zt_battery_info", "Battery unit"},
    {"enclosure", "zt_enclosure_state", "zt_enclosure_info", "Enclosure"},
    {"fan", "zt_fan_state", "zt_fan_info", "Fan"},
    {"temperature", "zt_temperature_sensor_state", "zt_temperature_sensor_info",
     "Temperature sensor"},
    {"power_supply", "zt_power_supply_state", "zt_power_supply_info", "Power supply"},
    {"alarm", "zt_alarm_state", "zt_alarm_info", "Alarm"},
};

/// A value some items carry, as one gauge over the items of `kind`.
struct ValueFamily {
  const char* kind;
  const char* metric;
  const char* help;
  // An empty result means the item has no sample in this family.
  std::string (*value)(const HealthItem& item);
};

std::string measurementOf(const HealthItem& item) {
  return item.measurement;
}
std::string counterOf(const HealthItem& item) {
  return item.counter;
}
/// The battery reports its backup capacity in hours.
std::string capacitySeconds(const HealthItem& item) {
  // Hours become seconds: a counter of "2" gives 7200. An empty counter gives no sample.
  return item.counter.empty() ? std::string() : std::to_string(std::stoll(item.counter) * 3600);
}
std::string bytesOf(const HealthItem& item) {
  // A size of 0 counts as unknown and writes no sample, rather than a zero-byte size.
  return item.bytes == 0 ? std::string() : std::to_string(item.bytes);
}

// One kind can have several entries; each entry is its own metric, with its own HELP and TYPE
// lines.
const ValueFamily kValueFamilies[] = {
    {"unit", "zt_unit_size_bytes", "Unit size in bytes", bytesOf},
    {"drive", "zt_drive_size_bytes", "Drive size in bytes", bytesOf},
    {"drive", "zt_drive_temperature_celsius", "Drive temperature in degrees Celsius",
     measurementOf},
    {"drive", "zt_drive_reallocated_sectors", "Sectors the drive has reallocated", counterOf},
    {"battery", "zt_battery_temperature_celsius", "Battery temperature in degrees Celsius",
     measurementOf},
    {"battery", "zt_battery_capacity_seconds", "Estimated backup capacity of the battery",
     capacitySeconds},
    {"fan", "zt_fan_speed_rpm", "Fan speed in revolutions per minute", measurementOf},
    {"temperature", "zt_temperature_celsius", "Temperature sensor reading in degrees Celsius",
     measurementOf},
};

const char* const kStateHelp = " (0 ok, 1 warning, 2 critical, 3 unknown).";

// Escapes backslash, double quote and newline as label values in the text exposition need, then
// adds the quotes: a"b becomes "a\"b".
std::string labelValue(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == '"') escaped += '\\';
    if (c == '\n') {
      escaped += "\\n";
      continue;
    }
    escaped += c;
  }
  return '"' + escaped + '"';
}

// Controller and path are the same labels in every per-item series, which is what lets state, info
// and value series of one item be joined.
std::string itemLabels(const HealthItem& item) {
  return "controller=" + labelValue(item.controller) + ",path=" + labelValue(item.path);
}

// Every family written here is a gauge.
void family(std::string* out, const std::string& metric, const std::string& help) {
  *out += "# HELP " + metric + " " + help + "\n# TYPE " + metric + " gauge\n";
}

/// The labels an item's info series adds to its status.
std::string infoLabels(const HealthItem& item) {
  // The status text is a label only on the info series, whose value is always 1, so a status
  // change replaces that one series while the state series keeps its labels.
  std::string labels = ",status=" + labelValue(item.status);
  if (item.kind == "unit") labels += ",type=" + labelValue(item.unitType);
  if (item.kind == "drive")
    labels += ",unit=" + labelValue(item.unit) + ",slot=" + labelValue(item.slot);
  return labels;
}

/// "0.73" for 73 percent.
std::string ratio(int percent) {
  // Only two decimals, from integer arithmetic: 73 gives "0" "." "7" "3" = "0.73", 5 gives "0.05",
  // 100 gives "1.00".
  return std::to_string(percent / 100) + "." + std::to_string(percent % 100 / 10) +
         std::to_string(percent % 10);
}

}  // namespace

std::string metricsText(const HealthSnapshot& snapshot) {
  std::string out;
  // The overall state and the failure count are always written, even for a snapshot with no
  // controllers or items.
  family(&out, "zt_health_state", std::string("Overall state of the check") + kStateHelp);
  out += "zt_health_state " + std::to_string(static_cast<int>(overallState(snapshot))) + "\n";
  family(&out, "zt_report_failures", "Reads that failed in this run");
  out += "zt_report_failures " + std::to_string(snapshot.failures.size()) + "\n";
  family(&out, "zt_controller_info", "A controller found, with its model");
  // The controller families get their HELP and TYPE lines even when no controller was found.
  for (const HealthController& controller : snapshot.controllers)
    out += "zt_controller_info{controller=" + labelValue(controller.name) +
           ",model=" + labelValue(controller.model) + "} 1\n";
  family(&out, "zt_controller_scrape_success",
         "Whether the controller answered in this run (1) or failed (0)");
  for (const HealthController& controller : snapshot.controllers)
    out += "zt_controller_scrape_success{controller=" + labelValue(controller.name) + "} " +
           (controller.answered ? "1" : "0") + "\n";

  for (const KindFamilies& kind : kKinds) {
    // `first` writes a family's header only before its first sample, so a kind with no items gets
    // no empty family. State and info are separate passes so each family's samples come together
    // under its own header.
    bool first = true;
    for (const HealthItem& item : snapshot.items) {
      if (item.kind != kind.kind) continue;
      if (first)
        family(&out, kind.state,
               std::string(kind.noun) + " state by the check's rules" + kStateHelp);
      first = false;
      out += std::string(kind.state) + "{" + itemLabels(item) + "} " +
             std::to_string(static_cast<int>(item.state)) + "\n";
    }
    first = true;
    for (const HealthItem& item : snapshot.items) {
      if (item.kind != kind.kind) continue;
      if (first) family(&out, kind.info, std::string(kind.noun) + " status as its report shows it");
      first = false;
      out += std::string(kind.info) + "{" + itemLabels(item) + infoLabels(item) + "} 1\n";
    }
  }

  bool first = true;
  for (const HealthItem& item : snapshot.items) {
    if (item.kind != "unit") continue;
    if (first)
      family(&out, "zt_unit_members", "Drives of the unit by state (active, failed, spare)");
    first = false;
    // Three samples per unit, one for each member state, told apart by the "state" label.
    for (const auto& [state, count] : {std::pair<const char*, int>{"active", item.activeMembers},
                                       {"failed", item.failedMembers},
                                       {"spare", item.spareMembers}})
      out += "zt_unit_members{" + itemLabels(item) + ",state=\"" + state + "\"} " +
             std::to_string(count) + "\n";
  }

  first = true;
  for (const HealthItem& item : snapshot.items) {
    // A negative required count means it is not known, and the unit gets no sample.
    if (item.kind != "unit" || item.requiredMembers < 0) continue;
    if (first)
      family(&out, "zt_unit_members_required",
             "Drives the unit's layout holds, missing ones included");
    first = false;
    out += "zt_unit_members_required{" + itemLabels(item) + "} " +
           std::to_string(item.requiredMembers) + "\n";
  }

  first = true;
  for (const HealthItem& item : snapshot.items) {
    // Any item that has progress text is written, whatever its kind. The text is read as a whole
    // percent, so "73" becomes 0.73.
    if (item.progress.empty()) continue;
    if (first)
      family(&out, "zt_unit_task_progress_ratio", "Completed part of a unit's running task");
    first = false;
    out += "zt_unit_task_progress_ratio{" + itemLabels(item) + ",task=" + labelValue(item.task) +
           "} " + ratio(std::stoi(item.progress)) + "\n";
  }

  // Each value family makes its own pass, and items whose value function returns empty are left
  // out.
  for (const ValueFamily& values : kValueFamilies) {
    first = true;
    for (const HealthItem& item : snapshot.items) {
      if (item.kind != values.kind) continue;
      const std::string value = values.value(item);
      if (value.empty()) continue;
      if (first) family(&out, values.metric, values.help);
      first = false;
      out += std::string(values.metric) + "{" + itemLabels(item) + "} " + value + "\n";
    }
  }
  // The text ends with the newline of its last sample, as the textfile collector reads whole
  // lines.
  return out;
}
