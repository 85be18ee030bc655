// The virtual firmware's unit and drive configuration commands, and what a
// tester does to the drives in their bays (pull, insert, fail) and to the
// clock.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "mgmt/firmware_command.h"
#include "mgmt/unit_codes.h"
#include "vhost/firmware/background_tasks.h"
#include "vhost/firmware/battery_testing.h"
#include "vhost/firmware/drive_monitor.h"
#include "vhost/firmware/parameter_store.h"
#include "vhost/firmware/unit_changes.h"
#include "vhost/firmware/unit_configuration.h"
#include "vhost/firmware/virtual_firmware.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// A drive taken out of the controller's view: known to the port, not usable.
constexpr int kDriveRemoved = 0x02;
/// A present drive that answers, and one that failed.
constexpr int kDriveGood = 0xFF;
constexpr int kDriveFailed = 0x80;
/// Firmware errors (message table 3) of requests that do not fit the units.
constexpr uint16_t kInvalidSplit = 0x012A;
constexpr uint16_t kInvalidJoin = 0x012B;
constexpr uint16_t kUnitOffline = 0x0128;
constexpr int kDefaultUnitLimit = 32;

int unitLimit(const json& controller) {
  return static_cast<int>(numberAt(controller, "maxUnits", kDefaultUnitLimit));
}

json* unitNumbered(json& controller, int number) {
  for (json& unit : controller["units"])
    if (numberAt(unit, "number", -1) == number) return &unit;
  return nullptr;
}

size_t unitIndex(json& controller, int number) {
  json& units = controller["units"];
  for (size_t i = 0; i < units.size(); ++i)
    if (numberAt(units[i], "number", -1) == number) return i;
  return units.size();
}

json* driveOnPort(json& controller, int port) {
  for (json& drive : controller["drives"])
    if (numberAt(drive, "port", -1) == port) return &drive;
  return nullptr;
}

/// The index of the drive on `port` that the controller has not seen yet; -1
/// for none.
int unseenIndex(const json& controller, int port) {
  const auto unseen = controller.find("unseen");
  if (unseen == controller.end() || !unseen->is_array()) return -1;
  for (size_t i = 0; i < unseen->size(); ++i)
    if (numberAt((*unseen)[i], "port", -1) == port) return static_cast<int>(i);
  return -1;
}

/// A drive that left its bay while a unit's configuration still named it:
/// the controller keeps reporting it, removed, until the drive comes back or
/// the unit goes.
bool outOfBay(const json& drive) {
  return !flagAt(drive, "inBay", true);
}

/// A drive out of its bay waits among the pulled drives for "insert".
void keepPulled(json& controller, json drive) {
  drive.erase("unit");
  drive.erase("inBay");
  json& kept = controller["pulled"];
  if (!kept.is_array()) kept = json::array();
  const int64_t port = numberAt(drive, "port", -1);
  for (size_t k = kept.size(); k-- > 0;)
    if (numberAt(kept[k], "port", -1) == port) kept.erase(k);
  kept.push_back(drive);
}

/// The drives of a unit that goes which only its configuration kept in
/// view: nothing names them any more, their ports read empty.
void dropOutOfBay(json& controller, const json& unit) {
  json& drives = controller["drives"];
  for (int port : memberPorts(unit))
    for (size_t i = drives.size(); i-- > 0;)
      if (numberAt(drives[i], "port", -1) == port && outOfBay(drives[i])) {
        keepPulled(controller, drives[i]);
        drives.erase(i);
      }
}

/// The descriptor nodes in a command's data.
std::vector<DescriptorNode> nodesOf(const uint8_t* data, uint32_t length) {
  std::vector<DescriptorNode> nodes(length / sizeof(DescriptorNode));
  if (data != nullptr && !nodes.empty())
    std::memcpy(nodes.data(), data, nodes.size() * sizeof(DescriptorNode));
  return nodes;
}

/// Every port of the unit is a drive in view that answers.
bool drivesUsable(json& controller, const json& unit) {
  for (int port : memberPorts(unit)) {
    const json* drive = driveOnPort(controller, port);
    if (drive == nullptr || (numberAt(*drive, "status", 0x81) & 0x81) != 0x81) return false;
  }
  return !memberPorts(unit).empty();
}

/// The new layout holds every drive of the unit: the data is on all of them.
bool keepsEveryMember(const json& unit, const json& became) {
  const std::vector<int> now = memberPorts(unit);
  const std::vector<int> next = memberPorts(became);
  return std::all_of(now.begin(), now.end(), [&next](int port) {
    return std::find(next.begin(), next.end(), port) != next.end();
  });
}

