// Enclosure services: enclosures, their elements, and drive and unit
// identify through the enclosures' slots. The extended back end serves
// them (extended_back_end_enclosures.cc); expander firmware is in
// expander_image_operations.cc; door locks are not served by this build.
#include "mgmt/logged_requests.h"
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

namespace {

// Shared body of the tagged element readings below. The null check comes before routing, so no
// back end is reached without somewhere to store the value. `tag` names the element kind and
// `reading` names the property. The back end's return code is passed back unchanged.
int readElement(OperationId operation, ObjectId element, uint8_t tag, ElementReading reading,
                int* value) {
  if (missingOutput(value)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      operation, element, [&](BackEnd& b) { return b.readElement(element, tag, reading, value); });
}

// The list is routed by the enclosure id rather than by any element id, and `tag` picks which kind
// of element the back end lists.
int listElements(OperationId operation, ObjectId enclosure, uint8_t tag, IdList* elements) {
  if (missingOutput(elements)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(operation, enclosure, [&](BackEnd& b) {
    return b.getElementIdList(enclosure, tag, elements);
  });
}

// There is no output pointer here, so there is no null check, and `on` is passed to the back end
// as given.
int setIdentify(OperationId operation, ObjectId element, uint8_t tag, int on) {
  return apiDispatcher().forward(
      operation, element, [&](BackEnd& b) { return b.setElementIdentify(element, tag, on); });
}

/// The slot a drive sits in: API error 11 for a wrong tag or a port beyond
/// the controller's, 0x65 when the drive is in no enclosure slot.
int driveSlot(ObjectId drive, ObjectId* slot) {
  // Only drive-tagged ids go on. A wrong tag reports the same invalid-port error as a port that is
  // out of range.
  if (idTag(drive) != kTagDrive) return failWith(kApiInvalidPortId);
  int ports = 0;
  // A failed port count returns -1 without setting an API error here.
  if (mgmt_get_ctl_num_ports(controllerOf(drive), &ports) != 0) return -1;
  // Ports count from 0, so a controller with 8 ports accepts port bytes 0 to 7, and port byte 8
  // fails.
  if (idByte(drive, kIdPort) >= ports) return failWith(kApiInvalidPortId);
  // This goes through the public slot lookup, which does its own null check and routes through the
  // dispatcher.
  return mgmt_get_drive_encl_slot_id(drive, slot);
}

}  // namespace

using R = ElementReading;

// The enclosure list is routed by the controller id. Every other enclosure call here is routed by
// the enclosure or element id.
int mgmt_get_encl_id_list(ObjectId controller, IdList* enclosures) {
  if (missingOutput(enclosures)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_encl_id_list, controller, [&](BackEnd& b) {
    return b.getEnclIdList(controller, enclosures);
  });
}
int mgmt_get_encl_protocol(ObjectId enclosure, int* protocol) {
  if (missingOutput(protocol)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_encl_protocol, enclosure, [&](BackEnd& b) {
    return b.getEnclProtocol(enclosure, protocol);
  });
}
int mgmt_get_encl_status(ObjectId enclosure, int* status) {
  if (missingOutput(status)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_encl_status, enclosure,
                                 [&](BackEnd& b) { return b.getEnclStatus(enclosure, status); });
}
// The buffer size goes to the back end unchecked; only a null `text` is refused here.
int mgmt_get_encl_vendor(ObjectId enclosure, char* text, size_t size) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_encl_vendor, enclosure, [&](BackEnd& b) {
    return b.getEnclVendor(enclosure, text, size);
  });
}
int mgmt_get_encl_inquiry(ObjectId enclosure, char* text, size_t size) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_encl_inquiry, enclosure, [&](BackEnd& b) {
    return b.getEnclInquiry(enclosure, text, size);
  });
}
// Firmware version and help text are handed to routeWithoutBackEnd after the null check. The
// buffer size is ignored and `text` is not written in this function.
int mgmt_get_encl_firmware_version(ObjectId enclosure, char* text, size_t) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_get_encl_firmware_version, enclosure);
}
int mgmt_get_encl_help_text(ObjectId enclosure, char* text, size_t) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_get_encl_help_text, enclosure);
}
// This is the lookup that driveSlot relies on for drive and unit identify.
int mgmt_get_drive_encl_slot_id(ObjectId drive, ObjectId* slot) {
  if (missingOutput(slot)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_drive_encl_slot_id, drive,
                                 [&](BackEnd& b) { return b.getDriveEnclSlotId(drive, slot); });
}
int mgmt_get_slot_id_list(ObjectId enclosure, IdList* slots) {
  return listElements(OperationId::mgmt_get_slot_id_list, enclosure, kTagDriveSlot, slots);
}
int mgmt_get_slot_status(ObjectId slot, int* status) {
  return readElement(OperationId::mgmt_get_slot_status, slot, kTagDriveSlot, R::kStatus, status);
}
int mgmt_get_slot_identify(ObjectId slot, int* on) {
  return readElement(OperationId::mgmt_get_slot_identify, slot, kTagDriveSlot, R::kIdentify, on);
}
int mgmt_set_slot_identify(ObjectId slot, int on) {
  return setIdentify(OperationId::mgmt_set_slot_identify, slot, kTagDriveSlot, on);
}
// The slot is the routing id, and the back end writes the id of the drive it holds.
int mgmt_get_slot_drive(ObjectId slot, ObjectId* drive) {
  if (missingOutput(drive)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_slot_drive, slot,
                                 [&](BackEnd& b) { return b.getSlotDrive(slot, drive); });
}
int mgmt_get_fan_id_list(ObjectId enclosure, IdList* fans) {
  return listElements(OperationId::mgmt_get_fan_id_list, enclosure, kTagFan, fans);
}
int mgmt_get_fan_status(ObjectId fan, int* status) {
  return readElement(OperationId::mgmt_get_fan_status, fan, kTagFan, R::kStatus, status);
}
int mgmt_get_fan_state(ObjectId fan, int* state) {
  return readElement(OperationId::mgmt_get_fan_state, fan, kTagFan, R::kState, state);
}
int mgmt_get_fan_speed(ObjectId fan, int* rpm) {
  return readElement(OperationId::mgmt_get_fan_speed, fan, kTagFan, R::kSpeed, rpm);
}
int mgmt_get_fan_identify(ObjectId fan, int* on) {
  return readElement(OperationId::mgmt_get_fan_identify, fan, kTagFan, R::kIdentify, on);
}
int mgmt_set_fan_identify(ObjectId fan, int on) {
  return setIdentify(OperationId::mgmt_set_fan_identify, fan, kTagFan, on);
}
// `step` is forwarded as given, with no range check and no output to validate.
int mgmt_set_fan_speed(ObjectId fan, int step) {
  return apiDispatcher().forward(OperationId::mgmt_set_fan_speed, fan,
                                 [&](BackEnd& b) { return b.setFanSpeed(fan, step); });
}
int mgmt_get_temp_id_list(ObjectId enclosure, IdList* sensors) {
  return listElements(OperationId::mgmt_get_temp_id_list, enclosure, kTagTemperatureSensor,
                      sensors);
}
int mgmt_get_temp_status(ObjectId sensor, int* status) {
  return readElement(OperationId::mgmt_get_temp_status, sensor, kTagTemperatureSensor, R::kStatus,
                     status);
}
int mgmt_get_temp_state(ObjectId sensor, int* state) {
  return readElement(OperationId::mgmt_get_temp_state, sensor, kTagTemperatureSensor, R::kState,
                     state);
}
int mgmt_get_temp_value(ObjectId sensor, int* celsius) {
  return readElement(OperationId::mgmt_get_temp_value, sensor, kTagTemperatureSensor, R::kValue,
                     celsius);
}
int mgmt_get_temp_identify(ObjectId sensor, int* on) {
  return readElement(OperationId::mgmt_get_temp_identify, sensor, kTagTemperatureSensor,
                     R::kIdentify, on);
}
int mgmt_set_temp_identify(ObjectId sensor, int on) {
  return setIdentify(OperationId::mgmt_set_temp_identify, sensor, kTagTemperatureSensor, on);
}
int mgmt_get_psu_id_list(ObjectId enclosure, IdList* supplies) {
  return listElements(OperationId::mgmt_get_psu_id_list, enclosure, kTagPowerSupply, supplies);
}
int mgmt_get_psu_status(ObjectId supply, int* status) {
  return readElement(OperationId::mgmt_get_psu_status, supply, kTagPowerSupply, R::kStatus, status);
}
int mgmt_get_psu_state(ObjectId supply, int* state) {
  return readElement(OperationId::mgmt_get_psu_state, supply, kTagPowerSupply, R::kState, state);
}
int mgmt_get_psu_identify(ObjectId supply, int* on) {
  return readElement(OperationId::mgmt_get_psu_identify, supply, kTagPowerSupply, R::kIdentify, on);
}
int mgmt_set_psu_identify(ObjectId supply, int on) {
  return setIdentify(OperationId::mgmt_set_psu_identify, supply, kTagPowerSupply, on);
}
// Door locks can be listed and read here, but mgmt_lock_door and mgmt_unlock_door below always
// fail.
int mgmt_get_door_id_list(ObjectId enclosure, IdList* doors) {
  return listElements(OperationId::mgmt_get_door_id_list, enclosure, kTagDoorLock, doors);
}
int mgmt_get_door_state(ObjectId door, int* state) {
  return readElement(OperationId::mgmt_get_door_state, door, kTagDoorLock, R::kState, state);
}
int mgmt_get_alarm_id_list(ObjectId enclosure, IdList* alarms) {
  return listElements(OperationId::mgmt_get_alarm_id_list, enclosure, kTagAlarm, alarms);
}
int mgmt_get_alarm_status(ObjectId alarm, int* status) {
  return readElement(OperationId::mgmt_get_alarm_status, alarm, kTagAlarm, R::kStatus, status);
}
int mgmt_get_alarm_state(ObjectId alarm, int* on) {
  return readElement(OperationId::mgmt_get_alarm_state, alarm, kTagAlarm, R::kState, on);
}
// The reading is stored through `muted`.
int mgmt_get_alarm_audibility(ObjectId alarm, int* muted) {
  return readElement(OperationId::mgmt_get_alarm_audibility, alarm, kTagAlarm, R::kAudibility,
                     muted);
}
int mgmt_get_alarm_identify(ObjectId alarm, int* on) {
  return readElement(OperationId::mgmt_get_alarm_identify, alarm, kTagAlarm, R::kIdentify, on);
}
int mgmt_set_alarm_identify(ObjectId alarm, int on) {
  return setIdentify(OperationId::mgmt_set_alarm_identify, alarm, kTagAlarm, on);
}
// Mute and unmute differ only in the flag they pass to setAlarmMute: 1 here and 0 in
// mgmt_unmute_alarm.
int mgmt_mute_alarm(ObjectId alarm) {
  return apiDispatcher().forward(OperationId::mgmt_mute_alarm, alarm,
                                 [&](BackEnd& b) { return b.setAlarmMute(alarm, 1); });
}
int mgmt_unmute_alarm(ObjectId alarm) {
  return apiDispatcher().forward(OperationId::mgmt_unmute_alarm, alarm,
                                 [&](BackEnd& b) { return b.setAlarmMute(alarm, 0); });
}
int mgmt_sound_alarm(ObjectId alarm, int tone) {
  // Tone 0 would silence; sounding takes an urgency of 1..4.
  if (tone < 1) tone = -1;
  // Example: tone 0 or -3 is sent as -1, while tone 2 is sent unchanged. Only mgmt_silence_alarm
  // sends tone 0.
  return apiDispatcher().forward(OperationId::mgmt_sound_alarm, alarm,
                                 [&](BackEnd& b) { return b.setAlarmTone(alarm, tone); });
}
// Tone 0 is sent directly, which is the value mgmt_sound_alarm never passes.
int mgmt_silence_alarm(ObjectId alarm) {
  return apiDispatcher().forward(OperationId::mgmt_silence_alarm, alarm,
                                 [&](BackEnd& b) { return b.setAlarmTone(alarm, 0); });
}

