// The drive performance monitor of a controller ("/cN set pmstat=on|off",
// "/cN show pmstat [type=...]") and the virtual-port map ("show vport").
#include <cstdio>
#include <optional>
#include <string>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/switch_words.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_pmstat.h"
#include "objects/controller/controller_tasks.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/port.h"
#include "objects/unit/statistics_tables.h"
#include "shell/zt_exception.h"

namespace {

/// Port handles from this one up name no port.
constexpr unsigned kNoPortHandle = 254;

// Raised for any controller whose capabilities lack the performance monitor.
void requireMonitor(const Controller& controller) {
  if (!controller.caps().controller.performanceMonitor)
    throw ZT_Exception(CliError::kFeatureNotSupported);
}

/// The ports in port-number order (the map orders "p10" before "p2").
template <class Visit>
void forEachPortInOrder(Controller& controller, Visit visit) {
  // Tries the names p0..p255 and stops once every map entry has been visited. With p0, p2 and p10
  // present it visits them in that order and stops at 10. Entries not named "p" plus a number
  // below 256 are never visited.
  std::size_t seen = 0;
  for (int number = 0; seen < controller.ports().size() && number < 256; ++number) {
    auto found = controller.ports().find("p" + std::to_string(number));
    if (found == controller.ports().end()) continue;
    ++seen;
    visit(*found->second);
  }
}

/// The monitor configuration's lines, under the report's heading without
/// the path.
const Attribute kMonitorState{"performance_monitor", "Performance Monitor: ", ValueKind::kSwitch,
                              nullptr, false};
const Attribute kMonitorVersion{"monitor_version", "Version: ", ValueKind::kNumber, nullptr, false};
const Attribute kMonitorCapability{"monitor_capability", "Capability: ", ValueKind::kNumber,
                                   nullptr, false};
const Attribute kAveragedCommands{"max_averaged_commands", "Max commands for averaging: ",
                                  ValueKind::kNumber, nullptr, false};
const Attribute kSavedLatencyCommands{"max_saved_latency_commands",
                                      "Max latency commands to save: ", ValueKind::kNumber,
                                      nullptr, false};
const Attribute kRequestedData{"requested_data", "Requested data: ", ValueKind::kText, nullptr,
                               false};

/// The monitor's state and configuration; false when a read failed and the
/// report ended with its note.
bool printMonitorBlock(Controller& controller) {
  // The heading is printed before any read, so a failing read leaves the heading followed by one
  // note line, and callers skip the table when this returns false.
  const std::string path = "/" + controller.name();
  print() << "Drive Performance Monitor Configuration for " << path << " ...\n";
  int on = 0;
  if (mgmt_get_ctl_pmstat_state(controller.id(), &on) != 0) {
    print() << kMonitorState.label << "...API pmstat enable state interface failed." << '\n';
    return false;
  }
  printAttribute(path, kMonitorState, on != 0 ? "ON" : "OFF");
  PmstatConfig config{};
  if (mgmt_get_ctl_pmstat_config(controller.id(), &config) != 0) {
    print() << "API pmstat config interface failed." << '\n';
    return false;
  }
  printAttribute(path, kMonitorVersion, AttributeValue::number(config.version));
  // A capability of 0 leaves the line out.
  if (config.capability != 0)
    printAttribute(path, kMonitorCapability, AttributeValue::number(config.capability));
  printAttribute(path, kAveragedCommands, AttributeValue::number(config.averagedCommands));
  // The saved-latency line shows config.longCommands.
  printAttribute(path, kSavedLatencyCommands, AttributeValue::number(config.longCommands));
  return true;
}

void showExtended(Controller& controller) {
  int supported = 0;
  mgmtCheck(mgmt_supports_ext_drive_stats(controller.id(), &supported));
  // Support must read exactly 1. Any other value refuses before the heading is printed.
  if (supported != 1) throw ZT_Exception(CliError::kFeatureNotSupported);
  print() << "Extended Drive Statistics for /c" << controller.number() << " ...\n";
  outputSink().tableHeader(extendedTable(true));
  forEachPortInOrder(controller, [](Port& port) { port.printExtendedRow(false); });
}

void showAverages(Controller& controller, bool running) {
  // The note from the failed read is already printed, so nothing more is added.
  if (!printMonitorBlock(controller)) return;
  printAttribute("/" + controller.name(), kRequestedData,
                 running ? "Running Average Drive Statistics" : "Instantaneous Drive Statistics");
  outputSink().tableHeader(averagesTable(true));
  const Port::AverageKind kind =
      running ? Port::AverageKind::kRunning : Port::AverageKind::kInstantaneous;
  forEachPortInOrder(controller, [kind](Port& port) {
    port.printAverageRow(kind, false);
    // Each row is flushed as soon as it is printed, rather than when the table ends.
    outputSink().flush();
  });
}

}  // namespace

