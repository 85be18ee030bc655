/*
 * Tests the operation log's text pieces as pure functions, then the logged wrappers end to end on
 * a virtual host. The fixture redirects the host's /var/log into a per-process temporary folder,
 * so a log built with kOperationLogPath writes a file that the test reads back line by line. Each
 * fixture test builds its own log on the stack, so the live-log pointer is set only inside that
 * test's scope and is null again afterwards. Lines are compared from offset 24 on, past the ctime
 * stamp, and some tests also inspect the virtual firmware's JSON state to confirm that the request
 * itself ran.
 */
#include "mgmt/operation_log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "mgmt/last_error.h"
#include "mgmt/logged_requests.h"
#include "mgmt/operations.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

// Builds drive ids on one controller in the given port order. A failing id construction is
// reported through EXPECT_EQ, but the id is still appended.
IdList listOf(int controller, std::vector<int> ports) {
  IdList list;
  emptyIdList(&list);
  for (int port : ports) {
    ObjectId id = 0;
    EXPECT_EQ(mgmt_make_drive_id(controller, port, &id), 0);
    appendId(&list, id);
  }
  return list;
}

TEST(OperationLogRecords, Pieces) {
  // An empty list must give an empty string, not a lone blank.
  EXPECT_EQ(driveListText(listOf(0, {0, 1, 2})), "0 1 2");
  EXPECT_EQ(driveListText(listOf(0, {})), "");
  const struct {
    int type, stripe;
    const char* text;
  } stripes[] = {{5, 7, "64"},  {0, 5, "16"},  {8, 9, "256"},
                 {1, 7, "n/a"}, {5, 0, "n/a"}, {13, 7, "n/a"}};
  // Types 5, 0 and 8 are striped here, with codes 7, 5 and 9 giving 64, 16 and 256. Types 1 and
  // 13, or a stripe code of 0, fall back to "n/a".
  for (const auto& c : stripes) EXPECT_EQ(stripeText(c.type, c.stripe), c.text);
  const struct {
    int policy;
    const char* text;
  } policies[] = {{0, "OFF"},
                  {0xFF, "ALL"},
                  {1, "CBOD"},
                  {6, "JBOD, FAILED DISK"},
                  {7, "CBOD, JBOD, FAILED DISK"},
                  {0x10, "UNKNOWN"}};
  for (const auto& c : policies) EXPECT_EQ(autoRebuildPolicyText(c.policy), c.text);
  EXPECT_STREQ(scheduleDayText(1500), "Mon.");
  // 10065 is kLastScheduleStart, the last start that still falls on day 6.
  EXPECT_STREQ(scheduleDayText(10065), "Sat.");
  EXPECT_STREQ(datasafeModeText(2), "perform");
  EXPECT_STREQ(datasafeModeText(3), "illegal");
  // Value 2 lies between the named 1 and 3 and must read "illegal".
  EXPECT_STREQ(fastResyncText(2), "illegal");
  EXPECT_STREQ(fastResyncText(3), "All");
  EXPECT_STREQ(selftestFlagsText(3), "DMA|SMART");
  EXPECT_STREQ(selftestFlagsText(4), "UNKNOWN");
}

TEST(OperationLogRecords, UnitCreation) {
  // An ungrouped success (drivesPerSubunit -1) prints the unit number and a mixed-case "Success".
  EXPECT_EQ(createUnitRecord(0, "0 1 2", 5, 7, -1, 1, 1),
            "Create Unit(controller=0 drives=0 1 2, type=RAID 5, stripe=64, make os aware=yes, "
            "unit created=1): Success");
  // Controller 255 with an empty list matches what the wrapper passes for a failed creation given
  // no drives. The failed form drops the unit clause.
  EXPECT_EQ(
      createUnitRecord(255, "", 5, 7, -1, 0, -1),
      "Create Unit(controller=255 drives=, type=RAID 5, stripe=64, make os aware=no): Failed");
  EXPECT_EQ(createUnitRecord(1, "0 1 2 3 4 5", 8, 9, 3, 1, 2),
            "Create Unit(controller=1 drives=0 1 2 3 4 5, type=RAID 50, stripe=256, "
            "drives/subunit=3, make os aware=yes, unit created=2): SUCCESS");
  // drivesPerSubunit 0 still counts as grouped, and type 1 with stripe 7 prints "n/a".
  EXPECT_EQ(createUnitRecord(1, "0 1", 1, 7, 0, 1, -1),
            "Create Unit(controller=1 drives=0 1, type=RAID 1, stripe=n/a, drives/subunit=0, "
            "make os aware=yes): FAILED");
}

