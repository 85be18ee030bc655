/*
 * Converts between a unit's JSON and the descriptor nodes the firmware reports. Names in "type"
 * and "status" become codes through two tables, and descriptorNodes lays a unit out as a root node
 * followed by subunit and member nodes, in the order unitFromDescriptor reads back. memberPorts
 * and derivedUnitCapacity read the same JSON shapes: members given as bare ports, as objects with
 * "port" or as null for a missing drive, directly or inside "subunits".
 */
#include "vhost/firmware/unit_configuration.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "mgmt/unit_codes.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

struct Name {
  const char* name;
  int code;
};

// "raid1" is written with the mirror code, and "migrating" has a code of its own.
constexpr Name kTypeNames[] = {
    {"raid0", kUnitRaid0},   {"raid1", kUnitRaid1Mirror},   {"raid5", kUnitRaid5},
    {"raid6", kUnitRaid6},   {"raid10", kUnitRaid10},       {"raid50", kUnitRaid50},
    {"single", kUnitSingle}, {"disk", kUnitDisk},           {"spare", kUnitSpare},
    {"jbod", kUnitJbod},     {"migrating", kUnitMigrating},
};

constexpr Name kStatusNames[] = {
    {"ok", kUnitOk},
    {"verifying", kUnitVerifying},
    {"initializing", kUnitInitializing},
    {"degraded", kUnitDegraded},
    {"rebuilding", kUnitRebuilding},
    {"recovery", kUnitRecovery},
    {"migrating", kUnitMigratingStatus},
    {"inoperable", kUnitInoperable},
};

template <size_t N>
int codeOf(const Name (&names)[N], const json& value, int fallback) {
  if (value.is_null()) return fallback;
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    for (const Name& name : names)
      if (text == name.name) return name.code;
  }
  return static_cast<int>(numberValue(value, -1));
}

// Smallest code whose 2^(code-1) KB reaches the stripe: 64 KB gives 7 and 100 KB gives 8, meaning
// 128 KB. A missing or non-positive stripe gives 0, and the loop stops at 32.
uint8_t stripeCode(const json& unit) {
  const int64_t kilobytes = numberAt(unit, "stripe", 0);
  if (kilobytes <= 0) return 0;
  uint8_t code = 1;
  while ((int64_t{1} << (code - 1)) < kilobytes && code < 32) ++code;
  return code;
}

uint16_t progressOf(const json& object) {
  // Clamped first, so progressStepsOf only sees 0 to 100.
  const int64_t percent = std::clamp<int64_t>(numberAt(object, "progress", 0), 0, 100);
  return progressStepsOf(static_cast<uint32_t>(percent));
}

DescriptorNode makeNode(const json& object, int type, int children, int port) {
  DescriptorNode node;
  // Zeroed so that fields not set here, reserved bytes included, read as 0; a missing status reads
  // as ok and a missing "initialized" as initialised.
  std::memset(&node, 0, sizeof node);
  node.childCount = static_cast<uint8_t>(children);
  node.type = static_cast<uint8_t>(type);
  node.stripeCode = stripeCode(object);
  node.port = static_cast<uint8_t>(port);
  node.status = static_cast<uint8_t>(codeOf(kStatusNames, object.value("status", json()), kUnitOk));
  node.progress = progressOf(object);
  if (flagAt(object, "paused", false)) node.reserved4 |= kNodeTaskPaused;
  if (!flagAt(object, "initialized", true)) node.reserved4 |= kNodeNotInitializedBit;
  return node;
}

constexpr int kNoPort = 0xFF;
/// Byte of a RAID-6 root node that the firmware sets to 1.
constexpr size_t kRaid6FlagByte = 18;

// Unlike the portOf in unit_changes.cc, a missing member or port gives kNoPort rather than -1, and
// memberPorts leaves that port out.
int portOf(const json& member) {
  const json port = member.is_object() ? member.value("port", json()) : member;
  return port.is_null() ? kNoPort : static_cast<int>(numberValue(port, kNoPort));
}

const json& membersOf(const json& unit) {
  // Falls back to a static empty array when "members" is absent or not an array, so the returned
  // reference stays valid.
  static const json none = json::array();
  const auto found = unit.find("members");
  return found != unit.end() && found->is_array() ? *found : none;
}

/// Index of the first missing member, which a degraded unit names in byte 3.
int missingMember(const json& members) {
  for (size_t i = 0; i < members.size(); ++i)
    if (portOf(members[i]) == kNoPort) return static_cast<int>(i);
  return kNoPort;
}

void appendMembers(const json& members, std::vector<DescriptorNode>* nodes) {
  for (const json& member : members) {
    const json own = member.is_object() ? member : json::object();
    nodes->push_back(makeNode(own, kUnitDisk, 0, portOf(member)));
  }
}

/// A unit or subunit with drive members.
void appendArray(const json& unit, int type, std::vector<DescriptorNode>* nodes) {
  const json& members = membersOf(unit);
  // The root's child count includes missing members, and its port field holds the index of the
  // first missing one, or kNoPort when all are present.
  DescriptorNode root =
      makeNode(unit, type, static_cast<int>(members.size()), missingMember(members));
  if (type == kUnitRaid6) root.rest[kRaid6FlagByte - offsetof(DescriptorNode, rest)] = 1;
  nodes->push_back(root);
  // RAID 6 gets a zeroed marker node between the root and its members, which unitFromDescriptor
  // skips.
  if (type == kUnitRaid6) {
    DescriptorNode marker;
    std::memset(&marker, 0, sizeof marker);
    marker.type = kUnitRaid6Marker;
    nodes->push_back(marker);
  }
  appendMembers(members, nodes);
}

}  // namespace

