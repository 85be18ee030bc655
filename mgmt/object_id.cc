/*
 * Builds and decodes the 64-bit object ids by setting and reading single bytes of an all-0xFF id.
 * Byte 0 is the tag, byte 1 the controller slot, and the other bytes hold numbers that depend on
 * the type. Each builder checks its numbers and each decoder checks the tag. On refusal it stores
 * the id type's API error through failWithApiError and returns -1 without writing the out
 * parameter. Drive and port ids share tag 3 and differ only in the error they report. Building an
 * enclosure id with an index also reads the controller's enclosure protocol parameter.
 */
#include "mgmt/object_id.h"

#include <cstdio>

#include "mgmt/last_error.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_io.h"

namespace zt {
namespace {

/// Controller slots 0..254; 0xFF names no controller.
bool validController(int controller) {
  // kNoId is 0xFF, so slots 0..254 pass.
  return controller >= 0 && controller < kNoId;
}

int refuse(uint32_t apiCode) {
  // Stores this error as the last error and returns the -1 that every refusing builder and decoder
  // passes back.
  failWithApiError(apiCode);
  return -1;
}

/// Drive, port and phy numbers: 0..127, or 0xFF for "none".
bool validPort(int port) {
  // Negative values and 0x80..0xFE are refused. 0xFF passes and is stored as the blank byte, so a
  // drive id on controller 2 with port 0xFF is {3, 2, 0xFF, ...}.
  return port == kNoId || (port >= 0 && port < 0x80);
}

// Shared by the drive, port and phy builders. Byte 2 holds the port, the other bytes stay 0xFF,
// and the tag and API error choose the id type.
int makePortLikeId(uint8_t tag, uint32_t apiCode, int controller, int port, ObjectId* id) {
  if (!validController(controller) || !validPort(port)) return refuse(apiCode);
  *id = withIdByte(blankIdFor(tag, controller), kIdPort, static_cast<uint8_t>(port));
  return 0;
}

void store(int* out, int value) {
  // Lets decoders take null for any value the caller does not need.
  if (out != nullptr) *out = value;
}

int decodePortLikeId(ObjectId id, uint8_t tag, uint32_t apiCode, int* controller, int* port) {
  // Only the tag is checked, not the port range, so an id with the drive tag passes both the drive
  // decoder and the port decoder.
  if (idTag(id) != tag) return refuse(apiCode);
  store(controller, idController(id));
  store(port, idByte(id, kIdPort));
  return 0;
}

int enclosureIndexOf(ObjectId id) {
  // The enclosure byte holds index + 64, so byte 66 gives index 2. A byte of 0xFF stays 0xFF,
  // meaning no enclosure.
  const int byte = idByte(id, kIdEnclosure);
  return byte == kNoId ? kNoId : byte - kEnclosureIndexBase;
}

/// API error of a bad id, per element tag.
struct ElementKind {
  uint8_t tag;
  uint32_t apiCode;
};
// Six element tags. For any other tag, elementKind returns null.
constexpr ElementKind kElementKinds[] = {
    {kTagFan, kApiInvalidFanId},
    {kTagPowerSupply, kApiInvalidPowerSupplyId},
    {kTagDoorLock, kApiInvalidDoorLockId},
    {kTagAlarm, kApiInvalidAlarmId},
    {kTagDriveSlot, kApiInvalidDriveSlotId},
    {kTagTemperatureSensor, kApiInvalidTemperatureSensorId},
};

const ElementKind* elementKind(uint8_t tag) {
  for (const ElementKind& kind : kElementKinds)
    if (kind.tag == tag) return &kind;
  return nullptr;
}

int decodeElementId(ObjectId id, uint8_t tag, int* controller, int* enclosure, int* element) {
  // Every caller in this file passes one of the six listed tags, so the lookup for the refusal
  // error finds an entry.
  if (idTag(id) != tag) return refuse(elementKind(tag)->apiCode);
  store(controller, idController(id));
  store(enclosure, enclosureIndexOf(id));
  store(element, idByte(id, kIdElement));
  return 0;
}

}  // namespace

int makeControllerId(int slot, ObjectId* id) {
  if (!validController(slot)) return refuse(kApiInvalidControllerId);
  *id = blankIdFor(kTagController, slot);
  return 0;
}

int makeEnclosureId(int controller, int index, ObjectId* id) {
  // Index 16 and above are refused. 0xFF means the controller's enclosure id without an index.
  const bool validIndex = index == kNoId || (index >= 0 && index < 16);
  if (!validController(controller) || !validIndex) return refuse(kApiInvalidEnclosureId);
  ObjectId enclosure = blankIdFor(kTagEnclosure, controller);
  // Index 2 puts 66 in byte 4. With index 0xFF, bytes 4 and 7 stay 0xFF and no parameter is read.
  if (index != kNoId) {
    enclosure =
        withIdByte(enclosure, kIdEnclosure, static_cast<uint8_t>(index + kEnclosureIndexBase));
    ObjectId controllerId = 0;
    // The controller was checked above, so this build succeeds. Its id is the target of the
    // parameter read.
    makeControllerId(controller, &controllerId);
    uint8_t protocol = 0;
    // The parameter must be exactly one byte to fit in id byte 7.
    static_assert(sizeof protocol == param::kEnclosureProtocol.size);
    // A failed read still produces an id, and only byte 7 stays 0xFF.
    if (readParameter(controllerId, param::kEnclosureProtocol.table,
                      param::kEnclosureProtocol.index, sizeof protocol, &protocol) == 0)
      enclosure = withIdByte(enclosure, kIdEnclosureProtocol, protocol);
  }
  *id = enclosure;
  return 0;
}

int makeElementId(uint8_t tag, ObjectId enclosure, int element, ObjectId* id) {
  const ElementKind* kind = elementKind(tag);
  // A tag that is not an element tag is refused with the enclosure-id error.
  if (kind == nullptr) return refuse(kApiInvalidEnclosureId);
  // The base must have the enclosure tag, so an element id cannot be built from another element
  // id. The element must be 0..254.
  if (idTag(enclosure) != kTagEnclosure || element < 0 || element >= kNoId)
    return refuse(kind->apiCode);
  *id = withIdByte(withIdByte(enclosure, kIdTag, tag), kIdElement, static_cast<uint8_t>(element));
  return 0;
}

}  // namespace zt

