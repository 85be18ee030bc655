// The values behind the unit, port and phy reports that the main back end
// works out beyond plain parameters, and taking a drive offline, on the
// preset systems.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mgmt/enclosure_cache.h"
#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

/// Installs a preset; its one controller is controller 0.
json& install(const char* preset) {
  // The returned JSON stays live: tests edit it (a drive's SMART bytes, the enclosure list) and
  // later management calls see the change.
  return vhost::testing::installPreset(preset);
}

// Subunit and member default to 0xFF, which the cases use for the whole unit. A failed build is
// recorded by EXPECT, and the test goes on with id 0.
ObjectId unit(int number, int subunit = 0xFF, int member = 0xFF) {
  ObjectId id = 0;
  EXPECT_EQ(mgmt_make_unit_id(0, 0xFF, number, subunit, member, &id), 0);
  return id;
}

// A drive id on controller 0, by port number; a failed build leaves id 0.
ObjectId drive(int port) {
  ObjectId id = 0;
  EXPECT_EQ(mgmt_make_drive_id(0, port, &id), 0);
  return id;
}

// A phy id on controller 0, by phy number; a failed build leaves id 0.
ObjectId phy(int number) {
  ObjectId id = 0;
  EXPECT_EQ(mgmt_make_phy_id(0, number, &id), 0);
  return id;
}

// Only meaningful after a call has returned -1.
uint32_t apiError() {
  return lastError().apiCode;
}

TEST(ReportBackEnd, TaskRunStateAndInitializationFollowTheDescriptor) {
  install("arch6");
  const struct {
    ObjectId id;
    int running;
    int initialized;
  } cases[] = {
      {unit(0), 1, 1},     // degraded, nothing paused
      {unit(1), 0, 1},     // initialization paused
      {unit(4), 0, 1},     // verify paused
      {unit(0, 1), 1, 1},  // a subunit has its own node
  };
  // Both outputs start at -1, so an output the call never writes fails the comparison.
  for (const auto& c : cases) {
    int running = -1;
    int initialized = -1;
    ASSERT_EQ(mgmt_get_unit_task_run_state(c.id, &running), 0) << lastError().message;
    ASSERT_EQ(mgmt_get_unit_init_state(c.id, &initialized), 0);
    EXPECT_EQ(running, c.running);
    EXPECT_EQ(initialized, c.initialized);
  }
  // Installing another preset replaces the whole system, so unit 0 here is a different unit.
  install("arch4");
  int initialized = -1;
  ASSERT_EQ(mgmt_get_unit_init_state(unit(0), &initialized), 0);
  EXPECT_EQ(initialized, 0) << "created without initialization";
  install("arch7");
  int running = -1;
  ASSERT_EQ(mgmt_get_unit_task_run_state(unit(0, 3), &running), 0);
  EXPECT_EQ(running, 0) << "the component whose rebuild is paused";
  ASSERT_EQ(mgmt_get_unit_task_run_state(unit(0, 2), &running), 0);
  EXPECT_EQ(running, 1);
}

// Unit 0 of arch7 reports a parity number of 2. Unit 1 has none: the call returns -1, and the code
// is read from the last-error record.
TEST(ReportBackEnd, ParityNumberOnlyForRaid6) {
  install("arch7");
  int parity = 0;
  ASSERT_EQ(mgmt_get_unit_parity_number(unit(0), &parity), 0);
  EXPECT_EQ(parity, 2);
  EXPECT_EQ(mgmt_get_unit_parity_number(unit(1), &parity), -1);
  EXPECT_EQ(apiError(), 0x21u);
}