int unitTypeCode(const json& type) {
  return codeOf(kTypeNames, type, -1);
}
int unitStatusCode(const json& status) {
  return codeOf(kStatusNames, status, -1);
}

std::vector<DescriptorNode> descriptorNodes(const json& unit) {
  std::vector<DescriptorNode> nodes;
  const int type = unitTypeCode(unit.value("type", json("raid0")));
  switch (type) {
    case kUnitRaid10:
    case kUnitRaid50: {
      // The root of a nested unit has type 0; its subunits tell RAID 10 from RAID 50.
      const json subunits = unit.value("subunits", json::array());
      nodes.push_back(makeNode(unit, kUnitRaid0, static_cast<int>(subunits.size()), kNoPort));
      const int subunitType = type == kUnitRaid10 ? kUnitRaid1Mirror : kUnitRaid5;
      for (const json& subunit : subunits) {
        json withStripe = subunit;
        // A RAID 50 subunit without its own stripe takes the unit's, so each subunit root reports
        // it; RAID 10 subunits are left as they are.
        if (type == kUnitRaid50 && !withStripe.contains("stripe"))
          withStripe["stripe"] = unit.value("stripe", json());
        std::vector<DescriptorNode> part;
        appendArray(withStripe, subunitType, &part);
        nodes.insert(nodes.end(), part.begin(), part.end());
      }
      break;
    }
    case kUnitMigrating: {
      // The unit being migrated and the unit it becomes, as two subunits.
      const json subunits = unit.value("subunits", json::array());
      nodes.push_back(makeNode(unit, kUnitMigrating, static_cast<int>(subunits.size()), kNoPort));
      for (const json& subunit : subunits) {
        // Each half keeps its own type, and an unknown one is written as raid0.
        const int subunitType = unitTypeCode(subunit.value("type", json("raid0")));
        appendArray(subunit, subunitType < 0 ? kUnitRaid0 : subunitType, &nodes);
      }
      break;
    }
    case kUnitSingle:
    case kUnitDisk:
    case kUnitSpare:
    case kUnitJbod: {
      const json& members = membersOf(unit);
      // A one-drive unit is a single childless node carrying its drive's port in its own port
      // field.
      nodes.push_back(makeNode(unit, type, 0, members.empty() ? kNoPort : portOf(members[0])));
      break;
    }
    default:
      // Plain arrays; an unknown type is written as raid0.
      appendArray(unit, type < 0 ? kUnitRaid0 : type, &nodes);
  }
  return nodes;
}

std::vector<int> memberPorts(const json& unit) {
  std::vector<int> ports;
  auto add = [&ports](const json& members) {
    // Missing members are skipped; the unit's own ports come first, then each subunit's in order,
    // with repeats kept.
    for (const json& member : members)
      if (portOf(member) != kNoPort) ports.push_back(portOf(member));
  };
  add(membersOf(unit));
  for (const json& subunit : unit.value("subunits", json::array())) add(membersOf(subunit));
  return ports;
}

uint64_t derivedUnitCapacity(const json& unit, const json& drives) {
  // The host goes on seeing the unit as it was until its migration ends.
  const json halves = unit.value("subunits", json::array());
  // A migrating unit reports its first subunit's capacity.
  if (unitTypeCode(unit.value("type", json("raid0"))) == kUnitMigrating && !halves.empty())
    return derivedUnitCapacity(halves[0], drives);
  const std::vector<int> ports = memberPorts(unit);
  uint64_t smallest = 0;
  // Finds the smallest present drive's capacity; ports with no drive record add nothing.
  for (int port : ports)
    for (const json& drive : drives)
      if (numberAt(drive, "port", -1) == port) {
        const uint64_t capacity = static_cast<uint64_t>(numberAt(drive, "capacity", 0));
        smallest = smallest == 0 ? capacity : std::min(smallest, capacity);
      }
  const json subunits = unit.value("subunits", json::array());
  // Counts member slots, missing ones included, so a degraded unit keeps its size.
  const uint64_t all = membersOf(unit).size() + [&] {
    size_t count = 0;
    for (const json& subunit : subunits) count += membersOf(subunit).size();
    return count;
  }();
  // With drives of 1000: raid5 of three gives 2000, raid6 of five 3000, raid10 of two pairs 2000
  // and raid50 of two triples 4000. raid1 and the one-drive types count one drive, and unlisted
  // types such as raid0 count them all.
  uint64_t dataDrives = all;
  switch (unitTypeCode(unit.value("type", json("raid0")))) {
    case kUnitRaid1:
    case kUnitRaid1Mirror:
      dataDrives = 1;
      break;
    case kUnitRaid5:
      dataDrives = all > 0 ? all - 1 : 0;
      break;
    case kUnitRaid6:
      dataDrives = all > 1 ? all - 2 : 0;
      break;
    case kUnitRaid10:
      dataDrives = all / 2;
      break;
    case kUnitRaid50:
      dataDrives = all > subunits.size() ? all - subunits.size() : 0;
      break;
    case kUnitSingle:
    case kUnitDisk:
    case kUnitSpare:
    case kUnitJbod:
      dataDrives = 1;
      break;
    default:
      break;
  }
  return smallest * dataDrives;
}

}  // namespace zt::vhost
