/*
 * Builds the fixed-layout packets the legacy driver exchanges and plans the configuration nodes
 * for a new unit. The packet makers differ only in size in words, unit byte and the bytes from 6
 * on, and the parameter header names a table, an index and a value size. planLegacyCreate checks
 * the type, then the drive count, then the stripe code, then the smallest drive's room. A failed
 * check returns a plan with only apiError set and no nodes. Otherwise it works out capacities and
 * emits one root node followed by the member nodes.
 */
#include "mgmt/legacy_packet.h"

#include <algorithm>
#include <cstring>

#include "mgmt/api_errors.h"
#include "mgmt/unit_codes.h"

namespace zt {
namespace {

/// Sectors every drive keeps for the firmware's own records.
constexpr uint64_t kReservedSectors = 2048;
// Node capacities are 32-bit words, so every capacity is clamped to this before it is stored.
constexpr uint64_t kLargestCapacity = 0xFFFFFFFF;

// Least significant byte first: 0x12345678 is stored as 78 56 34 12.
void putWord(uint8_t* bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

LegacyConfigNode node(uint8_t children, uint8_t type, uint8_t stripeOrPort, uint8_t member,
                      uint64_t sectors) {
  LegacyConfigNode out{};
  out.children = children;
  out.type = type;
  out.stripeOrPort = stripeOrPort;
  out.memberIndex = member;
  putWord(out.capacity, static_cast<uint32_t>(std::min(sectors, kLargestCapacity)));
  return out;
}

// Any other type that gets past planLegacyCreate's type filter (disk, spare, JBOD) takes exactly
// one drive; RAID 10 needs an even count of four or more, so 6 fits and 5 does not.
bool driveCountFits(int type, size_t drives) {
  switch (type) {
    case kUnitRaid0: return drives >= 2;
    case kUnitRaid1Mirror: return drives == 2;
    case kUnitRaid5: return drives >= 3;
    case kUnitRaid10: return drives >= 4 && drives % 2 == 0;
    default: return drives == 1;  // disk, spare, JBOD
  }
}

// Stripe codes 4 to 11 are accepted for RAID 0 and 10, only 7 for RAID 5, and any code for the
// single-drive types.
bool stripeFits(int type, int stripeCode) {
  if (type == kUnitRaid0 || type == kUnitRaid10) return stripeCode >= 4 && stripeCode <= 11;
  if (type == kUnitRaid5) return stripeCode == 7;
  return true;
}

/// `total` limited to 32 bits and cut down to a multiple of dataDrives × 2^stripe.
uint64_t stripedTotal(uint64_t perDrive, uint64_t dataDrives, int stripeCode) {
  // Example: 1,000,000 sectors per drive, 2 data drives, stripe code 7 give a 256-sector row and
  // 2,000,000 minus the remainder 128, that is 1,999,872.
  const uint64_t total = std::min(perDrive * dataDrives, kLargestCapacity);
  const uint64_t row = dataDrives << stripeCode;
  return total - total % row;
}

}  // namespace

// Four words, with packet byte 6 set to 1 and byte 7 to 0.
LegacyPacket makeLegacyParameterPacket(uint8_t opcode, uint8_t unit) {
  LegacyPacket packet = makeLegacyCommandPacket(opcode, 4, unit, 1, 0);
  return packet;
}

// fields[0] and fields[1] are packet bytes 6 and 7, since fields[2] starts at byte 8.
LegacyPacket makeLegacyCommandPacket(uint8_t opcode, uint8_t sizeInWords, uint8_t unit,
                                     uint8_t byte6, uint8_t byte7) {
  LegacyPacket packet{};
  packet.opcode = opcode;
  packet.sizeInWords = sizeInWords;
  packet.unit = unit;
  packet.fields[0] = byte6;
  packet.fields[1] = byte7;
  return packet;
}

LegacyPacket makeLegacyWordPacket(uint8_t opcode, uint32_t word) {
  LegacyPacket packet = makeLegacyCommandPacket(opcode, 3, 0, 0, 0);
  putWord(&packet.fields[2], word);  // packet bytes 8..11
  return packet;
}

// Byte 6 holds b in its top two bits and the low six bits of a, so a = 2, b = 1 gives 0x42; higher
// bits of b are lost by the cast.
LegacyPacket makeLegacyTaskPacket(uint8_t unit, uint8_t a, uint8_t b, uint8_t c) {
  return makeLegacyCommandPacket(kLegacyTaskControl, 2, unit,
                                 static_cast<uint8_t>(b << 6 | (a & 0x3F)), c);
}

LegacyParameterHeader makeLegacyParameterHeader(uint16_t table, uint8_t index, uint8_t valueSize) {
  LegacyParameterHeader head{};
  head.table = table;
  head.index = index;
  head.valueSize = valueSize;
  return head;
}

// bitmap[0] is bits 0 to 7, so {0x00, 0x02} gives 9; an all-clear bitmap gives -1.
int lowestSetBit(const uint8_t bitmap[2]) {
  const unsigned bits = static_cast<unsigned>(bitmap[0] | bitmap[1] << 8);
  for (int bit = 0; bit < 16; ++bit)
    if (bits & (1u << bit)) return bit;
  return -1;
}

LegacyCreatePlan planLegacyCreate(int type, int stripeCode,
                                  const std::vector<LegacyCreateDrive>& drives) {
  LegacyCreatePlan plan;
  static constexpr int kTypes[] = {kUnitRaid0, kUnitRaid1Mirror, kUnitRaid5, kUnitRaid10,
                                   kUnitDisk,  kUnitSpare,        kUnitJbod};
  if (std::find(std::begin(kTypes), std::end(kTypes), type) == std::end(kTypes)) {
    plan.apiError = kApiConfigNotSupported;
    return plan;
  }
  if (!driveCountFits(type, drives.size())) {
    plan.apiError = kApiInvalidDriveCount;
    return plan;
  }
  if (!stripeFits(type, stripeCode)) {
    plan.apiError = kApiInvalidStripeSize;
    return plan;
  }
  // Every drive count driveCountFits accepts is at least one, so drives[0] exists here.
  uint64_t least = drives[0].sectors;
  for (const LegacyCreateDrive& drive : drives) least = std::min(least, drive.sectors);
  // A drive without room for the reserved sectors cannot give any capacity
  // (the subtraction below would wrap to a huge one).
  const uint64_t reserve = type == kUnitRaid1Mirror ? 2 * kReservedSectors : kReservedSectors;
  if (least <= reserve) {
    plan.apiError = kApiDriveError;
    return plan;
  }
  const uint64_t smallest = least - kReservedSectors;
  const uint64_t count = drives.size();
  const uint8_t stripe = static_cast<uint8_t>(stripeFits(type, stripeCode) ? stripeCode : 0);
  uint64_t total = smallest;
  uint64_t perDrive = smallest;
  // Example, RAID 5 on three drives whose smallest has 1,002,048 sectors with stripe 7: smallest
  // is 1,000,000, there are two data drives, total is 1,999,872 and each drive gives 999,936.
  switch (type) {
    case kUnitRaid0:
      total = stripedTotal(smallest, count, stripeCode);
      perDrive = total / count;
      break;
    case kUnitRaid1Mirror:
      total = perDrive = std::min(smallest - kReservedSectors, kLargestCapacity);
      break;
    case kUnitRaid5:
      total = stripedTotal(smallest, count - 1, stripeCode);
      perDrive = total / (count - 1);
      break;
    // perDrive stays at smallest here, since each drive node belongs to a mirror pair rather than
    // to the stripe.
    case kUnitRaid10:
      total = stripedTotal(smallest, count / 2, stripeCode);
      break;
    default:
      break;
  }
  // For RAID 10 the root's children are the pairs, and each pair gets a mirror node before its
  // first drive. The drives' member indexes then restart at 0 and 1 within the pair, so four
  // drives give root, mirror, d0, d1, mirror, d2, d3.
  const bool pairs = type == kUnitRaid10;
  plan.nodes.push_back(node(static_cast<uint8_t>(pairs ? count / 2 : count),
                            static_cast<uint8_t>(type), stripe, 0, total));
  for (size_t i = 0; i < drives.size(); ++i) {
    if (pairs && i % 2 == 0) plan.nodes.push_back(node(2, kUnitRaid1Mirror, 0, 0, smallest));
    plan.nodes.push_back(node(0, kLegacyDriveNode, static_cast<uint8_t>(drives[i].port),
                              static_cast<uint8_t>(pairs ? i % 2 : i), perDrive));
  }
  return plan;
}

}  // namespace zt
