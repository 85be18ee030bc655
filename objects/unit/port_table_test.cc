/*
 * Checks the port report helpers by their exact output text. It covers which layout each
 * architecture and basic-verify setting picks, the header and row strings of both port layouts and
 * of the pending-I/O table, and the code-to-text lookups of port_texts. The expected rows show the
 * column padding, the "-" filling for ports without a usable drive, and the cutting of over-long
 * cells.
 */
#include "objects/unit/port_table.h"

#include <gtest/gtest.h>

#include "objects/unit/port_texts.h"

namespace {

// Renders a row through the same layout for both the table and its cells, which is the pairing
// every caller has to keep.
std::string formatPortTableRow(PortLayout layout, const PortTableRow& row) {
  return tableRowText(portTable(layout), portTableCells(layout, row));
}

TEST(PortTable, LayoutByArchitectureAndBasicVerify) {
  const struct {
    int architecture;
    bool basicVerify;
    PortLayout layout;
  } cases[] = {
      {3, true, PortLayout::kPort},    {4, true, PortLayout::kPort},
      {6, true, PortLayout::kPort},    {7, false, PortLayout::kPort},
      {7, true, PortLayout::kVPort},   {8, false, PortLayout::kVPort},
      {10, false, PortLayout::kVPort},
  };
  // Architecture 7 is the case where basic verify decides: false gives kPort and true gives
  // kVPort. Architectures 8 and 10 give kVPort even without basic verify.
  for (const auto& c : cases)
    EXPECT_EQ(portLayoutFor(c.architecture, c.basicVerify), c.layout) << c.architecture;
}

TEST(PortTable, Headers) {
  // The dashed rule is exactly as long as the table's total width: 63 here and 78 for the VPort
  // layout.
  EXPECT_EQ(tableHeaderText(portTable(PortLayout::kPort)),
            "\nPort   Status           Unit   Size        Blocks        Serial\n" +
                std::string(63, '-') + "\n");
  EXPECT_EQ(tableHeaderText(portTable(PortLayout::kVPort)),
            "\nVPort Status         Unit Size      Type  Phy Encl-Slot    Model\n" +
                std::string(78, '-') + "\n");
}

TEST(PortTable, PortLayoutRows) {
  PortTableRow row;
  row.name = "p0";
  row.usable = true;
  row.status = "OK";
  row.unit = "u0";
  row.capacity = "931.51 GB";
  row.blocks = 1953525168;
  row.serial = "QX7Z0001";
  EXPECT_EQ(formatPortTableRow(PortLayout::kPort, row),
            "p0     OK               u0     931.51 GB   1953525168    QX7Z0001            \n");
  PortTableRow absent;
  absent.name = "p5";
  absent.status = "NOT-PRESENT";
  // An unusable port yields only its name and status cells, so Unit, Size, Blocks and Serial all
  // print "-".
  EXPECT_EQ(formatPortTableRow(PortLayout::kPort, absent),
            "p5     NOT-PRESENT      -      -           -             -\n");
}

TEST(PortTable, VPortLayoutRows) {
  PortTableRow direct;
  direct.name = "p1";
  direct.usable = true;
  direct.status = "DEGRADED";
  direct.unit = "u1";
  direct.capacity = "279.39 GB";
  direct.driveType = "SAS";
  direct.phy = 1;
  direct.model = "VX-SAS300 Fathom";
  // enclosureSlot was never set, so it keeps its default "-". The phy value 1 prints as its
  // number.
  EXPECT_EQ(formatPortTableRow(PortLayout::kVPort, direct),
            "p1    DEGRADED       u1   279.39 GB SAS   1   -            VX-SAS300 Fathom    \n");
  PortTableRow boxed = direct;
  boxed.name = "p12";
  boxed.status = "OK";
  boxed.unit = "-";
  boxed.driveType = "SATA";
  // With no phy, the Phy cell shows "-".
  boxed.phy.reset();
  boxed.enclosureSlot = "/c0/e0/slt12";
  // The 31-character model is cut to the column's 20 characters, which leaves "a model name longer
  // ".
  boxed.model = "a model name longer than twenty";
  EXPECT_EQ(formatPortTableRow(PortLayout::kVPort, boxed),
            "p12   OK             -    279.39 GB SATA  -   /c0/e0/slt12 a model name longer \n");
  PortTableRow absent;
  absent.name = "p2";
  absent.status = "DRIVE-REMOVED";
  EXPECT_EQ(formatPortTableRow(PortLayout::kVPort, absent),
            "p2    DRIVE-REMOVED  -    -         -     -   -            -\n");
}

TEST(PortTable, PendingIoRows) {
  EXPECT_EQ(tableHeaderText(pendingIoTable()), "\nObject  Status           Unit   P-IO\n" + std::string(36, '-') + "\n");
  EXPECT_EQ(tableRowText(pendingIoTable(), pendingIoCells("/c0/p3", "OK", "u0", 12)),
            "/c0/p3  OK               u0     12      \n");
  // For an absent port, the unit and count cells come out as "-".
  EXPECT_EQ(tableRowText(pendingIoTable(), absentPendingIoCells("/c0/p4", "NOT-PRESENT")),
            "/c0/p4  NOT-PRESENT      -      -       \n");
}

TEST(PortTexts, DriveStatusAndInterfaceTables) {
  const struct {
    int status;
    const char* text;
  } statuses[] = {{0x00, "NOT-PRESENT"}, {0x01, "OFFLINE-JBOD"}, {0x02, "DRIVE-REMOVED"},
                  {0xD9, "UNCONV-DCB"},  {0xDF, "ORPHAN"},       {0xF5, "SMART-FAILURE"},
                  {0xFE, "NOT-SUPPORTED"}, {0xFF, "OK"},         {0x03, "UNKNOWN"}};
  // 0x03 is not in the drive status table, so it falls through to "UNKNOWN".
  for (const auto& c : statuses) EXPECT_EQ(driveStatusText(c.status), c.text);
  // The same byte 0xDF reads "ORPHAN" as a drive status but "REBUILDING" as a unit status, because
  // the two lookups use separate tables.
  EXPECT_EQ(portUnitStatusText(0xDF), "REBUILDING");
  EXPECT_EQ(portUnitStatusText(0x42), "UNKNOWN");

  const struct {
    int code;
    const char* type;
    const char* interfaceText;
    bool sas;
  } interfaces[] = {{0, "None", "N/A", false},      {1, "SATA", "Direct", false},
                    {3, "SAS", "Direct", true},     {5, "SATA", "Enclosure", false},
                    {7, "SAS", "Enclosure", true},  {2, "", "", false}};
  // Code 2 has no interface row, so both texts come back empty and the drive does not count as
  // SAS.
  for (const auto& c : interfaces) {
    EXPECT_EQ(driveTypeText(c.code), c.type);
    EXPECT_EQ(driveInterfaceText(c.code), c.interfaceText);
    EXPECT_EQ(isSasDrive(c.code), c.sas);
  }
}

TEST(PortTexts, LinkSpeedsAddressesAndSlots) {
  const char* supported[] = {"unknown",
                             "1.5 Gbps",
                             "3.0 Gbps",
                             "1.5 Gbps and 3.0 Gbps",
                             "6.0 Gbps",
                             "1.5 Gbps and 6.0 Gbps",
                             "3.0 Gbps and 6.0 Gbps",
                             "1.5Gbps, 3.0 Gbps and 6.0 Gbps",
                             "unknown"};
  // Values 0 and 8 have no entry and print "unknown". Values 1 to 7 cover every combination of the
  // three speed bits.
  for (int speeds = 0; speeds <= 8; ++speeds)
    EXPECT_EQ(linkSpeedSupportedText(speeds), supported[speeds]) << speeds;
  EXPECT_EQ(linkSpeedText(2), "3.0 Gbps");
  // The current-speed table holds single speeds only, so the combined value 3 prints "unknown".
  EXPECT_EQ(linkSpeedText(3), "unknown");

  EXPECT_EQ(hexWord(0x500a0bcdef012345ull), "500a0bcdef012345");
  // Small values are zero-padded to the full 16 digits.
  EXPECT_EQ(hexWord(0x1234), "0000000000001234");

  // Architecture 7 slot paths leave out the controller, while architecture 8 adds "/c1" from the
  // controller number.
  EXPECT_EQ(enclosureSlotText(*findUnitCapabilities(7), 1, 0, 3), "/e0/slt3");
  EXPECT_EQ(enclosureSlotText(*findUnitCapabilities(8), 1, 16, 3), "/c1/e16/slt3");
}

}  // namespace
