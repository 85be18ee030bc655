// The virtual firmware's drive performance monitor: while it is switched on,
// the drives of units keep doing I/O, so their statistics grow. The system
// file has no clock for this; the monitor counts sample periods instead
// ("monitorPeriods" on each drive), one for each time a drive's statistics
// are read while the monitor is on, and every period adds the same
// deterministic amount of work.
#pragma once

#include <nlohmann/json.hpp>

namespace zt::vhost {

/// The table of a drive's statistics (0x0100 + port) and the indexes whose
/// read marks a sample period: the trace, the averages and the first
/// extended counter.
bool marksMonitorPeriod(uint16_t table, uint16_t index);

/// Adds one sample period of I/O to the drive on `port` when the monitor
/// is on: extended counters, histogram,
/// running averages, trace and (every fourth period) a long command, kept
/// to at most the monitor's configured number of records (never above 1000).
void recordMonitorPeriod(nlohmann::json& controller, int port);

}  // namespace zt::vhost
