#include "mgmt/schedule_time.h"

namespace zt {
namespace {

uint16_t shiftWithinWeek(uint16_t start, long offsetSeconds) {
  if (start == kFreeScheduleStart) return start;
  long seconds = static_cast<long>(start) * 60 + offsetSeconds;
  if (seconds < 0) seconds += kSecondsPerWeek;
  if (seconds >= kSecondsPerWeek) seconds %= kSecondsPerWeek;
  // An offset beyond a week (never produced by a real zone) still lands inside it.
  if (seconds < 0) seconds = (seconds % kSecondsPerWeek + kSecondsPerWeek) % kSecondsPerWeek;
  return static_cast<uint16_t>(seconds / 60);
}

}  // namespace

uint16_t scheduleStartToLocal(uint16_t start, long utcOffsetSeconds) {
  return shiftWithinWeek(start, utcOffsetSeconds);
}

uint16_t scheduleStartToController(uint16_t start, long utcOffsetSeconds) {
  return shiftWithinWeek(start, -utcOffsetSeconds);
}

long localUtcOffsetSeconds(time_t when) {
  struct tm local {};
  if (localtime_r(&when, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

}  // namespace zt
