// The health snapshot as Prometheus text exposition, for the node
// exporter's textfile collector.
#include <cstddef>
#include <string>

#include "shell/health_check.h"

namespace {

/// A family of gauges over the items of one kind.
struct MetricFamily {
  const char* kind;
  const char* metric;
  const char* help;
};

/// Each item's state by the check's rules.
const MetricFamily kStateFamilies[] = {
    {"unit", "zt_unit_state", "Unit state by the check's rules"},
    {"drive", "zt_drive_state", "Drive state by the check's rules"},
    {"battery", "zt_battery_state", "Battery unit state by the check's rules"},
    {"enclosure", "zt_enclosure_state", "Enclosure state by the check's rules"},
    {"fan", "zt_fan_state", "Fan state by the check's rules"},
    {"temperature", "zt_temperature_sensor_state", "Temperature sensor state by the check's rules"},
    {"power_supply", "zt_power_supply_state", "Power supply state by the check's rules"},
    {"alarm", "zt_alarm_state", "Alarm state by the check's rules"},
};

/// The measurement of the items that report one.
const MetricFamily kMeasurementFamilies[] = {
    {"fan", "zt_fan_speed_rpm", "Fan speed in revolutions per minute"},
    {"temperature", "zt_temperature_celsius", "Temperature sensor reading in degrees Celsius"},
};

const char* const kStateHelp = " (0 ok, 1 warning, 2 critical, 3 unknown).";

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

std::string itemLabels(const HealthItem& item) {
  return "controller=" + labelValue(item.controller) + ",path=" + labelValue(item.path);
}

void family(std::string* out, const std::string& metric, const std::string& help) {
  *out += "# HELP " + metric + " " + help + "\n# TYPE " + metric + " gauge\n";
}

}  // namespace

std::string metricsText(const HealthSnapshot& snapshot) {
  std::string out;
  family(&out, "zt_health_state", std::string("Overall state of the check") + kStateHelp);
  out += "zt_health_state " + std::to_string(static_cast<int>(overallState(snapshot))) + "\n";
  family(&out, "zt_report_failures", "Reports that could not be read in this run");
  out += "zt_report_failures " + std::to_string(snapshot.failures.size()) + "\n";
  family(&out, "zt_controller_info", "A controller found, with its model");
  for (const HealthController& controller : snapshot.controllers)
    out += "zt_controller_info{controller=" + labelValue(controller.name) +
           ",model=" + labelValue(controller.model) + "} 1\n";

  for (const MetricFamily& state : kStateFamilies) {
    bool first = true;
    for (const HealthItem& item : snapshot.items) {
      if (item.kind != state.kind) continue;
      if (first) family(&out, state.metric, std::string(state.help) + kStateHelp);
      first = false;
      out += std::string(state.metric) + "{" + itemLabels(item) +
             ",status=" + labelValue(item.status) + "} " +
             std::to_string(static_cast<int>(item.state)) + "\n";
    }
  }

  bool first = true;
  for (const HealthItem& item : snapshot.items) {
    if (item.progress.empty()) continue;
    if (first) family(&out, "zt_unit_task_progress_ratio", "Completed part of a unit's running task");
    first = false;
    const int percent = std::stoi(item.progress);
    out += "zt_unit_task_progress_ratio{" + itemLabels(item) + ",task=" + labelValue(item.task) +
           "} " + std::to_string(percent / 100) + "." + std::to_string(percent % 100 / 10) +
           std::to_string(percent % 10) + "\n";
  }

  for (const MetricFamily& measurement : kMeasurementFamilies) {
    first = true;
    for (const HealthItem& item : snapshot.items) {
      if (item.kind != measurement.kind || item.measurement.empty()) continue;
      if (first) family(&out, measurement.metric, measurement.help);
      first = false;
      out += std::string(measurement.metric) + "{" + itemLabels(item) + "} " + item.measurement +
             "\n";
    }
  }
  return out;
}
