/*
 * Checks a unit-creation request against per-type rules for drive count, stripe code and RAID-50
 * grouping, each answering 0 or an API error. It then lays the unit out as a flat pre-order list
 * of descriptor nodes: a root, any subunit or marker nodes, one node per drive, then one node per
 * volume. buildCreateDescriptor relies on the checks having passed, because it divides the drives
 * evenly into subunits and does no checking of its own. Every node starts zero-filled, so bytes no
 * step writes are zero.
 */
#include "mgmt/create_descriptor.h"

#include <algorithm>
#include <cstring>

#include "mgmt/api_errors.h"
#include "mgmt/unit_codes.h"

namespace zt {
namespace {

/// Total drive count of a RAID 50 and the drives per subunit it may use.
struct Raid50Grouping {
  size_t drives;
  // Unused slots stay zero through aggregate initialisation, so {6, {3}} leaves groups[1] and
  // groups[2] at 0. Every listed size divides its count, is at least 3 and leaves at least two
  // subunits.
  int groups[3];
};
constexpr Raid50Grouping kRaid50Groupings[] = {
    {6, {3}},        {8, {4}},         {9, {3}},         {10, {5}},     {12, {3, 4, 6}},
    {14, {7}},       {15, {5}},        {16, {4, 8}},     {18, {6, 9}},  {20, {5, 10}},
    {21, {7}},       {22, {11}},       {24, {6, 8, 12}}, {26, {13}},    {27, {9}},
    {28, {7, 14}},   {30, {10, 15}},   {32, {8, 16}},
};
/// Counts whose group size is fixed whatever the caller asked.
constexpr size_t kFixedGroupCounts[] = {6, 8, 9, 10};

// memset clears padding as well as fields, so the byte-level writes below (the RAID-6 flag, volume
// bytes) land in an otherwise all-zero node.
DescriptorNode blankNode() {
  DescriptorNode node;
  std::memset(&node, 0, sizeof node);
  return node;
}

// Values are narrowed to uint8_t, so anything above 255 wraps, e.g. 256 children become 0.
DescriptorNode nodeOf(int children, int type, int stripe) {
  DescriptorNode node = blankNode();
  node.childCount = static_cast<uint8_t>(children);
  node.type = static_cast<uint8_t>(type);
  node.stripeCode = static_cast<uint8_t>(stripe);
  return node;
}

DescriptorNode driveNode(int port) {
  DescriptorNode node = nodeOf(0, kUnitDisk, 0);
  node.port = static_cast<uint8_t>(port);
  return node;
}

// Writes the value little-endian whatever the host order: 0x00200000 becomes the bytes 00 00 20
// 00. offset + 4 must stay inside the node.
void putLittle32(DescriptorNode* node, size_t offset, uint32_t value) {
  uint8_t* bytes = reinterpret_cast<uint8_t*>(node);
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

/// Byte 18 of a RAID-6 root node.
constexpr size_t kRaid6FlagByte = 18;

}  // namespace

// An unknown type is refused as a configuration error before its count is looked at. For example,
// RAID 10 takes 6 drives but not 5, and a JBOD takes exactly 1.
uint32_t checkCreateDriveCount(int typeCode, size_t n) {
  bool fits = false;
  switch (typeCode) {
    case kUnitRaid0: fits = n > 1; break;
    case kUnitRaid1:
    case kUnitRaid1Mirror: fits = n == 2; break;
    case kUnitRaid5: fits = n > 2; break;
    case kUnitRaid10: fits = n > 3 && n % 2 == 0; break;
    case kUnitRaid6: fits = n > 4; break;
    case kUnitRaid50: fits = n > 5; break;
    case kUnitSingle:
    case kUnitDisk:
    case kUnitSpare:
    case kUnitJbod: fits = n == 1; break;
    default: return kApiInvalidConfiguration;
  }
  return fits ? 0u : static_cast<uint32_t>(kApiInvalidDriveCount);
}

uint32_t checkCreateStripe(int typeCode, int stripeCode) {
  switch (typeCode) {
    case kUnitRaid0:
    case kUnitRaid5:
    case kUnitRaid6:
    case kUnitRaid10:
    case kUnitRaid50:
      break;
    default:
      return 0;
  }
  // Only codes 5, 7 and 9 are offered, and RAID 6 refuses 5. Unstriped types returned 0 above for
  // any code.
  const bool offered = stripeCode == 5 || stripeCode == 7 || stripeCode == 9;
  if (!offered || (typeCode == kUnitRaid6 && stripeCode == 5)) return kApiInvalidStripeSize;
  return 0;
}

// The table is scanned for the drive count; a count that is absent fails. Fixed counts take their
// one size: 8 drives asked 2 gives 4. Other counts need a listed size: 12 asked 4 gives 4, while
// asked 5 fails. Zero slots are skipped so that asking 0 never matches them, and *group is left
// untouched on failure.
uint32_t raid50GroupSize(size_t drives, int asked, int* group) {
  for (const Raid50Grouping& row : kRaid50Groupings) {
    if (row.drives != drives) continue;
    if (std::find(std::begin(kFixedGroupCounts), std::end(kFixedGroupCounts), drives) !=
        std::end(kFixedGroupCounts)) {
      *group = row.groups[0];
      return 0;
    }
    for (int size : row.groups)
      if (size != 0 && size == asked) {
        *group = size;
        return 0;
      }
  }
  return kApiInvalidGrouping;
}

std::vector<DescriptorNode> buildCreateDescriptor(const CreateLayout& layout) {
  std::vector<DescriptorNode> nodes;
  const int drives = static_cast<int>(layout.ports.size());
  switch (layout.typeCode) {
    case kUnitRaid10:
    case kUnitRaid50: {
      const bool mirrors = layout.typeCode == kUnitRaid10;
      // RAID 10 subunits are two-drive mirrors with stripe 0, and RAID 50 subunits are RAID 5 with
      // the unit's stripe. max(..., 1) avoids dividing by zero when drivesPerSubunit was never
      // resolved.
      const int perSubunit = mirrors ? 2 : std::max(layout.drivesPerSubunit, 1);
      const int subunits = drives / perSubunit;
      nodes.push_back(nodeOf(subunits, kUnitRaid0, layout.stripeCode));
      for (int s = 0; s < subunits; ++s) {
        nodes.push_back(nodeOf(perSubunit, mirrors ? kUnitRaid1Mirror : kUnitRaid5,
                               mirrors ? 0 : layout.stripeCode));
        for (int d = 0; d < perSubunit; ++d)
          nodes.push_back(driveNode(layout.ports[static_cast<size_t>(s * perSubunit + d)]));
      }
      break;
    }
    case kUnitSingle:
    case kUnitDisk:
    case kUnitSpare:
    case kUnitJbod: {
      DescriptorNode node = nodeOf(0, layout.typeCode, 0);
      // With no port given, the node's port byte is 0xFF.
      node.port = static_cast<uint8_t>(layout.ports.empty() ? 0xFF : layout.ports[0]);
      nodes.push_back(node);
      break;
    }
    // RAID 0, 1, 5, 6 and any other type get a single root with every drive as a direct child;
    // mirrors carry stripe 0.
    default: {
      const bool mirror = layout.typeCode == kUnitRaid1 || layout.typeCode == kUnitRaid1Mirror;
      DescriptorNode root = nodeOf(drives, layout.typeCode, mirror ? 0 : layout.stripeCode);
      if (layout.typeCode == kUnitRaid6) {
        // A RAID-6 root gets its flag byte set and is followed by a marker node before the drives.
        reinterpret_cast<uint8_t*>(&root)[kRaid6FlagByte] = 1;
        nodes.push_back(root);
        nodes.push_back(nodeOf(0, kUnitRaid6Marker, 0));
      } else {
        nodes.push_back(root);
      }
      for (int port : layout.ports) nodes.push_back(driveNode(port));
    }
  }
  // Volume nodes: the first leaves its index and start zero.
  uint64_t start = 0;
  // Kilobytes times 2 gives sectors of 512 bytes. The first volume keeps index and start at zero,
  // and each later one starts where the previous sizes end. With 1<<20 and 2<<20 KB, the second
  // starts at 0x200000 and is 0x400000 sectors long, each written as two little-endian 32-bit
  // halves.
  for (size_t v = 0; v < layout.volumeKilobytes.size(); ++v) {
    DescriptorNode volume = nodeOf(0, kUnitVolume, 0);
    const uint64_t sectors = layout.volumeKilobytes[v] * 2;
    if (v > 0) {
      reinterpret_cast<uint8_t*>(&volume)[kVolumeIndexByte] = static_cast<uint8_t>(v);
      putLittle32(&volume, kVolumeStartByte, static_cast<uint32_t>(start));
      putLittle32(&volume, kVolumeStartByte + 4, static_cast<uint32_t>(start >> 32));
    }
    putLittle32(&volume, kVolumeSizeByte, static_cast<uint32_t>(sectors));
    putLittle32(&volume, kVolumeSizeByte + 4, static_cast<uint32_t>(sectors >> 32));
    nodes.push_back(volume);
    start += sectors;
  }
  return nodes;
}

}  // namespace zt
