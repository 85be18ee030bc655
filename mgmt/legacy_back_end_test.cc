// The oldest series' back end against its virtual firmware (preset arch3:
// u0 a RAID 1 on p0/p1, u1 a RAID 5 on p2..p4 37 percent through a
// rebuild, p5 a drive of no unit).
#include "mgmt/legacy_back_end.h"

#include <gtest/gtest.h>

#include <vector>

#include "mgmt/api_errors.h"
#include "mgmt/back_end_support.h"
#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"
#include "vhost/virtual_host.h"

namespace zt {
namespace {

using nlohmann::json;

class OldestSeries : public ::testing::Test {
 protected:
  void SetUp() override { install(vhost::findPreset("arch3")->build()); }

  void install(const json& system) {
    vhost::testing::install(system);
    controller_ = vhost::testing::controllerId(0);
  }
  LegacyBackEnd& backEnd() { return static_cast<LegacyBackEnd&>(legacyBackEnd()); }
  ObjectId unit(int number) const { return unitIdFor(idController(controller_), number, {}); }
  ObjectId drive(int port) const {
    return withIdByte(blankIdFor(kTagDrive, idController(controller_)), kIdPort,
                      static_cast<uint8_t>(port));
  }
  IdList drives(std::vector<int> ports) const {
    IdList list;
    emptyIdList(&list);
    for (int port : ports) appendId(&list, drive(port));
    return list;
  }
  const json& fileController() const { return vhost::virtualHost().system()["controllers"][0]; }
  const json* fileUnit(int number) const {
    for (const json& item : fileController()["units"])
      if (item["number"] == number) return &item;
    return nullptr;
  }
  uint32_t lastApiError() const { return lastError().apiCode; }

