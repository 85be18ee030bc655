/*
 * Answers the oldest series' computed parameters from the controller's JSON: a unit's packed
 * descriptor, its write-cache byte, the driver version text, the diagnostic text, the per-unit
 * percents and the two task rates. legacyDescriptorOf turns a unit's descriptor nodes into the
 * fixed legacy layout, and fillRecord packs one head node plus the drive nodes after it into a
 * record. readLegacyTable and writeLegacyTable dispatch on table and index and find units by their
 * "number" through unitOf. They return false for anything they do not compute, so the caller falls
 * back to the parameter store. Only the write-cache flag and the two rates can be written.
 */
#include "vhost/firmware/legacy_tables.h"

#include <algorithm>
#include <cstring>

#include "mgmt/unit_codes.h"
#include "mgmt/unit_descriptor.h"
#include "vhost/firmware/event_capture.h"
#include "vhost/firmware/unit_configuration.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Marks a record port slot with no drive; a member whose port is this value also counts as failed
// in the bitmap.
constexpr uint8_t kNoPort = 0xFF;
constexpr const char* kLegacyDriverVersion = "1.02.00.037";
/// Flags byte bit 0: the host sees the unit.
constexpr uint8_t kHostSees = 0x01;

// Rounds to the nearest percent. With a whole of 1024, 512 steps give (51200 + 512) / 1024 = 50,
// and 1023 steps give 100.
uint8_t percentOf(const DescriptorNode& node) {
  // Rounded: the node keeps the percentage in 1/1024 steps.
  return static_cast<uint8_t>(((node.progress & kProgressMask) * 100 + kProgressWhole / 2) /
                              kProgressWhole);
}

/// Fills a record from a node and the drive nodes that follow it.
size_t fillRecord(const std::vector<DescriptorNode>& nodes, size_t at, LegacyUnitRecord* record) {
  // The node at `at` is the record's head, and its childCount drive nodes follow it directly in
  // the vector.
  const DescriptorNode& head = nodes[at];
  record->type = head.type;
  record->status = head.status;
  record->percent = percentOf(head);
  // Slots past the last member keep kNoPort, so a reader can tell empty slots from port 0.
  std::memset(record->ports, kNoPort, sizeof record->ports);
  size_t next = at + 1;
  unsigned bitmap = 0;
  // Stops early when the vector ends before childCount drives have been seen, so a short node list
  // never reads past its end.
  for (size_t j = 0; j < head.childCount && next < nodes.size(); ++j, ++next) {
    // Members beyond the record's capacity are still consumed, so that `next` lands after all of
    // the head's children, but they are not stored.
    if (j >= kLegacyMemberLimit) continue;
    record->ports[j] = nodes[next].port;
    record->memberStatus[j] = nodes[next].status;
    // A member with no port or with any status but OK sets its bit. For example, members 0 and 2
    // failing give bitmap 0b101.
    if (nodes[next].port == kNoPort || nodes[next].status != kUnitOk) bitmap |= 1u << j;
    record->memberCount = static_cast<uint8_t>(j + 1);
  }
  // Bitmap is stored low byte first across two bytes.
  record->bitmap[0] = static_cast<uint8_t>(bitmap);
  record->bitmap[1] = static_cast<uint8_t>(bitmap >> 8);
  // Returns the index just after the head's last child, so a caller walking several records can
  // continue from it.
  return next;
}

// Returns the first unit with that number, or null. nlohmann's operator[] adds a null "units"
// member when it is absent, and the loop over it then runs zero times.
json* unitOf(json& controller, int number) {
  for (json& unit : controller["units"])
    if (numberAt(unit, "number", -1) == number) return &unit;
  return nullptr;
}

// The const variant leaves the document untouched and returns null when "units" is missing or is
// not an array.
const json* unitOf(const json& controller, int number) {
  const auto units = controller.find("units");
  if (units == controller.end() || !units->is_array()) return nullptr;
  for (const json& unit : *units)
    if (numberAt(unit, "number", -1) == number) return &unit;
  return nullptr;
}

// The rebuild index maps to "rebuildRate" and any other index maps to "verifyRate". Callers pass
// only the rebuild or the verify index.
const char* rateKey(uint8_t index) {
  return index == param::kLegacyRebuildRate.index ? "rebuildRate" : "verifyRate";
}

}  // namespace

