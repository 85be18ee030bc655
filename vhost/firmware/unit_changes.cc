/*
 * Applies the virtual firmware's unit changes to a controller's JSON object, whose "units" array
 * holds the units and whose "drives" array holds drive records found by "port". unitFromDescriptor
 * builds a unit from descriptor nodes, drivesFree and freeUnitNumber check it, and addUnit stores
 * it, clearing its drives and starting initialisation for redundant types. loseMember degrades or
 * stops the units that held a lost drive, then calls useSpares, which moves usable hot-spare units
 * into missing member slots. storeOnDrives moves a unit's configuration out to its drives'
 * "carries" field, and importFromDrives brings it back through addUnit.
 */
#include "vhost/firmware/unit_changes.h"

#include <algorithm>
#include <cstdio>

#include "mgmt/create_descriptor.h"
#include "mgmt/unit_codes.h"
#include "vhost/firmware/unit_configuration.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

struct TypeName {
  int code;
  const char* name;
};
// Type codes the descriptor reader turns into names; both raid1 codes map to "raid1", and a code
// not listed makes typeNameOf return null, so unitFromDescriptor rejects the descriptor.
constexpr TypeName kCreatedTypes[] = {
    {kUnitRaid0, "raid0"},   {kUnitRaid1, "raid1"},  {kUnitRaid1Mirror, "raid1"},
    {kUnitRaid5, "raid5"},   {kUnitRaid10, "raid10"}, {kUnitRaid6, "raid6"},
    {kUnitRaid50, "raid50"}, {kUnitSingle, "single"}, {kUnitDisk, "disk"},
    {kUnitSpare, "spare"},   {kUnitJbod, "jbod"},
};

const char* typeNameOf(int code) {
  for (const TypeName& row : kCreatedTypes)
    if (row.code == code) return row.name;
  return nullptr;
}

constexpr int kNoPort = 0xFF;

// Reads a member given as a bare number or as an object with "port"; a null member or a null port
// gives -1, the mark that missingIn and firstMissing look for.
int portOf(const json& member) {
  const json port = member.is_object() ? member.value("port", json()) : member;
  return port.is_null() ? -1 : static_cast<int>(numberValue(port, -1));
}

int typeOf(const json& unit) {
  return unitTypeCode(unit.value("type", json("raid0")));
}

// Types whose unit is one drive: loseMember handles them apart, and unitFromDescriptor reads their
// drive from the root node's own port.
bool singleDriveType(int type) {
  return type == kUnitSingle || type == kUnitDisk || type == kUnitSpare || type == kUnitJbod;
}

/// Members a unit or subunit of `type` can run without.
size_t tolerance(int type) {
  switch (type) {
    case kUnitRaid1:
    case kUnitRaid1Mirror:
    case kUnitRaid5:
      return 1;
    case kUnitRaid6:
      return 2;
    default:
      return 0;
  }
}

// Inverse of the configuration's stripeCode: code n means 2^(n-1) KB, so code 7 gives 64; code 0
// and codes above 20 give 0, which leaves "stripe" out of the unit.
uint32_t stripeKilobytes(uint8_t code) {
  return code == 0 || code > 20 ? 0 : 1u << (code - 1);
}

// Reads the eight bytes at offset as a little-endian number: the loop starts at the highest byte
// and shifts each lower byte in after it.
uint64_t littleAt(const DescriptorNode& node, size_t offset) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&node);
  uint64_t value = 0;
  for (size_t i = 8; i-- > 0;) value = (value << 8) | bytes[offset + i];
  return value;
}

// The pointer refers into the controller's "drives" array and stays valid only while that array is
// not resized.
json* driveOn(json& controller, int port) {
  for (json& drive : controller["drives"])
    if (numberAt(drive, "port", -1) == port) return &drive;
  return nullptr;
}

