/*
 * Tests the unit changes on a controller of eight drives on ports 0 to 7, each of capacity 1000
 * and status 0xFF, so every drive passes the usable check and any spare fits. Events are recorded
 * as the decimal code and the parameter: kEventDegradedUnit shows as "2", kEventRebuildStarted as
 * "11", kEventRebuildCompleted as "5", kEventInitializeCompleted as "7" and
 * kEventMigrationCompleted as "53". Each test builds its own controller and Posted.
 */
#include "vhost/firmware/unit_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhost/firmware/background_tasks.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// Eight drives of one size on ports 0..7 and the units given.
json controllerWith(json units) {
  json controller = {{"host", 0}, {"drives", json::array()}, {"units", units}};
  for (int port = 0; port < 8; ++port)
    controller["drives"].push_back({{"port", port}, {"status", 0xFF}, {"capacity", 1000}});
  return controller;
}

// The poster's lambda captures this, so the Posted must outlive the poster it hands out.
struct Posted {
  std::vector<std::string> events;
  EventPoster poster() {
    return [this](uint16_t code, uint8_t, const std::string& param) {
      events.push_back(std::to_string(code) + " " + param);
    };
  }
};

TEST(UnitChanges, ALostMemberDegradesOrStopsTheUnit) {
  const struct {
    const char* name;
    json unit;
    const char* status;
  } cases[] = {
      {"RAID 5", {{"number", 0}, {"type", "raid5"}, {"members", {0, 1, 2}}}, "degraded"},
      {"RAID 0", {{"number", 0}, {"type", "raid0"}, {"members", {0, 1}}}, "inoperable"},
      {"RAID 6 with one missing already",
       {{"number", 0}, {"type", "raid6"}, {"members", {0, 1, 2, 3, nullptr}}},
       "degraded"},
      {"RAID 5 with one missing already",
       {{"number", 0}, {"type", "raid5"}, {"members", {0, 1, nullptr}}},
       "inoperable"},
      {"RAID 10", {{"number", 0}, {"type", "raid10"}, {"subunits", {{{"members", {0, 1}}}}}},
       "degraded"},
  };
  // Each case loses port 0. RAID 0 counts 1 missing against tolerance 0 and stops; RAID 5 with one
  // missing counts 2 against 1 and stops; RAID 6 with one missing counts 2 against 2 and runs
  // degraded. The degraded event is posted in every case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json controller = controllerWith(json::array({c.unit}));
    Posted posted;
    loseMember(controller, 0, posted.poster());
    EXPECT_EQ(controller["units"][0]["status"], c.status);
    EXPECT_EQ(posted.events, std::vector<std::string>{"2 unit=0"});
  }
}

TEST(UnitChanges, ASpareRebuildsTheDegradedUnitOnTheNextTick) {
  // Losing port 1 degrades the raid1; useSpares puts the spare on port 5 into slot 1 and removes
  // the spare's own unit.
  json controller = controllerWith({{{"number", 0}, {"type", "raid1"}, {"members", {0, 1}}},
                                    {{"number", 1}, {"type", "spare"}, {"members", {5}}}});
  Posted posted;
  loseMember(controller, 1, posted.poster());
  ASSERT_EQ(controller["units"].size(), 1u) << "the spare went to work";
  EXPECT_EQ(controller["units"][0]["status"], "rebuilding");
  EXPECT_EQ(controller["units"][0]["members"][1]["port"], 5);
  // The test expects halfway after 900 seconds, and after 1800 a finished rebuild with plain ports
  // as members.
  advanceTasks(controller, 900, posted.poster());
  EXPECT_EQ(controller["units"][0]["progress"], 50);
  advanceTasks(controller, 900, posted.poster());
  EXPECT_EQ(controller["units"][0]["status"], "ok");
  EXPECT_EQ(controller["units"][0]["members"], json({0, 5}));
  EXPECT_EQ(posted.events, (std::vector<std::string>{"2 unit=0", "11 unit=0", "5 unit=0"}));
}

