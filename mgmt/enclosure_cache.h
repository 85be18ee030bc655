// What the enclosure back end remembers about the enclosures of a
// controller for the rest of the process: one 736-byte block per
// (controller, position), filled when the controller's enclosures are
// listed, with the counts of every element kind per sub-enclosure and where
// each kind's elements sit in the SES status page.
//
// Filling a block from the SES configuration page and locating an element
// across sub-enclosures are pure functions; the process-wide store is a
// plain map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "mgmt/object_id.h"
#include "mgmt/scsi_pass_through_packet.h"

namespace zt {

/// Element kinds the cache counts, in the order of the record's fields.
enum ElementKind : int {
  kKindSlot,
  kKindFan,
  kKindTemperatureSensor,
  kKindPowerSupply,
  kKindDoorLock,
  kKindAlarm,
  kKindEnclosure,
  kKindVoltageSensor,
  kKindExpander,
  kElementKindCount,
};

/// SES element type codes.
enum SesElementType : uint8_t {
  kSesTypeSlot = 1,
  kSesTypePowerSupply = 2,
  kSesTypeFan = 3,
  kSesTypeTemperatureSensor = 4,
  kSesTypeDoorLock = 5,
  kSesTypeAlarm = 6,
  kSesTypeEnclosure = 14,
  kSesTypeVoltageSensor = 18,
  kSesTypeArrayDeviceSlot = 23,
  kSesTypeExpander = 24,
};

/// The kind an SES element type counts as; false for types not counted.
bool elementKindOfType(uint8_t sesType, ElementKind* kind);

/// How ids of each element tag map to kinds and API errors.
struct ElementTagInfo {
  uint8_t tag;
  ElementKind kind;
  uint32_t invalidIdError;  ///< the id has another tag
  uint32_t missingError;    ///< the element is not installed / not there
};
/// The row of a tag (enclosure, fan, power supply, door lock, alarm, slot,
/// temperature sensor); null for other tags.
const ElementTagInfo* elementTagInfo(uint8_t tag);

constexpr size_t kMaxSubEnclosures = 8;

#pragma pack(push, 1)
/// One sub-enclosure, from its SES configuration page.
struct SubEnclosureRecord {
  uint8_t enclosureByte;  ///< byte 4 of the enclosure id (64 + position)
  uint8_t index;          ///< sub-enclosure index
  uint8_t logicalId[8];
  char vendor[8];  ///< space-padded, not terminated
  char product[16];
  char revision[4];
  uint8_t vendorSpecific[4];
  uint32_t typeHeaders;  ///< number of type descriptor headers
  uint8_t counts[kElementKindCount];
  /// Position of each kind's overall element in the status page's element
  /// list (the kind's individual elements follow it).
  uint32_t starts[kElementKindCount];
};
/// The cached state of one enclosure position of a controller.
struct EnclosureCacheBlock {
  uint32_t number;  ///< controller × 16 + position
  uint8_t flags;    ///< kEnclosurePresent
  uint8_t kind;     ///< the position's kind byte (1 a LUN per sub-enclosure, 2 one processor)
  uint8_t protocol;
  uint8_t subEnclosureCount;
  SubEnclosureRecord subEnclosures[kMaxSubEnclosures];
};
#pragma pack(pop)
static_assert(sizeof(SubEnclosureRecord) == 91);
static_assert(offsetof(SubEnclosureRecord, index) == 1);
static_assert(offsetof(SubEnclosureRecord, logicalId) == 2);
static_assert(offsetof(SubEnclosureRecord, vendor) == 10);
static_assert(offsetof(SubEnclosureRecord, product) == 18);
static_assert(offsetof(SubEnclosureRecord, revision) == 34);
static_assert(offsetof(SubEnclosureRecord, vendorSpecific) == 38);
static_assert(offsetof(SubEnclosureRecord, typeHeaders) == 42);
static_assert(offsetof(SubEnclosureRecord, counts) == 46);
static_assert(offsetof(SubEnclosureRecord, starts) == 55);
static_assert(sizeof(EnclosureCacheBlock) == 736);
static_assert(offsetof(EnclosureCacheBlock, flags) == 4);
static_assert(offsetof(EnclosureCacheBlock, kind) == 5);
static_assert(offsetof(EnclosureCacheBlock, protocol) == 6);
static_assert(offsetof(EnclosureCacheBlock, subEnclosureCount) == 7);
static_assert(offsetof(EnclosureCacheBlock, subEnclosures) == 8);

constexpr uint8_t kEnclosurePresent = 0x01;

/// SES diagnostic pages.
constexpr uint8_t kSesConfigurationPage = 1;
constexpr uint8_t kSesStatusPage = 2;
/// Pages start with an 8-byte header; elements and descriptors follow.
constexpr size_t kSesPageHeaderBytes = 8;
constexpr size_t kSesElementBytes = 4;

/// Fills `record` from the configuration page `page` (`length` bytes as
/// returned). 0, or the API error: 0x7E when the page is not page 1 or its
/// descriptors run past the page.
uint32_t fillSubEnclosureRecord(const uint8_t* page, size_t length, uint8_t enclosureByte,
                                int index, SubEnclosureRecord* record);

/// Where an element sits: sub-enclosure and index within it.
struct ElementLocation {
  int subEnclosure;
  int local;
};

/// Turns an index over the whole enclosure into (sub-enclosure, local
/// index). 0, or API error 0x7F when the enclosure has no such element.
uint32_t locateElement(const EnclosureCacheBlock& block, ElementKind kind, int index,
                       ElementLocation* location);

/// Elements of a kind over all sub-enclosures.
int elementCount(const EnclosureCacheBlock& block, ElementKind kind);

/// Byte offset of the element's 4-byte status in the SES status page.
size_t statusOffset(const SubEnclosureRecord& record, ElementKind kind, int local);

/// The process's blocks, by controller × 16 + position, which controllers
/// have been listed already, and which single positions have been probed
/// (an element of one enclosure needs only that enclosure looked at).
class EnclosureCache {
 public:
  bool listed(int controller) const { return listed_.count(controller) != 0; }
  void markListed(int controller) { listed_.insert(controller); }
  bool probed(int controller, int position) const {
    return listed(controller) || probed_.count({controller, position}) != 0;
  }
  void markProbed(int controller, int position) { probed_.insert({controller, position}); }
  /// The block of a position; a zeroed block (not present) until filled.
  EnclosureCacheBlock& block(int controller, int position);
  /// Forgets everything (tests).
  void clear();

 private:
  std::map<int, EnclosureCacheBlock> blocks_;
  std::set<int> listed_;
  std::set<std::pair<int, int>> probed_;
};

EnclosureCache& enclosureCache();

}  // namespace zt