/// Frees the drive from anything it carried or belonged to.
void clearDrive(json& drive) {
  drive.erase("unit");
  drive.erase("carries");
  // Bit 0 of configFlags marks a carried configuration, as storeOnDrives sets it, so it is cleared
  // along with "carries"; a drive without the field is not given one.
  if (drive.contains("configFlags"))
    drive["configFlags"] = numberAt(drive, "configFlags", 0) & ~int64_t{1};
}

/// Replaces the member on `port` by a missing drive; true when there was one.
bool dropFrom(json& members, int port) {
  bool dropped = false;
  // Every member on the port is nulled, not only the first.
  for (json& member : members)
    if (portOf(member) == port) {
      member = nullptr;
      dropped = true;
    }
  return dropped;
}

size_t missingIn(const json& members) {
  return static_cast<size_t>(
      std::count_if(members.begin(), members.end(), [](const json& m) { return portOf(m) < 0; }));
}

/// In its bay, in view and answering.
bool driveUsable(json& controller, int port) {
  const json* drive = driveOn(controller, port);
  // A missing status defaults to 0x81 and so passes the check; a port with no drive record fails.
  return drive != nullptr && (numberAt(*drive, "status", 0x81) & 0x81) == 0x81;
}

uint64_t capacityOf(json& controller, int port) {
  const json* drive = driveOn(controller, port);
  return drive == nullptr ? 0 : static_cast<uint64_t>(numberAt(*drive, "capacity", 0));
}

/// The smallest member of the unit, which a replacement must reach.
uint64_t smallestMember(json& controller, const json& unit) {
  // Starts at 0 and takes the first capacity as it is; missing members are left out by
  // memberPorts, and a unit with no present member gives 0, which any spare meets.
  uint64_t smallest = 0;
  for (int port : memberPorts(unit)) {
    const uint64_t capacity = capacityOf(controller, port);
    smallest = smallest == 0 ? capacity : std::min(smallest, capacity);
  }
  return smallest;
}

/// The missing member a rebuild would fill, as the members list and index.
bool firstMissing(json& unit, json** members, size_t* index) {
  auto search = [&](json& list) {
    for (size_t i = 0; i < list.size(); ++i)
      if (portOf(list[i]) < 0) {
        *members = &list;
        *index = i;
        return true;
      }
    return false;
  };
  // A nested unit is searched only through its subunits, and the subunit found is marked
  // rebuilding from 0 at once, because useSpares fills the slot right after.
  if (unit.contains("subunits")) {
    for (json& subunit : unit["subunits"])
      if (subunit.contains("members") && search(subunit["members"])) {
        subunit["status"] = "rebuilding";
        subunit["progress"] = 0;
        return true;
      }
    return false;
  }
  return unit.contains("members") && search(unit["members"]);
}

}  // namespace

std::string unitParam(int64_t unit) {
  return "unit=" + std::to_string(unit);
}
std::string portParam(int64_t port) {
  return "port=" + std::to_string(port);
}

// "raid1" reads as kUnitRaid1Mirror through unitTypeCode, which is listed here; these are the
// types addUnit starts initialising.
bool redundantType(const json& unit) {
  switch (typeOf(unit)) {
    case kUnitRaid1:
    case kUnitRaid1Mirror:
    case kUnitRaid5:
    case kUnitRaid6:
    case kUnitRaid10:
    case kUnitRaid50:
      return true;
    default:
      return false;
  }
}