/// No drive of the layout belongs to a unit other than `number` (bare
/// drives aside).
bool drivesFreeBut(json& controller, const json& layout, int number) {
  json others = json::array();
  for (const json& unit : controller["units"])
    if (numberAt(unit, "number", -1) != number) others.push_back(unit);
  return drivesFree(json{{"units", others}}, layout);
}

}  // namespace

std::function<void(uint16_t, uint8_t, const std::string&)> VirtualFirmware::poster() {
  return [this](uint16_t code, uint8_t severity, const std::string& param) {
    recordEvent(code, severity, param, "");
  };
}

void VirtualFirmware::createUnit(CommandPacket& packet, uint8_t* data, uint32_t length,
                                 FirmwareAnswer& answer) {
  const std::vector<DescriptorNode> nodes = nodesOf(data, length);
  json unit = unitFromDescriptor(nodes.data(), nodes.size());
  const int number = freeUnitNumber(controller_, unitLimit(controller_));
  if (unit.is_null() || !drivesUsable(controller_, unit) || !drivesFree(controller_, unit)) {
    answer.errorCode = kInvalidPortOperation;
    return;
  }
  if (number < 0) {
    answer.errorCode = kUnitNotPresent;
    return;
  }
  addUnit(controller_, unit, number, poster());
  parameters_.index().invalidate();
  packet.unit = static_cast<uint8_t>(number);
}

void VirtualFirmware::reconfigureUnit(CommandPacket& packet, uint8_t* data, uint32_t length,
                                      FirmwareAnswer& answer) {
  json* unit = unitNumbered(controller_, packet.unit);
  if (unit == nullptr) {
    answer.errorCode = kUnitNotPresent;
    return;
  }
  const int type = unitTypeCode(unit->value("type", json("raid0")));
  if (packet.fields[10 - 8] == kReconfigureSplit) {
    // A mirror becomes two single drives; the second is a new unit.
    const std::vector<int> ports = memberPorts(*unit);
    const int number = freeUnitNumber(controller_, unitLimit(controller_));
    if ((type != kUnitRaid1 && type != kUnitRaid1Mirror) || ports.size() != 2 || number < 0) {
      answer.errorCode = kInvalidSplit;
      return;
    }
    json& kept = *unit;
    kept["type"] = "single";
    kept["members"] = json::array({ports[0]});
    for (const char* key : {"status", "progress", "taskSeconds", "stripe", "initialized"})
      kept.erase(key);
    addUnit(controller_, json{{"type", "single"}, {"members", {ports[1]}}}, number, poster());
    parameters_.index().invalidate();
    return;
  }
  const std::vector<DescriptorNode> nodes = nodesOf(data, length);
  json became = unitFromDescriptor(nodes.data(), nodes.size());
  const std::string status = textAt(*unit, "status", "ok");
  if (became.is_null() || !keepsEveryMember(*unit, became) ||
      !drivesFreeBut(controller_, became, packet.unit)) {
    answer.errorCode = kInvalidJoin;
    return;
  }
  // A verify gives way to the migration; any other task or a missing
  // member keeps the unit as it is.
  if (!drivesUsable(controller_, became) || (status != "ok" && status != "verifying")) {
    answer.errorCode = kUnitOffline;
    return;
  }
  // The unit runs as a migration from what it was to what it becomes.
  json was = *unit;
  for (const char* key : {"number", "name", "serial", "flags", "cachePolicy", "autoVerify",
                          "ignoreEcc", "queuing", "datasafe", "initialized"})
    was.erase(key);
  was["status"] = "migrating";
  was["progress"] = 0;
  became["status"] = "migrating";
  became["progress"] = 0;
  json migrating = *unit;
  for (const char* key : {"members", "subunits", "stripe", "type"}) migrating.erase(key);
  migrating["type"] = "migrating";
  migrating["status"] = "migrating";
  migrating["progress"] = 0;
  migrating["taskSeconds"] = 0;
  migrating["subunits"] = json::array({was, became});
  for (int port : memberPorts(became))
    if (json* drive = driveOnPort(controller_, port)) drive->erase("unit");
  *unit = migrating;
  parameters_.index().invalidate();
  recordEvent(kEventMigrationStarted, kSeverityInformation, unitParam(packet.unit), "");
}

void VirtualFirmware::deleteUnit(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer& answer) {
  const uint8_t mode = packetByte7(packet);
  const size_t index = unitIndex(controller_, packet.unit);
  if (index >= controller_["units"].size() ||
      (mode != kDeleteUnitDelete && mode != kDeleteUnitExport && mode != kDeleteUnitForget)) {
    answer.errorCode = kUnitNotPresent;
    return;
  }
  dropOutOfBay(controller_, controller_["units"][index]);
  if (mode == kDeleteUnitDelete) {
    // Its drives stay where they are and belong to no unit any more.
    for (int port : memberPorts(controller_["units"][index]))
      if (json* drive = driveOnPort(controller_, port)) drive->erase("unit");
    for (json& drive : controller_["drives"])
      if (numberAt(drive, "unit", -1) == packet.unit) drive.erase("unit");
    controller_["units"].erase(index);
    recordEvent(kEventUnitDeleted, kSeverityInformation, unitParam(packet.unit), "");
  } else {
    storeOnDrives(controller_, index);
  }
  parameters_.index().invalidate();
}

