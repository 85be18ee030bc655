/*
 * Makes up a fixed amount of drive I/O for each monitor period and writes it into the drive's
 * JSON. advanceMonitor turns a span of the clock into a count of minute boundaries, capped at
 * kMostMonitorPeriods. It then gives every listed port one recordMonitorPeriod per period, period
 * by period. Each call raises the drive's own period number, and the counters, histogram,
 * averages, trace and long-command records are all derived from that number and the port.
 */
#include "vhost/firmware/drive_monitor.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "mgmt/operations.h"
#include "mgmt/parameter_directory.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// Records the firmware keeps at most, whatever the configuration says.
constexpr int64_t kMostLongCommands = 1000;
/// When the first sample period ends, in seconds since the epoch; each
/// period is a minute.
constexpr int64_t kFirstPeriodTime = 1767225600;
/// Microsecond ticks of one sample period.
constexpr uint32_t kPeriodTicks = 50000;
/// Work one period adds to the extended counters, in their order.
constexpr int64_t kCounterSteps[kExtendedCounters] = {2048, 1024, 16, 32, 16, 2, 1};

// Returns the first drive on the port. On a miss it gives a shared null value, reset on every
// miss, which the caller rejects through is_object.
json& drivePort(json& controller, int port) {
  static json none;
  for (json& drive : controller["drives"])
    if (numberAt(drive, "port", -1) == port) return drive;
  none = json();
  return none;
}

void addToCounters(json& drive, int port) {
  // Works on a copy padded to kExtendedCounters and writes it back whole.
  json counters = drive.value("counters", json::array());
  while (counters.size() < kExtendedCounters) counters.push_back(0);
  for (size_t i = 0; i < kExtendedCounters; ++i) {
    // Only the first counter grows with the port: port 3 adds 2048 + 192 = 2240.
    const int64_t step = kCounterSteps[i] + (i == 0 ? 64 * port : 0);
    // Casting to uint32_t makes each counter wrap at 32 bits.
    counters[i] = static_cast<uint32_t>(numberValue(counters[i]) + step);
  }
  drive["counters"] = counters;
}

void addToStatistics(json& drive, int64_t period) {
  json statistics = drive.value("statistics", json::object());
  json histogram = statistics.value("histogram", json::array());
  while (histogram.size() < kHistogramCounters) histogram.push_back(0);
  // Most commands answer within a few ms; a slower one now and then.
  const size_t bin = static_cast<size_t>(period % 7 == 6 ? 12 : period % 5);
  histogram[bin] = numberValue(histogram[bin]) + 8;
  statistics["histogram"] = histogram;
  statistics["iops"] = 100 + period % 40;
  statistics["kilobytesPerSecond"] = 6400 + 128 * (period % 16);
  statistics["responseMilliseconds"] = 3 + period % 5;
  statistics["queueDepth"] = 1 + period % 4;
  drive["statistics"] = statistics;
}

void addToTrace(json& drive, int64_t period) {
  json trace = json::array();
  // Ticks wrap at 32 bits. Entry i starts 9000 ticks after the last one and lasts 2000 to 7000
  // ticks.
  const uint32_t start = static_cast<uint32_t>(period) * kPeriodTicks;
  for (uint32_t i = 0; i < 4; ++i)
    trace.push_back({{"queueDepth", 1 + (period + i) % 4},
                     {"bytes", 4096u << ((period + i) % 5)},
                     {"start", start + i * 9000},
                     {"end", start + i * 9000 + 2000 + 1000 * ((period + i) % 6)}});
  drive["trace"] = trace;
}

void addLongCommand(json& controller, json& drive, int64_t period) {
  if (period % 4 != 0) return;
  // Reads the controller's "monitor" setting, 10 when absent, capped at 1000; zero or less keeps
  // no records.
  const int64_t kept = std::min<int64_t>(
      numberAt(controller.value("monitor", json::object()), "longCommands", 10), kMostLongCommands);
  if (kept <= 0) return;
  json sets = drive.value("longCommands", json::array());
  while (sets.size() < 2) sets.push_back(json::array());
  json& memory = sets[0];
  const uint32_t start = static_cast<uint32_t>(period) * kPeriodTicks;
  memory.push_back({{"start", start},
                    {"end", start + 120000 + 10000 * static_cast<uint32_t>(period % 8)},
                    {"timeStamp", kFirstPeriodTime + period * 60},
                    {"command", {0x28, 0, 0, 0, period & 0xFF, 0, 0, 0, 0x40, 0}}});
  while (static_cast<int64_t>(memory.size()) > kept) memory.erase(memory.begin());
  drive["longCommands"] = sets;
}

}  // namespace

void recordMonitorPeriod(json& controller, int port) {
  if (numberAt(controller, "monitorOn", 0) == 0) return;
  json& drive = drivePort(controller, port);
  // A drive out of its bay does no I/O, whatever the controller still reports.
  if (!drive.is_object() || !flagAt(drive, "inBay", true)) return;
  // Periods count from 1 for each drive, and the number is stored before the helpers derive their
  // values from it.
  const int64_t period = numberAt(drive, "monitorPeriods", 0) + 1;
  drive["monitorPeriods"] = period;
  addToCounters(drive, port);
  addToStatistics(drive, period);
  addToTrace(drive, period);
  addLongCommand(controller, drive, period);
}

void advanceMonitor(json& controller, int64_t before, int64_t after) {
  if (after <= before || numberAt(controller, "monitorOn", 0) == 0) return;
  // Counts boundaries crossed, not elapsed time: from 59 to 61 gives 1 - 0 = 1, and from 0 to 119
  // also gives 1.
  const int64_t periods = std::min(after / kMonitorPeriodSeconds - before / kMonitorPeriodSeconds,
                                   kMostMonitorPeriods);
  std::vector<int> ports;
  // The ports are gathered once, before any period is recorded.
  for (const json& drive : controller.value("drives", json::array()))
    ports.push_back(static_cast<int>(numberAt(drive, "port", -1)));
  for (int64_t period = 0; period < periods; ++period)
    for (int port : ports) recordMonitorPeriod(controller, port);
}

}  // namespace zt::vhost