// The value is the text after the first "=". An unknown value or any further word raises before
// the switch is sent, and a nonzero code selects enable.
void setPerformanceMonitor(Controller& controller, const std::string& word, std::istream& words) {
  requireMonitor(controller);
  const std::string value = afterFirstEquals(word);
  std::string extra;
  const std::optional<int> on = codeOf(kOnOffWords, value);
  // When the value is unknown, the short-circuit means no further word is read.
  if (!on || words >> extra) throw ZT_Exception(CliError::kInvalidSetArgument);
  // The monitor's switch reports its outcome in the line and raises nothing.
  try {
    runAction({.text = "Setting Drive Performance Monitoring on /" + controller.name() + " to [" +
                       value + "]",
               .change = {"performance_monitor", AttributeValue::flag(value, *on != 0)},
               .afterSend = " ... "},
              [&] {
                return *on ? mgmt_enable_ctl_pmstat(controller.id())
                           : mgmt_disable_ctl_pmstat(controller.id());
              });
  } catch (const ZT_Exception&) {
  }
}

void showPerformanceMonitor(Controller& controller, std::istream& words) {
  requireMonitor(controller);
  std::string kind = "none";
  std::string word;
  if (words >> word) {
    // All the words are joined only to find "type=" somewhere, but the kind comes from the first
    // word alone. "foo type=ext" gives kind "foo" and raises kInvalidStatisticsType, while "ra"
    // without "type=" is refused.
    std::string line = word;
    for (std::string more; words >> more;) line += " " + more;
    if (line.find("type=") == std::string::npos)
      throw ZT_Exception(CliError::kInvalidShowArgument);
    const std::size_t equals = word.find('=');
    kind = equals == std::string::npos ? word : word.substr(equals + 1);
  }
  // "ext" selects the extended table. "ra" selects running averages, and "inst" or no words at all
  // select instantaneous averages.
  if (kind == "ext")
    showExtended(controller);
  else if (kind == "inst" || kind == "none" || kind == "ra")
    showAverages(controller, kind == "ra");
  else
    throw ZT_Exception(CliError::kInvalidStatisticsType);
}

void showVportMapping(Controller& controller, std::istream& words) {
  std::string extra;
  // A stray word is refused before the capability check.
  if (words >> extra) throw ZT_Exception(CliError::kInvalidShowArgument);
  if (!controller.caps().controller.diagnosticTriggers) refuseControllerOperation();
  print() << "Vport and porthandle mapping for /" << controller.name() << ":\n" << std::flush;
  std::uint8_t mapping[kVirtualPorts] = {};
  mgmtCheck(mgmt_get_ctl_vport_mapping(controller.id(), mapping));
  // Laid out by tabs; a collecting sink keeps the port and its handle.
  static const TableLayout kMapping =
      TableLayout{{{"vport", 0}, Column{"porthandle", 0}.as(ValueKind::kNumber)}, 0}.named(
          "vport_mapping");
  outputSink().tabbedHeader(kMapping, "    vport\tporthandle\n    -----\t-----------\n");
  // Handles of 254 and above are skipped. Handles up to 15 get two spaces and a leading hex zero
  // to keep the layout: 10 prints as "10  (0x0a)" and 200 as "200 (0xc8)".
  for (std::size_t port = 0; port < kVirtualPorts; ++port) {
    const unsigned handle = mapping[port];
    if (handle >= kNoPortHandle) continue;
    char line[64];
    if (handle > 15)
      std::snprintf(line, sizeof line, "    p%zu\t\t%u (0x%x)\n", port, handle, handle);
    else
      std::snprintf(line, sizeof line, "    p%zu\t\t%u  (0x0%x)\n", port, handle, handle);
    // The sink receives both cells and the preformatted line for the same row.
    outputSink().tabbedRow(kMapping, {"p" + std::to_string(port), std::to_string(handle)}, line);
  }
}
