/*
 * Carries out the older command set on the same controller object: units sit in "units" with a
 * "number", and drives in "drives" carry the "unit" they belong to. Each command edits these lists
 * in place and returns 0 or a legacy error code. create, rebuild and delete keep units and drives
 * in step through assignDrive and removeUnit. legacyQueueEvent maps newer event codes onto the
 * legacy queue's codes.
 */
#include "vhost/firmware/legacy_commands.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "mgmt/legacy_packet.h"
#include "mgmt/unit_codes.h"
#include "vhost/firmware/unit_changes.h"
#include "vhost/firmware/virtual_firmware.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Returns the first unit carrying that number, or null.
json* unitNumbered(json& controller, int number) {
  for (json& unit : controller["units"])
    if (numberAt(unit, "number", -1) == number) return &unit;
  return nullptr;
}

// Every drive on the port gets the unit, not only the first.
void assignDrive(json& controller, int port, int unit) {
  for (json& drive : controller["drives"])
    if (numberAt(drive, "port", -1) == port) drive["unit"] = unit;
}

// Only the first matching unit is erased; then every drive that named it goes back to
// kLegacyNoUnit, so no drive points at a deleted unit.
void removeUnit(json& controller, int number) {
  json& units = controller["units"];
  for (size_t i = 0; i < units.size(); ++i)
    if (numberAt(units[i], "number", -1) == number) {
      units.erase(i);
      break;
    }
  for (json& drive : controller["drives"])
    if (numberAt(drive, "unit", kLegacyNoUnit) == number) drive["unit"] = kLegacyNoUnit;
}

/// The port a member entry names, or -1 for a missing member.
int memberPort(const json& member) {
  // Reads both member forms this file writes: a bare port from create and a {"port": ...} object
  // from rebuild.
  const json port = member.is_object() ? member.value("port", json()) : member;
  return port.is_number() ? static_cast<int>(port.get<int64_t>()) : -1;
}

uint16_t create(json& controller, LegacyPacket& packet, const uint8_t* data, uint32_t length) {
  // Trailing bytes that do not fill a node are ignored, and a root plus at least one more node is
  // required.
  const size_t count = length / sizeof(LegacyConfigNode);
  if (data == nullptr || count < 2) return kLegacyUnsupportedOpcode;
  std::vector<LegacyConfigNode> nodes(count);
  std::memcpy(nodes.data(), data, count * sizeof(LegacyConfigNode));
  int number = 0;
  while (number < kLegacyUnits && unitNumbered(controller, number) != nullptr) ++number;
  if (number == kLegacyUnits) return kLegacyUnsupportedOpcode;
  const LegacyConfigNode& root = nodes[0];
  json unit = {{"number", number}, {"type", root.type}};
  // The root's field is an exponent plus one: 3 gives a stripe of 1 << 2 = 4, and 0 stores no
  // stripe.
  if (root.stripeOrPort > 0) unit["stripe"] = 1 << (root.stripeOrPort - 1);
  uint32_t capacity = 0;
  std::memcpy(&capacity, root.capacity, sizeof capacity);
  unit["capacity"] = capacity;
  json members = json::array();
  json subunits = json::array();
  // A non-drive node opens a new subunit, and later drive nodes join the newest one. Drive nodes
  // before any subunit go to the top-level members, which are stored only when no subunit was
  // opened.
  for (size_t i = 1; i < count; ++i) {
    if (nodes[i].type != kLegacyDriveNode) {
      subunits.push_back({{"members", json::array()}});
      continue;
    }
    const int port = nodes[i].stripeOrPort;
    assignDrive(controller, port, number);
    if (subunits.empty())
      members.push_back(port);
    else
      subunits.back()["members"].push_back(port);
  }
  if (subunits.empty())
    unit["members"] = members;
  else
    unit["subunits"] = subunits;
  controller["units"].push_back(unit);
  // The new unit's number goes back to the caller through the packet.
  packet.unit = static_cast<uint8_t>(number);
  return 0;
}

