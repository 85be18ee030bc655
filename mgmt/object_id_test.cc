/*
 * Tests the object id builders and decoders byte by byte. It covers unit ids with their depth,
 * refusals that set the right API error and leave the out id untouched, and 0xFF accepted as
 * "none". It also checks the tag test in every decoder, and enclosure and element ids on a virtual
 * system where controller 1 reports enclosure protocol 1.
 */
#include "mgmt/object_id.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "mgmt/last_error.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

std::array<int, 8> bytesOf(ObjectId id) {
  std::array<int, 8> bytes{};
  // Byte i is bits 8i..8i+7 of the id, so bytes[0] is the tag.
  for (int i = 0; i < 8; ++i) bytes[i] = idByte(id, i);
  return bytes;
}

TEST(ObjectId, UnitIdsCarryTheirPathAndDepth) {
  const struct {
    int controller, fourth, unit, subunit, subSubunit;
    std::array<int, 8> bytes;
  } cases[] = {
      {0, 0xFF, 2, 0xFF, 0xFF, {0x02, 0x00, 0xFF, 0x01, 0x02, 0xFF, 0xFF, 0xFF}},
      {3, 0xFF, 0xFF, 0xFF, 0xFF, {0x02, 0x03, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}},
      {1, 0xFF, 5, 1, 0xFF, {0x02, 0x01, 0xFF, 0x02, 0x05, 0x01, 0xFF, 0xFF}},
      {1, 0xFF, 5, 1, 2, {0x02, 0x01, 0xFF, 0x03, 0x05, 0x01, 0x02, 0xFF}},
      {1, 3, 5, 1, 2, {0x02, 0x01, 0xFF, 0x04, 0x05, 0x01, 0x02, 0x03}},
      // A level of 64 or more ends the path: the levels below it are dropped.
      {1, 3, 5, 64, 2, {0x02, 0x01, 0xFF, 0x01, 0x05, 0xFF, 0xFF, 0xFF}},
  };
  // In the first case, controller 0 and unit 2 give tag 2, controller 0, unused byte 2, depth 1
  // and unit 2 in byte 4.
  for (const auto& c : cases) {
    ObjectId id = 0;
    ASSERT_EQ(mgmt_make_unit_id(c.controller, c.fourth, c.unit, c.subunit, c.subSubunit, &id), 0);
    EXPECT_EQ(bytesOf(id), c.bytes) << "unit " << c.unit;
  }
}

TEST(ObjectId, BuildersRefuseWhatNamesNoObject) {
  const struct {
    const char* what;
    std::function<int(ObjectId*)> build;
    uint32_t apiCode;
  } cases[] = {
      {"unit 64", [](ObjectId* id) { return mgmt_make_unit_id(0, 0xFF, 64, 0xFF, 0xFF, id); },
       kApiInvalidUnitId},
      {"unit -1", [](ObjectId* id) { return mgmt_make_unit_id(0, 0xFF, -1, 0xFF, 0xFF, id); },
       kApiInvalidUnitId},
      {"unit on controller 0xFF",
       [](ObjectId* id) { return mgmt_make_unit_id(0xFF, 0xFF, 1, 0xFF, 0xFF, id); },
       kApiInvalidUnitId},
      {"drive port 0x80", [](ObjectId* id) { return mgmt_make_drive_id(0, 0x80, id); },
       kApiInvalidDriveId},
      {"drive on controller 0xFF", [](ObjectId* id) { return mgmt_make_drive_id(0xFF, 1, id); },
       kApiInvalidDriveId},
      {"port 0x80", [](ObjectId* id) { return mgmt_make_port_id(0, 0x80, id); }, kApiInvalidPortId},
      {"phy 0x81", [](ObjectId* id) { return mgmt_make_phy_id(0, 0x81, id); }, kApiInvalidPortId},
      {"controller 0xFF", [](ObjectId* id) { return makeControllerId(0xFF, id); },
       kApiInvalidControllerId},
      {"enclosure 16", [](ObjectId* id) { return makeEnclosureId(0, 16, id); },
       kApiInvalidEnclosureId},
  };
  for (const auto& c : cases) {
    // The value 0x1234 shows that a refused build never writes the out id.
    ObjectId id = 0x1234;
    // Clearing first makes sure the error checked comes from this case and not from an earlier
    // one.
    clearLastError();
    EXPECT_EQ(c.build(&id), -1) << c.what;
    EXPECT_EQ(id, 0x1234u) << c.what;
    EXPECT_EQ(lastError().apiCode, c.apiCode) << c.what;
  }
  ObjectId id = 0;
  mgmt_make_unit_id(0, 0xFF, 64, 0xFF, 0xFF, &id);
  // The message is the API errors table line for code 9.
  EXPECT_STREQ(lastError().message, "(0x0B:0x0009): Invalid unit ID");
}