using namespace zt;

int mgmt_make_unit_id(int controller, int fourthLevel, int unit, int subunit, int subSubunit,
                      ObjectId* id) {
  // The unit must be 0..63, or 0xFF for no unit.
  const bool validUnit = unit == kNoId || (unit >= 0 && unit < kUnitNumberLimit);
  if (!validController(controller) || !validUnit) return refuse(kApiInvalidUnitId);
  // A level of 64 or more (0xFF included) ends the path; the levels below it are unused.
  auto present = [](int level) { return level >= 0 && level < kUnitNumberLimit; };
  // Levels are checked from subunit down, and the first one that is not present ends the path. For
  // example, (fourth 3, unit 5, subunit 64, sub-subunit 2) stops at subunit 64, gives depth 1 and
  // sets bytes 5..7 to 0xFF. A unit of 0xFF still has depth 1.
  int depth = 4;
  if (!present(subunit)) {
    depth = 1;
    subunit = subSubunit = fourthLevel = kNoId;
  } else if (!present(subSubunit)) {
    depth = 2;
    subSubunit = fourthLevel = kNoId;
  } else if (!present(fourthLevel)) {
    depth = 3;
    fourthLevel = kNoId;
  }
  // Byte 2 stays 0xFF. The depth goes in byte 3, then the unit, subunit, sub-subunit and fourth
  // level go in bytes 4..7.
  ObjectId built = blankIdFor(kTagUnit, controller);
  built = withIdByte(built, kIdUnitDepth, static_cast<uint8_t>(depth));
  built = withIdByte(built, kIdUnit, static_cast<uint8_t>(unit));
  built = withIdByte(built, kIdSubunit, static_cast<uint8_t>(subunit));
  built = withIdByte(built, kIdSubSubunit, static_cast<uint8_t>(subSubunit));
  built = withIdByte(built, kIdFourthLevel, static_cast<uint8_t>(fourthLevel));
  *id = built;
  return 0;
}

