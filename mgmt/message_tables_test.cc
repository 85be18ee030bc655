/*
 * Checks the built-in message tables: the number of entries in each table, that codes are unique
 * within a table, and the exact line each table gives for chosen codes. The expected lines use the
 * form "(0xTT:0xCCCC): text", with the table number and the code in hex. The cases show where that
 * form varies: legacy events put their severity digit first, table 19 lines have no prefix,
 * operating-system texts come from strerror, and an empty entry or an unknown table gives an empty
 * line.
 */
#include "mgmt/message_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace zt {
namespace {

TEST(MessageTables, EveryTableHasItsNumberOfEntries) {
  const struct {
    int table;
    size_t entries;
  } cases[] = {
      {kTableSourceNames, 25},          {kTableSeverityNames, 4},  {kTableFirmwareErrors, 271},
      {kTableControllerEvents, 154},    {kTableDriverStatuses, 4}, {kTableApiErrors, 147},
      {kTableLegacyFirmwareErrors, 77}, {kTableLegacyEvents, 31},  {kTableLegacyDriverStatuses, 0},
  };
  for (const auto& c : cases) {
    const MessageTable* table = builtInMessageTable(c.table);
    ASSERT_NE(table, nullptr) << c.table;
    EXPECT_EQ(table->size, c.entries) << "table " << c.table;
  }
  // The operating-system table has no built-in entries, because its texts come from strerror, as
  // the test further down checks.
  EXPECT_EQ(builtInMessageTable(kTableOsErrors), nullptr);
}

TEST(MessageTables, CodesAreUniqueWithinATable) {
  // Table ids run from 1 to kLastMessageTableId, and any id without a built-in table is skipped.
  for (int id = 1; id <= kLastMessageTableId; ++id) {
    const MessageTable* table = builtInMessageTable(id);
    if (table == nullptr) continue;
    std::set<int> codes;
    // insert returns false in .second for a code already seen, so each duplicate fails once and
    // reports its table and code.
    for (size_t i = 0; i < table->size; ++i)
      EXPECT_TRUE(codes.insert(table->entries[i].code).second)
          << "table " << id << " code " << table->entries[i].code;
  }
}

TEST(MessageTables, LinesFollowTheTableRules) {
  const struct {
    int table;
    int code;
    const char* line;
  } cases[] = {
      {kTableApiErrors, 0x0001, "(0x0B:0x0001): No controller"},
      {kTableApiErrors, 0x0045,
       "(0x0B:0x0045): Failed to remove device node; Are all filesystems unmounted?"},
      {kTableApiErrors, 0x0092, "(0x0B:0x0092): Firmware image not found"},
      // An entry with an empty text counts as no text.
      {kTableApiErrors, 0x0004, ""},
      {kTableApiErrors, 0x0093, ""},
      {kTableLegacyFirmwareErrors, 0x10C1, "(0x0E:0x10C1): SGL size does not match command"},
      {kTableLegacyFirmwareErrors, 0x10C4, "(0x0E:0x10C4): SGL size does not match command"},
      {kTableLegacyFirmwareErrors, 0x00C4, "(0x0E:0x00C4): Invalid port map"},
      // The severity digit moves in front of the prefix.
      {kTableLegacyEvents, 0x0002, "1(0x0F:0x0002): Unit degraded: Unit #"},
      {kTableLegacyEvents, 0x0000, "3(0x0F:0x0000): AEN queue empty"},
      {kTableDriverStatuses, 0x1002, "(0x06:0x1002): Already locked"},
      {kTableFirmwareErrors, 0x010B, "(0x03:0x010B): Parameter table does not exist"},
      {kTableControllerEvents, 0x0000, "(0x04:0x0000): AEN queue empty"},
      {kTableControllerEvents, 0x804B, "(0x04:0x804B): Enclosure audio alarm status unknown"},
      {kTableSourceNames, 0x0019, "(0x01:0x0019): No SunOS 2100 driver"},
      {kTableSeverityNames, 4, "(0x02:0x0004): DEBUG"},
      {kTableSeverityNames, 0, ""},
      {kTableLegacyDriverStatuses, 0x0001, ""},
      {0, 1, ""},
      {27, 1, ""},
  };
  // Each case compares the whole line, which fixes the prefix width, the hex case and the
  // separators.
  for (const auto& c : cases)
    EXPECT_EQ(builtInMessageLine(c.table, c.code), c.line) << c.table << ":" << c.code;
}

TEST(MessageTables, CodeIsThePrefixWithoutItsParentheses) {
  EXPECT_EQ(messageCode(kTableControllerEvents, 0x000B), "0x04:0x000B");
  EXPECT_EQ(messageCode(kTableLegacyEvents, 0x00AB), "0x0F:0x00AB");
  // Only the low 16 bits of the code are printed, so 0x1804B shows as 0x804B.
  EXPECT_EQ(messageCode(kTableApiErrors, 0x1804B), "0x0B:0x804B");
}

TEST(MessageTables, OperatingSystemTextsAreTheCLibrarys) {
  // The expected line is built at run time because the text is whatever strerror returns for code
  // 2.
  EXPECT_EQ(builtInMessageLine(kTableOsErrors, 2),
            std::string("(0x09:0x0002): ") + std::strerror(2));
}

TEST(MessageTables, TableNineteenLinesCarryNoPrefix) {
  EXPECT_EQ(formatMessageLine(kTableWebMessages, 5, "plain"), "plain");
  // A legacy event text with no leading severity digit gets only the prefix.
  EXPECT_EQ(formatMessageLine(kTableLegacyEvents, 7, "no digit"), "(0x0F:0x0007): no digit");
}

}  // namespace
}  // namespace zt
