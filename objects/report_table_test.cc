#include "objects/report_table.h"

#include <gtest/gtest.h>

#include "objects/output_sink.h"

namespace {

const TableLayout kTable{{{"Unit", 6}, {"Size", 8, Align::kRight}, {"Name", 6}}, 20};

TEST(ReportTable, HeaderPadsEveryTitleButTheLast) {
  EXPECT_EQ(tableHeaderText(kTable), "\nUnit  Size    Name\n" + std::string(20, '-') + "\n");
  TableLayout noBlank = kTable;
  noBlank.blankLineBefore = false;
  EXPECT_EQ(tableHeaderText(noBlank).substr(0, 4), "Unit");
}

TEST(ReportTable, RowsPadAlignAndOverflow) {
  struct Case {
    Overflow overflow;
    std::vector<std::string> cells;
    std::string row;
  };
  const Case cases[] = {
      {Overflow::kKeep, {"u0", "12", "x"}, "u0          12x     \n"},
      {Overflow::kKeep, {"unit10", "1", "abcdefgh"}, "unit10       1abcdefgh\n"},
      {Overflow::kCut, {"unit100", "1", "abcdefgh"}, "unit1        1abcde \n"},
      // A cell of exactly its width is not cut (as padText does).
      {Overflow::kCut, {"unit10", "1", "abcdef"}, "unit10       1abcdef\n"},
      {Overflow::kKeep, {"u0"}, "u0" + std::string(18, ' ') + "\n"},
  };
  for (const Case& c : cases) {
    TableLayout table = kTable;
    table.overflow = c.overflow;
    EXPECT_EQ(tableRowText(table, c.cells), c.row);
  }
}

TEST(ReportTable, HeadingAboveTitlesNumbersAndMissingCells) {
  TableLayout table{{{"Port", 5}, {"Blocks", 7, Align::kLeft, true}, {"Serial", 6}},
                    18,
                    false,
                    Overflow::kCut,
                    "     -- drive --"};
  EXPECT_EQ(tableHeaderText(table), "     -- drive --\nPort Blocks Serial\n" +
                                        std::string(18, '-') + "\n");
  // A number column is never cut; the text columns are.
  EXPECT_EQ(tableRowText(table, {"p10000", "123456789", "ABCDEFGH"}),
            "p100 123456789ABCDE \n");
  // Without a placeholder, missing cells are empty and padded.
  EXPECT_EQ(tableRowText(table, {"p1"}), "p1" + std::string(16, ' ') + "\n");
  // With one, they show it, the last one unpadded.
  table.missingCell = "-";
  EXPECT_EQ(tableRowText(table, {"p1"}), "p1   -      -\n");
}

TEST(ReportTable, ZeroWidthTitleWidthAndHeading) {
  const TableLayout table{{{"Encl", 6, Align::kLeft, false, 4}, {"Status", 4}, {"Ctl", 0}},
                          9,
                          false,
                          Overflow::kCut,
                          "  group"};
  EXPECT_EQ(tableHeaderText(table), "  group\nEnclSta Ctl\n---------\n");
  // A cell as wide as its column stays whole; a longer one is cut; a column
  // of width 0 takes its cell as it stands.
  EXPECT_EQ(tableRowText(table, {"e10000", "OK", "/c12"}), "e10000OK  /c12\n");
  EXPECT_EQ(tableRowText(table, {"e100000", "WARNING", "/c0"}), "e1000 WAR /c0\n");
}

TEST(OutputSink, ScopedSinkCollectsTextRowsAndFlushes) {
  std::ostringstream captured;
  TextSink sink(captured);
  {
    ScopedOutputSink scope(sink);
    print() << "Setting x to [" << 3 << "] ... " << std::flush;
    outputSink().tableHeader(kTable);
    outputSink().tableRow(kTable, {"u0", "1", "n"});
  }
  EXPECT_EQ(captured.str(), "Setting x to [3] ... " + tableHeaderText(kTable) +
                                tableRowText(kTable, {"u0", "1", "n"}));
}

TEST(ReportTable, DataOnlyColumnsAreNotPrinted) {
  // Left out wherever they stand; the last printed column ends the row as
  // the last column does.
  TableLayout table{{{"Ctl", 5},
                     Column{"Code", 12}.dataOnly(),
                     {"Severity", 10},
                     {"Message", 0},
                     Column{"Time", 0}.dataOnly()},
                    24};
  EXPECT_EQ(tableHeaderText(table), "\nCtl  Severity  Message\n" + std::string(24, '-') + "\n");
  EXPECT_EQ(tableRowText(table, {"c0", "0x04:0x000B", "INFO", "Rebuild started", "2025"}),
            "c0   INFO      Rebuild started\n");
  table.missingCell = "-";
  EXPECT_EQ(tableRowText(table, {"c0"}), "c0   -         -\n");
}

}  // namespace