void VirtualFirmware::verifyUnit(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer& answer) {
  json* unit = unitNumbered(controller_, packet.unit);
  if (unit == nullptr) {
    answer.errorCode = kUnitNotPresent;
    return;
  }
  const bool start = packetByte7(packet) == kVerifyStart;
  const std::string status = textAt(*unit, "status", "ok");
  if (status != (start ? "ok" : "verifying")) {
    answer.errorCode = kUnitOffline;
    return;
  }
  (*unit)["status"] = start ? "verifying" : "ok";
  unit->erase("progress");
  unit->erase("taskSeconds");
  if (start) {
    (*unit)["progress"] = 0;
    recordEvent(kEventVerifyStarted, kSeverityInformation, unitParam(packet.unit), "");
  }
}

void VirtualFirmware::rebuildJoin(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer& answer) {
  json* unit = unitNumbered(controller_, packet.unit);
  const int replacement = packetByte6(packet);
  json* bare = unitNumbered(controller_, replacement);
  if (unit == nullptr || bare == nullptr) {
    answer.errorCode = kUnitNotPresent;
    return;
  }
  const int type = unitTypeCode(bare->value("type", json()));
  const std::vector<int> ports = memberPorts(*bare);
  if ((type != kUnitDisk && type != kUnitSpare) || !drivesUsable(controller_, *bare) ||
      textAt(*unit, "status") != "degraded") {
    answer.errorCode = kInvalidJoin;
    return;
  }
  // The replacement takes the place of the first missing member.
  auto fill = [&](json& members) {
    for (json& member : members)
      if (member.is_null()) {
        member = {{"port", ports[0]}, {"status", "rebuilding"}, {"progress", 0}};
        return true;
      }
    return false;
  };
  bool filled = unit->contains("members") && fill((*unit)["members"]);
  if (!filled && unit->contains("subunits"))
    for (json& subunit : (*unit)["subunits"])
      if (!filled && subunit.contains("members") && fill(subunit["members"])) {
        subunit["status"] = "rebuilding";
        subunit["progress"] = 0;
        filled = true;
      }
  if (!filled) {
    answer.errorCode = kInvalidJoin;
    return;
  }
  controller_["units"].erase(unitIndex(controller_, replacement));
  parameters_.index().invalidate();
}

void VirtualFirmware::rebuildStart(CommandPacket& packet, uint8_t*, uint32_t,
                                   FirmwareAnswer& answer) {
  json* unit = unitNumbered(controller_, packet.unit);
  if (unit == nullptr || packetByte6(packet) != kRebuildStart) {
    answer.errorCode = kUnitNotPresent;
    return;
  }
  (*unit)["status"] = "rebuilding";
  (*unit)["progress"] = 0;
  (*unit)["taskSeconds"] = 0;
  recordEvent(kEventRebuildStarted, kSeverityInformation, unitParam(packet.unit), "");
}

void VirtualFirmware::flushUnit(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer& answer) {
  if (unitNumbered(controller_, packet.unit) == nullptr) answer.errorCode = kUnitNotPresent;
}

void VirtualFirmware::rescanPorts(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer&) {
  rescanDrives([&](int port) { return packetHasPort(packet, port); });
}

void VirtualFirmware::importUnits(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer&) {
  importFromDrives(
      controller_, [&](int port) { return packetHasPort(packet, port); }, unitLimit(controller_),
      poster());
  parameters_.index().invalidate();
}

void VirtualFirmware::removeDrive(CommandPacket& packet, uint8_t*, uint32_t, FirmwareAnswer& answer) {
  if (!takeDriveOffline(packetByte7(packet))) answer.errorCode = kInvalidPortOperation;
}

bool VirtualFirmware::takeDriveOffline(int port) {
  json* removed = driveOnPort(controller_, port);
  if (removed == nullptr || (numberAt(*removed, "status", 0x81) & 0x80) == 0) return false;
  (*removed)["status"] = kDriveRemoved;
  removed->erase("unit");
  loseMember(controller_, port, poster());
  parameters_.index().invalidate();
  recordEvent(kEventDriveRemovedFromPort, kSeverityWarningLevel, portParam(port), "");
  return true;
}

