/*
 * Turns raw controller values into report texts and holds the fixed lists behind "show all" and
 * the controller summary. Each "show all" word may carry a predicate over the architecture's
 * capability row. showAllWords keeps a word when it has no predicate, or when that row exists and
 * the predicate accepts it. Bus decoding tests the PCIe flag bits first, then PCI, then PCIX, and
 * within a group takes the first set bit from a width or speed table. The summary layout is built
 * once and shared by the row formatter and by anything that prints its header.
 */
#include "objects/controller/controller_texts.h"

#include "objects/controller/controller_capabilities.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"

namespace {

/// One "show all" word and whether a capability row lists it.
struct ShowAllRow {
  const char* word;
  /// Null: listed on every architecture.
  bool (*listed)(const ControllerCapabilities& caps);
};

bool policies(const ControllerCapabilities& caps) {
  return caps.policies;
}
// Port counts are listed only where there are policies but no connections. Connection rows take
// their place elsewhere: architectures 4 and 6 get numports, 8 gets ctlrphys.
bool portCounts(const ControllerCapabilities& caps) {
  return caps.policies && !caps.connections;
}
bool connections(const ControllerCapabilities& caps) {
  return caps.connections;
}
bool cachePolicies(const ControllerCapabilities& caps) {
  return caps.cachePolicies;
}
bool autoRebuild(const ControllerCapabilities& caps) {
  return caps.autoRebuild;
}

// Row order is report order. exportjbod uses portCounts, so it is listed exactly where numports
// is.
const ShowAllRow kShowAllRows[] = {
    {"driver", nullptr},
    {"model", nullptr},
    {"memory", nullptr},
    {"firmware", nullptr},
    {"bios", nullptr},
    {"monitor", nullptr},
    {"serial", nullptr},
    {"pcb", nullptr},
    {"pchip", nullptr},
    {"achip", nullptr},
    {"numports", portCounts},
    {"numdrives", portCounts},
    {"numunits", portCounts},
    {"ctlrphys", connections},
    {"connectioncnt", connections},
    {"drvcnt", connections},
    {"unitcnt", connections},
    {"activedrvcnt", connections},
    {"activeunitcnt", connections},
    {"maxdrivesperunit", connections},
    {"allunitstatus", nullptr},
    {"exportjbod", portCounts},
    {"spinup", policies},
    {"stagger", policies},
    {"ondegrade", cachePolicies},
    {"autocarve", autoRebuild},
    {"carvesize", autoRebuild},
    {"autorebuild", autoRebuild},
    {"rebuildmode", autoRebuild},
    {"rebuildrate", autoRebuild},
    {"verifymode", autoRebuild},
    {"verifyrate", autoRebuild},
    {"ctlbus", autoRebuild},
    {"unitstatus", nullptr},
    {"drivestatus", nullptr},
    {"bbustatus", policies},
};

/// A bit of the bus word and the text it selects; rows are tested in order.
struct BusBit {
  std::uint32_t bit;
  const char* text;
};

// firstBit returns the first row whose bit is set, so a word with several width bits, such as
// 0x1800, reads as "1 lane".
const BusBit kPcieWidths[] = {
    {0x800, "1 lane"}, {0x1000, "4 lanes"}, {0x2000, "8 lanes"}, {0x4000, "16 lanes"}};
const BusBit kPcixSpeeds[] = {{0x20, "66 Mhz"}, {0x40, "100 Mhz"}, {0x80, "133 Mhz"}};

template <std::size_t N>
const char* firstBit(const BusBit (&table)[N], std::uint32_t word, const char* otherwise) {
  // When no row's bit is set, the caller's fallback text is returned.
  for (const BusBit& row : table)
    if ((word & row.bit) != 0) return row.text;
  return otherwise;
}

}  // namespace

std::string controllerMemoryText(std::uint32_t kilobytes) {
  // The divisions truncate. For example, 1536*1024 KB gives 1536 MB and 1 GB, so "1GB". 640 KB
  // gives 0 MB, so "640KB".
  const std::uint32_t megabytes = kilobytes / 1024;
  const std::uint32_t gigabytes = megabytes / 1024;
  if (gigabytes > 0) return std::to_string(gigabytes) + "GB";
  if (megabytes == 0) return std::to_string(kilobytes) + "KB";
  return std::to_string(megabytes) + "MB";
}

