/*
 * Checks the oldest series' packet builders, the create planner, lowestSetBit and the event
 * decoder against fixed expected values. Packets are read back as raw bytes to confirm byte
 * positions. The create cases run through a table where every refusal must leave the node list
 * empty and every success must fill it. The capacity tests pick drive sizes whose results can be
 * worked out by hand.
 */
#include "mgmt/legacy_packet.h"

#include <gtest/gtest.h>

#include <cstring>

#include "mgmt/api_errors.h"
#include "mgmt/legacy_back_end.h"
#include "mgmt/unit_codes.h"

namespace zt {
namespace {

// Reads the four capacity bytes as one 32-bit value in host byte order.
uint32_t capacityOf(const LegacyConfigNode& node) {
  uint32_t value = 0;
  std::memcpy(&value, node.capacity, sizeof value);
  return value;
}

// Each drive's port is its position in the list, so node checks can predict the port from the
// index.
std::vector<LegacyCreateDrive> drivesOf(std::vector<uint64_t> sectors) {
  std::vector<LegacyCreateDrive> drives;
  for (size_t i = 0; i < sectors.size(); ++i) drives.push_back({static_cast<int>(i), sectors[i]});
  return drives;
}

TEST(LegacyPacket, PacketsCarryTheirBytes) {
  const LegacyPacket read = makeLegacyParameterPacket(kLegacyReadParameter, 3);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&read);
  EXPECT_EQ(bytes[0], 0x52);
  EXPECT_EQ(bytes[1], 4);
  EXPECT_EQ(bytes[3], 3);
  EXPECT_EQ(bytes[6], 1);

  const LegacyPacket task = makeLegacyTaskPacket(2, kLegacyTaskResume, 3, 1);
  bytes = reinterpret_cast<const uint8_t*>(&task);
  EXPECT_EQ(bytes[0], 0x17);
  EXPECT_EQ(bytes[6], (3 << 6) | 4);
  EXPECT_EQ(bytes[7], 1);