// A subunit or member is sized by its own layout, not by the whole unit's capacity.
TEST(ReportBackEnd, SubunitCapacityFollowsItsLayout) {
  install("arch6");
  uint64_t whole = 0;
  uint64_t sectors = 0;
  ASSERT_EQ(mgmt_get_unit_capacity(unit(0), &whole), 0);
  ASSERT_EQ(mgmt_get_unit_capacity(unit(0, 0, 0), &sectors), 0);
  EXPECT_EQ(sectors, 3907029168u) << "the member's drive";
  ASSERT_EQ(mgmt_get_unit_capacity(unit(0, 1, 1), &sectors), 0);
  EXPECT_EQ(sectors, 0u) << "a member without its drive";
  ASSERT_EQ(mgmt_get_unit_capacity(unit(0, 1), &sectors), 0);
  // Half of the whole unit's capacity, read just above on the same preset.
  EXPECT_EQ(sectors, whole / 2) << "one of two mirrors: one drive's worth";
  install("arch7");
  ASSERT_EQ(mgmt_get_unit_capacity(unit(4, 0), &sectors), 0);
  EXPECT_EQ(sectors, 7814037168u) << "a single drive half of a migration";
  ASSERT_EQ(mgmt_get_unit_capacity(unit(4, 1), &sectors), 0);
  EXPECT_EQ(sectors, 7814037168u) << "a mirror half";
  install("arch8");
  ASSERT_EQ(mgmt_get_unit_capacity(unit(1, 1), &sectors), 0);
  // Two data drives' worth: 2 × 3907029168 = 7814058336 sectors.
  EXPECT_EQ(sectors, uint64_t{2} * 3907029168u) << "a RAID-5 of three";
}

// Each step changes the installed JSON, so the order of the removals matters.
TEST(ReportBackEnd, RemovingADriveChangesTheFirmwaresState) {
  json& controller = install("arch4");
  // A spare's drive: the spare goes with it.
  ASSERT_EQ(mgmt_log_remove_drive(drive(5)), 0) << lastError().message;
  int status = 0;
  ASSERT_EQ(mgmt_get_drive_status(drive(5), &status), 0);
  EXPECT_EQ(status, 0x02);
  // The spare's unit is gone from the host's own unit list.
  EXPECT_EQ(controller["units"].size(), 2u);
  // The removal is logged as the host's newest event.
  EXPECT_EQ(controller["events"].back()["code"], 0x0019);
  // Once more: the port has no drive to take.
  EXPECT_EQ(mgmt_log_remove_drive(drive(5)), -1);
  EXPECT_EQ(apiError(), 0x2Eu);
  // An empty port.
  EXPECT_EQ(mgmt_log_remove_drive(drive(7)), -1);
  EXPECT_EQ(apiError(), 0x2Eu);
  // A member of a RAID-5: the unit runs degraded without it.
  ASSERT_EQ(mgmt_log_remove_drive(drive(1)), 0);
  ASSERT_EQ(mgmt_get_unit_status(unit(0), &status), 0);
  EXPECT_EQ(status, 0xEF);
  IdList drives;
  ASSERT_EQ(mgmt_get_unit_drive_list(unit(0), &drives), 0);
  ASSERT_EQ(drives.count, 3u);
  // The list keeps three entries; the removed member's entry stays but its port byte reads 0xFF.
  EXPECT_EQ(idByte(drives.ids[1], kIdPort), 0xFF);
}

TEST(ReportBackEnd, DriveAndUnitIdentifyGoThroughTheDrivesSlots) {
  // The drives keep naming slots of enclosure 0 after its processor is gone.
  install("arch8").erase("enclosures");
  // The enclosure cache is cleared so the listing below reads the edited host instead of earlier
  // answers.
  enclosureCache().clear();
  IdList enclosures;
  ObjectId controller = 0;
  ASSERT_EQ(makeControllerId(0, &controller), 0);
  ASSERT_EQ(mgmt_get_encl_id_list(controller, &enclosures), 0) << lastError().message;
  EXPECT_EQ(enclosures.count, 0u);
  const struct {
    const char* name;
    std::function<int(int*)> call;
    uint32_t error;
  } cases[] = {
      {"slot of a missing enclosure", [](int* on) { return mgmt_get_drive_identify(drive(3), on); },
       0x82},
      {"set on a missing enclosure", [](int*) { return mgmt_log_identify_port(drive(3), 1); }, 0x82},
      {"unit of such drives", [](int* on) { return mgmt_get_unit_identify(unit(0), on); }, 0x82},
      {"drive cabled to a phy", [](int* on) { return mgmt_get_drive_identify(drive(10), on); },
       0x65},
      {"port beyond the controller's", [](int* on) { return mgmt_get_drive_identify(drive(127), on); },
       0x0B},
      {"a unit id as drive", [](int* on) { return mgmt_get_drive_identify(unit(0), on); }, 0x0B},
      {"a drive id as unit", [](int* on) { return mgmt_get_unit_identify(drive(0), on); }, 0x09},
      {"a drive id as unit (set)", [](int*) { return mgmt_set_unit_identify(drive(0), 1); }, 0x09},
  };
  // SCOPED_TRACE adds the case's name to any failure in this loop pass.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int on = -1;
    EXPECT_EQ(c.call(&on), -1);
    EXPECT_EQ(apiError(), c.error) << lastError().message;
  }
  install("arch4");
  int on = -1;
  // The same call that failed per case above fails here for another reason, the architecture.
  EXPECT_EQ(mgmt_get_drive_identify(drive(0), &on), -1) << "not below architecture 6";
  EXPECT_EQ(apiError(), 0x02u);
}