BusInfoText decodeBusInfo(std::uint32_t word) {
  // Only the low 16 bits count, so 0x12340000 leaves all three texts "Unknown".
  const std::uint32_t flags = word & 0xFFFF;
  BusInfoText text;
  const char* width64 = (flags & 0x04) != 0 ? "64 bits" : "32 bits";
  // PCIe wins whenever 0x100 or 0x200 is set. For 0x4200, 0x100 is clear, so the speed is 5.0, and
  // 0x4000 gives "16 lanes".
  if ((flags & 0x300) != 0) {
    text.type = "PCIe";
    text.speed = (flags & 0x100) != 0 ? "2.5 Gbps/lane" : "5.0 Gbps/lane";
    text.width = firstBit(kPcieWidths, flags, "Unknown");
  } else if ((flags & 0x18) != 0) {
    text.type = "PCI";
    text.speed = (flags & 0x08) != 0 ? "33 Mhz" : "66 Mhz";
    text.width = width64;
  } else if ((flags & 0xE0) != 0) {
    text.type = "PCIX";
    text.speed = firstBit(kPcixSpeeds, flags, "Unknown");
    text.width = width64;
  }
  // When no group matched, every field keeps the struct's "Unknown" default.
  return text;
}

std::string carveSizeText(std::uint64_t gigabytes) {
  return std::to_string(gigabytes) + " GB";
}

std::string enclosureLinkLimitText(int limit) {
  switch (limit) {
    case 0: return "Auto";
    case 1: return "1.5 Gbps";
    case 2: return "3.0 Gbps";
    // Any value outside 0..2, negatives included, gives "N/A".
    default: return "N/A";
  }
}

/// The spin-up value that means spin-up control is off.
constexpr int kSpinupDisabled = 255;

std::string spinupText(int spinup) {
  return spinup == kSpinupDisabled ? "Disabled" : std::to_string(spinup);
}

std::string staggerText(int spinup, int stagger) {
  // "N/A" needs both spin-up off and a zero time. For example, (255, 2) still prints "2".
  return (spinup == kSpinupDisabled && stagger == 0) ? "N/A" : std::to_string(stagger);
}

std::vector<std::string> showAllWords(int architecture) {
  // caps is null for an architecture without a row. Then only the words with no predicate are
  // kept.
  const ControllerCapabilities* caps = findControllerCapabilities(architecture);
  std::vector<std::string> words;
  for (const ShowAllRow& row : kShowAllRows)
    if (row.listed == nullptr || (caps != nullptr && row.listed(*caps))) words.emplace_back(row.word);
  return words;
}

const TableLayout& controllerSummaryTable() {
  // Texts longer than their column are cut; the counts never are.
  static const TableLayout kTable =
      TableLayout{{{"Ctl", 6},
                   {"Model", 13},
                   Column{"(V)Ports", 10, Align::kLeft, true}.as(ValueKind::kNumber),
                   Column{"Drives", 9, Align::kLeft, true}.as(ValueKind::kNumber),
                   Column{"Units", 8, Align::kLeft, true}.as(ValueKind::kNumber),
                   Column{"NotOpt", 8, Align::kLeft, true}.as(ValueKind::kNumber),
                   Column{"RRate", 8, Align::kLeft, true}.as(ValueKind::kNumber),
                   Column{"VRate", 7}.as(ValueKind::kNumber),
                   Column{"BBU", 9}.as(ValueKind::kStatus)},
                  72,
                  true,
                  Overflow::kCut}
          .named("controllers");
  return kTable;
}

std::vector<std::string> controllerSummaryCells(const ControllerSummaryRow& row) {
  // The cell order must match the column order above. verifyRate and battery arrive as ready text,
  // for example "-" from getVerifyRateText when there are no policies.
  return {row.name,
          row.model,
          std::to_string(row.ports),
          std::to_string(row.drives),
          std::to_string(row.units),
          std::to_string(row.notOptimal),
          std::to_string(row.rebuildRate),
          row.verifyRate,
          row.battery};
}

std::string formatControllerSummaryRow(const ControllerSummaryRow& row) {
  return tableRowText(controllerSummaryTable(), controllerSummaryCells(row));
}

void printOptimalUnitCounts(const std::string& controllerName, int units, int notOptimal) {
  static const Attribute kOptimal{"optimal_units", " Total Optimal Units = ", ValueKind::kNumber};
  static const Attribute kNotOptimal{"not_optimal_units",
                                     " Not Optimal Units = ", ValueKind::kNumber};
  const std::string path = "/" + controllerName;
  // The optimal count is the difference of the two inputs: 4 units with 1 not optimal prints 3.
  printAttribute(path, kOptimal, AttributeValue::number(units - notOptimal));
  // The report ends this line in a blank.
  printAttribute(path, kNotOptimal,
                 AttributeValue::number(std::to_string(notOptimal) + " ", notOptimal));
}