  // Bit 9 is 0x200, so on a little-endian host the word's second byte, packet byte 9, holds 0x02.
  const LegacyPacket rescan = makeLegacyWordPacket(kLegacyRescanPorts, 1u << 9);
  bytes = reinterpret_cast<const uint8_t*>(&rescan);
  EXPECT_EQ(bytes[1], 3);
  EXPECT_EQ(bytes[9], 0x02);  // bit 9 of the word at bytes 8..11
}

TEST(LegacyPacket, CreateRefusesWhatTheSeriesCannotBuild) {
  const struct {
    int type, stripe;
    std::vector<uint64_t> sectors;
    uint32_t error;
  } cases[] = {
      {kUnitRaid6, 7, {100000, 100000, 100000, 100000}, kApiConfigNotSupported},
      {kUnitRaid50, 7, {100000, 100000, 100000, 100000, 100000, 100000}, kApiConfigNotSupported},
      {kUnitRaid0, 7, {100000}, kApiInvalidDriveCount},
      {kUnitRaid1Mirror, 0, {100000, 100000, 100000}, kApiInvalidDriveCount},
      {kUnitRaid10, 7, {100000, 100000, 100000, 100000, 100000}, kApiInvalidDriveCount},
      {kUnitSpare, 0, {100000, 100000}, kApiInvalidDriveCount},
      {kUnitRaid5, 6, {100000, 100000, 100000}, kApiInvalidStripeSize},
      {kUnitRaid0, 12, {100000, 100000}, kApiInvalidStripeSize},
      {kUnitRaid5, 7, {100000, 100000, 100000}, 0},
      // A drive without room for the reserved sectors would wrap the capacity.
      {kUnitRaid0, 7, {100000, 2000}, kApiDriveError},
      {kUnitRaid1Mirror, 0, {100000, 4000}, kApiDriveError},
      {kUnitDisk, 0, {2048}, kApiDriveError},
  };
  for (const auto& c : cases) {
    const LegacyCreatePlan plan = planLegacyCreate(c.type, c.stripe, drivesOf(c.sectors));
    EXPECT_EQ(plan.apiError, c.error) << "type " << c.type << " stripe " << c.stripe;
    // The planner must not hand out nodes alongside an error.
    EXPECT_EQ(plan.nodes.empty(), c.error != 0);
  }
}

TEST(LegacyPacket, CreateCapacities) {
  const uint64_t s = 1000000;
  // RAID 0 over three drives, stripe code 7: 3 × (S − 2048) cut to a multiple of 384.
  LegacyCreatePlan plan = planLegacyCreate(kUnitRaid0, 7, drivesOf({s + 5, s, s + 9}));
  ASSERT_EQ(plan.nodes.size(), 4u);
  // With s = 1,000,000 the sum is 2,993,856; 2,993,856 mod 384 = 192, so the root holds 2,993,664.
  // The smallest drive sets the share of each, even though the others are larger.
  const uint64_t total = 3 * (s - 2048) - (3 * (s - 2048)) % 384;
  EXPECT_EQ(capacityOf(plan.nodes[0]), total);
  EXPECT_EQ(plan.nodes[0].children, 3);
  // Each drive node carries one third of the root: 997,888.
  EXPECT_EQ(capacityOf(plan.nodes[1]), total / 3);
  EXPECT_EQ(plan.nodes[2].type, kLegacyDriveNode);
  // Node 1 is the first drive, so node 2 is the second drive, on port 1 and member index 1.
  EXPECT_EQ(plan.nodes[2].stripeOrPort, 1);
  EXPECT_EQ(plan.nodes[2].memberIndex, 1);

  // RAID 1 takes 2048 off twice.
  plan = planLegacyCreate(kUnitRaid1Mirror, 0, drivesOf({s, s}));
  // Both the root and the second drive node report s − 4096, unlike RAID 0's single 2048 off each
  // drive.
  EXPECT_EQ(capacityOf(plan.nodes[0]), s - 4096);
  EXPECT_EQ(capacityOf(plan.nodes[2]), s - 4096);

  // RAID 10: a pair node before each two drives.
  plan = planLegacyCreate(kUnitRaid10, 5, drivesOf({s, s, s, s}));
  // Layout: root, pair, drive, drive, pair, drive, drive; nodes 1 and 4 are the pairs.
  ASSERT_EQ(plan.nodes.size(), 7u);
  EXPECT_EQ(plan.nodes[0].children, 2);
  EXPECT_EQ(plan.nodes[1].children, 2);
  EXPECT_EQ(plan.nodes[1].type, kUnitRaid1Mirror);
  EXPECT_EQ(capacityOf(plan.nodes[1]), s - 2048);
  EXPECT_EQ(plan.nodes[4].type, kUnitRaid1Mirror);

  // Capacities are limited to 32 bits.
  plan = planLegacyCreate(kUnitRaid0, 4, drivesOf({0x100000000ULL, 0x100000000ULL}));
  EXPECT_LE(capacityOf(plan.nodes[0]), 0xFFFFFFFFu);
  EXPECT_EQ(capacityOf(plan.nodes[0]) % (2 << 4), 0u);
}

TEST(LegacyPacket, LowestSetBit) {
  const uint8_t none[2] = {0, 0}, high[2] = {0, 0x80}, low[2] = {0x06, 0};
  EXPECT_EQ(lowestSetBit(none), -1);
  // Byte 1 is the high byte, so 0x80 there is bit 15; 0x06 in byte 0 has bit 1 as its lowest.
  EXPECT_EQ(lowestSetBit(high), 15);
  EXPECT_EQ(lowestSetBit(low), 1);
}

TEST(LegacyEvents, TableTextsGiveSeverityAndNumberedParameter) {
  const EventRecord none = decodeLegacyEvent(0, 0);
  EXPECT_EQ(none.code, 0);
  // Event 2 with parameter 3: the parameter is kept as text and also appears at the end of the
  // message.
  const EventRecord degraded = decodeLegacyEvent(2, 3);
  EXPECT_EQ(degraded.severity, 1);
  EXPECT_EQ(degraded.sequence, 0u);
  EXPECT_STREQ(degraded.parameter, "3");
  EXPECT_EQ(std::string(degraded.message), "(0x0F:0x0002): Unit degraded: Unit #3");
}

}  // namespace
}  // namespace zt
