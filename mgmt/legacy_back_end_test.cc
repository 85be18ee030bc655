// The oldest series' back end against its virtual firmware (preset arch3:
// u0 a RAID 1 on p0/p1, u1 a RAID 5 on p2..p4 37 percent through a
// rebuild, p5 a drive of no unit).
#include "mgmt/legacy_back_end.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "mgmt/api_errors.h"
#include "mgmt/back_end_support.h"
#include "mgmt/last_error.h"
#include "mgmt/logged_requests.h"
#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"
#include "vhost/virtual_host.h"

namespace zt {
namespace {

using nlohmann::json;

// Each test starts from the arch3 preset. TearDown turns trace line keeping off again, so a test
// that switched it on leaves none behind.
class OldestSeries : public ::testing::Test {
 protected:
  void SetUp() override { install(vhost::findPreset("arch3")->build()); }
  void TearDown() override { vhost::virtualHost().trace().keepLines(false); }

  // The controller id is re-read after every install, so a test that installs an edited system
  // still addresses controller 0.
  void install(const json& system) {
    vhost::testing::install(system);
    controller_ = vhost::testing::controllerId(0);
  }
  LegacyBackEnd& backEnd() { return static_cast<LegacyBackEnd&>(legacyBackEnd()); }
  ObjectId unit(int number) const { return unitIdFor(idController(controller_), number, {}); }
  // Only the port byte is set on a blank drive id, so a port with no drive still gives an id to
  // pass to the API.
  ObjectId drive(int port) const {
    return withIdByte(blankIdFor(kTagDrive, idController(controller_)), kIdPort,
                      static_cast<uint8_t>(port));
  }
  // Ports are kept in the order given, duplicates included, which lets CreateRefusals pass the
  // same port twice.
  IdList drives(std::vector<int> ports) const {
    IdList list;
    emptyIdList(&list);
    for (int port : ports) appendId(&list, drive(port));
    return list;
  }
  // The virtual host's system JSON reflects what the firmware was told to do, so tests check
  // results there rather than through the API alone.
  const json& fileController() const { return vhost::virtualHost().system()["controllers"][0]; }
  // Units are matched by their "number" field, not by position, and nullptr means no unit of that
  // number exists.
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
  // A drive of no unit reports kLegacyNoUnit in its id's unit byte.
  EXPECT_EQ(idByte(owner, kIdUnit), kLegacyNoUnit);
}

// Each read removes the event it returns, so the third read finds the queue empty and gets code 0.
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

// The new JBOD gets number 2 after the preset's units 0 and 1. Deleting it frees p5, and deleting
// it a second time fails with kApiNoSuchUnitToDelete.
TEST_F(OldestSeries, CreateAndDeleteAUnit) {
  ObjectId created = 0;
  IdList spare = drives({5});
  ASSERT_EQ(mgmt_create_unit_plain(&spare, kUnitJbod, 0, 0, &created), 0);
  EXPECT_EQ(idByte(created, kIdUnit), 2);
  ASSERT_NE(fileUnit(2), nullptr);
  EXPECT_EQ((*fileUnit(2))["members"], json::array({5}));
  EXPECT_EQ((*fileUnit(2))["writeCache"], true) << "switched on after creation";
  EXPECT_EQ(fileController()["drives"][5]["unit"], 2);

  ASSERT_EQ(mgmt_delete_unit(created, 0), 0);
  EXPECT_EQ(fileUnit(2), nullptr);
  EXPECT_EQ(fileController()["drives"][5]["unit"], kLegacyNoUnit);
  EXPECT_EQ(mgmt_delete_unit(created, 0), -1);
  EXPECT_EQ(lastApiError(), kApiNoSuchUnitToDelete);
}

// Both commands go out as packet 0x15, with makeOsAware 0 in both cases. Export sends 0x00 in its
// last byte and delete sends 0x80, which the trace lines tell apart.
TEST_F(OldestSeries, DeleteAndExportSendTheirFlag) {
  vhost::virtualHost().trace().keepLines(true);
  vhost::virtualHost().trace().clear();
  ASSERT_EQ(mgmt_export_unit(unit(0), 0), 0);
  ASSERT_EQ(mgmt_delete_unit(unit(1), 0), 0);
  EXPECT_EQ(fileController()["units"].size(), 0u);
  std::vector<std::string> commands;
  for (const std::string& line : vhost::virtualHost().trace().lines())
    if (line.find("packet 0x15") != std::string::npos) commands.push_back(line);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_NE(commands[0].find("packet 0x15 unit 0 0x00 0x00 -> ok"), std::string::npos)
      << commands[0];
  EXPECT_NE(commands[1].find("packet 0x15 unit 1 0x00 0x80 -> ok"), std::string::npos)
      << commands[1];
}

// Unit 0 is deleted first so that p0 and p1 are free. The injected EIO on /proc/scsi/scsi then
// fails the host step of a creation with makeOsAware 1, and the unit the firmware had built is
// deleted again, which frees p0 too.
TEST_F(OldestSeries, AUnitTheHostCannotBeToldOfIsNotKept) {
  ASSERT_EQ(mgmt_delete_unit(unit(0), 1), 0) << "the host lets go of it";
  vhost::virtualHost().injectFault(
      {{"op", "write"}, {"path", "/proc/scsi/scsi"}, {"errno", "EIO"}});
  IdList pair = drives({0, 1});
  ObjectId created = 0;
  EXPECT_EQ(mgmt_create_unit_plain(&pair, kUnitRaid1Mirror, 0, 1, &created), -1);
  EXPECT_EQ(lastApiError(), kApiAddDeviceNodeFailed);
  EXPECT_EQ(fileUnit(0), nullptr) << "deleted again";
  EXPECT_EQ(fileController()["drives"][0]["unit"], kLegacyNoUnit);
}

// RAID 0 on one drive fails on its count even with a valid stripe code, because planLegacyCreate
// checks the count before the stripe. p6 has no drive, and p0 already belongs to unit 0.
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
    IdList list = drives(c.ports);
    EXPECT_EQ(mgmt_create_unit_plain(&list, c.type, c.stripe, 0, &created), -1);
    EXPECT_EQ(lastApiError(), c.error) << "type " << c.type;
  }
  // Two units remain after the loop, so none of the refused requests built anything.
  EXPECT_EQ(fileController()["units"].size(), 2u) << "nothing built";
}