// Reads the nodes in order with next as the cursor. It reads the root; for a nested unit, one node
// per subunit, each followed by its disk nodes; otherwise an optional RAID 6 marker and the root's
// disk nodes. Trailing volume nodes follow, and their sizes become "volumeSizes". A node out of
// place or a count that runs out returns null.
json unitFromDescriptor(const DescriptorNode* nodes, size_t count) {
  if (count == 0) return nullptr;
  const DescriptorNode& root = nodes[0];
  size_t next = 1;
  // Takes exactly `members` disk nodes from the cursor. A non-disk node, or too few nodes, gives
  // null: with childCount 3 and count 2 only one disk is read, so the size check fails.
  auto drivesFrom = [&](size_t members) {
    json list = json::array();
    for (size_t i = 0; i < members && next < count; ++i) {
      if (nodes[next].type != kUnitDisk) return json();
      list.push_back(nodes[next++].port);
    }
    return list.size() == members ? list : json();
  };
  json unit = json::object();
  if (singleDriveType(root.type)) {
    unit["type"] = typeNameOf(root.type);
    unit["members"] = json::array({root.port});
  } else if (root.type == kUnitRaid0 && count > 1 &&
             (nodes[1].type == kUnitRaid1 || nodes[1].type == kUnitRaid1Mirror ||
              nodes[1].type == kUnitRaid5)) {
    // A second node of either raid1 code makes raid10; raid5 makes raid50.
    const bool mirrors = nodes[1].type != kUnitRaid5;
    unit["type"] = mirrors ? "raid10" : "raid50";
    unit["subunits"] = json::array();
    for (size_t s = 0; s < root.childCount; ++s) {
      if (next >= count) return nullptr;
      const DescriptorNode& subunit = nodes[next++];
      const json members = drivesFrom(subunit.childCount);
      if (members.is_null()) return nullptr;
      unit["subunits"].push_back({{"members", members}});
    }
  } else {
    const char* name = typeNameOf(root.type);
    if (name == nullptr) return nullptr;
    unit["type"] = name;
    // Skips the marker node that appendArray writes after a RAID 6 root, so the members follow.
    if (root.type == kUnitRaid6 && next < count && nodes[next].type == kUnitRaid6Marker) ++next;
    const json members = drivesFrom(root.childCount);
    // A plain array without member nodes is rejected too.
    if (members.is_null() || members.empty()) return nullptr;
    unit["members"] = members;
  }
  if (const uint32_t kilobytes = stripeKilobytes(root.stripeCode)) unit["stripe"] = kilobytes;
  json volumes = json::array();
  for (; next < count && nodes[next].type == kUnitVolume; ++next)
    volumes.push_back(littleAt(nodes[next], kVolumeSizeByte));
  if (!volumes.empty()) {
    unit["volumes"] = volumes.size();
    unit["volumeSizes"] = volumes;
  }
  return unit;
}

// Ports of units of type disk are ignored, because addUnit removes such a unit when its drive
// joins; a spare's port still counts as taken.
bool drivesFree(const json& controller, const json& unit) {
  const std::vector<int> wanted = memberPorts(unit);
  for (const json& other : controller.value("units", json::array())) {
    if (typeOf(other) == kUnitDisk) continue;
    for (int port : memberPorts(other))
      if (std::find(wanted.begin(), wanted.end(), port) != wanted.end()) return false;
  }
  return true;
}

// Tries numbers from 0 upward and returns the first that no unit's "number" holds, so freed
// numbers are reused; a unit without a number reads as -1 and blocks nothing.
int freeUnitNumber(const json& controller, int limit) {
  const json units = controller.value("units", json::array());
  for (int number = 0; number < limit; ++number) {
    const bool used = std::any_of(units.begin(), units.end(), [&](const json& unit) {
      return numberAt(unit, "number", -1) == number;
    });
    if (!used) return number;
  }
  return -1;
}

