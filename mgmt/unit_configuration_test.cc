// The unit configuration requests on the virtual host: the checks in their
// order with their API errors (and nothing sent when one refuses), what the
// firmware makes of what is sent, and what the host is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mgmt/last_error.h"
#include "mgmt/logged_requests.h"
#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

// Installs a named virtual-host preset and returns the JSON it installed; tests treat it as
// controller 0 and edit it directly.
json& install(const char* preset) {
  return vhost::testing::installPreset(preset);
}

const json& system() {
  return vhost::virtualHost().system();
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return from the function and only
// fit void functions; on failure the id stays 0.
ObjectId unit(int number) {
  ObjectId id = 0;
  EXPECT_EQ(mgmt_make_unit_id(0, 0xFF, number, 0xFF, 0xFF, &id), 0);
  return id;
}

// Builds drive ids for the given ports in the given order, keeping duplicates, which the
// duplicated-port case relies on.
IdList drives(std::initializer_list<int> ports) {
  IdList list;
  emptyIdList(&list);
  for (int port : ports) {
    ObjectId id = 0;
    EXPECT_EQ(mgmt_make_drive_id(0, port, &id), 0);
    appendId(&list, id);
  }
  return list;
}

/// Trace lines that contain `text`.
size_t traced(const std::string& text) {
  // Substring match, so a prefix such as "scsi add-single-device" counts lines for any device. The
  // trace is only cleared where a test clears it, so counts include every line since then.
  const std::vector<std::string>& lines = vhost::virtualHost().trace().lines();
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

bool hostLists(const std::string& device) {
  // value() falls back to an empty array when the key is absent, so a system that never listed any
  // device reads as not listing this one.
  const json devices = system().value("scsiDevices", json::array());
  return std::find(devices.begin(), devices.end(), json(device)) != devices.end();
}

// Every case must fail with its own API error before anything reaches the firmware: no trace line
// mentions packet 0x74 and controller 0 still has no units.
TEST(UnitConfiguration, CreateChecksInOrderAndSendNothingWhenRefused) {
  const struct {
    const char* name;
    std::initializer_list<int> ports;
    int type, stripe, group;
    uint32_t error;
  } cases[] = {
      {"RAID 5 with 2 drives", {0, 1}, kUnitRaid5, 7, 0, 0x1A},
      {"RAID 10 with 5 drives", {0, 1, 2, 3, 4}, kUnitRaid10, 7, 0, 0x1A},
      {"RAID 50 of 12 drives in groups of 5", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, kUnitRaid50,
       9, 5, 0x23},
      {"stripe code 6 on RAID 0", {0, 1, 2}, kUnitRaid0, 6, 0, 0x1B},
      {"stripe code 5 on RAID 6", {0, 1, 2, 3, 4}, kUnitRaid6, 5, 0, 0x1B},
      {"a duplicated port", {0, 0}, kUnitRaid1Mirror, 0, 0, 0x1D},
      {"an empty port", {0, 15}, kUnitRaid1Mirror, 0, 0, 0x1E},
      {"a type that cannot be made", {0, 1}, kUnitMigrating, 0, 0, 0x21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh preset and a cleared trace per case, so nothing from an earlier case can satisfy or
    // spoil the checks.
    install("blank6");
    vhost::virtualHost().trace().clear();
    const IdList list = drives(c.ports);
    ObjectId made = 0;
    // RAID 50 goes through the grouped call, which carries the drives-per-subunit value; the 1
    // before the out parameter is the host-notification flag exercised in the host test below.
    const int result =
        c.type == kUnitRaid50
            ? mgmt_log_create_unit_grouped(&list, c.type, c.stripe, c.group, 1, &made)
            : mgmt_log_create_unit(&list, c.type, c.stripe, 1, &made);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(lastError().apiCode, c.error);
    EXPECT_EQ(traced("packet 0x74"), 0u);
    EXPECT_TRUE(system()["controllers"][0]["units"].empty());
  }
}

// Case three asks for groups of 2 on 8 drives yet expects 8 / 4 = 2 subunits, as its name says;
// RAID 10 of 6 drives expects 6 / 2 = 3 mirrors; RAID 5 has no subunits key and counts 0 through
// value().
TEST(UnitConfiguration, CreatedUnitsTakeTheirShape) {
  const struct {
    const char* name;
    std::initializer_list<int> ports;
    int type, stripe, group;
    const char* typeName;
    size_t subunits;
  } cases[] = {
      {"RAID 10 of 6 drives: 3 mirrors", {0, 1, 2, 3, 4, 5}, kUnitRaid10, 9, 0, "raid10", 3},
      {"RAID 50 of 12 drives in groups of 4", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, kUnitRaid50,
       9, 4, "raid50", 3},
      {"RAID 50 of 8 drives: groups of 4 whatever was asked", {0, 1, 2, 3, 4, 5, 6, 7},
       kUnitRaid50, 9, 2, "raid50", 2},
      {"RAID 5 with stripe code 5", {0, 1, 2}, kUnitRaid5, 5, 0, "raid5", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json& controller = install("blank6");
    const IdList list = drives(c.ports);
    ObjectId made = 0;
    const int result =
        c.type == kUnitRaid50
            ? mgmt_log_create_unit_grouped(&list, c.type, c.stripe, c.group, 0, &made)
            : mgmt_log_create_unit(&list, c.type, c.stripe, 0, &made);
    ASSERT_EQ(result, 0) << lastError().message;
    const json& created = controller["units"][0];
    EXPECT_EQ(created["type"], c.typeName);
    // Every created unit starts initializing, which is why later tests overwrite the status before
    // verify, migrate or rebuild.
    EXPECT_EQ(created["status"], "initializing");
    EXPECT_EQ(created.value("subunits", json::array()).size(), c.subunits);
    int type = 0;
    // The type read back must be the requested code, including 6 and 8 for the nested types.
    ASSERT_EQ(mgmt_get_unit_config_type(made, &type), 0);
    EXPECT_EQ(type, c.type);
  }
}

// Creation and deletion with the host flag set must each emit one scsi command for device 0 0 0 0
// and update the host's device list to match.
TEST(UnitConfiguration, TheHostSeesACreatedUnitUntilItIsDeleted) {
  install("blank6");
  vhost::virtualHost().trace().clear();
  const IdList list = drives({0, 1, 2});
  ObjectId made = 0;
  ASSERT_EQ(mgmt_log_create_unit(&list, kUnitRaid5, 9, 1, &made), 0) << lastError().message;
  EXPECT_EQ(traced("scsi add-single-device 0 0 0 0"), 1u);
  EXPECT_TRUE(hostLists("0:0:0:0"));
  ASSERT_EQ(mgmt_log_delete_unit(made, 1), 0) << lastError().message;
  EXPECT_EQ(traced("scsi remove-single-device 0 0 0 0"), 1u);
  EXPECT_FALSE(hostLists("0:0:0:0"));
  // Without the flag the host is not told.
  ASSERT_EQ(mgmt_log_create_unit(&list, kUnitRaid5, 9, 0, &made), 0);
  // The trace was not cleared, so this 1 is still the line from the first create: the unflagged
  // create added none.
  EXPECT_EQ(traced("scsi add-single-device"), 1u);
  EXPECT_FALSE(hostLists("0:0:0:0"));
  // A unit that does not exist.
  EXPECT_EQ(mgmt_log_delete_unit(unit(9), 1), -1);
  EXPECT_EQ(lastError().apiCode, 0x3Bu);
}

// Exporting removes the unit and leaves its drives marked with "carries". Importing the same drive
// list brings back one unit of the same type and clears the mark, and a second import of those
// drives is refused.
TEST(UnitConfiguration, AnExportedUnitComesBackFromItsDrives) {
  json& controller = install("blank6");
  const IdList list = drives({3, 4});
  ObjectId made = 0;
  ASSERT_EQ(mgmt_log_create_unit(&list, kUnitRaid1Mirror, 0, 0, &made), 0);
  ASSERT_EQ(mgmt_log_export_unit(made, 0), 0) << lastError().message;
  EXPECT_TRUE(controller["units"].empty());
  EXPECT_TRUE(controller["drives"][3].contains("carries"));
  IdList units;
  ASSERT_EQ(mgmt_import_units(&list, 0, &units), 0) << lastError().message;
  ASSERT_EQ(units.count, 1u);
  int type = 0;
  ASSERT_EQ(mgmt_get_unit_config_type(units.ids[0], &type), 0);
  EXPECT_EQ(type, kUnitRaid1Mirror);
  EXPECT_FALSE(controller["drives"][3].contains("carries"));
  // Its drives are in use now.
  EXPECT_EQ(mgmt_import_units(&list, 0, &units), -1);
  EXPECT_EQ(lastError().apiCode, 0x29u);
}

// The source is a three-drive RAID 5 on ports 0 to 2, and only a list holding every current member
// plus at least one more drive is accepted. Fewer drives, a swapped member or a dropped member
// give one error, and the identical configuration gives another.
TEST(UnitConfiguration, MigrationKeepsEveryMember) {
  install("blank6");
  const IdList source = drives({0, 1, 2});
  ObjectId made = 0;
  ASSERT_EQ(mgmt_log_create_unit(&source, kUnitRaid5, 9, 0, &made), 0);
  // Finished initializing, as a migration needs.
  const_cast<json&>(system())["controllers"][0]["units"][0]["status"] = "ok";
  const struct {
    const char* name;
    std::initializer_list<int> ports;
    int type, stripe;
    uint32_t error;
  } refused[] = {
      {"fewer drives", {0, 1}, kUnitRaid0, 9, 0x69},
      {"as many drives, one of them new", {0, 1, 3}, kUnitRaid5, 9, 0x69},
      {"a member left out of a larger list", {0, 1, 3, 4}, kUnitRaid5, 9, 0x69},
      {"the same unit again", {0, 1, 2}, kUnitRaid5, 9, 0x5B},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const IdList list = drives(c.ports);
    EXPECT_EQ(mgmt_log_migrate_unit(made, &list, c.type, c.stripe, 0, 0), -1);
    EXPECT_EQ(lastError().apiCode, c.error);
  }
  const IdList larger = drives({0, 1, 2, 3});
  // Success leaves the unit reporting the migrating type code, 32.
  ASSERT_EQ(mgmt_log_migrate_unit(made, &larger, kUnitRaid5, 9, 0, 0), 0) << lastError().message;
  int type = 0;
  ASSERT_EQ(mgmt_get_unit_config_type(made, &type), 0);
  EXPECT_EQ(type, kUnitMigrating);
}

// A refused rebuild must not leave the ignore-ECC value, the third argument, in the unit.
TEST(UnitConfiguration, ARefusedRebuildChangesNothing) {
  json& controller = install("blank6");
  const IdList members = drives({0, 1, 2});
  ObjectId made = 0;
  ASSERT_EQ(mgmt_log_create_unit(&members, kUnitRaid5, 9, 0, &made), 0);
  json& created = controller["units"][0];
  created["status"] = "ok";
  const IdList replacement = drives({5});
  // The unit is not degraded: refused, and its ignore-ECC value untouched.
  EXPECT_EQ(mgmt_log_rebuild_unit(made, &replacement, 1), -1);
  EXPECT_EQ(lastError().apiCode, 0x31u);
  EXPECT_FALSE(created.contains("ignoreEcc"));
  // Degraded: the drive joins and the rebuild starts.
  created["status"] = "degraded";
  // Clearing member slot 1 gives the replacement drive a place; the check below expects port 5 in
  // exactly that slot.
  created["members"][1] = nullptr;
  ASSERT_EQ(mgmt_log_rebuild_unit(made, &replacement, 1), 0) << lastError().message;
  EXPECT_EQ(controller["units"][0]["status"], "rebuilding");
  EXPECT_EQ(controller["units"][0]["ignoreEcc"], 1);
  EXPECT_EQ(controller["units"][0]["members"][1]["port"], 5);
}

// Verify is refused while the new mirror initializes and accepted once its status is ok, after
// which the unit status reads verifying (0xFB). Stopping the verify and flushing are then expected
// to succeed.
TEST(UnitConfiguration, VerifyAndFlush) {
  install("blank6");
  const IdList members = drives({0, 1});
  ObjectId made = 0;
  ASSERT_EQ(mgmt_log_create_unit(&members, kUnitRaid1Mirror, 0, 0, &made), 0);
  // Initializing: no verify.
  EXPECT_EQ(mgmt_log_verify_unit(made), -1);
  EXPECT_EQ(lastError().apiCode, 0x48u);
  const_cast<json&>(system())["controllers"][0]["units"][0]["status"] = "ok";
  ASSERT_EQ(mgmt_log_verify_unit(made), 0) << lastError().message;
  int status = 0;
  ASSERT_EQ(mgmt_get_unit_status(made, &status), 0);
  EXPECT_EQ(status, kUnitVerifying);
  ASSERT_EQ(mgmt_stop_unit_verify(made), 0);
  EXPECT_EQ(mgmt_log_flush_unit(made), 0);
}

// Splitting the two-drive mirror yields one new unit beside the original, so the controller lists
// 2, and splitting again is refused. Port 9 is then removed and must lose bit 0x80 of its status
// until a rescan restores it.
TEST(UnitConfiguration, SplitAndRescan) {
  json& controller = install("blank6");
  const IdList members = drives({6, 7});
  ObjectId made = 0;
  ASSERT_EQ(mgmt_log_create_unit(&members, kUnitRaid1Mirror, 0, 0, &made), 0);
  IdList units;
  ASSERT_EQ(mgmt_log_split_mirror(made, 0, &units), 0) << lastError().message;
  ASSERT_EQ(units.count, 1u);
  EXPECT_EQ(controller["units"].size(), 2u);
  EXPECT_EQ(mgmt_log_split_mirror(made, 0, &units), -1);
  EXPECT_EQ(lastError().apiCode, 0x50u);
  // A drive taken out of view comes back with a rescan.
  ObjectId drive = 0;
  ASSERT_EQ(mgmt_make_drive_id(0, 9, &drive), 0);
  ASSERT_EQ(mgmt_log_remove_drive(drive), 0);
  int state = 0;
  ASSERT_EQ(mgmt_get_drive_status(drive, &state), 0);
  EXPECT_EQ(state & 0x80, 0);
  ObjectId controllerId = 0;
  ASSERT_EQ(makeControllerId(0, &controllerId), 0);
  IdList found;
  ASSERT_EQ(mgmt_log_rescan(controllerId, 0, &units, &found), 0) << lastError().message;
  ASSERT_EQ(mgmt_get_drive_status(drive, &state), 0);
  EXPECT_EQ(state & 0x80, 0x80);
}

}  // namespace
}  // namespace zt
