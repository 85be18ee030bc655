/*
 * Checks the phy table's layout and its code-to-text functions with no controller or virtual
 * system. The header and two rows are compared as formatted text, one fully filled and one mostly
 * defaults. Each text function is then run over every listed code, codes just outside its table,
 * and `std::nullopt`.
 */
#include "objects/unit/phy_table.h"

#include <gtest/gtest.h>

namespace {

std::string formatPhyTableRow(const PhyTableRow& row) {
  return tableRowText(phyTable(), phyTableCells(row));
}

// The header starts with a blank line, then the link-speed heading, the column names and 77
// dashes. Each cell is padded to its column width, trailing spaces included.
TEST(PhyTable, HeaderAndRows) {
  EXPECT_EQ(tableHeaderText(phyTable()),
            "\n                             Device              --- Link Speed (Gbps) ---\n"
            "Phy     SAS Address          Type     Device     Supported  Enabled  Control\n" +
                std::string(77, '-') + "\n");
  PhyTableRow drive{"phy0", "500a0bcdef012345", "SAS", "/c0/p0", "1.5-6.0", "6.0", "Auto"};
  EXPECT_EQ(formatPhyTableRow(drive),
            "phy0    500a0bcdef012345     SAS      /c0/p0     1.5-6.0    6.0      Auto   \n");
  // A row with only a few fields set shows the `PhyTableRow` defaults ("-") in the others.
  PhyTableRow nothing;
  nothing.name = "phy7";
  nothing.supported = "1.5-3.0";
  nothing.enabled = "-";
  nothing.control = "3.0";
  EXPECT_EQ(formatPhyTableRow(nothing),
            "phy7    -                    -        -          1.5-3.0    -        3.0    \n");
}

// The codes run one past each table's end (5 for types, 8 for supported speeds), so the fallback
// is checked at both ends.
TEST(PhyTable, ColumnTexts) {
  const char* types[] = {"-", "SATA", "SAS", "ENCL", "ENCL-ERR", "-"};
  for (int type = 0; type <= 5; ++type) EXPECT_EQ(phyTypeText(type), types[type]);

  const char* supported[] = {"Unknown", "1.5",     "3.0",     "1.5-3.0", "6.0",
                             "1.5;6.0", "3.0;6.0", "1.5-6.0", "Unknown"};
  for (int speeds = 0; speeds <= 8; ++speeds) EXPECT_EQ(phySupportedText(speeds), supported[speeds]);
  EXPECT_EQ(phySupportedText(std::nullopt), "Unknown");

  // Codes 3 and 8 are missing from both the enabled and the link-limit tables, so both columns
  // fall back to "-".
  const struct {
    int value;
    const char* enabled;
    const char* control;
  } speeds[] = {{0, "-", "Auto"}, {1, "1.5", "1.5"}, {2, "3.0", "3.0"},
                {3, "-", "-"},    {4, "6.0", "6.0"}, {8, "-", "-"}};
  for (const auto& c : speeds) {
    EXPECT_EQ(phyEnabledText(c.value), c.enabled);
    EXPECT_EQ(phyControlText(c.value), c.control);
  }
  EXPECT_EQ(phyEnabledText(std::nullopt), "Unknown");
  EXPECT_EQ(phyControlText(std::nullopt), "Unknown");

  const struct {
    std::optional<int> interfaceCode;
    int type;
  } attached[] = {{std::nullopt, 0}, {0, 0}, {1, 1}, {3, 2}, {5, 3}, {7, 3}, {2, 0}};
  for (const auto& c : attached) EXPECT_EQ(phyTypeOfInterface(c.interfaceCode), c.type);

  EXPECT_EQ(phyLinkLimitCode("auto"), 0);
  EXPECT_EQ(phyLinkLimitCode("1.5"), 1);
  EXPECT_EQ(phyLinkLimitCode("3.0"), 2);
  EXPECT_EQ(phyLinkLimitCode("6.0"), 4);
  // Only exact words from `kPhyLinkLimit` are accepted: "3" is not "3.0", and case matters.
  EXPECT_EQ(phyLinkLimitCode("3"), -1);
  EXPECT_EQ(phyLinkLimitCode("AUTO"), -1);
}

}  // namespace
