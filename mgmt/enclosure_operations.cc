// Enclosure services: enclosures, their elements, and drive and unit
// identify through the enclosures' slots. The enclosure back end comes with
// the enclosure objects; until then every back-end cell of these
// operations' rows answers "not supported".
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

int mgmt_get_encl_id_list(ObjectId controller, IdList* enclosures) {
  if (missingOutput(enclosures)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_encl_id_list", controller);
}
int mgmt_get_encl_protocol(ObjectId enclosure, int* protocol) {
  if (missingOutput(protocol)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_encl_protocol", enclosure);
}
int mgmt_get_encl_status(ObjectId enclosure, int* status) {
  if (missingOutput(status)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_encl_status", enclosure);
}
int mgmt_get_encl_vendor(ObjectId enclosure, char* text, size_t) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_encl_vendor", enclosure);
}
int mgmt_get_encl_inquiry(ObjectId enclosure, char* text, size_t) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_encl_inquiry", enclosure);
}
int mgmt_get_encl_firmware_version(ObjectId enclosure, char* text, size_t) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_encl_firmware_version", enclosure);
}
int mgmt_get_encl_help_text(ObjectId enclosure, char* text, size_t) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_encl_help_text", enclosure);
}
int mgmt_get_encl_sep_firmware_list(ObjectId enclosure, SepFirmwareList* list) {
  if (missingOutput(list)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_encl_sep_firmware_list", enclosure);
}
int mgmt_get_drive_encl_slot_id(ObjectId drive, ObjectId* slot) {
  if (missingOutput(slot)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward("mgmt_get_drive_encl_slot_id", drive,
                                 [&](BackEnd& b) { return b.getDriveEnclSlotId(drive, slot); });
}
int mgmt_get_slot_id_list(ObjectId enclosure, IdList* slots) {
  if (missingOutput(slots)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_slot_id_list", enclosure);
}
int mgmt_get_slot_status(ObjectId slot, int* status) {
  if (missingOutput(status)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_slot_status", slot);
}
int mgmt_get_slot_identify(ObjectId slot, int* on) {
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_slot_identify", slot);
}
int mgmt_set_slot_identify(ObjectId slot, int) {
  return routeWithoutBackEnd("mgmt_set_slot_identify", slot);
}
int mgmt_get_slot_drive(ObjectId slot, ObjectId* drive) {
  if (missingOutput(drive)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_slot_drive", slot);
}
int mgmt_get_fan_id_list(ObjectId enclosure, IdList* fans) {
  if (missingOutput(fans)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_fan_id_list", enclosure);
}
int mgmt_get_fan_status(ObjectId fan, int* status) {
  if (missingOutput(status)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_fan_status", fan);
}
int mgmt_get_fan_state(ObjectId fan, int* state) {
  if (missingOutput(state)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_fan_state", fan);
}
int mgmt_get_fan_speed(ObjectId fan, int* rpm) {
  if (missingOutput(rpm)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_fan_speed", fan);
}
int mgmt_get_fan_identify(ObjectId fan, int* on) {
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_fan_identify", fan);
}
int mgmt_set_fan_identify(ObjectId fan, int) {
  return routeWithoutBackEnd("mgmt_set_fan_identify", fan);
}
int mgmt_set_fan_speed(ObjectId fan, int) {
  return routeWithoutBackEnd("mgmt_set_fan_speed", fan);
}
int mgmt_get_temp_id_list(ObjectId enclosure, IdList* sensors) {
  if (missingOutput(sensors)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_temp_id_list", enclosure);
}
int mgmt_get_temp_status(ObjectId sensor, int* status) {
  if (missingOutput(status)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_temp_status", sensor);
}
int mgmt_get_temp_state(ObjectId sensor, int* state) {
  if (missingOutput(state)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_temp_state", sensor);
}
int mgmt_get_temp_value(ObjectId sensor, int* celsius) {
  if (missingOutput(celsius)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_temp_value", sensor);
}
int mgmt_get_temp_identify(ObjectId sensor, int* on) {
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_temp_identify", sensor);
}
int mgmt_set_temp_identify(ObjectId sensor, int) {
  return routeWithoutBackEnd("mgmt_set_temp_identify", sensor);
}
int mgmt_get_psu_id_list(ObjectId enclosure, IdList* supplies) {
  if (missingOutput(supplies)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_psu_id_list", enclosure);
}
int mgmt_get_psu_status(ObjectId supply, int* status) {
  if (missingOutput(status)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_psu_status", supply);
}
int mgmt_get_psu_state(ObjectId supply, int* state) {
  if (missingOutput(state)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_psu_state", supply);
}
int mgmt_get_psu_identify(ObjectId supply, int* on) {
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_psu_identify", supply);
}
int mgmt_set_psu_identify(ObjectId supply, int) {
  return routeWithoutBackEnd("mgmt_set_psu_identify", supply);
}
int mgmt_get_door_id_list(ObjectId enclosure, IdList* doors) {
  if (missingOutput(doors)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_door_id_list", enclosure);
}
int mgmt_get_door_state(ObjectId door, int* state) {
  if (missingOutput(state)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_door_state", door);
}
int mgmt_get_alarm_id_list(ObjectId enclosure, IdList* alarms) {
  if (missingOutput(alarms)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_alarm_id_list", enclosure);
}
int mgmt_get_alarm_status(ObjectId alarm, int* status) {
  if (missingOutput(status)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_alarm_status", alarm);
}
int mgmt_get_alarm_state(ObjectId alarm, int* on) {
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_alarm_state", alarm);
}
int mgmt_get_alarm_audibility(ObjectId alarm, int* muted) {
  if (missingOutput(muted)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_alarm_audibility", alarm);
}
int mgmt_get_alarm_identify(ObjectId alarm, int* on) {
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd("mgmt_get_alarm_identify", alarm);
}
int mgmt_set_alarm_identify(ObjectId alarm, int) {
  return routeWithoutBackEnd("mgmt_set_alarm_identify", alarm);
}
int mgmt_mute_alarm(ObjectId alarm) {
  return routeWithoutBackEnd("mgmt_mute_alarm", alarm);
}
int mgmt_unmute_alarm(ObjectId alarm) {
  return routeWithoutBackEnd("mgmt_unmute_alarm", alarm);
}
int mgmt_sound_alarm(ObjectId alarm, int) {
  return routeWithoutBackEnd("mgmt_sound_alarm", alarm);
}
int mgmt_silence_alarm(ObjectId alarm) {
  return routeWithoutBackEnd("mgmt_silence_alarm", alarm);
}
int mgmt_get_unit_identify(ObjectId unit, int* on) {
  if (missingOutput(on)) return failWith(kApiInvalidArgument);
  // A unit shows as identified while the slot of any of its drives does.
  return apiDispatcher().forward(
      "mgmt_get_unit_identify", unit, [](BackEnd&) { return failWith(kApiNotSupported); },
      [&](int) {
        IdList drives;
        if (mgmt_get_unit_drive_list(unit, &drives) != 0) return -1;
        *on = 0;
        for (size_t i = 0; i < idListSize(drives); ++i) {
          if (idByte(drives.ids[i], kIdPort) == kNoId) continue;
          int driveOn = 0;
          if (mgmt_get_drive_identify(drives.ids[i], &driveOn) != 0) return -1;
          if (driveOn == 1) *on = 1;
        }
        return 0;
      });
}
int mgmt_set_unit_identify(ObjectId unit, int) {
  return routeWithoutBackEnd("mgmt_set_unit_identify", unit);
}

int mgmt_get_element_identify_support(ObjectId element, int* supported) {
  if (missingOutput(supported)) return failWith(kApiInvalidArgument);
  const uint8_t tag = idTag(element);
  const bool known = (tag >= kTagUnit && tag <= kTagDriveSlot) || tag == kTagTemperatureSensor;
  if (!known) return failWith(kApiInvalidElementId);
  return apiDispatcher().forward(
      "mgmt_get_element_identify_support", element,
      [](BackEnd&) { return failWith(kApiNotSupported); },
      [&](int) {
        switch (tag) {
          case kTagUnit:
          case kTagDrive:
          case kTagDriveSlot:
            *supported = 1;
            return 0;
          case kTagEnclosure:
            // Only SES enclosures can identify; they are probed by the
            // enclosure back end.
            if (idByte(element, kIdEnclosureProtocol) != kProtocolSes) {
              *supported = 0;
              return 0;
            }
            return failWith(kApiNotSupported);
          default:
            *supported = 0;
            return 0;
        }
      });
}

// Door locks cannot be switched by this build.
int mgmt_lock_door(ObjectId) {
  return failWith(kApiNotSupported);
}
int mgmt_unlock_door(ObjectId) {
  return failWith(kApiNotSupported);
}
