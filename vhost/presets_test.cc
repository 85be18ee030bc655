/*
 * Checks every preset against the management and driver layers and against its own JSON. Some
 * tests install a preset's system on the virtual host and query it through mgmt and driver calls.
 * Others walk the built JSON for the invariants that reports rely on: enclosure positions, slot
 * ranges, unique slots and the set of status words shown. The table in the first test must name
 * each preset exactly once, so adding a preset fails here until it is listed.
 */
#include "vhost/presets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "driver/driver_command.h"
#include "mgmt/mgmt_frame.h"
#include "vhost/default_system.h"
#include "vhost/firmware/enclosure_processor.h"
#include "vhost/host_inventory.h"
#include "vhost/test_system.h"

namespace zt::vhost {
namespace {

TEST(Presets, EachDiscoversItsControllersWithTheirCodes) {
  // Preset name to a map of controller slot to architecture code; "default", for example, expects
  // slot 0 with code 10 down to slot 4 with code 3.
  const std::map<std::string, std::map<int, int>> expected = {
      {"arch3", {{0, 3}}},
      {"arch4", {{0, 4}}},
      {"arch6", {{0, 6}}},
      {"arch7", {{0, 7}}},
      {"arch8", {{0, 8}}},
      {"arch9", {{0, 9}}},
      {"arch10", {{0, 10}}},
      {"blank4", {{0, 4}}},
      {"blank6", {{0, 6}}},
      {"blank8", {{0, 8}}},
      {"blank10", {{0, 10}}},
      {"default", {{0, 10}, {1, 8}, {2, 6}, {3, 4}, {4, 3}}},
      {"large", {{0, 10}, {1, 10}, {2, 10}, {3, 10}}},
      {"two_5200m", {{0, 6}, {1, 6}}},
      {"vm", {{0, 8}, {1, 6}}},
  };
  // Equal sizes, together with the count check below, mean the table and presets() name the same
  // presets.
  ASSERT_EQ(presets().size(), expected.size());
  for (const Preset& preset : presets()) {
    SCOPED_TRACE(preset.name);
    ASSERT_EQ(expected.count(preset.name), 1u);
    testing::install(preset.build());
    ControllerList list;
    ASSERT_EQ(mgmt_get_ctl_id_list(&list), 0);
    const std::map<int, int>& codes = expected.at(preset.name);
    ASSERT_EQ(list.count, codes.size());
    for (uint32_t i = 0; i < list.count; ++i) {
      int slot = 0, code = 0;
      ASSERT_EQ(mgmt_decode_ctl_id(list.ids[i], &slot), 0);
      ASSERT_EQ(mgmt_get_ctl_arch(list.ids[i], &code), 0);
      EXPECT_EQ(codes.at(slot), code) << "slot " << slot;
      // Only the "vm" preset's controllers may report as virtual, and all of them must.
      EXPECT_EQ(drv_is_virtual(list.ids[i]), std::string(preset.name) == "vm");
    }
  }
}

TEST(Presets, TheDefaultSystemIsTheDefaultPreset) {
  // The "default" preset must build exactly the JSON of defaultSystem(), and an unknown name gives
  // null rather than a fallback.
  EXPECT_EQ(defaultSystem(), findPreset("default")->build());
  EXPECT_EQ(findPreset("nonesuch"), nullptr);
}

TEST(Presets, LargeHasFourControllersOf128Ports) {
  const nlohmann::json large = findPreset("large")->build();
  ASSERT_EQ(large["controllers"].size(), 4u);
  for (const nlohmann::json& controller : large["controllers"]) {
    // There is one drive entry per port, so each of the four controllers lists 128 drives.
    EXPECT_EQ(controller["ports"], 128);
    EXPECT_EQ(controller["drives"].size(), 128u);
  }
}

TEST(Presets, UnitVolumesAreListedScsiDevices) {
  testing::install(findPreset("arch10")->build());
  const std::vector<ScsiAddress> devices = virtualHost().scsiDevices();
  // Unit 0 has two volumes, unit 1 one; the spare (unit 3) is not exported.
  ASSERT_EQ(devices.size(), 3u);
  // Addresses come out unit by unit and then volume by volume: unit 0's second volume is LUN 1 on
  // target 0, and unit 1's first is target 1, LUN 0.
  EXPECT_EQ(devices[1].text(), "0:0:0:1");
  EXPECT_EQ(devices[2].text(), "0:0:1:0");
}

/// Every drive that names a slot names one its controller's enclosures have,
/// and no two drives share a slot.
TEST(Presets, DrivesSitInSlotsTheirEnclosuresHave) {
  for (const Preset& preset : presets()) {
    SCOPED_TRACE(preset.name);
    const nlohmann::json system = preset.build();
    for (const nlohmann::json& controller : system["controllers"]) {
      // Holds the slot index one past the last sub-enclosure's slots, which is the enclosure's
      // whole slot count, so a valid slot is any value below it.
      std::map<int, int> slotsAt;  // position -> slots
      for (const nlohmann::json& enclosure :
           controller.value("enclosures", nlohmann::json::array())) {
        const int position = enclosurePosition(enclosure);
        ASSERT_TRUE(position >= 0 && position < 16);
        ASSERT_EQ(slotsAt.count(position), 0u) << "position " << position << " twice";
        const int kind = enclosureKind(enclosure);
        EXPECT_TRUE(kind == 1 || kind == 2);
        ASSERT_GE(subEnclosureCount(enclosure), 1);
        slotsAt[position] = firstSlotIndex(enclosure, subEnclosureCount(enclosure));
      }
      std::set<std::pair<int, int>> taken;
      for (const nlohmann::json& drive : controller["drives"]) {
        // A drive with no "enclosure" key gets 0xFF, which marks it as not in an enclosure, and it
        // is skipped.
        const int position = drive.value("enclosure", 0xFF);
        const int slot = drive.value("slot", 0xFF);
        if (position == 0xFF) continue;
        ASSERT_EQ(slotsAt.count(position), 1u) << "port " << drive["port"];
        EXPECT_LT(slot, slotsAt[position]) << "port " << drive["port"];
        // insert() reports false when the (position, slot) pair is already taken, so two drives
        // sharing one slot fail here.
        EXPECT_TRUE(taken.insert({position, slot}).second) << "port " << drive["port"];
        // A slotted drive must state an interface of at least 4; a missing key defaults to 1 and
        // fails.
        EXPECT_GE(drive.value("interface", 1), 4) << "port " << drive["port"];
      }
    }
  }
}

/// Status words that reports show, so that each is somewhere to be seen.
TEST(Presets, TheDefaultSystemsEnclosuresHaveVariety) {
  const nlohmann::json system = defaultSystem();
  std::set<std::string> seen;
  std::map<int, int> sesEnclosuresByCode;
  for (const nlohmann::json& controller : system["controllers"]) {
    for (const nlohmann::json& enclosure :
         controller.value("enclosures", nlohmann::json::array())) {
      // Counts enclosures by controller code; the expected map below allows exactly one each for
      // codes 6, 8 and 10 and none for the others.
      ++sesEnclosuresByCode[controller["archId"].get<int>()];
      for (int sub = 0; sub < subEnclosureCount(enclosure); ++sub) {
        for (const nlohmann::json* fan : elementsOf(enclosure, sub, ElementKind::kFan))
          if (fan->value("status", "") == "off") seen.insert("fan off");
        for (const nlohmann::json* sensor :
             elementsOf(enclosure, sub, ElementKind::kTemperatureSensor))
          if (sensor->value("overWarning", false)) seen.insert("over warning");
        for (const nlohmann::json* alarm : elementsOf(enclosure, sub, ElementKind::kAlarm))
          if (alarm->value("tone", 0) != 0) seen.insert("alarm activated");
        if (enclosureKind(enclosure) == 1 && subEnclosureCount(enclosure) == 2)
          seen.insert("two sub-enclosures");
      }
    }
  }
  // Only these four labels can be inserted, so equality means each one appears somewhere in the
  // default system.
  EXPECT_EQ(seen, (std::set<std::string>{"alarm activated", "fan off", "over warning",
                                         "two sub-enclosures"}));
  EXPECT_EQ(sesEnclosuresByCode, (std::map<int, int>{{6, 1}, {8, 1}, {10, 1}}));
}

}  // namespace
}  // namespace zt::vhost
