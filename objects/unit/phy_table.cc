/*
 * Turns the controller's numeric phy codes into the phy table's column texts and defines that
 * table's layout. Each text function looks its code up in a small code/text table and falls back
 * to a fixed text. It separates a failed read, passed as `std::nullopt`, from a code that is
 * simply not listed.
 */
#include "objects/unit/phy_table.h"

namespace {

// One code and the text shown for it. The lookup stops at the first matching code.
struct CodeText {
  int code;
  const char* text;
};

const CodeText kTypes[] = {{1, "SATA"}, {2, "SAS"}, {3, "ENCL"}, {4, "ENCL-ERR"}};
const CodeText kSupported[] = {{1, "1.5"},     {2, "3.0"},     {3, "1.5-3.0"}, {4, "6.0"},
                               {5, "1.5;6.0"}, {6, "3.0;6.0"}, {7, "1.5-6.0"}};
// The enabled speed is matched against single speeds only. A code such as 3 finds no row and takes
// the caller's fallback.
const CodeText kEnabled[] = {{1, "1.5"}, {2, "3.0"}, {4, "6.0"}};

// A linear scan of at most seven rows. An unlisted code returns `otherwise`.
template <std::size_t N>
std::string lookUp(const CodeText (&table)[N], int code, const char* otherwise) {
  for (const CodeText& row : table)
    if (row.code == code) return row.text;
  return otherwise;
}

// clang-format off
const TableLayout kPhyTable = TableLayout{{
    {"Phy", 8}, {"SAS Address", 21}, {"Type", 9}, Column{"Device", 11}.refersTo("device"),
    Column{"Supported", 11}.as(ValueKind::kLinkSpeed), Column{"Enabled", 9}.as(ValueKind::kLinkSpeed), {"Control", 7}},
    77, true, Overflow::kCut,
    "                             Device              --- Link Speed (Gbps) ---"}.named("phys");
// clang-format on

}  // namespace

const TableLayout& phyTable() {
  return kPhyTable;
}

std::vector<std::string> phyTableCells(const PhyTableRow& row) {
  return {row.name,      row.sasAddress, row.type,   row.device,
          row.supported, row.enabled,    row.control};
}

std::string phyTypeText(int type) {
  return lookUp(kTypes, type, "-");
}

// Interface 1 is SATA, 3 is SAS, and 5 or 7 is an enclosure. A failed read or any other code gives
// 0, which `phyTypeText` shows as "-".
int phyTypeOfInterface(std::optional<int> interfaceCode) {
  if (!interfaceCode) return 0;
  switch (*interfaceCode) {
    case 1: return phy_type::kSata;
    case 3: return phy_type::kSas;
    case 5:
    case 7: return phy_type::kEnclosure;
    default: return 0;
  }
}

// A failed read and an unlisted code both show "Unknown" here.
std::string phySupportedText(std::optional<int> speeds) {
  return speeds ? lookUp(kSupported, *speeds, "Unknown") : "Unknown";
}

// A failed read shows "Unknown", but an unlisted code shows "-", unlike the Supported column.
std::string phyEnabledText(std::optional<int> speed) {
  return speed ? lookUp(kEnabled, *speed, "-") : "Unknown";
}

std::string phyControlText(std::optional<int> limit) {
  return limit ? shownOf(kPhyLinkLimit, *limit, "-") : "Unknown";
}

// The match is exact and case-sensitive, so "AUTO" or "3" give -1.
int phyLinkLimitCode(const std::string& value) {
  return codeOf(kPhyLinkLimit, value).value_or(-1);
}