// Drive and unit identify: a drive's indicator is its enclosure slot's.
int mgmt_get_drive_identify(ObjectId drive, int* on) {
  // Two handlers are forwarded. The BackEnd one only fails with not-supported. The int-taking one
  // answers from the drive's enclosure slot and ignores its int argument.
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_get_drive_identify, drive,
      [](BackEnd&) { return failWith(kApiNotSupported); },
      [&](int) {
        ObjectId slot = 0;
        // Any driveSlot failure (wrong tag, port beyond the controller, drive in no slot) gives -1
        // and leaves *on unwritten.
        if (driveSlot(drive, &slot) != 0) return -1;
        // The call re-enters the dispatcher as a slot operation on the drive's slot.
        return mgmt_get_slot_identify(slot, on);
      });
}
int mgmt_set_drive_identify(ObjectId drive, int on) {
  return apiDispatcher().forward(
      OperationId::mgmt_set_drive_identify, drive,
      [](BackEnd&) { return failWith(kApiNotSupported); },
      [&](int) {
        ObjectId slot = 0;
        if (driveSlot(drive, &slot) != 0) return -1;
        // Setting a drive's indicator writes its slot's identify flag.
        return mgmt_set_slot_identify(slot, on);
      });
}
int mgmt_get_unit_identify(ObjectId unit, int* on) {
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  // A unit shows as identified only while the slots of all its drives do.
  return apiDispatcher().forward(
      OperationId::mgmt_get_unit_identify, unit,
      [](BackEnd&) { return failWith(kApiNotSupported); },
      [&](int) {
        // The tag is checked inside the handler, so a non-unit id fails with the invalid-unit
        // error.
        if (idTag(unit) != kTagUnit) return failWith(kApiInvalidUnitId);
        IdList drives;
        if (mgmt_get_unit_drive_list(unit, &drives) != 0) return -1;
        // These counters drive the all-lit test after the loop. Examples: 3 present drives with 3
        // lit gives 1, 2 of 3 lit gives 0, and no present drives gives 0.
        int identified = 0;
        int present = 0;
        for (size_t i = 0; i < idListSize(drives); ++i) {
          // Entries whose port byte is kNoId are skipped and not counted as present.
          if (idByte(drives.ids[i], kIdPort) == kNoId) continue;
          ++present;
          int driveOn = 0;
          // One failed drive reading aborts the whole unit reading with -1, and *on is not
          // written.
          if (mgmt_get_drive_identify(drives.ids[i], &driveOn) != 0) return -1;
          // Only a reading of exactly 1 counts as lit.
          if (driveOn == 1) ++identified;
        }
        *on = present > 0 && identified == present ? 1 : 0;
        return 0;
      });
}
int mgmt_set_unit_identify(ObjectId unit, int on) {
  return apiDispatcher().forward(
      OperationId::mgmt_set_unit_identify, unit,
      [](BackEnd&) { return failWith(kApiNotSupported); },
      [&](int) {
        if (idTag(unit) != kTagUnit) return failWith(kApiInvalidUnitId);
        IdList drives;
        if (mgmt_get_unit_drive_list(unit, &drives) != 0) return -1;
        // Drives are set in list order. A failure stops at that drive and returns -1, so drives
        // before it keep the new setting.
        for (size_t i = 0; i < idListSize(drives); ++i) {
          if (idByte(drives.ids[i], kIdPort) == kNoId) continue;
          if (mgmt_set_drive_identify(drives.ids[i], on) != 0) return -1;
        }
        return 0;
      });
}

