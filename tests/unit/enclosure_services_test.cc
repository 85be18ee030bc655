// Enclosure services end to end: the management interface lists and reads
// the enclosure processors of a virtual controller through SCSI
// pass-through, and its controls change what the processors report.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mgmt/enclosure_cache.h"
#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

// An array of `count` empty objects; only the number matters here, such as the 12 and 4 slots that
// give the 16 listed.
json slots(int count) {
  json list = json::array();
  for (int i = 0; i < count; ++i) list.push_back(json::object());
  return list;
}

/// The arch8 preset (drives of ports 0..13 in slots 0..13 of position 0)
/// with one processor at position 0 and, for SES, two sub-enclosures.
json& install(int protocol) {
  json system = vhost::findPreset("arch8")->build();
  json& controller = system["controllers"][0];
  // The requested protocol; the tests treat 1 as the SES case and 0 as the SAF-TE case.
  controller["enclosureProtocol"] = protocol;
  // Two fans, the second failed; two sensors, the second at 52 and over its warning; one power
  // supply; one alarm; twelve slots.
  json first = {
      {"vendor", "ORBIDYNE"},
      {"product", "SHELF-12"},
      {"revision", "0142"},
      {"slots", slots(12)},
      {"fans", {{{"rpm", 5120}, {"step", 3}}, {{"status", "failed"}}}},
      {"temperatureSensors", {{{"degrees", 40}}, {{"degrees", 52}, {"overWarning", true}}}},
      {"powerSupplies", {{{"condition", "under voltage"}}}},
      {"alarms", {json::object()}},
  };
  // Adds four slots only, with no further elements.
  json second = {{"slots", slots(4)}};
  // One enclosure at position 0, whose kind 1 shows up in the id's kind byte.
  controller["enclosures"] = {{{"position", 0}, {"kind", 1}, {"subEnclosures", {first, second}}}};
  // Protocol 0 replaces the enclosure with one sub-enclosure of 16 slots, one fan, one sensor at
  // 31 and one alarm, and gives it no kind.
  if (protocol == 0)
    controller["enclosures"][0] = {{"position", 0},
                                   {"subEnclosures",
                                    {{{"vendor", "KORA"},
                                      {"slots", slots(16)},
                                      {"fans", {{{"status", "ok"}}}},
                                      {"temperatureSensors", {{{"degrees", 31}}}},
                                      {"alarms", {json::object()}}}}}};
  vhost::testing::install(system);
  // Emptied after each install, so no entry from an earlier test's system remains.
  enclosureCache().clear();
  // A reference into the installed system, since `system` is local and ends with the call.
  return const_cast<json&>(vhost::virtualHost().system())["controllers"][0];
}

ObjectId controllerId() {
  ObjectId id = 0;
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value; a
  // failure leaves id at 0.
  EXPECT_EQ(makeControllerId(0, &id), 0);
  return id;
}

ObjectId firstEnclosure() {
  IdList enclosures;
  EXPECT_EQ(mgmt_get_encl_id_list(controllerId(), &enclosures), 0) << lastError().message;
  // Every install here places exactly one enclosure, at position 0.
  EXPECT_EQ(enclosures.count, 1u);
  return enclosures.ids[0];
}

ObjectId element(int (*list)(ObjectId, IdList*), ObjectId enclosure, size_t index) {
  IdList elements;
  EXPECT_EQ(list(enclosure, &elements), 0) << lastError().message;
  EXPECT_LT(index, elements.count);
  return elements.ids[index];
}

TEST(EnclosureServices, SesEnclosureIsListedWithItsSubEnclosures) {
  install(1);
  const ObjectId enclosure = firstEnclosure();
  EXPECT_EQ(idByte(enclosure, 4), 64);
  // The kind and protocol set by install appear in bytes 6 and 7 of the enclosure id.
  EXPECT_EQ(idByte(enclosure, 6), 1) << "kind byte";
  EXPECT_EQ(idByte(enclosure, 7), 1) << "protocol byte";
  int protocol = -1;
  ASSERT_EQ(mgmt_get_encl_protocol(enclosure, &protocol), 0);
  EXPECT_EQ(protocol, 1);
  char vendor[32] = {};
  ASSERT_EQ(mgmt_get_encl_vendor(enclosure, vendor, sizeof vendor), 0);
  EXPECT_STREQ(vendor, "ORBIDYNE");
  char inquiry[64] = {};
  ASSERT_EQ(mgmt_get_encl_inquiry(enclosure, inquiry, sizeof inquiry), 0) << lastError().message;
  // The inquiry text begins with the first sub-enclosure's vendor.
  EXPECT_EQ(std::string(inquiry).substr(0, 8), "ORBIDYNE");

  IdList slotList;
  ASSERT_EQ(mgmt_get_slot_id_list(enclosure, &slotList), 0);
  // The 12 slots of the first sub-enclosure plus the 4 of the second.
  ASSERT_EQ(slotList.count, 16u);
  // Slot 13 is the second sub-enclosure's second slot.
  EXPECT_EQ(idByte(slotList.ids[13], 2), 13);
  EXPECT_EQ(idByte(slotList.ids[13], 3), 1);
  EXPECT_EQ(idByte(slotList.ids[13], 5), 1);
  const struct {
    int (*list)(ObjectId, IdList*);
    uint32_t count;
  } kinds[] = {{mgmt_get_fan_id_list, 2},  {mgmt_get_temp_id_list, 2}, {mgmt_get_psu_id_list, 1},
               {mgmt_get_alarm_id_list, 1}, {mgmt_get_door_id_list, 0}};
  for (const auto& k : kinds) {
    IdList elements;
    ASSERT_EQ(k.list(enclosure, &elements), 0);
    EXPECT_EQ(elements.count, k.count);
  }
}

