/*
 * Holds the table layouts, cell builders and parsers behind the enclosure reports and the expander
 * update. The layout is chosen from the protocol and a capability flag, then the cells are built
 * to match that layout's column order. SEP firmware entries are decoded from raw bytes, and the
 * update command's words are parsed into a request that carries either an error or the file, SEP
 * and flags.
 */
#include "objects/enclosure/enclosure_rows.h"

#include <cstring>
#include <sstream>

#include "shell/command_words.h"

namespace {

// SEP numbers 0 through 9 are accepted.
constexpr int kHighestSep = 9;

// A text shorter than the prefix compares unequal, so the result is false.
bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// An empty text is rejected, so a bare "sep=" fails.
bool allDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Six cells in the column order shared by both summary tables. Only the "Enclosure" table appends
// alarms.
std::vector<std::string> summaryCells(const EnclosureCounts& counts) {
  return {counts.name,
          std::to_string(counts.slots),
          std::to_string(counts.drives),
          std::to_string(counts.fans),
          std::to_string(counts.tempSensors),
          std::to_string(counts.powerSupplies)};
}

// The SES table named with the controller has no controller column; the
// one with the column keeps the titles of the other protocols over wider
// cells.
const TableLayout kSesControllerTable =
    TableLayout{
        {{"Encl", 12}, Column{"Status      ", 16}.as(ValueKind::kStatus)}, 29, true, Overflow::kCut}
        .named("enclosure_status");
const TableLayout kSesShellTable = TableLayout{{{"Encl", 12, Align::kLeft, false, 8},
                                                Column{"Status", 12}.as(ValueKind::kStatus),
                                                {"Controller", 0}},
                                               29,
                                               true,
                                               Overflow::kCut}
                                       .named("enclosure_status");
const TableLayout kOtherTable =
    TableLayout{{{"Encl", 8}, Column{"Status", 12}.as(ValueKind::kStatus), {"Controller", 0}},
                33,
                true,
                Overflow::kCut}
        .named("enclosure_status");

}  // namespace

const char* const kExpanderUpdateWarning =
    "Warning: Updating firmware that is incompatible with your device can"
    "\nrender the device unusable.  Before you update the firmware, it is\n"
    "recommended that you:\n\n"
    "1) Backup your data.\n\n"
    "2) Verify with your enclosure vendor that you have the correct image.\n\n"
    "3) Have a copy of the existing expander firmware image so that \n"
    "you can roll back, if necessary.\n\n"
    "4) Make sure there is no I/O activity between the controller and\n"
    "the target expander (see instructions in user documentation).\n";

// A non-SES enclosure always uses kOther, whatever the capability flag says.
EnclosureTableLayout enclosureTableLayout(bool ses, bool sesPathsWithController) {
  if (!ses) return EnclosureTableLayout::kOther;
  return sesPathsWithController ? EnclosureTableLayout::kSesController
                                : EnclosureTableLayout::kSesShell;
}

const TableLayout& enclosureTable(EnclosureTableLayout layout) {
  switch (layout) {
    case EnclosureTableLayout::kSesController:
      return kSesControllerTable;
    case EnclosureTableLayout::kSesShell:
      return kSesShellTable;
    case EnclosureTableLayout::kOther:
      break;
  }
  return kOtherTable;
}

// The controller-named SES layout joins controller and name with "/" into one cell, giving two
// cells. The others give three.
std::vector<std::string> enclosureCells(EnclosureTableLayout layout, const std::string& name,
                                        const std::string& status,
                                        const std::string& controller) {
  if (layout == EnclosureTableLayout::kSesController) return {controller + "/" + name, status};
  return {name, status, controller};
}

// Counts are never as wide as their columns.
const TableLayout kEnclsSummaryTable = TableLayout{{{"Encls", 14},
                                                    Column{"Slots", 7}.as(ValueKind::kNumber),
                                                    Column{"Drives", 8}.as(ValueKind::kNumber),
                                                    Column{"Fans", 6}.as(ValueKind::kNumber),
                                                    Column{"TSUnits", 9}.as(ValueKind::kNumber),
                                                    Column{"PSUnits  ", 9}.as(ValueKind::kNumber)},
                                                   53,
                                                   true,
                                                   Overflow::kCut}
                                           .named("enclosures");

