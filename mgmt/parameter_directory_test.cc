/*
 * Checks the directory against fixed addresses: per-object tables resolve to their rows with the
 * right object number, no two rows share a base address, and every object of every row resolves
 * back to that same row, which also catches an earlier row overlapping a later one's range. It
 * also checks that variable-size rows report no fixed size.
 */
#include "mgmt/parameter_directory.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zt {
namespace {

TEST(ParameterDirectory, PerObjectTablesResolveToTheirRows) {
  const struct {
    uint16_t table, index;
    size_t size;
    int object;
  } cases[] = {
      {0x0402, 8, 64, -1}, {0x0203, 23, 8, 3},    {0x027F, 3, 64, 127}, {0x0300, 17, 21, 0},
      {0x033F, 13, 1, 63}, {0x8410, 3, 4, 0},     {0x8424, 4, 4, 20},   {0x017F, 3, 168, 127},
      {0x8006, 64, 4, -1}, {0x0403, 62, 255, -1},
  };
  for (const auto& c : cases) {
    // The value -2 is one findParameter never writes, so the object check proves it was set.
    int object = -2;
    const ParameterRow* row = findParameter(c.table, c.index, &object);
    ASSERT_NE(row, nullptr) << std::hex << c.table << ":" << std::dec << c.index;
    EXPECT_EQ(parameterCapacity(*row), c.size);
    EXPECT_EQ(object, c.object);
  }
  // The first three are each one past the last object: port 128 (0x0280), unit 64 (0x0340), and
  // task 21 (0x8410 + 21). The last two are addresses with no row at all.
  const std::pair<uint16_t, uint16_t> absent[] = {
      {0x0280, 3}, {0x0340, 17}, {0x8425, 3}, {0x0402, 12}, {0x0004, 2}};
  for (const auto& [table, index] : absent) EXPECT_EQ(findParameter(table, index), nullptr);
}

TEST(ParameterDirectory, EveryParameterHasOneRow) {
  std::set<std::pair<uint16_t, uint16_t>> seen;
  for (size_t i = 0; i < kParameterDirectorySize; ++i) {
    const ParameterRow& row = kParameterDirectory[i];
    EXPECT_TRUE(seen.insert({row.table, row.index}).second)
        << std::hex << row.table << ":" << std::dec << row.index;
    EXPECT_GT(row.size, 0u);
    // Walks every object the row spans. For example, a task row checks 21 tables from its base.
    for (int object = 0; object < parameterObjectCount(row); ++object)
      EXPECT_EQ(findParameter(parameterTableFor(row, object), row.index), &row);
  }
}

TEST(ParameterDirectory, VariableSizesHaveNoFixedSize) {
  EXPECT_EQ(parameterSize(0x0305, 11), 0u) << "the node array";
  EXPECT_EQ(parameterSize(0x0105, 2), 0u) << "the command trace";
  EXPECT_EQ(parameterSize(0x0305, 9), 2u);
  // This is a kEntries row, so its capacity is the per-entry size times maxEntries.
  EXPECT_EQ(parameterCapacity(*findParameter(0x0105, 2)), 24000u);
}

}  // namespace
}  // namespace zt
