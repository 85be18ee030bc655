// Object ids: the 8-byte names by which the management interface addresses
// every controller object. Byte 0 (the low byte of the 64-bit value) is the
// type tag, byte 1 the controller slot; bytes a type does not use are 0xFF.
//
// The command layer builds and takes ids apart only through the mgmt_make_
// and mgmt_decode_ operations; back ends may use the byte helpers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zt {

using ObjectId = uint64_t;

/// Every byte 0xFF: the filler of empty list entries.
constexpr ObjectId kBlankObjectId = ~ObjectId{0};
/// Value of an unused id byte, and of "no such level" in a unit path.
constexpr int kNoId = 0xFF;

enum ObjectTag : uint8_t {
  kTagController = 1,
  kTagUnit = 2,
  kTagDrive = 3,
  kTagEnclosure = 4,
  kTagFan = 5,
  kTagPowerSupply = 6,
  kTagDoorLock = 7,
  kTagAlarm = 8,
  kTagDriveSlot = 9,
  kTagTemperatureSensor = 13,
  kTagPhy = 14,
};

/// Byte positions shared by several id types.
enum IdByte : int {
  kIdTag = 0,
  kIdController = 1,
  kIdPort = 2,     ///< drives, ports and phys
  kIdElement = 2,  ///< enclosure elements
  kIdUnitDepth = 3,
  kIdLocalElement = 3,  ///< enclosure elements: index within the sub-enclosure
  kIdUnit = 4,
  kIdEnclosure = 4,  ///< enclosure index + 64, or 0xFF
  kIdSubunit = 5,
  kIdSubEnclosure = 5,  ///< enclosure elements
  kIdSubSubunit = 6,
  kIdEnclosureKind = 6,  ///< the position's kind byte (table 0x0008, index 4)
  kIdFourthLevel = 7,
  kIdEnclosureProtocol = 7,
};

/// Enclosure byte = index + this.
constexpr int kEnclosureIndexBase = 64;
/// Unit numbers (and every lower level) below this exist; 0xFF means "none".
constexpr int kUnitNumberLimit = 64;

constexpr uint8_t idByte(ObjectId id, int position) {
  return static_cast<uint8_t>(id >> (8 * position));
}
constexpr ObjectId withIdByte(ObjectId id, int position, uint8_t value) {
  return (id & ~(ObjectId{0xFF} << (8 * position))) | (ObjectId{value} << (8 * position));
}
constexpr uint8_t idTag(ObjectId id) {
  return idByte(id, kIdTag);
}
constexpr int idController(ObjectId id) {
  return idByte(id, kIdController);
}
/// An all-0xFF id with the given tag and controller.
constexpr ObjectId blankIdFor(uint8_t tag, int controller) {
  return withIdByte(withIdByte(kBlankObjectId, kIdTag, tag), kIdController,
                    static_cast<uint8_t>(controller));
}

// Builders: 0, or -1 with the id type's API error in the last-error record.

/// Controller id of a slot; slot 0xFF (or outside 0..254) is refused (error 8).
int makeControllerId(int slot, ObjectId* id);
/// Enclosure id; index 0..15 or 0xFF. Reads the controller's enclosure
/// protocol byte (table 8, index 2) into byte 7, left 0xFF when that fails.
int makeEnclosureId(int controller, int index, ObjectId* id);
/// Id of an element (fan, power supply, door lock, alarm, drive slot or
/// temperature sensor) of an enclosure: the enclosure id with the tag changed
/// and byte 2 = element index (0..254).
int makeElementId(uint8_t tag, ObjectId enclosure, int element, ObjectId* id);

}  // namespace zt

// The management interface's id operations (C-style, no exceptions). Out
// parameters of decoders may be null when the caller needs only some values.
/// Unit id from its path: controller, fourth-level index, unit, subunit,
/// sub-subunit. Pass 0xFF for the levels below the unit to name a whole unit.
int mgmt_make_unit_id(int controller, int fourthLevel, int unit, int subunit, int subSubunit,
                      zt::ObjectId* id);
int mgmt_make_drive_id(int controller, int port, zt::ObjectId* id);
int mgmt_make_port_id(int controller, int port, zt::ObjectId* id);
int mgmt_make_phy_id(int controller, int phy, zt::ObjectId* id);

int mgmt_decode_ctl_id(zt::ObjectId id, int* controller);
/// Subunit is 0xFF for a whole unit.
int mgmt_decode_unit_id(zt::ObjectId id, int* controller, int* unit, int* subunit);
int mgmt_decode_drive_id(zt::ObjectId id, int* controller, int* port);
int mgmt_decode_port_id(zt::ObjectId id, int* controller, int* port);
int mgmt_decode_phy_id(zt::ObjectId id, int* controller, int* phy);
/// Index 0..15, or 255 for an id without an enclosure.
int mgmt_decode_encl_id(zt::ObjectId id, int* controller, int* index);
/// Element decoders: controller, enclosure index (255 = none), element index.
int mgmt_decode_fan_id(zt::ObjectId id, int* controller, int* enclosure, int* fan);
int mgmt_decode_door_id(zt::ObjectId id, int* controller, int* enclosure, int* door);
int mgmt_decode_alarm_id(zt::ObjectId id, int* controller, int* enclosure, int* alarm);
int mgmt_decode_slot_id(zt::ObjectId id, int* controller, int* enclosure, int* slot);
int mgmt_decode_psu_id(zt::ObjectId id, int* controller, int* enclosure, int* psu);
int mgmt_decode_temp_id(zt::ObjectId id, int* controller, int* enclosure, int* sensor);
/// Enclosure number shown to users: controller × 16 + index; 255 without an enclosure.
int mgmt_encl_id_to_number(zt::ObjectId id, int* number);
/// "/c" + controller + "/e" + enclosure number + "/slt" + slot, for a drive-slot id.
int mgmt_encl_slot_id_to_path(zt::ObjectId id, char* path, size_t size);
