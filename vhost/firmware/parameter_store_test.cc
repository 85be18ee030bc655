/*
 * Tests the unchecked store: where reads find their values and which errors they give, and that
 * writes keep the shape of the value they replace.
 */
#include "vhost/firmware/parameter_store.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zt::vhost {
namespace {

using nlohmann::json;

uint64_t readNumber(const ParameterStore& store, uint16_t table, uint16_t index, size_t size) {
  // Zeroed bytes leave the upper part of the result zero for sizes under 8; the memcpy reads them
  // in host byte order, which matches encodeValue's little-endian bytes on a little-endian host.
  uint8_t bytes[8] = {};
  EXPECT_EQ(store.read(table, index, bytes, size), kParameterOk) << table << ":" << index;
  uint64_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

TEST(ParameterStore, ValuesComeFromOverridesNamesAndLists) {
  // The drive sits on port 2 and the unit has number 3, so their tables are 0x0202 and 0x0303;
  // 0x0407 exists only through its override.
  json controller = {{"archId", 7},
                     {"model", "ZC-5224ML"},
                     {"parameters", {{"0x0402:14", 9}, {"0x0407:3", 256}}},
                     {"drives", {{{"port", 2}, {"capacity", 5000000000LL}, {"status", 0x80}}}},
                     {"units", {{{"number", 3}, {"volumes", 2}}}}};
  ParameterStore store(controller);
  EXPECT_EQ(readNumber(store, 0x0402, 14, 4), 9u) << "the override wins";
  EXPECT_EQ(readNumber(store, 0x0407, 3, 4), 0x100u);
  EXPECT_EQ(readNumber(store, 0x0202, 2, 4), 0xFFFFFFFFu) << "32-bit capacity saturates";
  EXPECT_EQ(readNumber(store, 0x0202, 23, 8), 5000000000u);
  EXPECT_EQ(readNumber(store, 0x0303, 16, 1), 2u);
  // Table 0x0003 index 2 counts the units, one here.
  EXPECT_EQ(readNumber(store, 0x0003, 2, 4), 1u);

  uint8_t ports[128];
  ASSERT_EQ(store.read(0x0002, 3, ports, sizeof ports), kParameterOk);
  // The drive's stored status 0x80 is read, not the 0x81 used when "status" is absent; port 0 has
  // no drive and reads 0.
  EXPECT_EQ(ports[2], 0x80);
  EXPECT_EQ(ports[0], 0);
  uint8_t units[64];
  ASSERT_EQ(store.read(0x0003, 3, units, sizeof units), kParameterOk);
  EXPECT_EQ(units[3], 1);

  char model[8];
  ASSERT_EQ(store.read(0x0402, 8, reinterpret_cast<uint8_t*>(model), sizeof model), kParameterOk);
  EXPECT_STREQ(model, "ZC-5224") << "texts are cut to leave their NUL";

  uint8_t byte;
  // 0x0402 is a controller table, but index 99 is neither overridden, named nor derived.
  EXPECT_EQ(store.read(0x0402, 99, &byte, 1), kNoSuchIndex);
  EXPECT_EQ(store.read(0x0201, 2, &byte, 1), kNoSuchTable) << "no drive on port 1";
  EXPECT_EQ(store.read(0x0777, 1, &byte, 1), kNoSuchTable);
}

TEST(ParameterStore, WritesKeepTheShapeOfTheValue) {
  // "model" is a text and "featureLevel" a number, so the writes below must keep those shapes;
  // 0x0403:62 has no value and becomes a byte array.
  json controller = {{"model", "old"}, {"featureLevel", 30}};
  ParameterStore store(controller);
  const char text[8] = "new";
  ASSERT_EQ(store.write(0x0402, 8, reinterpret_cast<const uint8_t*>(text), sizeof text),
            kParameterOk);
  EXPECT_EQ(controller["model"], "new");
  const uint32_t level = 37;
  ASSERT_EQ(store.write(0x0402, 11, reinterpret_cast<const uint8_t*>(&level), sizeof level),
            kParameterOk);
  EXPECT_EQ(controller["featureLevel"], 37);
  const uint8_t mapping[3] = {1, 2, 3};
  ASSERT_EQ(store.write(0x0403, 62, mapping, sizeof mapping), kParameterOk);
  EXPECT_EQ(controller["parameters"]["0x0403:62"], json::array({1, 2, 3}));
  EXPECT_EQ(store.write(0x0777, 1, mapping, 1), kNoSuchTable);
}

}  // namespace
}  // namespace zt::vhost
