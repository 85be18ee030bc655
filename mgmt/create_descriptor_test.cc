/*
 * Tests of the creation checks and the descriptor builder. Tables of per-type cases cover drive
 * counts, stripe codes and RAID-50 group resolution. Two worked layouts, a RAID 10 and a carved
 * RAID 6, check the pre-order node list byte by byte.
 */
#include "mgmt/create_descriptor.h"

#include <gtest/gtest.h>

#include "mgmt/api_errors.h"
#include "mgmt/unit_codes.h"

namespace zt {
namespace {

// kUnitMigrating is not a creatable type, so it fails as a configuration error rather than on its
// count.
TEST(CreateDescriptor, DriveCountsByType) {
  const struct {
    int type;
    size_t drives;
    uint32_t error;
  } cases[] = {
      {kUnitRaid0, 1, kApiInvalidDriveCount},  {kUnitRaid0, 2, 0},
      {kUnitRaid1Mirror, 2, 0},                {kUnitRaid1Mirror, 3, kApiInvalidDriveCount},
      {kUnitRaid5, 2, kApiInvalidDriveCount},  {kUnitRaid5, 3, 0},
      {kUnitRaid10, 5, kApiInvalidDriveCount}, {kUnitRaid10, 6, 0},
      {kUnitRaid6, 4, kApiInvalidDriveCount},  {kUnitRaid6, 5, 0},
      {kUnitRaid50, 5, kApiInvalidDriveCount}, {kUnitRaid50, 6, 0},
      {kUnitSpare, 1, 0},                      {kUnitJbod, 2, kApiInvalidDriveCount},
      {kUnitMigrating, 2, kApiInvalidConfiguration},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkCreateDriveCount(c.type, c.drives), c.error) << c.type << " " << c.drives;
}

TEST(CreateDescriptor, StripeCodesByType) {
  const struct {
    int type, stripe;
    uint32_t error;
  } cases[] = {
      {kUnitRaid0, 6, kApiInvalidStripeSize}, {kUnitRaid0, 7, 0},
      {kUnitRaid6, 5, kApiInvalidStripeSize}, {kUnitRaid5, 5, 0},
      {kUnitRaid50, 9, 0},                    {kUnitRaid1Mirror, 0, 0},
      {kUnitSpare, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkCreateStripe(c.type, c.stripe), c.error) << c.type << " " << c.stripe;
}

// group is compared only on success, because raid50GroupSize leaves it untouched on failure. 8
// asked 2 resolves to 4 because 8 is a fixed count, and 7 has no table row at all.
TEST(CreateDescriptor, Raid50Groups) {
  const struct {
    size_t drives;
    int asked, group;
    uint32_t error;
  } cases[] = {
      {12, 4, 4, 0}, {12, 5, 0, kApiInvalidGrouping}, {8, 2, 4, 0},
      {6, 0, 3, 0},  {24, 8, 8, 0},                  {7, 3, 0, kApiInvalidGrouping},
  };
  for (const auto& c : cases) {
    int group = 0;
    EXPECT_EQ(raid50GroupSize(c.drives, c.asked, &group), c.error) << c.drives << "/" << c.asked;
    if (c.error == 0) {
      EXPECT_EQ(group, c.group) << c.drives << "/" << c.asked;
    }
  }
}

TEST(CreateDescriptor, NodesInPreOrder) {
  CreateLayout raid10;
  raid10.typeCode = kUnitRaid10;
  raid10.stripeCode = 9;
  raid10.ports = {4, 5, 6, 7, 8, 9};
  const std::vector<DescriptorNode> nodes = buildCreateDescriptor(raid10);
  // Six ports make three mirrors: 1 root + 3 × (1 mirror + 2 drives) = 10 nodes. nodes[3] is the
  // second drive of the first mirror (port 5), and nodes[9] is the last drive (port 9).
  ASSERT_EQ(nodes.size(), 6u * 3 / 2 + 1);
  EXPECT_EQ(nodes[0].childCount, 3);
  EXPECT_EQ(nodes[0].type, kUnitRaid0);
  EXPECT_EQ(nodes[0].stripeCode, 9);
  EXPECT_EQ(nodes[1].type, kUnitRaid1Mirror);
  EXPECT_EQ(nodes[3].port, 5);
  EXPECT_EQ(nodes[9].port, 9);

  CreateLayout raid6;
  raid6.typeCode = kUnitRaid6;
  raid6.stripeCode = 7;
  raid6.ports = {0, 1, 2, 3, 4};
  raid6.volumeKilobytes = {1 << 20, 2 << 20};
  const std::vector<DescriptorNode> six = buildCreateDescriptor(raid6);
  // Root, marker, five drives and two volumes make nine nodes, so nodes[7] and nodes[8] are the
  // two volumes.
  ASSERT_EQ(six.size(), 1u + 1 + 5 + 2);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&six[0])[18], 1);
  EXPECT_EQ(six[1].type, kUnitRaid6Marker);
  const uint8_t* second = reinterpret_cast<const uint8_t*>(&six[8]);
  EXPECT_EQ(six[7].type, kUnitVolume);
  EXPECT_EQ(second[kVolumeIndexByte], 1);
  // Starts and sizes in sectors: the second volume starts after the first.
  EXPECT_EQ(second[kVolumeStartByte + 2], 0x20);
  EXPECT_EQ(second[kVolumeSizeByte + 2], 0x40);
}

}  // namespace
}  // namespace zt