// Builds the descriptor from the unit's nodes. Node 0 is the root, and its children are either
// drives or, for RAID 10, pair heads that each have drive children.
LegacyUnitDescriptor legacyDescriptorOf(const json& unit, const json& drives) {
  LegacyUnitDescriptor out{};
  const std::vector<DescriptorNode> nodes = descriptorNodes(unit);
  // A unit with no nodes yields an all-zero descriptor.
  if (nodes.empty()) return out;
  // A unit without "type" is treated as raid0.
  const int type = unitTypeCode(unit.value("type", json("raid0")));
  const DescriptorNode& root = nodes[0];
  out.type = static_cast<uint8_t>(type);
  out.stripeCode = root.stripeCode;
  out.status = static_cast<uint8_t>(descriptorUnitStatus(UnitDescriptor::fromNodes(nodes), {}));
  out.percent = percentOf(root);
  out.paused = (root.reserved4 & kNodeTaskPaused) != 0 ? 1 : 0;
  // Single disks and spares are left without the host-sees bit; every other type gets it.
  out.flags = type == kUnitDisk || type == kUnitSpare ? 0 : kHostSees;
  const uint64_t capacity = static_cast<uint64_t>(
      numberAt(unit, "capacity", static_cast<int64_t>(derivedUnitCapacity(unit, drives))));
  // Takes "capacity" if present, otherwise derives it from the drives, then clamps it to 32 bits.
  // For example, 0x100000000 sectors is stored as 0xFFFFFFFF.
  const uint32_t sectors = static_cast<uint32_t>(std::min<uint64_t>(capacity, 0xFFFFFFFF));
  // Written little-endian: 0x12345678 becomes 78 56 34 12.
  for (int i = 0; i < 4; ++i) out.capacity[i] = static_cast<uint8_t>(sectors >> (8 * i));
  if (type == kUnitRaid10) {
    size_t at = 1;
    // Each pass consumes one pair head and its drives. The loop stops at the root's child count,
    // at the record limit, or at the end of the nodes, whichever comes first.
    for (size_t r = 0; r < root.childCount && r < kLegacyRecordLimit && at < nodes.size(); ++r) {
      at = fillRecord(nodes, at, &out.record[r]);
      out.recordStatus[r] = out.record[r].status;
      out.records = static_cast<uint8_t>(r + 1);
      // A degraded pair carries the unit's progress of its rebuild.
      if (out.record[r].status == kUnitRebuilding && out.percent == 0)
        out.percent = out.record[r].percent;
    }
  } else {
    // For other types the root itself is the single record, and its children are the unit's
    // drives.
    fillRecord(nodes, 0, &out.record[0]);
    out.records = 1;
    // Record status is the unit's overall status rather than the root node's own status.
    out.recordStatus[0] = out.status;
    std::memcpy(out.bitmap, out.record[0].bitmap, sizeof out.bitmap);
  }
  return out;
}

bool readLegacyTable(const json& controller, uint16_t table, uint8_t index, uint8_t* value,
                     size_t size) {
  // The buffer is zeroed first, so partial copies and refused reads leave zeros and text stays
  // terminated.
  std::memset(value, 0, size);
  const bool unitTable = table >= kLegacyTableUnitBase && table < kLegacyTableUnitBase + kLegacyUnits;
  if (unitTable) {
    // Unit tables are numbered by unit: table base + 3 addresses unit number 3.
    const json* unit = unitOf(controller, table - kLegacyTableUnitBase);
    if (unit == nullptr) return false;
    if (index == param::kLegacyUnitDescriptor.index) {
      const LegacyUnitDescriptor descriptor =
          legacyDescriptorOf(*unit, controller.value("drives", json::array()));
      // A buffer smaller than the descriptor gets only its leading bytes.
      std::memcpy(value, &descriptor, std::min(size, sizeof descriptor));
      return true;
    }
    if (index == param::kLegacyUnitWriteCache.index) {
      // Write cache counts as on when the unit has no "writeCache" field.
      if (size > 0) value[0] = flagAt(*unit, "writeCache", true) ? 1 : 0;
      return true;
    }
    return false;
  }
  if (table == kLegacyTableInfo && index == param::kLegacyDriverVersion.index) {
    const json compat = controller.value("compat", json::object());
    const std::string version = textAt(compat, "driverVersion", kLegacyDriverVersion);
    // Copies at most size - 1 bytes, so the earlier zeroing supplies the ending zero.
    std::memcpy(value, version.data(), std::min(version.size(), size > 0 ? size - 1 : 0));
    return true;
  }
  if (table == kLegacyTableDiagnostics && index == param::kLegacyDiagnosticText.index) {
    // The whole lines that fit the parameter, with room for the ending zero.
    std::string text = diagnosticText(controller);
    if (size == 0) return true;
    if (text.size() > size - 1) {
      // Looks for the last CRLF that starts at or before size - 3, so that the CRLF plus the zero
      // fit. For example, with size 10, "abc\r\ndefgh\r\n" is cut to "abc\r\n".
      const std::string::size_type end = text.rfind("\r\n", size - 3);
      text.resize(end == std::string::npos ? 0 : end + 2);
    }
    std::memcpy(value, text.data(), text.size());
    return true;
  }
  if (table == kLegacyTablePercent && index == param::kLegacyUnitPercents.index) {
    for (const json& unit : controller.value("units", json::array())) {
      const int64_t number = numberAt(unit, "number", -1);
      // Each unit's percent lands at the byte of its number. Negative numbers and numbers beyond
      // the buffer are skipped, and unused bytes stay zero.
      if (number < 0 || static_cast<size_t>(number) >= size) continue;
      value[number] =
          legacyDescriptorOf(unit, controller.value("drives", json::array())).percent;
    }
    return true;
  }
  if (table == kLegacyTableRates &&
      (index == param::kLegacyRebuildRate.index || index == param::kLegacyVerifyRate.index)) {
    // A rate is read as 3 when the controller has no such field, and it is truncated to one byte.
    if (size > 0) value[0] = static_cast<uint8_t>(numberAt(controller, rateKey(index), 3));
    return true;
  }
  return false;
}

bool writeLegacyTable(json& controller, uint16_t table, uint8_t index, const uint8_t* value,
                      size_t size) {
  // An empty write is refused before any byte is read, so value[0] is safe to read below.
  if (size == 0) return false;
  if (table >= kLegacyTableUnitBase && table < kLegacyTableUnitBase + kLegacyUnits &&
      index == param::kLegacyUnitWriteCache.index) {
    json* unit = unitOf(controller, table - kLegacyTableUnitBase);
    if (unit == nullptr) return false;
    (*unit)["writeCache"] = value[0] != 0;
    return true;
  }
  if (table == kLegacyTableRates &&
      (index == param::kLegacyRebuildRate.index || index == param::kLegacyVerifyRate.index)) {
    // A rate is stored as the raw byte, with no range check.
    controller[rateKey(index)] = value[0];
    return true;
  }
  return false;
}

}  // namespace zt::vhost
