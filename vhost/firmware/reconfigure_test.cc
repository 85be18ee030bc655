// The virtual firmware's reconfigure command (0x6F): what it refuses leaves
// the unit as it was; what it takes runs as a migration on its clock.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "mgmt/command_packet.h"
#include "mgmt/firmware_command.h"
#include "mgmt/unit_descriptor.h"
#include "vhost/firmware/background_tasks.h"
#include "vhost/firmware/virtual_firmware.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Six drives on ports 0..5 of an 8-port controller: unit 0 mirrors ports 0 and 1, unit 1 uses port
// 4, ports 2, 3 and 5 are free and 6 and 7 empty.
json controllerWithMirror() {
  json controller = {{"driver", "zw-sas"}, {"ports", 8}, {"drives", json::array()}};
  for (int port = 0; port < 6; ++port)
    controller["drives"].push_back({{"port", port}, {"status", 0xFF}, {"capacity", 100000}});
  controller["units"] = {{{"number", 0}, {"type", "raid1"}, {"members", {0, 1}}},
                         {{"number", 1}, {"type", "single"}, {"members", {4}}}};
  return controller;
}

/// A RAID-5 layout over `ports`, sent as a reconfigure of unit 0.
uint16_t migrateToRaid5(VirtualFirmware& firmware, const std::vector<uint8_t>& ports) {
  // One root node with a child per port; memset zeroes every field not set below.
  std::vector<DescriptorNode> nodes(ports.size() + 1);
  std::memset(nodes.data(), 0, nodes.size() * sizeof(DescriptorNode));
  nodes[0].childCount = static_cast<uint8_t>(ports.size());
  nodes[0].type = 5;
  nodes[0].stripeCode = 7;
  for (size_t i = 0; i < ports.size(); ++i) {
    nodes[i + 1].type = 12;
    nodes[i + 1].port = ports[i];
  }
  CommandArea area{};
  CommandPacket packet = makeDataCommandPacket(kCommandReconfigureUnit, 0);
  std::memcpy(area.packet, &packet, sizeof packet);
  // The nodes travel as the command's data buffer; the firmware's error lands in the command area.
  firmware.execute(area, reinterpret_cast<uint8_t*>(nodes.data()),
                   static_cast<uint32_t>(nodes.size() * sizeof(DescriptorNode)));
  return area.firmwareErrorCode;
}

TEST(Reconfigure, RefusesLayoutsThatLoseDataAndKeepsTheUnit) {
  const struct {
    const char* name;
    std::vector<uint8_t> ports;
  } refused[] = {
      {"a member left out", {0, 2, 3}},
      {"a drive of another unit", {0, 1, 4}},
      {"an empty port", {0, 1, 7}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    json controller = controllerWithMirror();
    const json before = controller["units"];
    VirtualFirmware firmware(controller);
    EXPECT_NE(migrateToRaid5(firmware, c.ports), 0);
    // A refused reconfigure must leave the unit list exactly as before.
    EXPECT_EQ(controller["units"], before);
  }
}

TEST(Reconfigure, AMigrationRunsOnTheClockAndEndsAsTheNewLayout) {
  json controller = controllerWithMirror();
  VirtualFirmware firmware(controller);
  // The mirror's members 0 and 1 plus the free port 2.
  ASSERT_EQ(migrateToRaid5(firmware, {0, 1, 2}), 0);
  json& unit = controller["units"][0];
  // While the migration runs the unit is "migrating", holding the new layout as its second
  // subunit.
  EXPECT_EQ(unit["type"], "migrating");
  EXPECT_EQ(unit["subunits"][1]["type"], "raid5");
  // Advancing the clock far enough completes the migration; the reported events are ignored.
  advanceTasks(controller, 100000, [](uint16_t, uint8_t, const std::string&) {});
  EXPECT_EQ(unit["type"], "raid5");
  EXPECT_EQ(unit["members"], json({0, 1, 2}));
  EXPECT_EQ(unit.value("status", "ok"), "ok");
}

}  // namespace
}  // namespace zt::vhost
