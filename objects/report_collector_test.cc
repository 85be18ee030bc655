#include "objects/report_collector.h"

#include <gtest/gtest.h>

#include "objects/report_table.h"

namespace {

TEST(ColumnKey, MadeFromTitleUnlessGiven) {
  struct Case {
    Column column;
    const char* key;
  };
  const Case cases[] = {
      {{"Unit", 6}, "unit"},
      {{"%V/I/M", 8}, "v_i_m"},
      {{"Size(GB)", 10}, "size_gb"},
      {{"(V)Ports", 10}, "v_ports"},
      {{"Encl-Slot", 13}, "encl_slot"},
      {{"Size", 8, Align::kLeft, false, 0, "size_text"}, "size_text"},
  };
  for (const Case& test : cases) EXPECT_EQ(columnKey(test.column), test.key) << test.column.title;
}

const TableLayout kUnits{{{"Unit", 6}, {"Status", 10}, {"%RCmpl", 8}}, 24};
const TableLayout kPorts{{{"Port", 6}, {"Status", 10}}, 16};

TEST(ReportCollector, KeepsTablesAsRowsAndTextAsLines) {
  ReportCollector collector;
  {
    ScopedOutputSink scope(collector);
    outputSink().tableHeader(kUnits);
    outputSink().tableRow(kUnits, {"u0", "OK      ", "-"});
    outputSink().tableRow(kUnits, {"u1", "REBUILDING", "73%"});
    print() << "\n/c0/u0 status = OK\n" << "partial ";
    print() << "line\n";
    // A row without a header of its own (a summary's later rows) starts a
    // table when the one before has other columns.
    outputSink().tableRow(kPorts, {"p0", "OK"});
  }
  const CollectedReport report = collector.take();
  ASSERT_EQ(report.tables.size(), 2u);
  const CollectedTable* units = report.findTable("unit");
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->keys, (std::vector<std::string>{"unit", "status", "rcmpl"}));
  ASSERT_EQ(units->rows.size(), 2u);
  EXPECT_EQ(units->cell(0, "status"), "OK");  // padding is not data
  EXPECT_EQ(units->cell(1, "rcmpl"), "73%");
  EXPECT_EQ(units->cell(1, "nonesuch"), "");
  EXPECT_EQ(units->cell(5, "unit"), "");
  EXPECT_EQ(report.findTables("port").size(), 1u);
  EXPECT_EQ(report.lines, (std::vector<std::string>{"/c0/u0 status = OK", "partial line"}));
  EXPECT_TRUE(collector.take().tables.empty());
}

}  // namespace
