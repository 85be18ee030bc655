// The virtual firmware's drive performance monitor: while it is switched on,
// the drives keep doing I/O, so their statistics grow as the virtual clock
// moves (zt_vhost advance), never on a read: what a system file sets is
// what the first read shows. Each minute of the clock is one sample period
// ("monitorPeriods" on each drive), and every period adds the same
// deterministic amount of work.
#pragma once

#include <nlohmann/json.hpp>

namespace zt::vhost {

/// Seconds of the virtual clock in one sample period.
constexpr int64_t kMonitorPeriodSeconds = 60;

/// Runs the monitor from clock `before` to `after` (seconds): every drive
/// gets one sample period per minute boundary passed while the monitor is
/// on, at most kMostMonitorPeriods at a time (the counters wrap anyway).
constexpr int64_t kMostMonitorPeriods = 1000;
void advanceMonitor(nlohmann::json& controller, int64_t before, int64_t after);

/// Adds one sample period of I/O to the drive on `port` when the monitor
/// is on: extended counters, histogram,
/// running averages, trace and (every fourth period) a long command, kept
/// to at most the monitor's configured number of records (never above 1000).
void recordMonitorPeriod(nlohmann::json& controller, int port);

}  // namespace zt::vhost
