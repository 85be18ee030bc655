#include "objects/enclosure/enclosure_rows.h"

#include <cstring>
#include <sstream>

#include "objects/output_helpers.h"
#include "shell/command_words.h"

namespace {

constexpr int kErrorNoUpdateWord = 32;
constexpr int kErrorUpdateSyntax = 95;
constexpr int kErrorSepNumber = 172;
constexpr int kHighestSep = 9;

bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool allDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string summaryColumns(const EnclosureCounts& counts) {
  return padText(counts.name, 14) + padNumber(counts.slots, 7) + padNumber(counts.drives, 8) +
         padNumber(counts.fans, 6) + padNumber(counts.tempSensors, 9) +
         padNumber(counts.powerSupplies, 9);
}

std::string summaryHeaderColumns(const char* first) {
  return "\n" + padText(first, 14) + padText("Slots", 7) + padText("Drives", 8) +
         padText("Fans", 6) + padText("TSUnits", 9) + padText("PSUnits", 9);
}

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

EnclosureTableLayout enclosureTableLayout(bool ses, int architecture) {
  if (!ses) return EnclosureTableLayout::kOther;
  return architecture > 7 ? EnclosureTableLayout::kSesController : EnclosureTableLayout::kSesShell;
}

std::string enclosureTableHeader(EnclosureTableLayout layout) {
  switch (layout) {
    case EnclosureTableLayout::kSesController:
      return "\nEncl        Status      \n" + std::string(29, '-') + "\n";
    case EnclosureTableLayout::kSesShell:
      return "\nEncl    Status      Controller\n" + std::string(29, '-') + "\n";
    case EnclosureTableLayout::kOther:
      break;
  }
  return "\nEncl    Status      Controller\n" + std::string(33, '-') + "\n";
}

std::string formatEnclosureRow(EnclosureTableLayout layout, const std::string& name,
                               const std::string& status, const std::string& controller) {
  switch (layout) {
    case EnclosureTableLayout::kSesController:
      return padText(controller + "/" + name, 12) + padText(status, 16) + "\n";
    case EnclosureTableLayout::kSesShell:
      return padText(name, 12) + padText(status, 12) + controller + "\n";
    case EnclosureTableLayout::kOther:
      break;
  }
  return padText(name, 8) + padText(status, 12) + controller + "\n";
}

std::string enclsSummaryHeader() {
  return summaryHeaderColumns("Encls") + "\n" + std::string(53, '-') + "\n";
}

std::string formatEnclsSummaryRow(const EnclosureCounts& counts) {
  return summaryColumns(counts) + "\n";
}

std::string enclosureSummaryHeader() {
  return summaryHeaderColumns("Enclosure") + padText("Alarms", 9) + "\n" + std::string(62, '-') +
         "\n";
}

std::string formatEnclosureSummaryRow(const EnclosureCounts& counts) {
  return summaryColumns(counts) + padNumber(counts.alarms, 9) + "\n";
}

std::string discoveryFailedRow() {
  return "Error: Enclosure elements discovery fail.\n";
}

InquiryIdentity splitInquiryIdentity(const std::string& text) {
  const auto part = [&](std::size_t from, std::size_t length) {
    return from < text.size() ? text.substr(from, length) : std::string();
  };
  return {part(0, 8), part(8, 16), part(24, 4)};
}

SepFirmware decodeSepFirmwareEntry(const char* entry, std::size_t size) {
  SepFirmware decoded;
  if (size == 0) return decoded;
  decoded.sep = static_cast<unsigned char>(entry[0]);
  decoded.version.assign(entry + 1, strnlen(entry + 1, size - 1));
  return decoded;
}

std::string formatSepFirmwareLine(int controller, int index, const SepFirmware& entry) {
  return "/c" + std::to_string(controller) + "/e" + std::to_string(index) + " SEP" + "=" +
         std::to_string(entry.sep) + ", " + "Firmware Version = " + entry.version + "\n";
}

std::string expanderImageTableHeader() {
  return "SEP    New-Firmware        Current-Firmware        Vendor      \n" +
         std::string(62, '-') + "\n";
}

std::string formatExpanderImageRow(int sep, const std::string& newFirmware,
                                   const std::string& currentFirmware, const std::string& vendor) {
  return std::to_string(sep) + "      " + padText(newFirmware, 20) + padText(currentFirmware, 24) +
         padText(vendor, 15) + "\n";
}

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
      request.error = kErrorUpdateSyntax;
      return request;
    }
  }
  if (!anyWord) {
    request.error = kErrorNoUpdateWord;
    return request;
  }
  if (sepGiven) {
    // Counting stops above the highest SEP, so a long run of digits cannot
    // overflow.
    int value = 0;
    for (char c : sep) {
      if (value > kHighestSep) break;
      value = value * 10 + (c - '0');
    }
    if (!allDigits(sep) || value > kHighestSep) {
      request.error = kErrorSepNumber;
      return request;
    }
    request.sep = value;
  }
  if (request.file.empty()) request.error = kErrorUpdateSyntax;
  return request;
}