const TableLayout kEnclosureSummaryTable =
    TableLayout{{{"Enclosure", 14},
                 Column{"Slots", 7}.as(ValueKind::kNumber),
                 Column{"Drives", 8}.as(ValueKind::kNumber),
                 Column{"Fans", 6}.as(ValueKind::kNumber),
                 Column{"TSUnits", 9}.as(ValueKind::kNumber),
                 Column{"PSUnits", 9}.as(ValueKind::kNumber),
                 Column{"Alarms   ", 9}.as(ValueKind::kNumber)},
                62,
                true,
                Overflow::kCut}
        .named("enclosures");

std::vector<std::string> enclsSummaryCells(const EnclosureCounts& counts) {
  return summaryCells(counts);
}

std::vector<std::string> enclosureSummaryCells(const EnclosureCounts& counts) {
  std::vector<std::string> cells = summaryCells(counts);
  cells.push_back(std::to_string(counts.alarms));
  return cells;
}

std::string discoveryFailedRow() {
  return "Error: Enclosure elements discovery fail.\n";
}

// The vendor, product and revision fields are cut at offsets 0, 8 and 24 with lengths 8, 16 and 4.
// A short text gives short or empty parts: a 10-character text yields 8 characters, then 2, then
// an empty string.
InquiryIdentity splitInquiryIdentity(const std::string& text) {
  const auto part = [&](std::size_t from, std::size_t length) {
    return from < text.size() ? text.substr(from, length) : std::string();
  };
  return {part(0, 8), part(8, 16), part(24, 4)};
}

// Byte 0 is the SEP number, read as unsigned. The version is the remaining size-1 bytes, ending
// early at a NUL. A size of 0 returns the default entry.
SepFirmware decodeSepFirmwareEntry(const char* entry, std::size_t size) {
  SepFirmware decoded;
  if (size == 0) return decoded;
  decoded.sep = static_cast<unsigned char>(entry[0]);
  decoded.version.assign(entry + 1, strnlen(entry + 1, size - 1));
  return decoded;
}

const Attribute kSepFirmwareVersion{"sep_firmware_version", " Firmware Version = "};

// The version is the value. The SEP number and the label " SEP=<n>," are passed to part, so SEP 2
// gives " SEP=2,".
AttributeValue sepFirmwareValue(const SepFirmware& entry) {
  return AttributeValue(entry.version).part(entry.sep, " SEP=" + std::to_string(entry.sep) + ",");
}

const TableLayout kExpanderImageTable =
    TableLayout{{{"SEP", 7}, {"New-Firmware", 20}, {"Current-Firmware", 24}, {"Vendor      ", 15}},
                62,
                false,
                Overflow::kCut}
        .named("expander_firmware_images");

// Cells in the column order of kExpanderImageTable.
std::vector<std::string> expanderImageCells(int sep, const std::string& newFirmware,
                                            const std::string& currentFirmware,
                                            const std::string& vendor) {
  return {std::to_string(sep), newFirmware, currentFirmware, vendor};
}

// Words may come in any order, and a repeated fw= or sep= replaces the earlier one. A help word or
// an unknown word returns at once. No words at all gives kInvalidControllerSyntax.
ExpanderUpdateRequest parseExpanderUpdate(const std::string& words) {
  ExpanderUpdateRequest request;
  std::istringstream stream(words);
  std::string sep;
  bool anyWord = false;
  bool sepGiven = false;
  for (std::string word; stream >> word;) {
    anyWord = true;
    if (startsWith(word, "fw=")) {
      request.file = word.substr(3);
    } else if (startsWith(word, "sep=")) {
      sep = word.substr(4);
      sepGiven = true;
    } else if (word == "force") {
      request.force = true;
    } else if (isHelpWord(word)) {
      request.help = true;
      return request;
    } else {
      request.error = CliError::kInvalidUpdateSyntax;
      return request;
    }
  }
  if (!anyWord) {
    request.error = CliError::kInvalidControllerSyntax;
    return request;
  }
  if (sepGiven) {
    // Counting stops above the highest SEP, so a long run of digits cannot
    // overflow.
    int value = 0;
    // The loop stops once the value exceeds 9, so it never exceeds 99. "12" becomes 12 and is
    // rejected. "0005" is 5. Non-digit characters are still folded in but are rejected by
    // allDigits.
    for (char c : sep) {
      if (value > kHighestSep) break;
      value = value * 10 + (c - '0');
    }
    if (!allDigits(sep) || value > kHighestSep) {
      request.error = CliError::kInvalidSepNumber;
      return request;
    }
    request.sep = value;
  }
  // This check comes after the SEP check, so a bad SEP number takes precedence. "force" alone, or
  // "fw=" with no name, leaves the file empty and gives kInvalidUpdateSyntax.
  if (request.file.empty()) request.error = CliError::kInvalidUpdateSyntax;
  return request;
}
