/*
 * Builds descriptors from hand-made nodes and checks each derivation against fixed answers: the
 * subunit status fold for the pairs where order and precedence matter, and type refinement of a
 * type 0 root. It also covers stripe lookup, member statuses read from a degraded parent's port
 * byte, RAID-6 marker skipping and progress arithmetic. The rest checks the buffer bound on the
 * firmware's node count and walks over corrupt trees that must end.
 */
#include "mgmt/unit_descriptor.h"

#include <gtest/gtest.h>

#include <cstring>

#include "mgmt/unit_codes.h"

namespace zt {
namespace {

// Zero-fills, so unset bytes including byte 4 are 0. Port defaults to 0xFF, which matches no
// member position, and progress is stored raw, bit 15 included.
DescriptorNode node(int children, int type, int status = kUnitOk, int port = 0xFF, int stripe = 0,
                    int progress = 0) {
  DescriptorNode n;
  std::memset(&n, 0, sizeof n);
  n.childCount = static_cast<uint8_t>(children);
  n.type = static_cast<uint8_t>(type);
  n.status = static_cast<uint8_t>(status);
  n.port = static_cast<uint8_t>(port);
  n.stripeCode = static_cast<uint8_t>(stripe);
  n.progress = static_cast<uint16_t>(progress);
  return n;
}

/// A RAID 10 of two mirrors whose subunit statuses are given.
UnitDescriptor raid10(int first, int second) {
  // Root of type 0 with stripe code 7 over two mirrors on ports 0-1 and 2-3; the two mirror
  // statuses are the parameters.
  return UnitDescriptor::fromNodes({
      node(2, kUnitRaid0, kUnitOk, 0xFF, 7),
      node(2, kUnitRaid1Mirror, first),
      node(0, kUnitDisk, kUnitOk, 0),
      node(0, kUnitDisk, kUnitOk, 1),
      node(2, kUnitRaid1Mirror, second),
      node(0, kUnitDisk, kUnitOk, 2),
      node(0, kUnitDisk, kUnitOk, 3),
  });
}

TEST(UnitDescriptor, NestedStatusFoldsTheSubunits) {
  // Pairs in both orders where precedence matters: degraded (0xEF) displaces rebuilding (0xDF) and
  // inoperable (0x00) holds against degraded. Recovery (0xBF) wins over everything, verifying
  // (0xFB) beats initializing (0xF7), and an unknown 0x42 leaves undetermined (0x11).
  const struct {
    int first, second, expected;
  } cases[] = {
      {0xFF, 0xFF, 0xFF}, {0xFF, 0xDF, 0xDF}, {0xDF, 0xFF, 0xDF}, {0xDF, 0xEF, 0xEF},
      {0xEF, 0xDF, 0xEF}, {0xFF, 0xBF, 0xBF}, {0xBF, 0x00, 0xBF}, {0x00, 0xBF, 0xBF},
      {0x00, 0xEF, 0x00}, {0xF7, 0xFB, 0xFB}, {0xFB, 0xF7, 0xFB}, {0xAF, 0xFF, 0xAF},
      {0xAF, 0xEF, 0xEF}, {0xFF, 0x42, 0x11},
  };
  for (const auto& c : cases)
    EXPECT_EQ(descriptorUnitStatus(raid10(c.first, c.second), {}), c.expected)
        << std::hex << c.first << " and " << c.second;
}

TEST(UnitDescriptor, ANestedUnitWithoutSubunitsIsAtZeroPercent) {
  for (int type : {kUnitRaid10, kUnitRaid50}) {
    // A lone nested node with no children answers 0 percent without error even though its status
    // is rebuilding.
    const DescriptorAnswer answer =
        descriptorPercentComplete(UnitDescriptor::fromNodes({node(0, type, kUnitRebuilding)}), {});
    EXPECT_EQ(answer.apiError, 0u) << type;
    EXPECT_EQ(answer.value, 0u) << type;
  }
}

TEST(UnitDescriptor, ATypeOfZeroIsRefinedByTheFirstChild) {
  EXPECT_EQ(descriptorConfigType(raid10(0xFF, 0xFF), {}), kUnitRaid10);
  const UnitDescriptor raid50 = UnitDescriptor::fromNodes({
      node(2, kUnitRaid0, kUnitOk, 0xFF, 5),
      node(3, kUnitRaid5, kUnitOk, 0xFF, 9),
      node(0, kUnitDisk, kUnitOk, 0),
      node(0, kUnitDisk, kUnitOk, 1),
      node(0, kUnitDisk, kUnitOk, 2),
      node(3, kUnitRaid5, kUnitOk, 0xFF, 9),
      node(0, kUnitDisk, kUnitOk, 3),
      node(0, kUnitDisk, kUnitOk, 4),
      node(0, kUnitDisk, kUnitOk, 5),
  });
  EXPECT_EQ(descriptorConfigType(raid50, {}), kUnitRaid50);
  // RAID 50 takes its stripe from its first subunit.
  EXPECT_EQ(descriptorStripeKilobytes(raid50, {}).value, 256u);
  // Six drives under two RAID 5 subunits; the subunit nodes themselves are not leaves.
  EXPECT_EQ(raid50.leaves(0).size(), 6u);
  const UnitDescriptor raid0 =
      UnitDescriptor::fromNodes({node(2, kUnitRaid0, kUnitOk, 0xFF, 7),
                                 node(0, kUnitDisk, kUnitOk, 0), node(0, kUnitDisk, kUnitOk, 1)});
  EXPECT_EQ(descriptorConfigType(raid0, {}), kUnitRaid0);
  EXPECT_EQ(descriptorStripeKilobytes(raid0, {}).value, 64u);
  EXPECT_EQ(descriptorConfigType(raid0, {5}), -1) << "no such subunit";
}

TEST(UnitDescriptor, StripeOnlyForStripedTypes) {
  const UnitDescriptor mirror = UnitDescriptor::fromNodes(
      {node(2, kUnitRaid1Mirror), node(0, kUnitDisk, kUnitOk, 0), node(0, kUnitDisk, kUnitOk, 1)});
  EXPECT_EQ(descriptorStripeKilobytes(mirror, {}).apiError, 0x3Cu);
}

TEST(UnitDescriptor, MembersOfADegradedUnit) {
  // A RAID 5 whose byte 3 names the member that is missing (index 1).
  const UnitDescriptor raid5 = UnitDescriptor::fromNodes({
      node(3, kUnitRaid5, kUnitDegraded, 1, 7),
      node(0, kUnitDisk, kUnitOk, 0),
      node(0, kUnitDisk, kUnitOk, 0xFF),
      node(0, kUnitDisk, 0x00, 2),
  });
  EXPECT_EQ(descriptorUnitStatus(raid5, {}), kUnitDegraded);
  EXPECT_EQ(descriptorUnitStatus(raid5, {0}), kUnitOk);
  EXPECT_EQ(descriptorUnitStatus(raid5, {1}), kUnitDegraded) << "the missing member";
  EXPECT_EQ(descriptorUnitStatus(raid5, {2}), kUnitDegraded) << "status 0 reads as degraded";
  EXPECT_EQ(descriptorUnitStatus(raid5, {3}), kUnitUndetermined) << "no such member";
}

TEST(UnitDescriptor, RaidSixMarkersAreNotMembers) {
  // childCount 5 counts the members only; the marker right after the root is stepped over, so
  // child 0 is the drive on port 0.
  const UnitDescriptor raid6 = UnitDescriptor::fromNodes({
      node(5, kUnitRaid6, kUnitRebuilding, 0xFF, 7),
      node(0, kUnitRaid6Marker),
      node(0, kUnitDisk, kUnitOk, 0),
      node(0, kUnitDisk, kUnitRebuilding, 1, 0, 512),
      node(0, kUnitDisk, kUnitOk, 2),
      node(0, kUnitDisk, kUnitOk, 3),
      node(0, kUnitDisk, kUnitOk, 4),
  });
  ASSERT_EQ(raid6.children(0).size(), 5u);
  EXPECT_EQ(raid6.node(raid6.find({0}))->port, 0);
  EXPECT_EQ(raid6.leaves(0).size(), 5u);
  EXPECT_EQ(descriptorUnitStatus(raid6, {1}), kUnitRebuilding);
  EXPECT_EQ(descriptorUnitStatus(raid6, {0}), kUnitOk);
  // 512 of 1024 steps: 512 * 100 >> 10 = 50.
  EXPECT_EQ(descriptorPercentComplete(raid6, {1}).value, 50u);
}

TEST(UnitDescriptor, PercentComplete) {
  const UnitDescriptor raid5 =
      UnitDescriptor::fromNodes({node(2, kUnitRaid5, kUnitVerifying, 0xFF, 7, 0x8000 | 512),
                                 node(0, kUnitDisk), node(0, kUnitDisk)});
  EXPECT_EQ(descriptorPercentComplete(raid5, {}).value, 50u) << "bit 15 is not progress";
  const UnitDescriptor past =
      UnitDescriptor::fromNodes({node(0, kUnitSingle, kUnitOk, 0, 0, 1025)});
  // 1025 steps is past 1024 and is refused with kApiFailedPercentage.
  EXPECT_EQ(descriptorPercentComplete(past, {}).apiError, 0x11u);
  // Subunits outside a task count as complete.
  UnitDescriptor nested = raid10(kUnitRebuilding, kUnitOk);
  std::vector<DescriptorNode> nodes;
  for (size_t i = 0; i < nested.size(); ++i) nodes.push_back(*nested.node(static_cast<int>(i)));
  nodes[1].progress = 256;
  // Mirror one rebuilding at 256 steps gives 25 and mirror two, ok, counts 100: (25 + 100) / 2 =
  // 62 after integer division.
  EXPECT_EQ(descriptorPercentComplete(UnitDescriptor::fromNodes(nodes), {}).value, 62u);
  const UnitDescriptor disk = UnitDescriptor::fromNodes({node(0, kUnitDisk, kUnitOk, 4)});
  // A drive that is itself the unit has no progress of its own, so this gives
  // kApiPercentageInvalidConfig.
  EXPECT_EQ(descriptorPercentComplete(disk, {}).apiError, 0x37u);
}

TEST(UnitDescriptor, TheFirmwaresNodeCountIsBoundedByTheBuffer) {
  const struct {
    uint32_t count, nodeSize;
    size_t expected;
  } cases[] = {{3, 20, 3}, {194, 20, 194}, {195, 20, 194}, {0xFFFF, 20, 194}, {20, 255, 15},
               {10, 7, 0}, {10, 0, 0},     {487, 8, 487},  {488, 8, 487}};
  // The room is 3900 - 4 = 3896 bytes: 3896 / 20 = 194, 3896 / 255 = 15 and 3896 / 8 = 487. Node
  // sizes under 8, including 0, give 0.
  for (const auto& c : cases)
    EXPECT_EQ(boundedDescriptorNodeCount(c.count, c.nodeSize), c.expected)
        << c.count << " x " << c.nodeSize;
}

TEST(UnitDescriptor, CorruptTreesAreWalkedSafely) {
  // Child counts that point past the nodes read, and a long chain.
  std::vector<DescriptorNode> nodes(40, node(200, kUnitRaid0));
  const UnitDescriptor chain = UnitDescriptor::fromNodes(nodes);
  // Every node claims 200 children, but a walk cannot span more than the 40 nodes present.
  EXPECT_LE(chain.subtreeSize(0), 40);
  // Results unchecked: these calls only have to return on the corrupt chain.
  descriptorUnitStatus(chain, {});
  descriptorPercentComplete(chain, {});
  // Each child is the next node in the chain, so {0, 0, 0} lands on index 3.
  EXPECT_EQ(chain.find({0, 0, 0}) > 0, true);
  const uint8_t bytes[30] = {5, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0};
  // 30 bytes for three 20-byte nodes: node 0 is whole, node 1 gets the last 10 bytes, all zero,
  // and node 2 starts past the data.
  const UnitDescriptor parsed = UnitDescriptor::fromNodeArray(bytes, sizeof bytes, 3, 20);
  EXPECT_EQ(parsed.size(), 2u) << "only whole or partial nodes that were read";
  EXPECT_EQ(parsed.node(1)->type, 0) << "the partial node keeps what was read";
  EXPECT_EQ(parsed.node(0)->childCount, 5);
  descriptorUnitStatus(parsed, {});
}

}  // namespace
}  // namespace zt