/// Puts the replacement's port in place of member `index` and starts the rebuild.
uint16_t rebuild(json& controller, const LegacyPacket& packet) {
  json* unit = unitNumbered(controller, packet.unit);
  // fields[0] names a unit whose first member is the replacement drive, and that unit is dissolved
  // into the rebuilt one.
  json* replacement = unitNumbered(controller, packet.fields[0]);
  if (unit == nullptr || replacement == nullptr) return kLegacyNoUnitCode;
  const json replacementMembers = replacement->value("members", json::array());
  if (replacementMembers.empty()) return kLegacyNoUnitCode;
  const int port = memberPort(replacementMembers[0]);
  removeUnit(controller, packet.fields[0]);
  // removeUnit erases from the units array, which can move elements, so the earlier pointer is
  // looked up again.
  unit = unitNumbered(controller, packet.unit);
  const int index = packet.fields[1];
  json* members = nullptr;
  int j = index;
  if (unit->contains("subunits")) {
    json& subunits = (*unit)["subunits"];
    // The index runs across subunits counting the first subunit's member number per subunit: with
    // 2 each, index 3 is subunit 1, member 1.
    const int each = subunits.empty() ? 1 : static_cast<int>(subunits[0]["members"].size());
    const size_t sub = static_cast<size_t>(index / (each == 0 ? 1 : each));
    if (sub >= subunits.size()) return kLegacyNoUnitCode;
    subunits[sub]["status"] = "rebuilding";
    subunits[sub]["progress"] = 0;
    members = &subunits[sub]["members"];
    j = index % (each == 0 ? 1 : each);
  } else {
    members = &(*unit)["members"];
  }
  if (j < 0 || static_cast<size_t>(j) >= members->size()) return kLegacyNoUnitCode;
  (*members)[static_cast<size_t>(j)] = {{"port", port}, {"status", "rebuilding"}, {"progress", 0}};
  assignDrive(controller, port, packet.unit);
  (*unit)["status"] = "rebuilding";
  (*unit)["progress"] = 0;
  return 0;
}

}  // namespace

nlohmann::json legacyQueueEvent(uint16_t code, const std::string& parameter) {
  // The codes the two series share; a pulled drive is a drive error there.
  static const struct {
    uint16_t newer, legacy;
  } kShared[] = {
      {kEventDegradedUnit, 0x02},        {kEventRebuildCompleted, 0x05},
      {kEventInitializeCompleted, 0x07}, {kEventDriveError, 0x0A},
      {kEventRebuildStarted, 0x0B},      {kEventInitializeStarted, 0x0C},
      {kEventUnitDeleted, 0x0D},         {kEventDriveRemovedFromPort, 0x0A},
      {kEventVerifyStarted, 0x29},       {kEventVerifyCompleted, 0x2B},
  };
  // The number after the first '=' is the parameter: "port=5" gives 5, and text without '=' gives
  // 0. A code with no legacy counterpart returns JSON null.
  const size_t equals = parameter.find('=');
  const int number = equals == std::string::npos ? 0 : std::atoi(parameter.c_str() + equals + 1);
  for (const auto& row : kShared)
    if (row.newer == code) return {{"code", row.legacy}, {"param", number}};
  return nullptr;
}

uint16_t executeLegacyCommand(json& controller, LegacyPacket& packet, const uint8_t* data,
                              uint32_t length) {
  const uint8_t byte6 = packet.fields[0];
  const uint8_t byte7 = packet.fields[1];
  switch (packet.opcode) {
    case kLegacyCreateUnit:
      return create(controller, packet, data, length);
    case kLegacyDeleteUnit:
      if (unitNumbered(controller, packet.unit) == nullptr) return kLegacyNoUnitCode;
      removeUnit(controller, packet.unit);
      return 0;
    case kLegacyRebuild:
      return rebuild(controller, packet);
    case kLegacyTaskControl: {
      if (packet.unit == kLegacyWholeController) {
        // The media scan runs until it is stopped; the flag shows it.
        const uint8_t task = byte6 & 0x3F;
        if (task != kLegacyTaskMediaScanStart && task != kLegacyTaskMediaScanStop)
          return kLegacyNoUnitCode;
        controller["mediaScan"] = task == kLegacyTaskMediaScanStart;
        return 0;
      }
      json* unit = unitNumbered(controller, packet.unit);
      if (unit == nullptr) return kLegacyNoUnitCode;
      const uint8_t a = byte6 & 0x3F;
      if (a == kLegacyTaskPause) (*unit)["paused"] = true;
      // Other task codes are accepted and change nothing.
      if (a == kLegacyTaskResume) (*unit)["paused"] = false;
      return 0;
    }
    case kLegacyVerify: {
      json* unit = unitNumbered(controller, packet.unit);
      if (unit == nullptr) return kLegacyNoUnitCode;
      (*unit)["status"] = byte7 == kLegacyVerifyStart ? "verifying" : "ok";
      return 0;
    }
    case kLegacyFlush:
      return unitNumbered(controller, packet.unit) == nullptr ? kLegacyNoUnitCode : 0;
    case kLegacyImport:
      return 0;
    case kLegacyDownload:
      // Only the length is recorded; the image bytes are not kept.
      controller["legacyImageBytes"] = length;
      return 0;
    default:
      return kLegacyUnsupportedOpcode;
  }
}

}  // namespace zt::vhost
