/*
 * Parses an SES configuration page into a per-sub-enclosure record that counts every element kind
 * and notes where each kind starts in the status page's element list, and keeps those records in
 * per-(controller, position) blocks. locateElement then turns an index over a whole enclosure into
 * a sub-enclosure and a local index, and statusOffset gives the byte offset of that element's
 * status. The two tables map SES type codes to kinds and id tags to their kinds and errors. A
 * single process-wide EnclosureCache holds the blocks together with the sets of listed controllers
 * and probed positions.
 */
#include "mgmt/enclosure_cache.h"

#include <algorithm>
#include <cstring>

#include "mgmt/api_errors.h"
#include "mgmt/last_error.h"

namespace zt {
namespace {

struct TypeRow {
  uint8_t type;
  ElementKind kind;
};
// Two SES types, device slot and array device slot, both count as slots; types not in this table
// are not counted but still take their place in the element list.
constexpr TypeRow kCountedTypes[] = {
    {kSesTypeSlot, kKindSlot},
    {kSesTypeArrayDeviceSlot, kKindSlot},
    {kSesTypeFan, kKindFan},
    {kSesTypeTemperatureSensor, kKindTemperatureSensor},
    {kSesTypePowerSupply, kKindPowerSupply},
    {kSesTypeDoorLock, kKindDoorLock},
    {kSesTypeAlarm, kKindAlarm},
    {kSesTypeEnclosure, kKindEnclosure},
    {kSesTypeVoltageSensor, kKindVoltageSensor},
    {kSesTypeExpander, kKindExpander},
};

// The missing-element codes are the EnclosureApiError values written as numbers (0x82 enclosure
// missing, 0x61 fan missing, and so on).
constexpr ElementTagInfo kTagRows[] = {
    {kTagEnclosure, kKindEnclosure, kApiInvalidEnclosureId, 0x82},
    {kTagFan, kKindFan, kApiInvalidFanId, 0x61},
    {kTagPowerSupply, kKindPowerSupply, kApiInvalidPowerSupplyId, 0x76},
    {kTagDoorLock, kKindDoorLock, kApiInvalidDoorLockId, 0x62},
    {kTagAlarm, kKindAlarm, kApiInvalidAlarmId, 0x63},
    {kTagDriveSlot, kKindSlot, kApiInvalidDriveSlotId, 0x64},
    {kTagTemperatureSensor, kKindTemperatureSensor, kApiInvalidTemperatureSensorId, 0x6F},
};

// Configuration page: the enclosure descriptor's fixed bytes.
constexpr size_t kDescriptorHeadBytes = 4;
// Byte offsets inside an enclosure descriptor; the texts end at byte 40, so only a descriptor at
// least that long has them.
constexpr size_t kDescriptorLogicalId = 4;
constexpr size_t kDescriptorVendor = 12;
constexpr size_t kDescriptorProduct = 20;
constexpr size_t kDescriptorRevision = 36;
constexpr size_t kDescriptorTextsEnd = 40;
constexpr size_t kTypeHeaderBytes = 4;

uint16_t bigEndian16(const uint8_t* bytes) {
  return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

}  // namespace

bool elementKindOfType(uint8_t sesType, ElementKind* kind) {
  for (const TypeRow& row : kCountedTypes)
    if (row.type == sesType) {
      *kind = row.kind;
      return true;
    }
  return false;
}

const ElementTagInfo* elementTagInfo(uint8_t tag) {
  for (const ElementTagInfo& row : kTagRows)
    if (row.tag == tag) return &row;
  return nullptr;
}

uint32_t fillSubEnclosureRecord(const uint8_t* page, size_t length, uint8_t enclosureByte,
                                int index, SubEnclosureRecord* record) {
  // Zeroing first leaves every kind not on the page at count 0 and start 0.
  std::memset(record, 0, sizeof *record);
  if (length < kSesPageHeaderBytes || page[0] != kSesConfigurationPage) return kApiNotRequestedPage;
  // The page says how much of it is real; never read past what came back.
  const size_t end = std::min(length, size_t{bigEndian16(&page[2])} + 4);
  record->enclosureByte = enclosureByte;
  record->index = static_cast<uint8_t>(index);

  // Enclosure descriptors: the primary one and one per secondary sub-enclosure.
  const int descriptors = page[1] + 1;
  size_t offset = kSesPageHeaderBytes;
  uint32_t headers = 0;
  for (int d = 0; d < descriptors; ++d) {
    if (offset + kDescriptorHeadBytes > end) return kApiNotRequestedPage;
    const uint8_t* descriptor = page + offset;
    // Byte 3 gives the length after the 4 head bytes: 36 makes a 40-byte descriptor.
    const size_t descriptorBytes = kDescriptorHeadBytes + descriptor[3];
    if (offset + descriptorBytes > end) return kApiNotRequestedPage;
    if (d == 0 && descriptorBytes >= kDescriptorTextsEnd) {
      std::memcpy(record->logicalId, descriptor + kDescriptorLogicalId, sizeof record->logicalId);
      std::memcpy(record->vendor, descriptor + kDescriptorVendor, sizeof record->vendor);
      std::memcpy(record->product, descriptor + kDescriptorProduct, sizeof record->product);
      std::memcpy(record->revision, descriptor + kDescriptorRevision, sizeof record->revision);
    }
    // Byte 2 of each descriptor is its number of type headers; the headers of all descriptors
    // follow the last descriptor as one list.
    headers += descriptor[2];
    offset += descriptorBytes;
  }
  record->typeHeaders = headers;
  // Every header must fit inside the page before any is read.
  if (offset + size_t{headers} * kTypeHeaderBytes > end) return kApiNotRequestedPage;

  // Each type has one overall element before its individual ones.
  bool seen[kElementKindCount] = {};
  uint32_t position = 0;
  for (uint32_t h = 0; h < headers; ++h, offset += kTypeHeaderBytes) {
    const uint8_t type = page[offset];
    const uint8_t count = page[offset + 1];
    ElementKind kind;
    if (elementKindOfType(type, &kind)) {
      // A type seen twice adds to its kind's count, capped at 255.
      record->counts[kind] = static_cast<uint8_t>(std::min(255, record->counts[kind] + count));
      // Only a kind's first header sets its start; each header then moves the position by its
      // count plus one for the overall element, so headers (slot 12, fan 3) give slots start 0 and
      // fans start 13.
      if (!seen[kind]) record->starts[kind] = position;
      seen[kind] = true;
    }
    position += count + 1u;
  }
  return 0;
}

uint32_t locateElement(const EnclosureCacheBlock& block, ElementKind kind, int index,
                       ElementLocation* location) {
  // A negative index is missing; otherwise the index walks the sub-enclosures, each taking away
  // its count: with slot counts 4, 0, 3, index 4 lands in sub-enclosure 2 at local 0.
  if (index < 0) return kApiElementMissing;
  // The stored count is capped at the array's size.
  const int subEnclosures = std::min<int>(block.subEnclosureCount, kMaxSubEnclosures);
  int rest = index;
  for (int s = 0; s < subEnclosures; ++s) {
    const int count = block.subEnclosures[s].counts[kind];
    if (rest < count) {
      *location = ElementLocation{s, rest};
      return 0;
    }
    rest -= count;
  }
  return kApiElementMissing;
}

int elementCount(const EnclosureCacheBlock& block, ElementKind kind) {
  int total = 0;
  const int subEnclosures = std::min<int>(block.subEnclosureCount, kMaxSubEnclosures);
  for (int s = 0; s < subEnclosures; ++s) total += block.subEnclosures[s].counts[kind];
  return total;
}

size_t statusOffset(const SubEnclosureRecord& record, ElementKind kind, int local) {
  // The +1 skips the kind's overall element: fans starting at 13, local 0, give 8 + 4 × 14 = 64.
  return kSesPageHeaderBytes + kSesElementBytes * (size_t{record.starts[kind]} + 1 + local);
}

EnclosureCacheBlock& EnclosureCache::block(int controller, int position) {
  // An absent key inserts a zeroed block, so a position never filled reads as not present; map
  // insertion keeps earlier references valid.
  const int key = controller * kEnclosurePositions + position;
  auto found = blocks_.find(key);
  if (found == blocks_.end()) {
    EnclosureCacheBlock empty{};
    found = blocks_.emplace(key, empty).first;
  }
  return found->second;
}

void EnclosureCache::clear() {
  // All three stores are emptied, so listing and probing start over.
  blocks_.clear();
  listed_.clear();
  probed_.clear();
}

EnclosureCache& enclosureCache() {
  // A function-local static, built on first use and shared by every caller in the process.
  static EnclosureCache cache;
  return cache;
}

}  // namespace zt