TEST(UnitChanges, TasksEndAtTheirFinalState) {
  // Unit 0 has its last tenth of initialisation left, unit 1 is paused and unit 2 migrates from a
  // single drive to a raid1; 7200 seconds is expected to end every unpaused task.
  json controller = controllerWith(
      {{{"number", 0}, {"type", "raid5"}, {"status", "initializing"}, {"progress", 90},
        {"initialized", false}, {"members", {0, 1, 2}}},
       {{"number", 1}, {"type", "raid1"}, {"status", "verifying"}, {"paused", true},
        {"members", {3, 4}}},
       {{"number", 2},
        {"type", "migrating"},
        {"status", "migrating"},
        {"name", "kept"},
        {"subunits",
         {{{"type", "single"}, {"members", {5}}},
          {{"type", "raid1"}, {"status", "migrating"}, {"members", {5, 6}}}}}}});
  Posted posted;
  advanceTasks(controller, 7200, posted.poster());
  const json& units = controller["units"];
  EXPECT_EQ(units[0]["status"], "ok");
  EXPECT_EQ(units[0]["initialized"], true);
  EXPECT_EQ(units[1]["status"], "verifying") << "a paused task waits";
  EXPECT_EQ(units[2]["type"], "raid1") << "a migration ends as what the unit became";
  EXPECT_EQ(units[2]["name"], "kept");
  EXPECT_EQ(units[2]["number"], 2);
  EXPECT_EQ(posted.events, (std::vector<std::string>{"7 unit=0", "53 unit=2"}));
}

TEST(UnitChanges, DescriptorsMakeUnits) {
  // The root has three children and stripe code 7, read back as 1 << 6 = 64 KB; the members sit on
  // ports 2, 3 and 4.
  DescriptorNode nodes[4] = {};
  nodes[0].childCount = 3;
  nodes[0].type = 5;
  nodes[0].stripeCode = 7;
  for (int i = 1; i < 4; ++i) {
    nodes[i].type = 12;
    nodes[i].port = static_cast<uint8_t>(i + 1);
  }
  const json unit = unitFromDescriptor(nodes, 4);
  EXPECT_EQ(unit, json({{"type", "raid5"}, {"stripe", 64}, {"members", {2, 3, 4}}}));
  // A node count that runs out before the members does not make a unit.
  EXPECT_TRUE(unitFromDescriptor(nodes, 2).is_null());
  // A root type code missing from the name table makes the nodes unreadable.
  nodes[0].type = 0x42;
  EXPECT_TRUE(unitFromDescriptor(nodes, 4).is_null());
}

TEST(UnitChanges, ADriveJoinsOneUnitOnly) {
  const json controller = controllerWith({{{"number", 0}, {"type", "raid1"}, {"members", {0, 1}}},
                                          {{"number", 1}, {"type", "disk"}, {"members", {2}}}});
  // Port 1 belongs to the raid1, port 2 only to a disk unit, which gives way, and port 4 to no
  // unit.
  EXPECT_FALSE(drivesFree(controller, {{"type", "raid1"}, {"members", {1, 3}}}));
  EXPECT_TRUE(drivesFree(controller, {{"type", "raid1"}, {"members", {2, 3}}}))
      << "a bare drive's own unit gives way";
  EXPECT_TRUE(drivesFree(controller, {{"type", "spare"}, {"members", {4}}}));
}

TEST(UnitChanges, AnExportedUnitIsTakenOverOnce) {
  // Storing removes unit 3 and sets bit 0 on both drives; importing through ports 0 and 1 takes it
  // over once, as number 0, the lowest free, and clears both drives.
  json controller = controllerWith({{{"number", 3}, {"type", "raid1"}, {"members", {0, 1}}}});
  storeOnDrives(controller, 0);
  EXPECT_TRUE(controller["units"].empty());
  EXPECT_EQ(controller["drives"][1]["configFlags"], 1);
  Posted posted;
  EXPECT_EQ(importFromDrives(controller, [](int port) { return port < 2; }, 32, posted.poster()),
            1);
  ASSERT_EQ(controller["units"].size(), 1u);
  EXPECT_EQ(controller["units"][0]["number"], 0);
  EXPECT_FALSE(controller["drives"][0].contains("carries"));
  EXPECT_EQ(controller["drives"][1]["configFlags"], 0);
}

}  // namespace
}  // namespace zt::vhost
