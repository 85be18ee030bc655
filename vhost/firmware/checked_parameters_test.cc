/*
 * Tests a ParameterStore built over a JSON controller description, then unit descriptor nodes
 * built from unit JSON. Reads and writes are checked by the error code each table, index and size
 * returns. Writes must show up in the very `controller` object the test keeps, so the store works
 * on that object rather than a copy. The descriptor tests check node types, status and progress,
 * and that the descriptor helpers map back to each unit's type, status and percent.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "mgmt/unit_codes.h"
#include "mgmt/unit_descriptor.h"
#include "vhost/firmware/parameter_store.h"
#include "vhost/firmware/unit_configuration.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Shared fixture: one raid5 unit numbered 4 over ports 0 to 2, with capacities 100, 120 and 100,
// on an eight-port controller with a charging, offline battery.
json controllerWithUnits() {
  return {{"driver", "zw-sas"},
          {"ports", 8},
          {"drives",
           {{{"port", 0}, {"capacity", 100}},
            {{"port", 1}, {"capacity", 120}},
            {{"port", 2}, {"capacity", 100}}}},
          {"units", {{{"number", 4}, {"type", "raid5"}, {"stripe", 64}, {"members", {0, 1, 2}}}}},
          {"bbu", {{"status", "Charging"}, {"online", false}}}};
}

// Only the returned code matters; the 4096-byte scratch buffer is large enough for every size
// asked, including 3901.
uint16_t readInto(const ParameterStore& store, uint16_t table, uint16_t index, size_t size) {
  uint8_t bytes[4096] = {};
  return store.read(table, index, bytes, size);
}

TEST(CheckedParameters, TheFirmwareAnswersLikeAController) {
  json controller = controllerWithUnits();
  ParameterStore store(controller, true);
  const struct {
    uint16_t table, index;
    size_t size;
    uint16_t error;
  } reads[] = {
      {0x0402, 8, 64, kParameterOk},
      {0x0402, 8, 8, kSizeMismatch},  // the layout's size or nothing
      {0x0402, 12, 4, kNoSuchIndex},
      {0x0777, 1, 4, kNoSuchTable},
      {0x0201, 3, 64, kParameterOk},
      {0x0205, 3, 64, kInvalidPortOperation},  // an empty port
      {0x0209, 3, 64, kNoSuchTable},           // beyond the controller's ports
      {0x0304, 17, 21, kParameterOk},
      {0x0303, 17, 21, kUnitNotPresent},
      {0x0304, 11, 60, kParameterOk},  // the node array: as many bytes as asked
      {0x0304, 11, 3901, kSizeMismatch},
      {0x0102, 2, 48, kParameterOk},  // two trace entries
      {0x0102, 2, 50, kSizeMismatch},
      {0x8006, 65, 4, kParameterOk},
  };
  // The streamed message names the failing row as hex table, decimal index and size.
  for (const auto& c : reads)
    EXPECT_EQ(readInto(store, c.table, c.index, c.size), c.error)
        << std::hex << c.table << ":" << std::dec << c.index << " size " << c.size;

  // Without the battery entry, the presence index still answers kParameterOk, but index 64 reports
  // the battery missing.
  json without = controllerWithUnits();
  without.erase("bbu");
  ParameterStore noBattery(without, true);
  EXPECT_EQ(readInto(noBattery, 0x8006, 2, 4), kParameterOk) << "presence answers";
  EXPECT_EQ(readInto(noBattery, 0x8006, 64, 4), kBatteryNotPresent);
}

TEST(CheckedParameters, ReadOnlyParametersRefuseWrites) {
  json controller = controllerWithUnits();
  ParameterStore store(controller, true);
  const uint8_t bytes[64] = {1};
  EXPECT_EQ(store.write(0x0402, 8, bytes, 64), kNotChangeable);
  EXPECT_EQ(store.write(0x0200, 3, bytes, 64), kNotChangeable);
  EXPECT_EQ(store.write(0x8006, 65, bytes, 4), kBatteryReadOnly);
  // Index 13 takes exactly one byte, so two bytes is a size mismatch. The accepted one-byte write
  // stores bytes[0], which is 1, as cachePolicy.
  EXPECT_EQ(store.write(0x0304, 13, bytes, 2), kSizeMismatch);
  // The same index on table 0x0303 answers kUnitNotPresent, while 0x0304 reaches the configured
  // unit.
  EXPECT_EQ(store.write(0x0303, 13, bytes, 1), kUnitNotPresent);
  ASSERT_EQ(store.write(0x0304, 13, bytes, 1), kParameterOk);
  EXPECT_EQ(controller["units"][0]["cachePolicy"], 1);
  // The 21-byte buffer is "Ledger" padded with zeros, and only the text up to the first zero lands
  // in the unit's name.
  const char name[21] = "Ledger";
  ASSERT_EQ(store.write(0x0304, 17, reinterpret_cast<const uint8_t*>(name), sizeof name),
            kParameterOk);
  EXPECT_EQ(controller["units"][0]["name"], "Ledger");
  const uint32_t word = 1;
  // Reading index 64 gives 0x08 while offline; writing the word 1 turns
  // controller["bbu"]["online"] to true.
  ASSERT_EQ(store.write(0x8006, 64, reinterpret_cast<const uint8_t*>(&word), 4), kParameterOk);
  EXPECT_EQ(controller["bbu"]["online"], true);
  const uint32_t start = 1500;
  // The fixture has no schedules, yet the write creates the verify list and its first slot.
  ASSERT_EQ(store.write(0x8417, 3, reinterpret_cast<const uint8_t*>(&start), 4), kParameterOk);
  EXPECT_EQ(controller["schedules"]["verify"][0]["start"], 1500) << "task 7 is verify slot 0";
}

TEST(CheckedParameters, ComputedValues) {
  json controller = controllerWithUnits();
  ParameterStore store(controller, true);
  uint8_t bytes[8] = {};
  ASSERT_EQ(store.read(0x8006, 64, bytes, 4), kParameterOk);
  EXPECT_EQ(bytes[0], 0x08) << "ready, not online";
  ASSERT_EQ(store.read(0x8006, 65, bytes, 4), kParameterOk);
  EXPECT_EQ(bytes[0], 4) << "Charging";
  ASSERT_EQ(store.read(0x0304, 19, bytes, 8), kParameterOk);
  // Raid5 over three members gives two data drives, each counted at the smallest member's 100, so
  // 2 × 100 = 200.
  EXPECT_EQ(bytes[0], 200) << "two data drives of the smallest member";
  ASSERT_EQ(store.read(0x0201, 11, bytes, 1), kParameterOk);
  // The fixture's drives carry no unit field, yet port 1 reports unit 4, found through the unit's
  // member list.
  EXPECT_EQ(bytes[0], 4) << "the drive's unit comes from the unit's members";
  ASSERT_EQ(store.read(0x0403, 3, bytes, 4), kParameterOk);
  EXPECT_EQ(bytes[0], 8);
  ASSERT_EQ(store.read(0x8410, 3, bytes, 4), kParameterOk);
  // The first two bytes are read little-endian, so 0xFFFF fills both.
  EXPECT_EQ(bytes[0] | bytes[1] << 8, 0xFFFF) << "no schedule: free slots";
}

// Each case lists the node types expected in order. Nested types start with a type-0 node, then
// each subunit's head node followed by its members; raid6 adds a 0x30 node after its head.
TEST(UnitConfiguration, EveryTypeBecomesItsNodes) {
  const struct {
    json unit;
    std::vector<int> types;
  } cases[] = {
      {{{"type", "raid0"}, {"members", {0, 1}}}, {0, 12, 12}},
      {{{"type", "raid1"}, {"members", {0, 1}}}, {2, 12, 12}},
      {{{"type", "raid5"}, {"members", {0, 1, 2}}}, {5, 12, 12, 12}},
      {{{"type", "raid6"}, {"members", {0, 1, 2, 3, 4}}}, {7, 0x30, 12, 12, 12, 12, 12}},
      {{{"type", "raid10"}, {"subunits", {{{"members", {0, 1}}}, {{"members", {2, 3}}}}}},
       {0, 2, 12, 12, 2, 12, 12}},
      {{{"type", "raid50"}, {"subunits", {{{"members", {0, 1, 2}}}, {{"members", {3, 4, 5}}}}}},
       {0, 5, 12, 12, 12, 5, 12, 12, 12}},
      {{{"type", "single"}, {"members", {3}}}, {11}},
      {{{"type", "spare"}, {"members", {3}}}, {13}},
      {{{"type", "jbod"}, {"members", {3}}}, {15}},
      {{{"type", "disk"}, {"members", {3}}}, {12}},
  };
  for (const auto& c : cases) {
    const std::vector<DescriptorNode> nodes = descriptorNodes(c.unit);
    std::vector<int> types;
    for (const DescriptorNode& node : nodes) types.push_back(node.type);
    EXPECT_EQ(types, c.types) << c.unit.dump();
    // Round trip: the descriptor rebuilt from the nodes must report the same type code as the
    // unit's type string.
    const int expected = unitTypeCode(c.unit["type"]);
    EXPECT_EQ(descriptorConfigType(UnitDescriptor::fromNodes(nodes), {}), expected)
        << c.unit.dump();
  }
}

// The null second member stays as a node with port 0xFF. The head node instead records 1 as the
// port of the missing member, and stripe 64 becomes stripe code 7.
TEST(UnitConfiguration, StatusesProgressAndMissingMembers) {
  const json degraded = {
      {"type", "raid5"}, {"stripe", 64}, {"status", "degraded"}, {"members", {0, nullptr, 2}}};
  const std::vector<DescriptorNode> nodes = descriptorNodes(degraded);
  EXPECT_EQ(nodes[0].status, kUnitDegraded);
  EXPECT_EQ(nodes[0].port, 1) << "the missing member";
  EXPECT_EQ(nodes[0].stripeCode, 7);
  EXPECT_EQ(nodes[2].port, 0xFF);
  const UnitDescriptor descriptor = UnitDescriptor::fromNodes(nodes);
  EXPECT_EQ(descriptorUnitStatus(descriptor, {1}), kUnitDegraded);

  // Every status keeps its own code. Progress 50 becomes node progress 512 and reads back as 50
  // percent, and "paused" sets the kNodeTaskPaused bit in reserved4.
  for (const char* status : {"ok", "verifying", "initializing", "degraded", "rebuilding",
                             "recovery", "migrating", "inoperable"}) {
    const json unit = {{"type", "raid1"},
                       {"status", status},
                       {"progress", 50},
                       {"paused", true},
                       {"members", {0, 1}}};
    const std::vector<DescriptorNode> one = descriptorNodes(unit);
    EXPECT_EQ(one[0].status, unitStatusCode(status));
    EXPECT_EQ(one[0].progress, 512);
    EXPECT_EQ(one[0].reserved4 & kNodeTaskPaused, kNodeTaskPaused);
    EXPECT_EQ(descriptorPercentComplete(UnitDescriptor::fromNodes(one), {}).value, 50u);
  }
}

}  // namespace
}  // namespace zt::vhost
