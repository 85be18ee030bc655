// The unit, port and phy objects hand their tables to the output sink as
// rows of cells; a recording sink sees them without any text rendering.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "objects/controller/controller_5000.h"
#include "objects/controller/controller_6000.h"
#include "objects/output_sink.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/phy.h"
#include "objects/unit/port.h"
#include "shell/shell.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace {

namespace vt = zt::vhost::testing;

/// Keeps every header's layout and every row's cells; text goes to a
/// string.
class RecordingSink : public OutputSink {
 public:
  // Text output is collected so a test can check that a table produced no plain text besides its
  // header and rows.
  void text(std::string_view text) override { text_ += text; }
  // The layout's address is kept, so tests compare it by identity with the layout returned by
  // unitTable, portTable or phyTable.
  void tableHeader(const TableLayout& table) override { headers.push_back(&table); }
  using OutputSink::tableRow;
  void tableRow(const TableLayout& table, const std::vector<std::string>& cells) override {
    rowTables.push_back(&table);
    rows.push_back(cells);
  }
  void flush() override {}

  std::vector<const TableLayout*> headers;
  std::vector<const TableLayout*> rowTables;
  std::vector<std::vector<std::string>> rows;
  std::string text_;
};

// While the command runs, ScopedOutputSink sends all output to the recording sink, and
// handleCommand reads the command words from the stream.
void run(Object& object, const std::string& words, RecordingSink& sink) {
  ScopedOutputSink scope(sink);
  std::istringstream stream(words);
  object.handleCommand(stream);
}

TEST(UnitObjectsSink, UnitRowsAreCellsOfTheVPortTable) {
  Shell shell;
  // The preset system is installed before the controller object is built, so the controller finds
  // its units, ports and phys in it.
  vt::install(zt::vhost::findPreset("arch10")->build());
  Controller6000 controller("c0", 0, vt::controllerId(0));
  RecordingSink sink;
  run(controller.findUnit("u0"), "show", sink);
  ASSERT_EQ(sink.headers.size(), 1u);
  EXPECT_EQ(sink.headers[0], &unitTable(PortColumns::kVPort));
  // The seven rows start with the unit's own row and end with its second volume row. Row 1 names a
  // port in its sixth cell.
  ASSERT_EQ(sink.rows.size(), 7u);
  EXPECT_EQ(sink.rows[0], (std::vector<std::string>{"u0", "RAID-5", "OK", "-", "-", "-", "64K",
                                                    "11178.1"}));
  EXPECT_EQ(sink.rows[1][5], "p0");
  EXPECT_EQ(sink.rows[6], (std::vector<std::string>{"u0/v1", "Volume", "-", "-", "-", "-", "-",
                                                    "9129.59"}));
  // An empty text shows that the whole unit display went through the header and row calls.
  EXPECT_EQ(sink.text_, "");
}

TEST(UnitObjectsSink, PortRowsWithAndWithoutADrive) {
  Shell shell;
  vt::install(zt::vhost::findPreset("arch4")->build());
  Controller5000 controller("c0", 0, vt::controllerId(0));
  RecordingSink sink;
  run(controller.findPort("p0"), "show", sink);
  run(controller.findPort("p7"), "show", sink);
  // Each "show" writes its own header, so two shows give two headers, both of the port layout.
  ASSERT_EQ(sink.headers.size(), 2u);
  EXPECT_EQ(sink.headers[0], &portTable(PortLayout::kPort));
  ASSERT_EQ(sink.rows.size(), 2u);
  EXPECT_EQ(sink.rows[0], (std::vector<std::string>{"p0", "OK", "u0", "931.51 GB", "1953525168",
                                                    "HV0001000"}));
  // A port without a drive has no values beyond its status.
  EXPECT_EQ(sink.rows[1], (std::vector<std::string>{"p7", "NOT-PRESENT"}));
}

TEST(UnitObjectsSink, PhyRowIsOneRowOfThePhyTable) {
  Shell shell;
  vt::install(zt::vhost::findPreset("arch8")->build());
  Controller6000 controller("c0", 0, vt::controllerId(0));
  RecordingSink sink;
  // Even "show all" on a phy gives a single row of the phy table and one header.
  run(controller.findPhy("phy0"), "show all", sink);
  ASSERT_EQ(sink.headers.size(), 1u);
  EXPECT_EQ(sink.headers[0], &phyTable());
  ASSERT_EQ(sink.rows.size(), 1u);
  EXPECT_EQ(sink.rows[0], (std::vector<std::string>{"phy0", "5000c50000000000", "ENCL", "N/A",
                                                    "1.5-3.0", "3.0", "Auto"}));
}

}  // namespace