  ObjectId controller_ = 0;
};

TEST_F(OldestSeries, ReportsUnitsAndDrives) {
  IdList units;
  ASSERT_EQ(mgmt_get_unit_id_list(controller_, &units), 0);
  ASSERT_EQ(units.count, 2u);
  int type = 0, status = 0, percent = 0;
  ASSERT_EQ(mgmt_get_unit_config_type(unit(1), &type), 0);
  EXPECT_EQ(type, kUnitRaid5);
  ASSERT_EQ(mgmt_get_unit_status(unit(1), &status), 0);
  EXPECT_EQ(status, kUnitRebuilding);
  ASSERT_EQ(mgmt_get_unit_percent_complete(unit(1), &percent), 0);
  EXPECT_EQ(percent, 37);
  IdList members;
  ASSERT_EQ(mgmt_get_unit_drive_list(unit(1), &members), 0);
  EXPECT_EQ(members.count, 3u);
  ObjectId owner = 0;
  ASSERT_EQ(mgmt_get_drive_unit(drive(5), &owner), 0);
  EXPECT_EQ(idByte(owner, kIdUnit), kLegacyNoUnit);
}

TEST_F(OldestSeries, EventsLeaveTheQueueAsTheyAreRead) {
  EventRecord event{};
  ASSERT_EQ(mgmt_get_aen_oldest(controller_, &event), 0);
  EXPECT_EQ(event.code, 1);
  ASSERT_EQ(mgmt_get_aen_oldest(controller_, &event), 0);
  EXPECT_EQ(event.code, 2);
  EXPECT_STREQ(event.message, "(0x0F:0x0002): Unit degraded: Unit #1");
  ASSERT_EQ(mgmt_get_aen_oldest(controller_, &event), 0);
  EXPECT_EQ(event.code, 0) << "an empty queue";
}

TEST_F(OldestSeries, CreateAndDeleteAUnit) {
  ObjectId created = 0;
  ASSERT_EQ(backEnd().createUnit(drives({5}), kUnitJbod, 0, &created), 0);
  EXPECT_EQ(idByte(created, kIdUnit), 2);
  ASSERT_NE(fileUnit(2), nullptr);
  EXPECT_EQ((*fileUnit(2))["members"], json::array({5}));
  EXPECT_EQ((*fileUnit(2))["writeCache"], true) << "switched on after creation";
  EXPECT_EQ(fileController()["drives"][5]["unit"], 2);

  ASSERT_EQ(backEnd().deleteUnit(created, false), 0);
  EXPECT_EQ(fileUnit(2), nullptr);
  EXPECT_EQ(fileController()["drives"][5]["unit"], kLegacyNoUnit);
}

TEST_F(OldestSeries, CreateRefusals) {
  const struct {
    std::vector<int> ports;
    int type, stripe;
    uint32_t error;
  } cases[] = {
      {{5}, kUnitRaid6, 7, kApiConfigNotSupported},
      {{5, 5}, kUnitRaid1Mirror, 0, kApiDuplicateDrive},
      {{6}, kUnitJbod, 0, kApiCreatePortEmpty},
      {{0}, kUnitJbod, 0, kApiDriveInAnotherUnit},
      {{5}, kUnitRaid0, 7, kApiInvalidDriveCount},
  };
  for (const auto& c : cases) {
    ObjectId created = 0;
    EXPECT_EQ(backEnd().createUnit(drives(c.ports), c.type, c.stripe, &created), -1);
    EXPECT_EQ(lastApiError(), c.error) << "type " << c.type;
  }
  EXPECT_EQ(fileController()["units"].size(), 2u) << "nothing built";
}

TEST_F(OldestSeries, PauseAndResumeOnlyARebuild) {
  ASSERT_EQ(backEnd().pauseRebuild(unit(1)), 0);
  EXPECT_EQ((*fileUnit(1))["paused"], true);
  ASSERT_EQ(backEnd().resumeRebuild(unit(1)), 0);
  EXPECT_EQ((*fileUnit(1))["paused"], false);
  EXPECT_EQ(backEnd().pauseRebuild(unit(0)), -1);
  EXPECT_EQ(lastApiError(), kApiUnitNotRebuilding);
}

TEST_F(OldestSeries, RebuildReplacesTheMissingMember) {
  EXPECT_EQ(backEnd().rebuildUnit(unit(0), drives({5}), false), -1);
  EXPECT_EQ(lastApiError(), kApiUnitIsOk);
  EXPECT_EQ(backEnd().rebuildUnit(unit(1), drives({5}), false), -1);
  EXPECT_EQ(lastApiError(), kApiUnitIsRebuilding);

  json system = vhost::findPreset("arch3")->build();
  json& mirror = system["controllers"][0]["units"][0];
  mirror["status"] = "degraded";
  mirror["members"] = json::array({0, nullptr});
  system["controllers"][0]["drives"][1]["unit"] = kLegacyNoUnit;
  install(system);
  ASSERT_EQ(backEnd().rebuildUnit(unit(0), drives({5}), false), 0);
  EXPECT_EQ((*fileUnit(0))["status"], "rebuilding");
  EXPECT_EQ((*fileUnit(0))["members"][1]["port"], 5);
  EXPECT_EQ(fileController()["drives"][5]["unit"], 0);
  EXPECT_EQ(fileController()["units"].size(), 2u) << "the bare disk unit went into the mirror";
}

TEST_F(OldestSeries, FlushWriteCacheAndFirmware) {
  EXPECT_EQ(backEnd().flushUnit(unit(0)), 0);
  ASSERT_EQ(backEnd().setWriteCache(unit(0), false), 0);
  int on = 1;
  ASSERT_EQ(mgmt_get_unit_write_cache(unit(0), &on), 0);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(backEnd().flushUnit(unit(7)), -1);
  EXPECT_EQ(lastApiError(), kApiNoUnit);

  const std::vector<uint8_t> image(3000, 0x5A);
  ASSERT_EQ(backEnd().downloadFirmware(controller_, image.data(),
                                       static_cast<uint32_t>(image.size())),
            0);
  EXPECT_EQ(fileController()["legacyImageBytes"], 3000);
  EXPECT_EQ(backEnd().rescanPort(controller_, 3), 0);
}

TEST_F(OldestSeries, AFirmwareWaitingForMoreOfAWholeImageFailsTheDownload) {
  vhost::virtualHost().injectFault(
      {{"request", 0x1F}, {"legacyStatus", 0x31}, {"legacyFlags", 0x02}});
  const std::vector<uint8_t> image(3000, 0x5A);
  EXPECT_EQ(backEnd().downloadFirmware(controller_, image.data(),
                                       static_cast<uint32_t>(image.size())),
            -1);
}

}  // namespace
}  // namespace zt