/// A host whose /var/log lies in a folder of the test.
class LoggedChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    // Naming the folder by process id keeps separate test processes from sharing one log file.
    folder_ =
        std::filesystem::temp_directory_path() / ("zt_log_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // Each test installs a newly built "arch8" host before redirecting its log folder.
    vhost::testing::install(vhost::findPreset("arch8")->build());
    // From here on the host's /var/log resolves into folder_, which is where the file for
    // kOperationLogPath appears.
    vhost::virtualHost().setVarLogDirectory(folder_.string());
  }
  void TearDown() override {
    // The redirection is cleared before the folder is removed.
    vhost::virtualHost().setVarLogDirectory("");
    std::filesystem::remove_all(folder_);
  }
  std::vector<std::string> logLines() const {
    // A missing file yields no lines.
    std::ifstream in(folder_ / "zt_mgmt.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static ObjectId controller() { return vhost::testing::controllerId(0); }
  static ObjectId unit(int number) {
    ObjectId id = 0;
    // Builds the id of unit `number` on controller 0 through the public id maker.
    EXPECT_EQ(mgmt_make_unit_id(0, 0xFF, number, 0xFF, 0xFF, &id), 0);
    return id;
  }
  std::filesystem::path folder_;
};

TEST_F(LoggedChanges, EachChangeAppendsOneLine) {
  // The log lives for the whole test, so every wrapper below finds it through operationLog().
  OperationLog log(kOperationLogSource, kOperationLogPath, true);
  // The id of the drive on port 4, captured by value in the remove-drive case.
  const ObjectId drive = listOf(0, {4}).ids[0];
  const struct {
    std::function<int()> change;
    int result;
    const char* record;
  } cases[] = {
      {[] { return mgmt_log_disable_write_cache(unit(1)); }, 0,
       "Disable Write Cache(controller=0, unit=1): Success"},
      {[] { return mgmt_log_enable_basic_read_cache(unit(0)); }, 0,
       "Enable Basic Read Cache(controller=0, unit=0): Success"},
      {[] { return mgmt_log_enable_autoverify(unit(0)); }, 0,
       "Enable Auto Verify(controller=0, unit=0): Success"},
      {[] { return mgmt_log_continue_on_ecc(unit(1)); }, 0,
       "Continue on ECC errors on rebuild(controller=0, unit=1): Success"},
      {[] { return mgmt_log_disable_queuing(unit(1)); }, 0,
       "Disabled Unit Queuing(controller=0, unit=1): Success"},
      {[] { return mgmt_log_set_unit_name(unit(1), "Payroll"); }, 0,
       "Set Unit Name(controller=0, unit=1, name=Payroll): Success"},
      {[] { return mgmt_log_set_datasafe(unit(1), 2); }, 0,
       "Set DataSafe Mode(controller=0, unit=1, mode=perform): Success"},
      {[] { return mgmt_log_set_rebuild_rate(controller(), 2); }, 0,
       "Set Rebuild Rate(controller=0, rate=2): Success"},
      {[] { return mgmt_log_set_verify_mode(controller(), 1); }, 0,
       "Set Verify Mode(controller=0, mode=1): Success"},
      {[] { return mgmt_log_disable_rebuild_schedule(controller()); }, 0,
       "Disable Rebuild Schedule(controller=0): Success"},
      {[] { return mgmt_log_enable_verify_schedule(controller()); }, 0,
       "Advance Verify Schedule(controller=0): Success"},
      {[] { return mgmt_log_disable_verify_schedule(controller()); }, 0,
       "Basic Verify Schedule(controller=0): Success"},
      {[] { return mgmt_log_set_rebuild_task(controller(), 2, 1500, 4); }, 0,
       "Set Rebuild Task(controller=0, slot=2, start=Mon.01:00, duration=4): Success"},
      {[] { return mgmt_log_set_verify_task(controller(), 3, 10066, 0); }, 0,
       "Set Verify Task(controller=0, slot=3, start=delete: Success"},
      {[] { return mgmt_log_set_selftest_task(controller(), 1, 6 * 1440 + 23 * 60); }, 0,
       "Set Selftest Task(controller=0, slot=1, start=Sat.23:00): Success"},
      {[] { return mgmt_log_set_selftest_flags(controller(), 2); }, 0,
       "Set Selftest Flags(controller=0, flags=2(SMART)): Success"},
      {[] { return mgmt_log_set_stagger(controller(), 3); }, 0,
       "Set Stagger Time(controller=0, stagger time=3): Success"},
      {[] { return mgmt_log_set_spinups(controller(), 4); }, 0,
       "Set Number Spinups Allowed(controller=0, spinups allowed=4): Success"},
      // 2048 GB: the sector count passes 32 bits.
      {[] { return mgmt_log_set_lun_size(controller(), 4294967295ULL); }, 0,
       "Set LUN Size(controller=0, size=4294967295): Success"},
      {[] { return mgmt_log_start_bbu_test(controller()); }, 0,
       "Start BBU Battery Test(controller=0): Success"},
      {[] { return mgmt_log_disable_bbu(controller()); }, 0, "Disable BBU(controller=0): Success"},
      {[] { return mgmt_log_set_auto_rebuild(controller(), 6); }, 0,
       "Set Auto Rebuild (controller=0, policy=6(JBOD, FAILED DISK)): Success"},
      // Requests whose back end is not part of this build fail, and say so.
      {[] { return mgmt_log_delete_unit(unit(9), 1); }, -1,
       "Delete Unit(controller=0, unit=9, make os aware=yes): Failed"},
      {[] {
         IdList units, drives;
         return mgmt_log_rescan(controller(), 0, &units, &drives);
       },
       0, "Rescan Controller(controller=0, make os aware=no): Success (nothing found)"},
      {[drive] { return mgmt_log_remove_drive(drive); }, 0,
       "Remove Drive(controller=0, drive=4): Success"},
      {[] {
         IdList drives = listOf(0, {0, 1, 2});
         ObjectId created = 0;
         return mgmt_log_create_unit(&drives, 5, 7, 1, &created);
       },
       -1,
       "Create Unit(controller=0 drives=0 1 2, type=RAID 5, stripe=64, make os aware=yes): Failed"},
  };
  // Each case must add exactly one line, so the count is checked after every change rather than
  // once at the end.
  size_t expectedLines = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(c.change(), c.result);
    // The file is reread after every change, since write() opens and closes it for each record.
    const std::vector<std::string> lines = logLines();
    // ASSERT stops the loop on a miscount, because lines.back() would otherwise be compared
    // against the wrong record.
    ASSERT_EQ(lines.size(), ++expectedLines);
    const std::string& line = lines.back();
    // "Fri Jan  2 03:04:05 2026 CLI [record]": ctime's 24 characters first.
    ASSERT_GT(line.size(), 25u);
    // Every line must carry the CLI source and the bracketed record, for example " CLI [Remove
    // Drive(controller=0, drive=4): Success]".
    EXPECT_EQ(line.substr(24), std::string(" CLI [") + c.record + "]");
  }
  // The changes reached the firmware.
  const json& state = vhost::virtualHost().system()["controllers"][0];
  // Setting the name "Payroll" on unit 1 reached the virtual firmware.
  EXPECT_EQ(state["units"][1]["name"], "Payroll");
  EXPECT_EQ(state["rebuildRate"], 2);
  EXPECT_EQ(state["verifyMode"], 2) << "basic verify after the disable";
  // Rebuild slot 2 is stored at index 1 because setSlot counts slots from 1; the start 1500 is
  // kept as given.
  EXPECT_EQ(state["schedules"]["rebuild"][1]["start"], 1500);
  // Verify slot 3 had start 10066, past kLastScheduleStart, so index 2 holds the 0xFFFF marker of
  // a freed slot.
  EXPECT_EQ(state["schedules"]["verify"][2]["start"], 0xFFFF);
  // These fields reflect the BBU test-start and disable cases above.
  EXPECT_EQ(state["bbu"]["status"], "Testing");
  EXPECT_EQ(state["bbu"]["online"], false);
  const json& events = state["events"];
  // The BBU test start must also have left an event with this code in the controller's event list.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                          [](const json& event) { return event["code"] == 0x004E; }))
      << "the test start was recorded";
}