TEST(ReportBackEnd, EnclosureSlotOfADrive) {
  install("arch8");
  ObjectId slot = 0;
  ASSERT_EQ(mgmt_get_drive_encl_slot_id(drive(12), &slot), 0) << lastError().message;
  int controller = -1;
  int enclosure = -1;
  int number = -1;
  // The slot id decodes to controller 0, enclosure 0, slot 12 for the drive on port 12.
  ASSERT_EQ(mgmt_decode_slot_id(slot, &controller, &enclosure, &number), 0);
  EXPECT_EQ(controller, 0);
  EXPECT_EQ(enclosure, 0);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(mgmt_get_drive_encl_slot_id(drive(10), &slot), -1) << "cabled to a phy";
  EXPECT_EQ(apiError(), 0x65u);
}

TEST(ReportBackEnd, SmartDataOfADrive) {
  json& controller = install("arch6");
  uint8_t data[kSmartDataBytes] = {};
  ASSERT_EQ(mgmt_log_get_smart(drive(0), data), 0) << lastError().message;
  EXPECT_EQ(data[0], 0x10);
  EXPECT_EQ(data[2], 1) << "the first attribute's id";
  // Replacing the preset's SMART data with three bytes shows that the answer reflects the host's
  // current state.
  controller["drives"][1]["smart"] = {1, 2, 3};
  ASSERT_EQ(mgmt_log_get_smart(drive(1), data), 0);
  EXPECT_EQ(data[0], 1);
  EXPECT_EQ(data[2], 3);
  // The edited drive's three bytes come back at the start, and the byte after them reads 0.
  EXPECT_EQ(data[3], 0);
}

TEST(ReportBackEnd, PhyLinkLimitsAreKeptAndChecked) {
  install("arch8");
  int limit = -1;
  ASSERT_EQ(mgmt_get_phy_link_limit(phy(2), &limit), 0) << lastError().message;
  EXPECT_EQ(limit, 2);
  // A set on phy 15 must leave phy 2's limit unchanged; the next reads check both.
  ASSERT_EQ(mgmt_log_set_phy_link_limit(phy(15), 1), 0);
  ASSERT_EQ(mgmt_get_phy_link_limit(phy(15), &limit), 0);
  EXPECT_EQ(limit, 1);
  ASSERT_EQ(mgmt_get_phy_link_limit(phy(2), &limit), 0);
  EXPECT_EQ(limit, 2) << "the other phys keep theirs";
  EXPECT_EQ(mgmt_log_set_phy_link_limit(phy(0), 4), -1);
  EXPECT_EQ(apiError(), 0x86u) << "6.0 Gb/s needs architecture 10";
  EXPECT_EQ(mgmt_get_phy_link_limit(drive(0), &limit), -1);
  EXPECT_EQ(apiError(), 0x78u) << "a drive id is not a phy id";
  install("arch10");
  ASSERT_EQ(mgmt_log_set_phy_link_limit(phy(0), 4), 0);
  ASSERT_EQ(mgmt_get_phy_link_limit(phy(0), &limit), 0);
  EXPECT_EQ(limit, 4);
  install("arch6");
  // On arch6 even the read fails.
  EXPECT_EQ(mgmt_get_phy_link_limit(phy(0), &limit), -1) << "no phys below architecture 7";
}

}  // namespace
}  // namespace zt