int mgmt_make_drive_id(int controller, int port, ObjectId* id) {
  return makePortLikeId(kTagDrive, kApiInvalidDriveId, controller, port, id);
}
int mgmt_make_port_id(int controller, int port, ObjectId* id) {
  // Ports use the drive tag, so a port id has the same bytes as a drive id; only the refusal error
  // differs.
  return makePortLikeId(kTagDrive, kApiInvalidPortId, controller, port, id);
}
int mgmt_make_phy_id(int controller, int phy, ObjectId* id) {
  // Phys have their own tag 14 but share the port error code.
  return makePortLikeId(kTagPhy, kApiInvalidPortId, controller, phy, id);
}

int mgmt_decode_ctl_id(ObjectId id, int* controller) {
  if (idTag(id) != kTagController) return refuse(kApiInvalidControllerId);
  store(controller, idController(id));
  return 0;
}

int mgmt_decode_unit_id(ObjectId id, int* controller, int* unit, int* subunit) {
  // Only the unit and subunit are returned; the depth and the deeper levels are not.
  if (idTag(id) != kTagUnit) return refuse(kApiInvalidUnitId);
  store(controller, idController(id));
  store(unit, idByte(id, kIdUnit));
  store(subunit, idByte(id, kIdSubunit));
  return 0;
}

int mgmt_decode_drive_id(ObjectId id, int* controller, int* port) {
  return decodePortLikeId(id, kTagDrive, kApiInvalidDriveId, controller, port);
}
int mgmt_decode_port_id(ObjectId id, int* controller, int* port) {
  return decodePortLikeId(id, kTagDrive, kApiInvalidPortId, controller, port);
}
int mgmt_decode_phy_id(ObjectId id, int* controller, int* phy) {
  return decodePortLikeId(id, kTagPhy, kApiInvalidPortId, controller, phy);
}

int mgmt_decode_encl_id(ObjectId id, int* controller, int* index) {
  if (idTag(id) != kTagEnclosure) return refuse(kApiInvalidEnclosureId);
  store(controller, idController(id));
  store(index, enclosureIndexOf(id));
  return 0;
}

int mgmt_decode_fan_id(ObjectId id, int* controller, int* enclosure, int* fan) {
  return decodeElementId(id, kTagFan, controller, enclosure, fan);
}
int mgmt_decode_door_id(ObjectId id, int* controller, int* enclosure, int* door) {
  return decodeElementId(id, kTagDoorLock, controller, enclosure, door);
}
int mgmt_decode_alarm_id(ObjectId id, int* controller, int* enclosure, int* alarm) {
  return decodeElementId(id, kTagAlarm, controller, enclosure, alarm);
}
int mgmt_decode_slot_id(ObjectId id, int* controller, int* enclosure, int* slot) {
  return decodeElementId(id, kTagDriveSlot, controller, enclosure, slot);
}
int mgmt_decode_psu_id(ObjectId id, int* controller, int* enclosure, int* psu) {
  return decodeElementId(id, kTagPowerSupply, controller, enclosure, psu);
}
int mgmt_decode_temp_id(ObjectId id, int* controller, int* enclosure, int* sensor) {
  return decodeElementId(id, kTagTemperatureSensor, controller, enclosure, sensor);
}

int mgmt_encl_id_to_number(ObjectId id, int* number) {
  if (idTag(id) != kTagEnclosure) return refuse(kApiInvalidEnclosureId);
  const int index = enclosureIndexOf(id);
  // Controller 1 with index 2 gives 1 × 16 + 2 = 18. An id without an enclosure gives 255.
  store(number, index == kNoId ? kNoId : idController(id) * 16 + index);
  return 0;
}

int mgmt_encl_slot_id_to_path(ObjectId id, char* path, size_t size) {
  int controller = 0, enclosure = 0, slot = 0;
  // The slot decoder refuses any id without the drive-slot tag and leaves its error in place.
  if (mgmt_decode_slot_id(id, &controller, &enclosure, &slot) != 0) return -1;
  const int number = enclosure == kNoId ? kNoId : controller * 16 + enclosure;
  // snprintf returns the full length it needs. "/c1/e18/slt5" is 12 characters, so it needs 13
  // bytes, and an 8-byte buffer fails.
  const int needed = std::snprintf(path, size, "/c%d/e%d/slt%d", controller, number, slot);
  // A truncated path counts as failure even though part of it was written.
  if (needed < 0 || static_cast<size_t>(needed) >= size) return refuse(kApiUserBufferTooSmall);
  return 0;
}