TEST_F(OldestSeries, PauseAndResumeOnlyARebuild) {
  ASSERT_EQ(mgmt_pause_unit_rebuild(unit(1)), 0);
  EXPECT_EQ((*fileUnit(1))["paused"], true);
  ASSERT_EQ(mgmt_resume_unit_rebuild(unit(1)), 0);
  EXPECT_EQ((*fileUnit(1))["paused"], false);
  // Unit 0 is a healthy mirror, so there is no rebuild to pause.
  EXPECT_EQ(mgmt_pause_unit_rebuild(unit(0)), -1);
  EXPECT_EQ(lastApiError(), kApiUnitNotRebuilding);
}

// A rebuilding unit cannot start a verify, and a unit that is not verifying cannot stop one; both
// give kApiInvalidVerifyMode. A single-drive JBOD fails on its type instead.
TEST_F(OldestSeries, VerifyOnlyARedundantUnitInItsState) {
  EXPECT_EQ(mgmt_start_unit_verify(unit(1)), -1) << "rebuilding";
  EXPECT_EQ(lastApiError(), kApiInvalidVerifyMode);
  EXPECT_EQ(mgmt_stop_unit_verify(unit(0)), -1) << "not verifying";
  EXPECT_EQ(lastApiError(), kApiInvalidVerifyMode);
  ASSERT_EQ(mgmt_start_unit_verify(unit(0)), 0);
  EXPECT_EQ((*fileUnit(0))["status"], "verifying");
  ASSERT_EQ(mgmt_stop_unit_verify(unit(0)), 0);
  EXPECT_EQ((*fileUnit(0))["status"], "ok");

  ObjectId single = 0;
  IdList spare = drives({5});
  ASSERT_EQ(mgmt_create_unit_plain(&spare, kUnitJbod, 0, 0, &single), 0);
  EXPECT_EQ(mgmt_start_unit_verify(single), -1);
  EXPECT_EQ(lastApiError(), kApiVerifyInvalidConfig);
}

// The preset's mirror is OK and unit 1 is already rebuilding, so both are refused. The edited
// preset then empties the mirror's second member slot and frees p1, which leaves a degraded mirror
// for p5 to fill.
TEST_F(OldestSeries, RebuildReplacesTheMissingMember) {
  IdList replacement = drives({5});
  EXPECT_EQ(mgmt_rebuild_unit(unit(0), &replacement, 0), -1);
  EXPECT_EQ(lastApiError(), kApiUnitIsOk);
  EXPECT_EQ(mgmt_rebuild_unit(unit(1), &replacement, 0), -1);
  EXPECT_EQ(lastApiError(), kApiUnitIsRebuilding);

  json system = vhost::findPreset("arch3")->build();
  json& mirror = system["controllers"][0]["units"][0];
  mirror["status"] = "degraded";
  mirror["members"] = json::array({0, nullptr});
  system["controllers"][0]["drives"][1]["unit"] = kLegacyNoUnit;
  install(system);
  ASSERT_EQ(mgmt_rebuild_unit(unit(0), &replacement, 0), 0);
  EXPECT_EQ((*fileUnit(0))["status"], "rebuilding");
  EXPECT_EQ((*fileUnit(0))["members"][1]["port"], 5);
  EXPECT_EQ(fileController()["drives"][5]["unit"], 0);
  EXPECT_EQ(fileController()["units"].size(), 2u) << "the bare disk unit went into the mirror";
}

