/*
 * Checks, character for character, the unit table's headers and rows, the controller's unit table,
 * and the older report for a mirror, a nested RAID 10 unit and a unit without subunits.
 */
#include "objects/unit/unit_table.h"

#include <gtest/gtest.h>

namespace {

std::string unitTableHeader(int architecture) {
  // The capability lookup is dereferenced without a check, so every architecture passed here needs
  // an entry.
  return tableHeaderText(unitTable(findUnitCapabilities(architecture)->portColumns));
}

std::string formatUnitTableRow(const UnitTableRow& row) {
  // Rows are always formatted with the Port layout, whose column widths equal the VPort layout's.
  return tableRowText(unitTable(PortColumns::kPort), unitTableCells(row));
}

TEST(UnitTable, HeaderNamesPortOrVPortByArchitecture) {
  const std::string dashes(72, '-');
  // Architecture 4 must give the Port header and 8 the VPort one. 7 and 3 need only agree with
  // each other, as do 10 and 8.
  EXPECT_EQ(unitTableHeader(4),
            "\nUnit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)\n" + dashes +
                "\n");
  EXPECT_EQ(unitTableHeader(7), unitTableHeader(3));
  EXPECT_EQ(unitTableHeader(8),
            "\nUnit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)\n" + dashes +
                "\n");
  EXPECT_EQ(unitTableHeader(10), unitTableHeader(8));
}

TEST(UnitTable, RowColumnsAreLeftAlignedAndNeverCut) {
  UnitTableRow row{"u0", "RAID-5", "REBUILDING", "37%", "-", "-", "64K", "1862.63"};
  // Each cell is padded with spaces to its column width, the last one included before the newline.
  // For example, "u0" plus 7 spaces fills the 9-wide Unit column.
  EXPECT_EQ(formatUnitTableRow(row),
            "u0       RAID-5    REBUILDING     37%     -       -     64K     1862.63   \n");
  row = {"u0-1", "DISK", "WARNING", "-", "-", "p1", "-", "931.513"};
  EXPECT_EQ(formatUnitTableRow(row),
            "u0-1     DISK      WARNING        -       -       p1    -       931.513   \n");
  // A RAID-6 status and percentage longer than their columns stay whole.
  row = {"u1", "RAID-6", "DGRD-RBLD-VRFY*", "100%(A)", "-", "-", "256K", "12345.6789"};
  // The 15-character status exactly fills the 15-wide Status column, so no space separates it from
  // "100%(A)", which takes 7 of its 8 places.
  EXPECT_EQ(formatUnitTableRow(row),
            "u1       RAID-6    DGRD-RBLD-VRFY*100%(A) -       -     256K    12345.6789\n");
  EXPECT_EQ(formatUnitTableRow(volumeRow("u2", 1, "N/A")),
            "u2/v1    Volume    -              -       -       -     -       N/A       \n");
}

TEST(UnitTable, ControllerRow) {
  EXPECT_EQ(tableHeaderText(controllerUnitTable()),
            "\nUnit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy\n" +
                std::string(78, '-') + "\n");
  // The fields follow the layout: name, type, status, the two percentages, stripe, size, cache and
  // auto-verify.
  ControllerUnitRow row{"u0", "RAID-5", "VERIFY-PAUSED", "-", "12%", "64K", "1862.63", "RiW", "ON"};
  EXPECT_EQ(tableRowText(controllerUnitTable(), controllerUnitCells(row)),
            "u0    RAID-5    VERIFY-PAUSED  -       12%     64K     1862.63   RiW    ON     \n");
}

TEST(UnitTable, LegacyReportOfAMirror) {
  LegacyUnitReport report;
  report.controllerNumber = 0;
  report.unitNumber = 1;
  report.typeCode = 2;
  report.status = 0xDF;
  report.percent = 37;
  report.blocks = 2097152;
  // The fields are type code, status, percent, port and members. The second subunit's port comes
  // out as N/A in the expected text.
  LegacySubunit first{12, 0xFF, 0, 4, {}};
  LegacySubunit second{12, 0xDF, 37, 255, {}};
  report.subunits = {first, second};
  // Stripe prints N/A because stripeKb keeps its default -1. Each subunit's logical port is its
  // index, 0 and 1.
  EXPECT_EQ(formatLegacyUnitReport(report),
            "Unit /c0/u1\n"
            "---------------------\n"
            "Status:        REBUILDING (37%)\n"
            "Unit Type:     RAID 1\n"
            "Stripe Size:   N/A\n"
            "Size:          1.00 GB (2097152 blocks)\n"
            "# of subunits: 2\n"
            "\n\tSubunit 0:    CBOD: OK\n"
            "\tPhysical Port: 4\n"
            "\tLogical  Port: 0\n"
            "\n\tSubunit 1:    CBOD: REBUILDING (37%)\n"
            "\tPhysical Port: N/A\n"
            "\tLogical  Port: 1\n");
}

TEST(UnitTable, LegacyReportOfNestedAndSingleUnits) {
  LegacyUnitReport nested;
  nested.unitNumber = 3;
  nested.typeCode = 6;
  nested.status = 0xFB;
  nested.percent = 50;
  nested.stripeKb = 64;
  nested.blocks = 1024;
  // One RAID 1 subunit with two drive members, each given as type code, status and port.
  nested.subunits = {{2, 0xFB, 50, 255, {{12, 0xFF, 0}, {12, 0xFF, 1}}}};
  // The unit line shows no percentage because its RAID 10 type code is excluded, while the RAID 1
  // subunit line shows (50%). Members are indented one tab deeper.
  EXPECT_EQ(formatLegacyUnitReport(nested),
            "Unit /c0/u3\n"
            "---------------------\n"
            "Status:        VERIFYING\n"
            "Unit Type:     RAID 10\n"
            "Stripe Size:   64k\n"
            "Size:          0.50 MB (1024 blocks)\n"
            "# of subunits: 1\n"
            "\n\tSubunit 0:    RAID 1: VERIFYING (50%)\n"
            "\n\t\tSubunit 0:    CBOD: OK\n"
            "\t\tPhysical Port: 0\n"
            "\t\tLogical  Port: 0\n"
            "\n\t\tSubunit 1:    CBOD: OK\n"
            "\t\tPhysical Port: 1\n"
            "\t\tLogical  Port: 1\n");

  LegacyUnitReport single;
  single.controllerNumber = 2;
  single.typeCode = 13;
  single.status = 0xFF;
  single.port = 7;
  single.blocks = 2048;
  const std::string text = formatLegacyUnitReport(single);
  EXPECT_NE(text.find("Unit Type:     SPARE\n"), std::string::npos);
  // With no subunits, the unit's own port 7 follows directly after the count line.
  EXPECT_NE(text.find("# of subunits: 0\n\tPhysical Port: 7\n"), std::string::npos);
}

}  // namespace