void addUnit(json& controller, json unit, int number, const EventPoster& post) {
  json& units = controller["units"];
  const std::vector<int> ports = memberPorts(unit);
  // A bare drive's own unit gives way to the unit it joins.
  for (size_t i = units.size(); i-- > 0;) {
    const int type = typeOf(units[i]);
    if ((type == kUnitDisk || type == kUnitSpare) && !memberPorts(units[i]).empty() &&
        std::find(ports.begin(), ports.end(), memberPorts(units[i])[0]) != ports.end())
      units.erase(i);
  }
  for (int port : ports)
    if (json* drive = driveOn(controller, port)) clearDrive(*drive);
  // The serial is "U", the host as two digits, then 100 plus the number as five digits: host 0 and
  // number 3 give "U0000103". A serial the unit already has, as an imported one does, is kept.
  unit["number"] = number;
  char serial[32];
  std::snprintf(serial, sizeof serial, "U%02d%05d", static_cast<int>(numberAt(controller, "host", 0)),
                100 + number);
  if (!unit.contains("serial")) unit["serial"] = serial;
  // Only a redundant unit without a status starts initialising, so a unit taken over from its
  // drives keeps the status it was stored with.
  if (redundantType(unit) && !unit.contains("status")) {
    unit["status"] = "initializing";
    unit["progress"] = 0;
    unit["initialized"] = false;
    // A RAID 6 reports through its members, a nested unit through its subunits.
    if (typeOf(unit) == kUnitRaid6)
      for (json& member : unit["members"])
        member = {{"port", portOf(member)}, {"status", "initializing"}, {"progress", 0}};
    if (unit.contains("subunits"))
      for (json& subunit : unit["subunits"]) {
        subunit["status"] = "initializing";
        subunit["progress"] = 0;
      }
    post(kEventInitializeStarted, kSeverityInformation, unitParam(number));
  }
  units.push_back(unit);
}

void loseMember(json& controller, int port, const EventPoster& post) {
  json& units = controller["units"];
  // Walks backwards because a disk or spare unit on the port is erased in place. A single or jbod
  // unit keeps its place with a null member and posts no event.
  for (size_t i = units.size(); i-- > 0;) {
    json& unit = units[i];
    const int type = typeOf(unit);
    const int64_t number = numberAt(unit, "number", -1);
    if (singleDriveType(type)) {
      const json members = unit.value("members", json::array());
      if (members.empty() || portOf(members[0]) != port) continue;
      if (type == kUnitDisk || type == kUnitSpare) {
        units.erase(i);
      } else {
        unit["members"] = json::array({nullptr});
        unit["status"] = "inoperable";
      }
      continue;
    }
    bool lost = false;
    bool beyond = false;
    if (unit.contains("subunits") && type != kUnitMigrating) {
      // Subunits count as raid1 mirrors for raid10 and as raid5 otherwise, each judged on its own:
      // a RAID 10 pair that loses one has 1 missing, within tolerance 1, so it runs degraded.
      const int subunitType = type == kUnitRaid10 ? kUnitRaid1Mirror : kUnitRaid5;
      for (json& subunit : unit["subunits"]) {
        if (!subunit.contains("members") || !dropFrom(subunit["members"], port)) continue;
        lost = true;
        subunit["status"] = "degraded";
        subunit.erase("progress");
        if (missingIn(subunit["members"]) > tolerance(subunitType)) beyond = true;
      }
    } else if (unit.contains("members") && dropFrom(unit["members"], port)) {
      lost = true;
      // RAID 5 {0, 1, null} losing port 0 has 2 missing against tolerance 1 and becomes
      // inoperable; RAID 6 {0..3, null} has 2 against 2 and stays degraded.
      if (missingIn(unit["members"]) > tolerance(type)) beyond = true;
    }
    if (!lost) continue;
    // Erasing progress and taskSeconds stops any task the unit was running.
    unit.erase("progress");
    unit.erase("taskSeconds");
    unit["status"] = beyond ? "inoperable" : "degraded";
    post(kEventDegradedUnit, kSeverityError, unitParam(number));
  }
  // Runs even when no unit lost the drive, so a degraded unit that is waiting can still take a
  // spare.
  useSpares(controller, post);
}

json* spareOn(json& controller, int port) {
  for (json& unit : controller["units"]) {
    if (typeOf(unit) != kUnitSpare) continue;
    const std::vector<int> ports = memberPorts(unit);
    if (!ports.empty() && ports[0] == port) return &unit;
  }
  return nullptr;
}

