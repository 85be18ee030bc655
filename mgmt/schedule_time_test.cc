#include "mgmt/schedule_time.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(ScheduleTime, StartsAreShiftedWithinTheWeek) {
  const struct {
    uint16_t start;
    long offset;
    uint16_t local;
  } cases[] = {
      // 10070 + 120 minutes lies past the week's last minute (10079) and
      // wraps like every other start.
      {10070, 2 * 3600, 110}, {10070, 720 * 60, 710}, {0, -3600, 10020}, {60, 0, 60},
      {10079, 60, 0},         {0xFFFF, 3600, 0xFFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scheduleStartToLocal(c.start, c.offset), c.local) << c.start << " " << c.offset;
    if (c.start != 0xFFFF) {
      EXPECT_EQ(scheduleStartToController(c.local, c.offset), c.start) << "and back";
    }
  }
}

}  // namespace
}  // namespace zt
