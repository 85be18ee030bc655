/*
 * Checks the enclosure report helpers as pure functions. Each test feeds a layout, a summary, a
 * SEP firmware entry, an expander image row or the words of an update through the functions in
 * enclosure_rows.h, then compares the exact text from tableHeaderText, tableRowText or
 * attributeLine. The tests share no state and can run in any order. The expected strings fix
 * column widths and trailing spaces, so any change to a table layout has to change these literals
 * as well.
 */
#include "objects/enclosure/enclosure_rows.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The four calls cover every combination of the two flags. Only an SES enclosure gets
// kSesController or kSesShell, and the second flag only chooses between those two; a non-SES
// enclosure is kOther whatever the second flag says.
TEST(EnclosureRows, TableLayouts) {
  EXPECT_EQ(enclosureTableLayout(true, true), EnclosureTableLayout::kSesController);
  EXPECT_EQ(enclosureTableLayout(true, false), EnclosureTableLayout::kSesShell);
  EXPECT_EQ(enclosureTableLayout(false, true), EnclosureTableLayout::kOther);
  EXPECT_EQ(enclosureTableLayout(false, false), EnclosureTableLayout::kOther);

  // Each case pairs a layout with its exact header and row text. The same inputs, "e2" and "/c1",
  // come out differently: kSesController joins them into the name "/c1/e2" and has no controller
  // column, while the two other layouts print "/c1" in a column of its own.
  const struct {
    EnclosureTableLayout layout;
    const char* header;
    const char* row;
  } cases[] = {
      {EnclosureTableLayout::kSesController,
       "\nEncl        Status      \n-----------------------------\n",
       "/c1/e2      ALARM-ACTIVATED \n"},
      {EnclosureTableLayout::kSesShell,
       "\nEncl    Status      Controller\n-----------------------------\n",
       "e2          OK          /c1\n"},
      {EnclosureTableLayout::kOther,
       "\nEncl    Status      Controller\n---------------------------------\n",
       "e2      OK          /c1\n"},
  };
  for (const auto& c : cases) {
    const TableLayout& table = enclosureTable(c.layout);
    EXPECT_EQ(tableHeaderText(table), c.header);
    // The kSesController case uses a 15-character status in a 12-character column, which shows
    // that an overflowing cell is written whole and followed by a single space rather than cut.
    const char* status =
        c.layout == EnclosureTableLayout::kSesController ? "ALARM-ACTIVATED" : "OK";
    EXPECT_EQ(tableRowText(table, enclosureCells(c.layout, "e2", status, "/c1")), c.row);
  }
}

// One EnclosureCounts fills both summaries, and only the name changes between them. The "Encls"
// table leaves alarms out (53 dashes), while the "Enclosure" table adds an Alarms column (62
// dashes).
TEST(EnclosureRows, Summaries) {
  EnclosureCounts counts;
  counts.name = "e0";
  counts.slots = 12;
  counts.drives = 4;
  counts.fans = 3;
  counts.tempSensors = 2;
  counts.powerSupplies = 2;
  counts.alarms = 1;
  // Every column has a fixed width with trailing padding. For example "Encls" is padded to 14
  // characters and "Slots" to 7, so the cells "e0" and "12" line up under those headings.
  EXPECT_EQ(tableHeaderText(kEnclsSummaryTable), "\nEncls         Slots  Drives  Fans  TSUnits  PSUnits  \n" +
                                      std::string(53, '-') + "\n");
  EXPECT_EQ(tableRowText(kEnclsSummaryTable, enclsSummaryCells(counts)),
            "e0            12     4       3     2        2        \n");
  EXPECT_EQ(tableHeaderText(kEnclosureSummaryTable),
            "\nEnclosure     Slots  Drives  Fans  TSUnits  PSUnits  Alarms   \n" +
                std::string(62, '-') + "\n");
  // The name cell is printed as given: a bare "e0" at shell level, "/c0/e1" for the newest series.
  counts.name = "/c0/e1";
  EXPECT_EQ(tableRowText(kEnclosureSummaryTable, enclosureSummaryCells(counts)),
            "/c0/e1        12     4       3     2        2        1        \n");
  // discoveryFailedRow is a whole line, newline included, and not a table row.
  EXPECT_EQ(discoveryFailedRow(), "Error: Enclosure elements discovery fail.\n");
}

TEST(EnclosureRows, SepFirmwareEntries) {
  char entry[33] = {};
  entry[0] = 2;
  std::memcpy(entry + 1, "1.02.03.04", 10);
  const SepFirmware decoded = decodeSepFirmwareEntry(entry, sizeof entry);
  EXPECT_EQ(decoded.sep, 2);
  EXPECT_EQ(decoded.version, "1.02.03.04");
  // The value's partIndex carries the SEP number, 2 here, alongside the version text.
  EXPECT_EQ(attributeLine("/c0/e1", kSepFirmwareVersion, sepFirmwareValue(decoded)),
            "/c0/e1 SEP=2, Firmware Version = 1.02.03.04\n");
  EXPECT_EQ(sepFirmwareValue(decoded).partIndex, 2);

  // A version that fills its 32 bytes has no terminator; it stays bounded.
  std::memset(entry + 1, 'A', 32);
  // With all 32 version bytes set there is no NUL. The decoder stops at the end of the entry,
  // which gives exactly 32 'A's.
  EXPECT_EQ(decodeSepFirmwareEntry(entry, sizeof entry).version, std::string(32, 'A'));
}