void strandSpare(json& spare) {
  spare["status"] = "inoperable";
}

// A spare left without a status is written by makeNode in unit_configuration.cc as kUnitOk.
void readySpare(json& spare) {
  spare.erase("status");
}

void useSpares(json& controller, const EventPoster& post) {
  json& units = controller["units"];
  for (json& unit : units) {
    // Only degraded, unpaused units draw a spare; once rebuilding, a unit no longer matches.
    if (textAt(unit, "status") != "degraded" || flagAt(unit, "paused", false)) continue;
    const uint64_t needed = smallestMember(controller, unit);
    // The smallest spare that is large enough.
    size_t spareIndex = units.size();
    uint64_t spareSize = 0;
    for (size_t i = 0; i < units.size(); ++i) {
      if (typeOf(units[i]) != kUnitSpare || memberPorts(units[i]).empty() ||
          !driveUsable(controller, memberPorts(units[i])[0]))
        continue;
      const uint64_t size = capacityOf(controller, memberPorts(units[i])[0]);
      // Keeps the smallest usable spare whose capacity reaches the smallest present member, the
      // first one found winning ties, so larger spares stay for larger units.
      if (size >= needed && (spareIndex == units.size() || size < spareSize)) {
        spareIndex = i;
        spareSize = size;
      }
    }
    if (spareIndex == units.size()) continue;
    json* members = nullptr;
    size_t slot = 0;
    // A unit with no missing slot stays degraded, and the spare stays too.
    if (!firstMissing(unit, &members, &slot)) continue;
    const int sparePort = memberPorts(units[spareIndex])[0];
    (*members)[slot] = {{"port", sparePort}, {"status", "rebuilding"}, {"progress", 0}};
    unit["status"] = "rebuilding";
    unit["progress"] = 0;
    unit["taskSeconds"] = 0;
    post(kEventRebuildStarted, kSeverityInformation, unitParam(numberAt(unit, "number", -1)));
    // Each recursive call follows the erasure of one spare, so the depth is bounded by the number
    // of spares. After the erase, unit may no longer refer to the same element, hence the return.
    units.erase(spareIndex);
    // Erasing moved the units: start over for any other degraded unit.
    useSpares(controller, post);
    return;
  }
}

// Each present member drive gets the unit without "number", has bit 0 of configFlags set and loses
// any "unit" field; unitIndex must index "units".
void storeOnDrives(json& controller, size_t unitIndex) {
  json& units = controller["units"];
  json carried = units[unitIndex];
  carried.erase("number");
  for (int port : memberPorts(carried))
    if (json* drive = driveOn(controller, port)) {
      (*drive)["carries"] = carried;
      (*drive)["configFlags"] = numberAt(*drive, "configFlags", 0) | 1;
      drive->erase("unit");
    }
  units.erase(unitIndex);
}

int importFromDrives(json& controller, const std::function<bool(int)>& hasPort, int unitLimit,
                     const EventPoster& post) {
  int taken = 0;
  // Only a drive that hasPort accepts starts an import. Every member drive of the carried unit is
  // then cleared, so its other drives are skipped later in this loop. When no number is free the
  // loop stops, and the remaining drives keep their configuration.
  for (json& drive : controller["drives"]) {
    const int port = static_cast<int>(numberAt(drive, "port", -1));
    if (!hasPort(port) || !drive.contains("carries")) continue;
    const int number = freeUnitNumber(controller, unitLimit);
    if (number < 0) break;
    json unit = drive["carries"];
    // The unit's other drives carry it too; it is taken over once.
    for (int member : memberPorts(unit))
      if (json* other = driveOn(controller, member)) clearDrive(*other);
    addUnit(controller, unit, number, post);
    ++taken;
  }
  return taken;
}

}  // namespace zt::vhost
