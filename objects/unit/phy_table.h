// The phy table described as columns, and the value texts of its columns, as pure functions of
// values read from the controller; Phy reads the values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "objects/report_table.h"
#include "objects/value_words.h"

/// What is attached to a phy, as the controller reports it.
namespace phy_type {
constexpr int kSata = 1;
constexpr int kSas = 2;
constexpr int kEnclosure = 3;
constexpr int kEnclosureError = 4;
}  // namespace phy_type

/// One row of the phy table.
struct PhyTableRow {
  std::string name;  // phy3
  std::string sasAddress = "-";
  std::string type = "-";
  std::string device = "-";
  std::string supported = "Unknown";
  std::string enabled = "Unknown";
  std::string control = "Unknown";
};

/// The phy table, with its heading over the link speed columns.
const TableLayout& phyTable();
std::vector<std::string> phyTableCells(const PhyTableRow& row);

/// "SATA", "SAS", "ENCL", "ENCL-ERR"; "-" for anything else.
std::string phyTypeText(int type);
/// What a phy reaches, from the interface code of the drive on its port:
/// a direct SATA or SAS drive, or an enclosure; 0 for nothing.
int phyTypeOfInterface(std::optional<int> interfaceCode);

/// A failed read is std::nullopt and shows "Unknown".
std::string phySupportedText(std::optional<int> speeds);
std::string phyEnabledText(std::optional<int> speed);
std::string phyControlText(std::optional<int> limit);

/// The "link=" values, the limit code of each, and the Control column's text.
inline constexpr ValueWord kPhyLinkLimit[] = {
    {"auto", 0, "Auto"}, {"1.5", 1}, {"3.0", 2}, {"6.0", 4}};

/// The limit code of a "link=" value ("auto" 0, "1.5" 1, "3.0" 2, "6.0" 4);
/// -1 for any other value.
int phyLinkLimitCode(const std::string& value);
