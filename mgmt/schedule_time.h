// Schedule start times of controllers behind a virtual-machine driver: such
// a controller keeps its week clock in UTC, while administrators think in
// local time, so starts are converted on the way in and out.
#pragma once

#include <cstdint>
#include <ctime>

namespace zt {

/// A start of this value marks a free schedule slot and is never converted.
constexpr uint16_t kFreeScheduleStart = 0xFFFF;
constexpr long kSecondsPerWeek = 604800;

/// A start read from the controller (minutes from Sunday 00:00) as local
/// minutes: offset added, reduced into one week.
uint16_t scheduleStartToLocal(uint16_t start, long utcOffsetSeconds);
/// A local start as the controller's minutes: offset subtracted, reduced.
uint16_t scheduleStartToController(uint16_t start, long utcOffsetSeconds);

/// The local offset from UTC in seconds at the given moment (east positive).
long localUtcOffsetSeconds(time_t when);

}  // namespace zt
