// A unit of the system file as the firmware keeps it: its configuration
// tree, turned into the descriptor nodes that parameters 9..11 of the
// unit's table return.
//
//   {"number": 0, "type": "raid5", "stripe": 64, "status": "degraded",
//    "members": [0, null, {"port": 2, "status": "rebuilding", "progress": 40}]}
//   {"number": 1, "type": "raid10", "stripe": 64,
//    "subunits": [{"members": [4, 5]}, {"members": [6, 7], "status": "rebuilding"}]}
//
// "type": raid0, raid1, raid5, raid6, raid10, raid50, single, disk, spare,
// jbod, migrating (or the raw code); a migrating unit has two "subunits",
// the unit being migrated and the one it becomes, each with its own "type"
// and "members". "initialized" false marks a unit never initialized. "stripe" in KB. "status": ok,
// verifying, initializing, degraded, rebuilding, recovery, migrating,
// inoperable (or the raw code). "progress" in percent of the task,
// "paused" true for a task that is paused. A member is a port, null for a
// missing drive, or an object with its own status and progress.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "mgmt/unit_descriptor.h"

namespace zt::vhost {

/// Bytes of each node the firmware hands out.
constexpr uint8_t kDescriptorNodeSize = sizeof(DescriptorNode);
/// Byte 4 of a node: bit 0 set while the node's task is paused.
constexpr uint8_t kNodeTaskPaused = 0x01;

/// The unit's configuration tree in pre-order.
std::vector<DescriptorNode> descriptorNodes(const nlohmann::json& unit);

/// Raw type and status codes of the names above; -1 for an unknown name.
int unitTypeCode(const nlohmann::json& type);
int unitStatusCode(const nlohmann::json& status);

/// The ports of every member drive of the unit (missing members left out).
std::vector<int> memberPorts(const nlohmann::json& unit);

/// The unit's capacity in sectors as its members give it (the smallest
/// member counted once per data drive).
uint64_t derivedUnitCapacity(const nlohmann::json& unit, const nlohmann::json& drives);

}  // namespace zt::vhost