// The New-Firmware text passed in is the refused-image text from examineImage, with trailing
// blanks and a newline. In the row it fills the 20-character column as "Not Reportable" plus
// padding, and the newline does not appear.
TEST(EnclosureRows, ExpanderImageTable) {
  EXPECT_EQ(tableHeaderText(kExpanderImageTable),
            "SEP    New-Firmware        Current-Firmware        Vendor      \n" +
                std::string(62, '-') + "\n");
  EXPECT_EQ(tableRowText(kExpanderImageTable,
                        expanderImageCells(0, "Not Reportable                \n", "1.02", "ACME")),
            "0      Not Reportable      1.02                    ACME           \n");
}

TEST(EnclosureRows, ExpanderUpdateWords) {
  // As the cases show, an empty line gives kInvalidControllerSyntax. A bad SEP gives
  // kInvalidSepNumber, even when fw= is missing: "10", "1a", "-1", an empty value and a number too
  // large for an int all fail, while "09" is accepted as 9. An unknown word, an empty fw= or a
  // missing fw= gives kInvalidUpdateSyntax. "help" or "?" sets help, but not when an unknown word
  // comes first.
  const struct {
    const char* words;
    std::optional<CliError> error;
    const char* file;
    int sep;
    bool force;
    bool help;
  } cases[] = {
      {"", CliError::kInvalidControllerSyntax, "", 0, false, false},
      {"fw=img.bin", std::nullopt, "img.bin", 0, false, false},
      {"fw=/tmp/Img.BIN sep=3 force", std::nullopt, "/tmp/Img.BIN", 3, true, false},
      {"sep=9 fw=a", std::nullopt, "a", 9, false, false},
      {"sep=09 fw=a", std::nullopt, "a", 9, false, false},
      {"sep=10 fw=a", CliError::kInvalidSepNumber, "", 0, false, false},
      {"sep=1a fw=a", CliError::kInvalidSepNumber, "", 0, false, false},
      {"sep=-1 fw=a", CliError::kInvalidSepNumber, "", 0, false, false},
      {"sep= fw=a", CliError::kInvalidSepNumber, "", 0, false, false},
      {"sep=99999999999999999999 fw=a", CliError::kInvalidSepNumber, "", 0, false, false},
      {"force", CliError::kInvalidUpdateSyntax, "", 0, true, false},
      {"fw=", CliError::kInvalidUpdateSyntax, "", 0, false, false},
      {"fw=a bogus", CliError::kInvalidUpdateSyntax, "", 0, false, false},
      // The SEP is checked before the image file.
      {"sep=12", CliError::kInvalidSepNumber, "", 0, false, false},
      {"help", std::nullopt, "", 0, false, true},
      {"fw=a ?", std::nullopt, "a", 0, false, true},
      {"bogus help", CliError::kInvalidUpdateSyntax, "", 0, false, false},
  };
  for (const auto& c : cases) {
    const ExpanderUpdateRequest request = parseExpanderUpdate(c.words);
    EXPECT_EQ(request.error, c.error) << c.words;
    EXPECT_EQ(request.help, c.help) << c.words;
    // When a request has an error or asks for help, its file, SEP and force fields are not
    // compared.
    if (c.error || c.help) continue;
    EXPECT_EQ(request.file, c.file) << c.words;
    EXPECT_EQ(request.sep, c.sep) << c.words;
    EXPECT_EQ(request.force, c.force) << c.words;
  }
}

}  // namespace

namespace {

// splitInquiryIdentity cuts the text at fixed offsets of 8, 16 and 4 characters and keeps the
// padding spaces. A text that stops early leaves a short product and an empty revision, and an
// empty text leaves every part empty.
TEST(EnclosureRows, InquiryIdentityParts) {
  const InquiryIdentity full = splitInquiryIdentity("VELDT   SB-0404         0102");
  EXPECT_EQ(full.vendor, "VELDT   ");
  EXPECT_EQ(full.product, "SB-0404         ");
  EXPECT_EQ(full.revision, "0102");
  // "VELDT   SB" has 10 characters: the first 8 go to the vendor, the last 2 to the product, and
  // none to the revision.
  const InquiryIdentity shortText = splitInquiryIdentity("VELDT   SB");
  EXPECT_EQ(shortText.vendor, "VELDT   ");
  EXPECT_EQ(shortText.product, "SB");
  EXPECT_EQ(shortText.revision, "");
  EXPECT_EQ(splitInquiryIdentity("").vendor, "");
}

}  // namespace
