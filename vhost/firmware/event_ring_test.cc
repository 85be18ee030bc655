// The firmware's event ring: event N in slot (N - 1) mod 256, so that a
// full ring goes round and the newest events overwrite the oldest.
#include <gtest/gtest.h>

#include "driver/request_layout.h"
#include "vhost/firmware/virtual_firmware.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

TEST(EventRing, WrapsBySequenceNumber) {
  json controller = {{"driver", "zw-sas"}, {"ports", 4}};
  VirtualFirmware firmware(controller);
  for (int i = 0; i < 300; ++i) firmware.recordEvent(1, 3, "", "");
  const std::vector<ControllerEvent> ring = firmware.eventRing();
  ASSERT_EQ(ring.size(), kEventRingSlots);
  EXPECT_EQ(ring[0].sequence, 257u);
  EXPECT_EQ(ring[43].sequence, 300u) << "the newest";
  EXPECT_EQ(ring[44].sequence, 45u) << "the oldest kept, right after the newest";
  EXPECT_EQ(ring[255].sequence, 256u);

  ControllerEvent event{};
  ASSERT_EQ(firmware.readEvent(kRequestOldestEvent, 0, &event), kDriverStatusOk);
  EXPECT_EQ(event.sequence, 45u);
  ASSERT_EQ(firmware.readEvent(kRequestNewestEvent, 0, &event), kDriverStatusOk);
  EXPECT_EQ(event.sequence, 300u);
  ASSERT_EQ(firmware.readEvent(kRequestNextEvent, 256, &event), kDriverStatusOk);
  EXPECT_EQ(event.sequence, 257u) << "across the wrap";
  EXPECT_EQ(firmware.readEvent(kRequestNextEvent, 300, &event), kDriverStatusNoMoreEvents);
}

}  // namespace
}  // namespace zt::vhost
