#include "vhost/presets.h"

#include <gtest/gtest.h>

#include <map>

#include "driver/driver_command.h"
#include "mgmt/mgmt_frame.h"
#include "vhost/default_system.h"
#include "vhost/host_inventory.h"
#include "vhost/test_system.h"

namespace zt::vhost {
namespace {

TEST(Presets, EachDiscoversItsControllersWithTheirCodes) {
  const std::map<std::string, std::map<int, int>> expected = {
      {"arch3", {{0, 3}}},
      {"arch4", {{0, 4}}},
      {"arch6", {{0, 6}}},
      {"arch7", {{0, 7}}},
      {"arch8", {{0, 8}}},
      {"arch9", {{0, 9}}},
      {"arch10", {{0, 10}}},
      {"default", {{0, 10}, {1, 8}, {2, 6}, {3, 4}}},
      {"large", {{0, 10}, {1, 10}, {2, 10}, {3, 10}}},
      {"vm", {{0, 8}, {1, 6}}},
  };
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
      EXPECT_EQ(drv_is_virtual(list.ids[i]), std::string(preset.name) == "vm");
    }
  }
}

TEST(Presets, TheDefaultSystemIsTheDefaultPreset) {
  EXPECT_EQ(defaultSystem(), findPreset("default")->build());
  EXPECT_EQ(findPreset("nonesuch"), nullptr);
}

TEST(Presets, LargeHasFourControllersOf128Ports) {
  const nlohmann::json large = findPreset("large")->build();
  ASSERT_EQ(large["controllers"].size(), 4u);
  for (const nlohmann::json& controller : large["controllers"]) {
    EXPECT_EQ(controller["ports"], 128);
    EXPECT_EQ(controller["drives"].size(), 128u);
  }
}

TEST(Presets, UnitVolumesAreListedScsiDevices) {
  testing::install(findPreset("arch10")->build());
  const std::vector<ScsiAddress> devices = virtualHost().scsiDevices();
  // Unit 0 has two volumes, unit 1 one; the spare (unit 3) is not exported.
  ASSERT_EQ(devices.size(), 3u);
  EXPECT_EQ(devices[1].text(), "0:0:0:1");
  EXPECT_EQ(devices[2].text(), "0:0:1:0");
}

}  // namespace
}  // namespace zt::vhost
