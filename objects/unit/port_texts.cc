/*
 * Maps drive report codes to display text through small static tables that are searched linearly.
 * When a code is absent, each lookup ends in a fixed fallback: "UNKNOWN", "unknown" or an empty
 * string. The file also formats 64-bit addresses as hex and builds enclosure slot paths, whose
 * form depends on the controller's capabilities.
 */
#include "objects/unit/port_texts.h"

#include <cstdio>

#include "objects/unit/unit_texts.h"

namespace {

struct CodeText {
  int code;
  const char* text;
};

const CodeText kDriveStatusTexts[] = {
    {0x00, "NOT-PRESENT"},    {0x01, "OFFLINE-JBOD"},   {0x02, "DRIVE-REMOVED"},
    {0xD9, "UNCONV-DCB"},     {0xDB, "UNSUPP-DCB"},     {0xDD, "DCB-DATA-CHECK"},
    {0xDF, "ORPHAN"},         {0xE8, "CFG-OP-FAIL"},    {0xEC, "READ-FAILURE"},
    {0xEE, "READ-TIMEOUT"},   {0xF1, "DEVICE-ERROR"},   {0xF5, "SMART-FAILURE"},
    {0xF9, "ECC-ERROR"},      {0xFB, "POR-OCCURRED"},   {0xFE, "NOT-SUPPORTED"},
    {0xFF, "OK"},
};

struct InterfaceRow {
  int code;
  const char* driveType;
  const char* interfaceType;
};

const InterfaceRow kInterfaces[] = {
    {0, "None", "N/A"},      {1, "SATA", "Direct"},    {3, "SAS", "Direct"},
    {5, "SATA", "Enclosure"}, {7, "SAS", "Enclosure"},
};

// Keyed by the speed bit set, so 3 is 1 | 2 and 7 has all three bits set.
const CodeText kSupportedSpeeds[] = {
    {1, "1.5 Gbps"},
    {2, "3.0 Gbps"},
    {3, "1.5 Gbps and 3.0 Gbps"},
    {4, "6.0 Gbps"},
    {5, "1.5 Gbps and 6.0 Gbps"},
    {6, "3.0 Gbps and 6.0 Gbps"},
    {7, "1.5Gbps, 3.0 Gbps and 6.0 Gbps"},
};

// Only the single-bit values 1, 2 and 4 have texts; any combined value prints "unknown".
const CodeText kCurrentSpeeds[] = {{1, "1.5 Gbps"}, {2, "3.0 Gbps"}, {4, "6.0 Gbps"}};

// Scans the table linearly and returns the first match. Any code not in the table, negative codes
// included, returns the fallback text.
template <std::size_t N>
std::string lookUp(const CodeText (&table)[N], int code, const char* otherwise) {
  for (const CodeText& row : table)
    if (row.code == code) return row.text;
  return otherwise;
}

// Returns null for a code without a row, and both text getters below turn that null into an empty
// string.
const InterfaceRow* findInterface(int code) {
  for (const InterfaceRow& row : kInterfaces)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

std::string driveStatusText(int status) {
  return lookUp(kDriveStatusTexts, status, "UNKNOWN");
}

std::string portUnitStatusText(int status) {
  return unitStatusText(status, true);
}

std::string driveTypeText(int interfaceCode) {
  const InterfaceRow* row = findInterface(interfaceCode);
  return row == nullptr ? "" : row->driveType;
}

std::string driveInterfaceText(int interfaceCode) {
  const InterfaceRow* row = findInterface(interfaceCode);
  return row == nullptr ? "" : row->interfaceType;
}

// Codes 3 and 7 are exactly the rows of kInterfaces whose drive type is "SAS".
bool isSasDrive(int interfaceCode) {
  return interfaceCode == 3 || interfaceCode == 7;
}

std::string linkSpeedSupportedText(int speeds) {
  return lookUp(kSupportedSpeeds, speeds, "unknown");
}

std::string linkSpeedText(int speed) {
  return lookUp(kCurrentSpeeds, speed, "unknown");
}

std::string hexWord(std::uint64_t value) {
  // Holds sixteen hex digits plus the terminating NUL.
  char text[17];
  // The cast makes the argument match %llx even where std::uint64_t is a plain unsigned long.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

std::string enclosureSlotText(const UnitCapabilities& caps, int controllerNumber, int enclosure,
                              int slot) {
  std::string text = "/e" + std::to_string(enclosure) + "/slt" + std::to_string(slot);
  // Example: controller 1, enclosure 16 and slot 3 first give "/e16/slt3", which becomes
  // "/c1/e16/slt3" when the capability is set.
  if (caps.slotPathNamesController) text = "/c" + std::to_string(controllerNumber) + text;
  return text;
}