TEST(EnclosureServices, SesElementsReadTheirStatus) {
  install(1);
  const ObjectId enclosure = firstEnclosure();
  const ObjectId fan0 = element(mgmt_get_fan_id_list, enclosure, 0);
  const ObjectId fan1 = element(mgmt_get_fan_id_list, enclosure, 1);
  const ObjectId temp1 = element(mgmt_get_temp_id_list, enclosure, 1);
  const ObjectId psu = element(mgmt_get_psu_id_list, enclosure, 0);
  const ObjectId slot13 = element(mgmt_get_slot_id_list, enclosure, 13);
  const ObjectId slot15 = element(mgmt_get_slot_id_list, enclosure, 15);
  const struct {
    const char* name;
    int (*read)(ObjectId, int*);
    ObjectId id;
    int expected;
  } cases[] = {
      {"fan status", mgmt_get_fan_status, fan0, 0},
      {"fan step", mgmt_get_fan_state, fan0, 3},
      {"fan rpm", mgmt_get_fan_speed, fan0, 5120},
      {"failed fan", mgmt_get_fan_status, fan1, 1},
      {"temperature", mgmt_get_temp_value, temp1, 52},
      {"thresholds", mgmt_get_temp_state, temp1, 4},
      {"psu condition", mgmt_get_psu_state, psu, 2},
      {"occupied slot", mgmt_get_slot_status, slot13, 9},
      {"empty slot", mgmt_get_slot_status, slot15, 0},
      {"enclosure", mgmt_get_encl_status, enclosure, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int value = -1;
    ASSERT_EQ(c.read(c.id, &value), 0) << lastError().message;
    EXPECT_EQ(value, c.expected);
  }
  ObjectId drive = 0;
  ASSERT_EQ(mgmt_get_slot_drive(slot13, &drive), 0) << lastError().message;
  EXPECT_EQ(idByte(drive, 2), 13);
  // Slot 15 is empty because the preset fills only slots 0..13, so the read fails with code 0x8F.
  EXPECT_EQ(mgmt_get_slot_drive(slot15, &drive), -1) << std::hex << drive;
  EXPECT_EQ(lastError().apiCode, 0x8Fu);
}

TEST(EnclosureServices, SesControlsChangeWhatTheProcessorReports) {
  install(1);
  const ObjectId enclosure = firstEnclosure();
  const ObjectId slot13 = element(mgmt_get_slot_id_list, enclosure, 13);
  const ObjectId alarm = element(mgmt_get_alarm_id_list, enclosure, 0);
  const ObjectId temp0 = element(mgmt_get_temp_id_list, enclosure, 0);
  int on = -1;
  ASSERT_EQ(mgmt_set_slot_identify(slot13, 1), 0) << lastError().message;
  ASSERT_EQ(mgmt_get_slot_identify(slot13, &on), 0);
  EXPECT_EQ(on, 1);
  // The drive in slot 13 and its unit read the slot's indicator.
  ObjectId drive = 0;
  // Port 13's drive sits in slot 13.
  ASSERT_EQ(mgmt_make_drive_id(0, 13, &drive), 0);
  ASSERT_EQ(mgmt_get_drive_identify(drive, &on), 0) << lastError().message;
  EXPECT_EQ(on, 1);
  // Turning the indicator off through the drive clears the slot's indicator, so both paths act on
  // one state.
  ASSERT_EQ(mgmt_log_identify_port(drive, 0), 0);
  ASSERT_EQ(mgmt_get_slot_identify(slot13, &on), 0);
  EXPECT_EQ(on, 0);

  ASSERT_EQ(mgmt_set_temp_identify(temp0, 1), 0) << lastError().message;
  ASSERT_EQ(mgmt_get_temp_identify(temp0, &on), 0);
  EXPECT_EQ(on, 1);

  int value = -1;
  ASSERT_EQ(mgmt_mute_alarm(alarm), 0) << lastError().message;
  ASSERT_EQ(mgmt_get_alarm_audibility(alarm, &value), 0);
  EXPECT_EQ(value, 1);
  ASSERT_EQ(mgmt_sound_alarm(alarm, 2), 0) << lastError().message;
  ASSERT_EQ(mgmt_get_alarm_state(alarm, &value), 0);
  EXPECT_EQ(value, 1);
  ASSERT_EQ(mgmt_get_alarm_status(alarm, &value), 0);
  EXPECT_EQ(value, 5) << "sounding while muted";
  // Silencing and unmuting bring the status back to 0.
  ASSERT_EQ(mgmt_silence_alarm(alarm), 0);
  ASSERT_EQ(mgmt_unmute_alarm(alarm), 0);
  ASSERT_EQ(mgmt_get_alarm_status(alarm, &value), 0);
  EXPECT_EQ(value, 0);

  int supported = -1;
  ASSERT_EQ(mgmt_get_element_identify_support(enclosure, &supported), 0) << lastError().message;
  EXPECT_EQ(supported, 1);
  int fanStep = -1;
  const ObjectId fan0 = element(mgmt_get_fan_id_list, enclosure, 0);
  // The refused speed change leaves the installed step 3 in place.
  EXPECT_EQ(mgmt_set_fan_speed(fan0, 5), -1) << "not on any architecture";
  ASSERT_EQ(mgmt_get_fan_state(fan0, &fanStep), 0);
  EXPECT_EQ(fanStep, 3);
}

TEST(EnclosureServices, SafteEnclosureIsReadThroughItsBuffers) {
  install(0);
  const ObjectId enclosure = firstEnclosure();
  // Protocol byte 0 for this install.
  EXPECT_EQ(idByte(enclosure, 7), 0);
  IdList slotList;
  ASSERT_EQ(mgmt_get_slot_id_list(enclosure, &slotList), 0) << lastError().message;
  // All 16 slots of the single sub-enclosure.
  EXPECT_EQ(slotList.count, 16u);
  int value = -1;
  ASSERT_EQ(mgmt_get_encl_status(enclosure, &value), 0);
  EXPECT_EQ(value, 1);
  const ObjectId temp = element(mgmt_get_temp_id_list, enclosure, 0);
  ASSERT_EQ(mgmt_get_temp_value(temp, &value), 0) << lastError().message;
  // The one sensor's 31 degrees from install.
  EXPECT_EQ(value, 31);
  const ObjectId slot2 = slotList.ids[2];
  ObjectId drive = 0;
  ASSERT_EQ(mgmt_get_slot_drive(slot2, &drive), 0) << lastError().message;
  // Slot 2 holds port 2's drive.
  EXPECT_EQ(idByte(drive, 2), 2);
  ASSERT_EQ(mgmt_set_slot_identify(slot2, 1), 0) << lastError().message;
  ASSERT_EQ(mgmt_get_slot_identify(slot2, &value), 0);
  EXPECT_EQ(value, 1);
  const ObjectId alarm = element(mgmt_get_alarm_id_list, enclosure, 0);
  ASSERT_EQ(mgmt_mute_alarm(alarm), 0) << lastError().message;
  ASSERT_EQ(mgmt_get_alarm_audibility(alarm, &value), 0);
  EXPECT_EQ(value, 1);
  // Muting works with this protocol, but sounding an alarm and reading a fan's speed are refused,
  // both with code 2.
  EXPECT_EQ(mgmt_sound_alarm(alarm, 1), -1);
  EXPECT_EQ(lastError().apiCode, 2u);
  const ObjectId fan = element(mgmt_get_fan_id_list, enclosure, 0);
  EXPECT_EQ(mgmt_get_fan_speed(fan, &value), -1);
  EXPECT_EQ(lastError().apiCode, 2u);
}

TEST(EnclosureServices, OperationsOnAnUnlistedControllerListItFirst) {
  // install() emptied the enclosure cache, so the status read below comes without any earlier
  // listing call.
  install(1);
  ObjectId enclosure = 0;
  ASSERT_EQ(makeEnclosureId(0, 0, &enclosure), 0);
  int status = -1;
  ASSERT_EQ(mgmt_get_encl_status(enclosure, &status), 0) << lastError().message;
  EXPECT_EQ(status, 1);
  ObjectId missing = 0;
  // Building an id for a missing position succeeds; only the read fails, with code 0x82.
  ASSERT_EQ(makeEnclosureId(0, 3, &missing), 0);
  EXPECT_EQ(mgmt_get_encl_status(missing, &status), -1);
  EXPECT_EQ(lastError().apiCode, 0x82u);
}

}  // namespace
}  // namespace zt
