// The virtual firmware's unit and drive configuration commands that this
// build carries out: deleting a unit and taking a drive offline.
#include <string>

#include "mgmt/firmware_command.h"
#include "vhost/firmware/parameter_store.h"
#include "vhost/firmware/virtual_firmware.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// A drive taken offline: known to the port, not usable.
constexpr int kDriveRemoved = 0x02;
constexpr uint16_t kEventDriveRemoved = 0x0019;
constexpr uint8_t kSeverityWarning = 2;

int memberPort(const json& member) {
  const json port = member.is_object() ? member.value("port", json()) : member;
  return port.is_null() ? -1 : static_cast<int>(numberValue(port, -1));
}

uint8_t packetByte7(const CommandPacket& packet) {
  return static_cast<uint8_t>(packet.parameterCount >> 8);
}

/// Replaces the member on `port` by a missing drive; true when there was one.
bool dropMember(json& members, int port) {
  bool dropped = false;
  for (json& member : members)
    if (!member.is_null() && memberPort(member) == port) {
      member = nullptr;
      dropped = true;
    }
  return dropped;
}

}  // namespace

void VirtualFirmware::deleteUnit(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer& answer) {
  json& units = controller_["units"];
  const uint8_t what = packetByte7(packet);
  if (!units.is_array() || (what & (kDeleteUnitDelete | kDeleteUnitExport)) == 0) {
    answer.errorCode = kUnitNotPresent;
    return;
  }
  for (size_t i = 0; i < units.size(); ++i) {
    if (numberAt(units[i], "number", -1) != packet.unit) continue;
    // Its drives stay where they are and belong to no unit any more.
    for (json& drive : controller_["drives"])
      if (numberAt(drive, "unit", -1) == packet.unit) drive.erase("unit");
    units.erase(i);
    parameters_.index().invalidate();
    return;
  }
  answer.errorCode = kUnitNotPresent;
}

void VirtualFirmware::removeDrive(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer& answer) {
  const int port = packetByte7(packet);
  json* removed = nullptr;
  for (json& drive : controller_["drives"])
    if (numberAt(drive, "port", -1) == port) removed = &drive;
  if (removed == nullptr || (numberAt(*removed, "status", 0x81) & 0x80) == 0) {
    answer.errorCode = kInvalidPortOperation;
    return;
  }
  // The drive leaves its slot and its unit.
  parameters_.index().invalidate();
  (*removed)["status"] = kDriveRemoved;
  removed->erase("unit");
  for (json& unit : controller_["units"]) {
    bool dropped = unit.contains("members") && dropMember(unit["members"], port);
    if (unit.contains("subunits"))
      for (json& subunit : unit["subunits"])
        if (subunit.contains("members") && dropMember(subunit["members"], port)) {
          dropped = true;
          if (textAt(subunit, "status", "ok") == "ok") subunit["status"] = "degraded";
        }
    if (dropped && textAt(unit, "status", "ok") == "ok") unit["status"] = "degraded";
  }
  recordEvent(kEventDriveRemoved, kSeverityWarning, "port=" + std::to_string(port), "");
}

}  // namespace zt::vhost