int mgmt_get_element_identify_support(ObjectId element, int* supported) {
  if (missingOutput(supported)) return failWith(kApiInvalidArgument);
  const uint8_t tag = idTag(element);
  // The accepted range depends on the numeric order of the tags from kTagUnit to kTagDriveSlot,
  // plus the temperature sensor. Any other tag fails before routing.
  const bool known = (tag >= kTagUnit && tag <= kTagDriveSlot) || tag == kTagTemperatureSensor;
  if (!known) return failWith(kApiInvalidElementId);
  return apiDispatcher().forward(
      OperationId::mgmt_get_element_identify_support, element,
      [](BackEnd&) { return failWith(kApiNotSupported); },
      [&](int) {
        switch (tag) {
          case kTagUnit:
          case kTagDrive:
          // Units, drives and slots always report identify support.
          case kTagDriveSlot:
            *supported = 1;
            return 0;
          // Whether an SES enclosure supports identify is asked of the extended back end directly.
          // Other protocols answer 0 with success.
          case kTagEnclosure:
            // Only SES enclosures can identify; whether this one does is probed.
            if (idByte(element, kIdEnclosureProtocol) != kProtocolSes) {
              *supported = 0;
              return 0;
            }
            return extendedBackEnd().getEnclIdentifySupport(element, supported);
          // The remaining accepted tags, temperature sensors among them, report 0 with success.
          default:
            *supported = 0;
            return 0;
        }
      });
}

// Door locks cannot be switched by this build.
int mgmt_lock_door(ObjectId) {
  // This fails at once without going through the dispatcher.
  return failWith(kApiNotSupported);
}
int mgmt_unlock_door(ObjectId) {
  return failWith(kApiNotSupported);
}
