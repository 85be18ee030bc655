// The virtual firmware's capture buffer and its drive monitor.
#include "vhost/firmware/event_capture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vhost/firmware/drive_monitor.h"
#include "vhost/firmware/parameter_blocks.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Events are numbered 1..count with time 1000 + seq and code seq % 40, so codes repeat every 40
// events and only codes 1 and 33 fall on mask bit 1.
json controllerWithEvents(int count) {
  json controller = {{"events", json::array()}};
  for (int i = 1; i <= count; ++i)
    controller["events"].push_back(
        {{"seq", i}, {"time", 1000 + i}, {"code", i % 40}, {"severity", 3},
         {"description", "event " + std::to_string(i)}});
  return controller;
}

// Checks both gates: an enable alone holds nothing, a start holds all five, a stop keeps them, and
// clearing the enable empties the capture.
TEST(EventCapture, HoldsEventsOnlyOnceEnabledAndStarted) {
  json controller = controllerWithEvents(5);
  EXPECT_TRUE(capturedEvents(controller).empty());
  controller["captureEnable"] = 1;
  EXPECT_TRUE(capturedEvents(controller).empty());
  storeCaptureControl(controller, 1);
  EXPECT_EQ(capturedEvents(controller).size(), 5u);
  storeCaptureControl(controller, 0);
  EXPECT_EQ(capturedEvents(controller).size(), 5u) << "a stop keeps what was captured";
  controller["captureEnable"] = 0;
  EXPECT_TRUE(capturedEvents(controller).empty());
}

// Each case uses 2000 events: enable 1 caps at 1024, enable 1500 caps at 1500, and mask 0x2 keeps
// two codes per 40 events, so 50 × 2 = 100.
TEST(EventCapture, HostMaskAndLimitSelectTheEvents) {
  const struct {
    uint32_t mask;
    uint32_t enable;
    size_t kept;
  } cases[] = {
      {0, 1, 1024},  // 1 stands for 1024 events
      {0, 1500, 1500},
      {0x2, 1, 100},  // codes 1 and 33 (bit 1) of every 40 events
  };
  for (const auto& c : cases) {
    json controller = controllerWithEvents(2000);
    controller["captureEnable"] = c.enable;
    controller["captureHostMask"] = c.mask;
    storeCaptureControl(controller, 1);
    EXPECT_EQ(capturedEvents(controller).size(), c.kept) << c.mask << " " << c.enable;
  }
}

// 100 events make ceil(100 / 15) = 7 segments, and segment 6 starts at index 6 × 15 = 90, the
// event with sequence 91.
TEST(EventCapture, SegmentsHoldTheEventsInOrder) {
  json controller = controllerWithEvents(100);
  controller["captureEnable"] = 1;
  storeCaptureControl(controller, 1);
  // 1024-byte segments: a 16-byte head and 15 events each.
  EXPECT_EQ(captureSegmentCount(controller, 1024), 7u);
  const std::vector<uint8_t> bytes = captureSegmentBytes(controller, 6, 1024);
  ASSERT_EQ(bytes.size(), 1024u);
  CaptureSegmentHead head;
  std::memcpy(&head, bytes.data(), sizeof head);
  EXPECT_EQ(std::string(head.mark, sizeof head.mark), "ZTCAPTURE");
  EXPECT_EQ(head.segment, 6u);
  CapturedEvent first;
  std::memcpy(&first, &bytes[sizeof head], sizeof first);
  EXPECT_EQ(first.sequence, 91u);
  EXPECT_STREQ(first.text, "event 91");
  controller["captureSegments"] = 3;
  EXPECT_EQ(captureSegmentCount(controller, 1024), 3u) << "the file's own count wins";
}

// The first period comes before monitorOn and must leave counter 10 alone. Twelve periods on port
// 3 must then add 12 × (2048 + 64 × 3) and keep 2 long-command records and 4 trace entries. The
// last call names a port with no drive and only has to return.
TEST(DriveMonitor, GrowsOnlyWhileOnAndKeepsTheConfiguredRecords) {
  json controller = {{"monitor", {{"longCommands", 2}}},
                     {"drives", json::array({{{"port", 3}, {"counters", {10, 0, 0, 0, 0, 0, 0}}}})}};
  recordMonitorPeriod(controller, 3);
  EXPECT_EQ(controller["drives"][0]["counters"][0], 10);
  controller["monitorOn"] = 1;
  for (int i = 0; i < 12; ++i) recordMonitorPeriod(controller, 3);
  const json& drive = controller["drives"][0];
  EXPECT_EQ(drive["monitorPeriods"], 12);
  EXPECT_EQ(drive["counters"][0], 10 + 12 * (2048 + 64 * 3));
  EXPECT_EQ(drive["longCommands"][0].size(), 2u);
  EXPECT_EQ(drive["trace"].size(), 4u);
  recordMonitorPeriod(controller, 9);  // no drive there
}

// Periods follow the minute boundaries crossed: 0 to 59 crosses none, and 59 to 181 crosses 60,
// 120 and 180, giving 3. A 2^40-second jump adds only kMostMonitorPeriods, and a monitor that is
// off adds none.
TEST(DriveMonitor, GrowsOnePeriodPerMinuteTheClockPasses) {
  json controller = {{"monitorOn", 1},
                     {"drives", json::array({{{"port", 0}, {"counters", {7, 0, 0, 0, 0, 0, 0}}}})}};
  const json& drive = controller["drives"][0];
  advanceMonitor(controller, 0, 59);
  EXPECT_EQ(drive["counters"][0], 7) << "no minute boundary passed";
  advanceMonitor(controller, 59, 181);
  EXPECT_EQ(drive["monitorPeriods"], 3);
  advanceMonitor(controller, 0, int64_t{1} << 40);
  EXPECT_EQ(drive["monitorPeriods"], 3 + kMostMonitorPeriods) << "a long jump is bounded";
  controller["monitorOn"] = 0;
  advanceMonitor(controller, 0, 600);
  EXPECT_EQ(drive["monitorPeriods"], 3 + kMostMonitorPeriods);
}

}  // namespace
}  // namespace zt::vhost