TEST_F(OldestSeries, FlushAndWriteCache) {
  EXPECT_EQ(mgmt_flush_unit(unit(0)), 0);
  ASSERT_EQ(mgmt_disable_unit_write_cache(unit(0)), 0);
  int on = 1;
  ASSERT_EQ(mgmt_get_unit_write_cache(unit(0), &on), 0);
  EXPECT_EQ(on, 0);
  ASSERT_EQ(mgmt_enable_unit_write_cache(unit(0)), 0);
  ASSERT_EQ(mgmt_get_unit_write_cache(unit(0), &on), 0);
  EXPECT_EQ(on, 1);
  // No unit 7 exists in the preset, so the flush fails with kApiNoUnit.
  EXPECT_EQ(mgmt_flush_unit(unit(7)), -1);
  EXPECT_EQ(lastApiError(), kApiNoUnit);
}

// p0 to p4 belong to units and p5 to none, so p5 is the only drive found. Only the empty ports p6
// and p7 get a scan packet 0x06 of their own.
TEST_F(OldestSeries, RescanFindsTheDrivesOfNoUnit) {
  vhost::virtualHost().trace().keepLines(true);
  vhost::virtualHost().trace().clear();
  IdList units, found;
  ASSERT_EQ(mgmt_rescan_ctl(controller_, 1, &units, &found), 0);
  EXPECT_EQ(units.count, 0u);
  ASSERT_EQ(found.count, 1u);
  EXPECT_EQ(found.ids[0], drive(5));
  size_t scans = 0;
  for (const std::string& line : vhost::virtualHost().trace().lines())
    scans += line.find("packet 0x06 word 0x000000") != std::string::npos;
  EXPECT_EQ(scans, 2u) << "one for each empty port, p6 and p7";
}

// Removing unit 0 takes p0 offline as well. A second removal of p5 finds its port already empty,
// and a later rescan brings p0, p1 and p5 back as drives of no unit.
TEST_F(OldestSeries, RemovingAUnitTakesItsDrivesOffline) {
  ASSERT_EQ(mgmt_remove_unit(unit(0), 0), 0);
  EXPECT_EQ(fileUnit(0), nullptr);
  int status = 0;
  ASSERT_EQ(mgmt_get_drive_status(drive(0), &status), 0);
  EXPECT_NE(status, kLegacyPortUsable);
  ASSERT_EQ(mgmt_remove_drive(drive(5)), 0);
  EXPECT_EQ(mgmt_remove_drive(drive(5)), -1) << "already offline";
  EXPECT_EQ(lastApiError(), kApiPortEmpty);

  IdList units, found;
  ASSERT_EQ(mgmt_rescan_ctl(controller_, 0, &units, &found), 0);
  EXPECT_EQ(found.count, 3u) << "p0, p1 and p5 are back";
}

class OldestSeriesFirmware : public OldestSeries {
 protected:
  // Writes `size` bytes into a file of the temporary folder and returns its path.
  std::string image(size_t size) {
    const std::string path = folder_.file("legacy.img");
    std::ofstream(path, std::ios::binary)
        .write(std::string(size, 'Z').data(), static_cast<std::streamsize>(size));
    return path;
  }
  vhost::testing::TemporaryFolder folder_;
};

TEST_F(OldestSeriesFirmware, TheWholeImageInOneRequest) {
  ASSERT_EQ(mgmt_download_ctl_firmware(controller_, image(3000).c_str()), 0);
  EXPECT_EQ(fileController()["legacyImageBytes"], 3000);
  // A file that cannot be opened fails with the OS error recorded as ENOENT.
  EXPECT_EQ(mgmt_download_ctl_firmware(controller_, folder_.file("absent.img").c_str()), -1);
  EXPECT_EQ(lastError().osCode, static_cast<uint32_t>(ENOENT));
}

// With this status and flags injected into the reply to request 0x1F, the one-request download
// returns -1.
TEST_F(OldestSeriesFirmware, AFirmwareWaitingForMoreOfAWholeImageFailsTheDownload) {
  vhost::virtualHost().injectFault(
      {{"request", 0x1F}, {"legacyStatus", 0x31}, {"legacyFlags", 0x02}});
  EXPECT_EQ(mgmt_download_ctl_firmware(controller_, image(3000).c_str()), -1);
}

}  // namespace
}  // namespace zt