TEST_F(LoggedChanges, NothingIsWrittenWhenLoggingIsOff) {
  // The log is live but disabled, so logging() returns false.
  OperationLog log(kOperationLogSource, kOperationLogPath, false);
  EXPECT_EQ(mgmt_log_set_verify_rate(controller(), 5), 0);
  // With no record, the file is never opened, so it must not exist.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "zt_mgmt.log"));
  EXPECT_EQ(vhost::virtualHost().system()["controllers"][0]["verifyRate"], 5) << "the change ran";
}

TEST_F(LoggedChanges, WithoutALogTheWrappersStillWork) {
  // The earlier tests' logs went out of scope and their destructors reset the live pointer.
  ASSERT_EQ(operationLog(), nullptr);
  // With no live log, the wrapper just returns the request's result.
  EXPECT_EQ(mgmt_log_set_verify_rate(controller(), 1), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "zt_mgmt.log"));
}

TEST_F(LoggedChanges, ALogThatCannotBeOpenedLeavesTheResultAlone) {
  // O_CREAT makes no folders, so the open fails. The message prints path_ exactly as it was given.
  OperationLog log(kOperationLogSource, "/var/log/no/such/folder/zt_mgmt.log", true);
  ::testing::internal::CaptureStderr();
  // The failure is only printed: the wrapper still returns the request's 0.
  EXPECT_EQ(mgmt_log_set_verify_rate(controller(), 3), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Error: Could not open file /var/log/no/such/folder/zt_mgmt.log\n");
}

TEST_F(LoggedChanges, RescanLinesFollowTheRecord) {
  // Its found units and drives are logged from the lists it fills: a drive
  // taken out of view comes back, and belongs to no unit.
  ASSERT_EQ(mgmt_remove_drive(listOf(0, {4}).ids[0]), 0);
  OperationLog log(kOperationLogSource, kOperationLogPath, true);
  IdList units, drives;
  // makeOsAware 1 shows as "yes" in the record.
  ASSERT_EQ(mgmt_log_rescan(controller(), 1, &units, &drives), 0);
  const std::vector<std::string> lines = logLines();
  // The file holds the record line plus one line per found item: here one drive and no units.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(24), " CLI [Rescan Controller(controller=0, make os aware=yes): Success]");
  EXPECT_EQ(lines[1].substr(24), " CLI [    Rescan found drive on port4]");
}

}  // namespace
}  // namespace zt