TEST(ObjectId, NoneValuesAreAccepted) {
  ObjectId id = 0;
  // All levels 0xFF is accepted and names no unit, with depth 1.
  EXPECT_EQ(mgmt_make_unit_id(0, 0xFF, 0xFF, 0xFF, 0xFF, &id), 0);
  EXPECT_EQ(mgmt_make_drive_id(2, 0xFF, &id), 0);
  // Port 0xFF leaves byte 2 blank, so only the tag 3 and controller 2 are set.
  EXPECT_EQ(bytesOf(id), (std::array<int, 8>{3, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(mgmt_make_phy_id(2, 7, &id), 0);
  EXPECT_EQ(bytesOf(id), (std::array<int, 8>{14, 2, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(ObjectId, DecodersCheckTheTag) {
  ObjectId unit = 0, drive = 0, phy = 0;
  ASSERT_EQ(mgmt_make_unit_id(1, 0xFF, 2, 0xFF, 0xFF, &unit), 0);
  ASSERT_EQ(mgmt_make_drive_id(1, 9, &drive), 0);
  ASSERT_EQ(mgmt_make_phy_id(1, 4, &phy), 0);
  int controller = -1, number = -1, sub = -1;
  EXPECT_EQ(mgmt_decode_unit_id(unit, &controller, &number, &sub), 0);
  EXPECT_EQ(controller, 1);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(sub, 0xFF);
  EXPECT_EQ(mgmt_decode_drive_id(drive, &controller, &number), 0);
  EXPECT_EQ(number, 9);
  // A drive id also decodes as a port id because both use tag 3. The null controller pointer is
  // skipped.
  EXPECT_EQ(mgmt_decode_port_id(drive, nullptr, &number), 0);
  EXPECT_EQ(mgmt_decode_phy_id(phy, nullptr, &number), 0);
  EXPECT_EQ(number, 4);

  const struct {
    std::function<int()> decode;
    uint32_t apiCode;
  } refusals[] = {
      {[&] { return mgmt_decode_unit_id(drive, nullptr, nullptr, nullptr); }, kApiInvalidUnitId},
      {[&] { return mgmt_decode_drive_id(unit, nullptr, nullptr); }, kApiInvalidDriveId},
      {[&] { return mgmt_decode_port_id(phy, nullptr, nullptr); }, kApiInvalidPortId},
      {[&] { return mgmt_decode_phy_id(drive, nullptr, nullptr); }, kApiInvalidPortId},
      {[&] { return mgmt_decode_ctl_id(unit, nullptr); }, kApiInvalidControllerId},
      {[&] { return mgmt_decode_encl_id(unit, nullptr, nullptr); }, kApiInvalidEnclosureId},
      {[&] { return mgmt_decode_fan_id(unit, nullptr, nullptr, nullptr); }, kApiInvalidFanId},
      {[&] { return mgmt_decode_psu_id(unit, nullptr, nullptr, nullptr); },
       kApiInvalidPowerSupplyId},
      {[&] { return mgmt_decode_door_id(unit, nullptr, nullptr, nullptr); }, kApiInvalidDoorLockId},
      {[&] { return mgmt_decode_alarm_id(unit, nullptr, nullptr, nullptr); }, kApiInvalidAlarmId},
      {[&] { return mgmt_decode_slot_id(unit, nullptr, nullptr, nullptr); },
       kApiInvalidDriveSlotId},
      {[&] { return mgmt_decode_temp_id(unit, nullptr, nullptr, nullptr); },
       kApiInvalidTemperatureSensorId},
  };
  // Each decoder, given an id with the wrong tag, reports its own API error.
  for (const auto& refusal : refusals) {
    EXPECT_EQ(refusal.decode(), -1);
    EXPECT_EQ(lastError().apiCode, refusal.apiCode);
  }
  EXPECT_EQ(mgmt_decode_fan_id(unit, nullptr, nullptr, nullptr), -1);
  // The fan refusal's message is the API errors table line for code 0x5D.
  EXPECT_STREQ(lastError().message, "(0x0B:0x005D): Invalid fan ID");
}

class EnclosureIds : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only controller 1 has its enclosure protocol set, to 1, which ends up in byte 7 of its
    // enclosure ids.
    nlohmann::json sas = vhost::testing::controller("zw-sas", 1, 8);
    sas["enclosureProtocol"] = 1;
    vhost::testing::install(
        vhost::testing::systemWith({vhost::testing::controller("zw-sas", 0, 8), sas}));
  }
};

TEST_F(EnclosureIds, NumbersCountSixteenPerController) {
  ObjectId enclosure = 0;
  ASSERT_EQ(makeEnclosureId(1, 2, &enclosure), 0);
  // Index 2 is stored as 66 in byte 4, and protocol 1 in byte 7.
  EXPECT_EQ(bytesOf(enclosure), (std::array<int, 8>{4, 1, 0xFF, 0xFF, 66, 0xFF, 0xFF, 1}));
  int number = 0, controller = 0, index = 0;
  EXPECT_EQ(mgmt_encl_id_to_number(enclosure, &number), 0);
  // 1 × 16 + 2 = 18.
  EXPECT_EQ(number, 18);
  EXPECT_EQ(mgmt_decode_encl_id(enclosure, &controller, &index), 0);
  EXPECT_EQ(controller, 1);
  EXPECT_EQ(index, 2);

  ObjectId none = 0;
  ASSERT_EQ(makeEnclosureId(1, 0xFF, &none), 0);
  EXPECT_EQ(mgmt_encl_id_to_number(none, &number), 0);
  // Index 0xFF leaves the enclosure byte blank, so the number is 255.
  EXPECT_EQ(number, 255);
}

TEST_F(EnclosureIds, ProtocolByteStaysBlankWhenItCannotBeRead) {
  // The firmware of controller 0 fails the read of its enclosure protocol.
  vhost::virtualHost().injectFault(
      {{"path", "/dev/ztl0"}, {"parameter", "0x0008:2"}, {"firmwareError", 0x010C}});
  ObjectId enclosure = 0;
  ASSERT_EQ(makeEnclosureId(0, 0, &enclosure), 0);
  // The id is still built, with only the protocol byte left blank.
  EXPECT_EQ(idByte(enclosure, kIdEnclosureProtocol), 0xFF);
}

TEST_F(EnclosureIds, ElementIdsKeepTheirEnclosure) {
  ObjectId enclosure = 0, slot = 0, fan = 0;
  ASSERT_EQ(makeEnclosureId(1, 2, &enclosure), 0);
  ASSERT_EQ(makeElementId(kTagDriveSlot, enclosure, 5, &slot), 0);
  ASSERT_EQ(makeElementId(kTagFan, enclosure, 1, &fan), 0);
  int controller = 0, index = 0, element = 0;
  EXPECT_EQ(mgmt_decode_slot_id(slot, &controller, &index, &element), 0);
  EXPECT_EQ(controller, 1);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(element, 5);
  char path[32];
  EXPECT_EQ(mgmt_encl_slot_id_to_path(slot, path, sizeof path), 0);
  EXPECT_STREQ(path, "/c1/e18/slt5");
  // The 12-character path and its terminator do not fit in 8 bytes.
  EXPECT_EQ(mgmt_encl_slot_id_to_path(slot, path, 8), -1);
  EXPECT_EQ(lastError().apiCode, kApiUserBufferTooSmall);
  // The slot path needs a drive-slot id, so a fan id is refused.
  EXPECT_EQ(mgmt_encl_slot_id_to_path(fan, path, sizeof path), -1);
  // A slot id is not an enclosure id, so a fan cannot be built on it, and the fan error is
  // reported.
  EXPECT_EQ(makeElementId(kTagFan, slot, 1, &fan), -1);
  EXPECT_EQ(lastError().apiCode, kApiInvalidFanId);
}

}  // namespace
}  // namespace zt
