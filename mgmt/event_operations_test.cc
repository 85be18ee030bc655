// Event retrieval through the management interface, on the virtual host.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

/// Runs with TZ set, restoring it afterwards.
class Zone {
 public:
  // Saves any existing TZ before overriding it. tzset makes the C library pick up the new zone.
  explicit Zone(const char* zone) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // Puts back the saved TZ, or removes it if there was none, so later tests see the zone they
  // started with.
  ~Zone() {
    if (had_)
      ::setenv("TZ", old_.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Tells an unset TZ apart from one that was set to an empty value.
  bool had_ = false;
  std::string old_;
};

TEST(Events, WalkingTheRingBothWays) {
  vhost::testing::install(vhost::findPreset("arch10")->build());
  const ObjectId controller = vhost::testing::controllerId(0);
  EventRecord event{};
  ASSERT_EQ(mgmt_get_aen_oldest(controller, &event), 0);
  EXPECT_EQ(event.sequence, 1u);
  EXPECT_STREQ(event.message, "(0x04:0x0001): Controller reset occurred");
  std::vector<uint32_t> seen = {event.sequence};
  // Each call starts from the sequence the previous call returned, and a returned sequence of 0
  // ends the walk.
  while (mgmt_get_aen_after(controller, &event) == 0 && event.sequence != 0)
    seen.push_back(event.sequence);
  EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_STREQ(event.message, "(0x04:0x0000): AEN queue empty") << "past the newest";

  ASSERT_EQ(mgmt_get_aen_newest(controller, &event), 0);
  EXPECT_EQ(event.sequence, 5u);
  // Asking for the event before sequence 3 should give event 2.
  event.sequence = 3;
  ASSERT_EQ(mgmt_get_aen_before(controller, &event), 0);
  EXPECT_EQ(event.sequence, 2u);
  EXPECT_STREQ(event.message, "Drive removed: port=5");
  EXPECT_STREQ(event.parameter, "port=5");
  EXPECT_EQ(event.severity, 2);
}

TEST(Events, CodeNineAnswersEventsButNotUnitFlags) {
  vhost::testing::install(vhost::findPreset("arch9")->build());
  const ObjectId controller = vhost::testing::controllerId(0);
  EventRecord event{};
  ASSERT_EQ(mgmt_get_aen_oldest(controller, &event), 0);
  EXPECT_EQ(event.sequence, 1u);
  // Plants a known API error so the test can tell whether the failing unit-flags call overwrote
  // it.
  failWithApiError(0x11);
  ObjectId unit = 0;
  ASSERT_EQ(mgmt_make_unit_id(0, 0xFF, 0, 0xFF, 0xFF, &unit), 0);
  int flags = 0;
  EXPECT_EQ(mgmt_get_unit_flags(unit, &flags), -1);
  EXPECT_EQ(lastError().apiCode, 0x11u) << "a silent failure leaves the record alone";
}

TEST(Events, VirtualMachineControllersShowLocalTime) {
  Zone zone("XYZ-2");  // two hours east of UTC
  json system = vhost::findPreset("vm")->build();
  vhost::testing::install(system);
  const ObjectId controller = vhost::testing::controllerId(0);
  EventRecord event{};
  ASSERT_EQ(mgmt_get_aen_oldest(controller, &event), 0);
  const int64_t stored = system["controllers"][0]["events"][0]["time"].get<int64_t>();
  // The expected value is the stored UTC time plus the zone's 7200 seconds.
  EXPECT_EQ(event.timeStamp, static_cast<uint32_t>(stored + 7200));
}

TEST(Schedules, VirtualMachineControllersKeepUtcWeeks) {
  Zone zone("XYZ-2");
  json system = vhost::findPreset("vm")->build();
  // Schedule times are minutes of the week: 10070 = 6 × 1440 + 1430. Two hours later, 10190, wraps
  // past 10080 to minute 110.
  system["controllers"][0]["schedules"]["verify"][0] = {{"start", 10070}, {"duration", 60}};
  vhost::testing::install(system);
  const ObjectId controller = vhost::testing::controllerId(0);
  ScheduleTable table{};
  ASSERT_EQ(mgmt_get_ctl_schedule_table(controller, kScheduleVerify, &table), 0);
  EXPECT_EQ(table.start[0], 110) << "Saturday 23:50 UTC is Sunday 01:50 here";
  // Only one verify window was stored, so the second start must read 0xFFFF.
  EXPECT_EQ(table.start[1], 0xFFFF);
  EXPECT_EQ(table.duration[0], 60);
  // Written in local time, kept in UTC.
  ASSERT_EQ(mgmt_log_set_verify_task(controller, 2, 60, 120), 0);
  // The check reads the raw system JSON, where the start is kept in UTC.
  EXPECT_EQ(vhost::virtualHost().system()["controllers"][0]["schedules"]["verify"][1]["start"],
            10020);
  // A controller of a physical driver keeps local time.
  vhost::testing::install(vhost::findPreset("arch10")->build());
  ASSERT_EQ(mgmt_get_ctl_schedule_table(vhost::testing::controllerId(0), kScheduleRebuild, &table),
            0);
  // 1440 + 60 is one day plus one hour in minutes of the week. No two-hour shift is expected for
  // this preset.
  EXPECT_EQ(table.start[1], 1440 + 60);
}

}  // namespace
}  // namespace zt
