/*
 * Checks the index against a controller that has duplicate ports, positions, slots and members,
 * and checks that the firmware's own commands leave it with current answers. The second test fills
 * a lookup before changing anything, so a stale map would fail the later expectations.
 */
#include "vhost/firmware/controller_index.h"

#include <gtest/gtest.h>

#include <cstring>

#include "mgmt/command_packet.h"
#include "mgmt/firmware_command.h"
#include "vhost/firmware/virtual_firmware.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Port 0 has two drives, and slot (1, 1) is claimed by the drives on ports 1 and 5. Port 5 is a
// member of both units, and two enclosures sit at position 1.
json controllerWithShelf() {
  return {{"driver", "zw-sas"},
          {"ports", 8},
          {"drives",
           {{{"port", 0}, {"model", "first"}, {"enclosure", 1}, {"slot", 0}},
            {{"port", 0}, {"model", "second on port 0"}},
            {{"port", 1}, {"enclosure", 1}, {"slot", 1}, {"status", 0x02}},
            {{"port", 5}, {"enclosure", 1}, {"slot", 1}}}},
          {"units",
           {{{"number", 0}, {"type", "raid1"}, {"members", {0, 5}}},
            {{"number", 3}, {"type", "spare"}, {"members", {5}}}}},
          {"enclosures", {{{"position", 1}, {"kind", 2}}, {{"position", 1}, {"kind", 1}}}}};
}

TEST(ControllerIndex, LooksUpAsTheListsReadInOrder) {
  json controller = controllerWithShelf();
  const ControllerIndex index(controller);
  EXPECT_EQ(index.drive(0), &controller["drives"][0]) << "the first drive of a port";
  EXPECT_EQ(index.drive(2), nullptr);
  // The highest port is 5, so 5 + 1 = 6.
  EXPECT_EQ(index.portsSpanned(), 6);
  EXPECT_EQ(index.unit(3), &controller["units"][1]);
  EXPECT_EQ(index.unit(1), nullptr);
  // Units 0 and 3 both list port 5, and unit 3 comes later in the list.
  EXPECT_EQ(index.unitWithMember(5), &controller["units"][1]) << "the last unit listing it";
  EXPECT_EQ(index.unitWithMember(1), nullptr);
  // The kind-2 enclosure comes first at position 1, so it is kept.
  EXPECT_EQ(index.enclosure(1), &controller["enclosures"][0]);
  EXPECT_EQ(index.slots().drive(1, 0), &controller["drives"][0]);
  // The port-1 drive carries status 0x02, and the slot goes to the port-5 drive listed after it.
  EXPECT_EQ(index.slots().drive(1, 1), &controller["drives"][3]) << "a removed drive left it";
  EXPECT_EQ(index.slots().drive(0, 0), nullptr);

  // Without any lists, each lookup misses instead of failing.
  json bare = {{"driver", "zw-sas"}};
  const ControllerIndex empty(bare);
  EXPECT_EQ(empty.drive(0), nullptr);
  EXPECT_EQ(empty.portsSpanned(), 0);
  EXPECT_TRUE(empty.drives().empty());
}

/// Runs a configuration command (unit in byte 3, port or flags in byte 7).
uint16_t runCommand(VirtualFirmware& firmware, uint8_t opcode, uint8_t unit, uint8_t byte7) {
  CommandArea area{};
  CommandPacket packet{};
  packet.opcode = opcode;
  packet.unit = unit;
  // The shift puts the port or flags into the upper byte of parameterCount; the cast narrows the
  // promoted int.
  packet.parameterCount = static_cast<uint16_t>(byte7 << 8);
  std::memcpy(area.packet, &packet, sizeof packet);
  firmware.execute(area, nullptr, 0);
  // 0 means the command succeeded, as the assertions below expect.
  return area.firmwareErrorCode;
}

TEST(ControllerIndex, TheFirmwareSeesWhatItChanged) {
  json controller = controllerWithShelf();
  VirtualFirmware firmware(controller);
  // Builds the slot lookup now, so the later check proves the firmware rebuilt it.
  ASSERT_NE(firmware.parameters().index().slots().drive(1, 1), nullptr);
  ASSERT_TRUE(firmware.unitExists(0));

  // Deleting unit 0 shifts unit 3 to index 0, and a kept pointer would still name the old element.
  ASSERT_EQ(runCommand(firmware, kCommandDeleteUnit, 0, kDeleteUnitDelete), 0);
  EXPECT_FALSE(firmware.unitExists(0));
  EXPECT_TRUE(firmware.unitExists(3)) << "the unit after it moved up in the list";
  EXPECT_EQ(firmware.parameters().unit(3), &controller["units"][0]);
  // Removing the drive on port 5 must clear slot (1, 1) and drop the spare unit that lists it.
  ASSERT_EQ(runCommand(firmware, kCommandRemoveDrive, 0, 5), 0);
  EXPECT_EQ(firmware.parameters().index().slots().drive(1, 1), nullptr) << "the drive left its slot";
  EXPECT_FALSE(firmware.unitExists(3)) << "the spare went with its drive";
}

}  // namespace
}  // namespace zt::vhost