void VirtualFirmware::rescanDrives(const std::function<bool(int port)>& asked) {
  std::vector<int> back;
  for (json& drive : controller_["drives"]) {
    const int port = static_cast<int>(numberAt(drive, "port", -1));
    if (!asked(port) || outOfBay(drive) || numberAt(drive, "status", kDriveGood) != kDriveRemoved)
      continue;
    drive["status"] = kDriveGood;
    back.push_back(port);
  }
  // A spare whose drive comes back this way is found as a drive that
  // carries a spare's configuration: the import after the rescan takes it
  // over.
  for (int port : back)
    if (json* spare = spareOn(controller_, port)) {
      readySpare(*spare);
      storeOnDrives(controller_, unitIndex(controller_, static_cast<int>(numberAt(*spare, "number"))));
    }
  for (int port = 0; port < 256; ++port) {
    const int index = unseenIndex(controller_, port);
    if (index < 0 || !asked(port)) continue;
    json& unseen = controller_["unseen"];
    controller_["drives"].push_back(unseen[static_cast<size_t>(index)]);
    unseen.erase(static_cast<size_t>(index));
    if (unseen.empty()) controller_.erase("unseen");
    recordEvent(kEventDriveInserted, kSeverityInformation, portParam(port), "");
  }
  parameters_.index().invalidate();
}

// ---------------------------------------------------------------- tester

void VirtualFirmware::advanceClock(int64_t seconds) {
  advanceTasks(controller_, seconds, poster());
  advanceMonitor(controller_, static_cast<int64_t>(now_) - seconds, static_cast<int64_t>(now_));
  advanceBatteryTest(controller_, seconds, now_, poster());
  parameters_.index().invalidate();
}

bool VirtualFirmware::pullDrive(int port) {
  json* drive = driveOnPort(controller_, port);
  if (drive == nullptr || outOfBay(*drive)) return false;
  if (json* spare = spareOn(controller_, port)) {
    // The spare's configuration still names the drive: the port reports it
    // removed, and the spare waits for it.
    (*drive)["status"] = kDriveRemoved;
    (*drive)["inBay"] = false;
    strandSpare(*spare);
  } else {
    json& drives = controller_["drives"];
    for (size_t i = 0; i < drives.size(); ++i)
      if (numberAt(drives[i], "port", -1) == port) {
        keepPulled(controller_, drives[i]);
        drives.erase(i);
        break;
      }
    loseMember(controller_, port, poster());
  }
  parameters_.index().invalidate();
  recordEvent(kEventDriveRemovedFromPort, kSeverityWarningLevel, portParam(port), "");
  return true;
}

bool VirtualFirmware::insertDrive(int port, bool outOfView) {
  if (json* removed = driveOnPort(controller_, port); removed != nullptr && outOfBay(*removed)) {
    // Back in its bay; unnoticed, it stays removed until a rescan of its port.
    removed->erase("inBay");
    if (outOfView) return true;
    (*removed)["status"] = kDriveGood;
    if (json* spare = spareOn(controller_, port)) readySpare(*spare);
    parameters_.index().invalidate();
    recordEvent(kEventDriveInserted, kSeverityInformation, portParam(port), "");
    return true;
  }
  if (driveOnPort(controller_, port) != nullptr || unseenIndex(controller_, port) >= 0)
    return false;
  json drive;
  const auto kept = controller_.find("pulled");
  if (kept != controller_.end() && kept->is_array()) {
    for (size_t k = 0; k < kept->size(); ++k)
      if (numberAt((*kept)[k], "port", -1) == port) {
        drive = (*kept)[k];
        kept->erase(k);
        break;
      }
    if (kept->empty()) controller_.erase(kept);
  }
  if (drive.is_null()) {
    // A new drive of the kind the controller already holds.
    const json& drives = controller_["drives"];
    if (drives.empty()) return false;
    drive = drives[0];
    for (const char* key : {"carries", "unit", "enclosure", "slot", "configFlags", "inBay"})
      drive.erase(key);
    drive["serial"] = "NEW" + std::to_string(numberAt(controller_, "host", 0)) + "-" +
                      std::to_string(port);
  }
  drive["port"] = port;
  drive["status"] = kDriveGood;
  if (outOfView) {
    // Not in the controller's lists at all until a rescan of the port.
    json& unseen = controller_["unseen"];
    if (!unseen.is_array()) unseen = json::array();
    unseen.push_back(drive);
    return true;
  }
  controller_["drives"].push_back(drive);
  parameters_.index().invalidate();
  recordEvent(kEventDriveInserted, kSeverityInformation, portParam(port), "");
  return true;
}

bool VirtualFirmware::failDrive(int port) {
  json* drive = driveOnPort(controller_, port);
  if (drive == nullptr || outOfBay(*drive)) return false;
  (*drive)["status"] = kDriveFailed;
  drive->erase("unit");
  recordEvent(kEventDriveError, kSeverityError, portParam(port), "");
  loseMember(controller_, port, poster());
  parameters_.index().invalidate();
  return true;
}

}  // namespace zt::vhost
