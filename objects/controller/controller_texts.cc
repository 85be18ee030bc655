#include "objects/controller/controller_texts.h"

#include "objects/output_helpers.h"

namespace {

/// One "show all" word and the architectures (inclusive range) it is shown on.
struct ShowAllRow {
  const char* word;
  int fromArchitecture;
  int toArchitecture;
};

constexpr int kAny = 1000;

const ShowAllRow kShowAllRows[] = {
    {"driver", 0, kAny},          {"model", 0, kAny},          {"memory", 0, kAny},
    {"firmware", 0, kAny},        {"bios", 0, kAny},           {"monitor", 0, kAny},
    {"serial", 0, kAny},          {"pcb", 0, kAny},            {"pchip", 0, kAny},
    {"achip", 0, kAny},           {"numports", 4, 7},          {"numdrives", 4, 7},
    {"numunits", 4, 7},           {"ctlrphys", 8, kAny},       {"connectioncnt", 8, kAny},
    {"drvcnt", 8, kAny},          {"unitcnt", 8, kAny},        {"activedrvcnt", 8, kAny},
    {"activeunitcnt", 8, kAny},   {"maxdrivesperunit", 8, kAny}, {"allunitstatus", 0, kAny},
    {"exportjbod", 4, 7},         {"spinup", 4, kAny},         {"stagger", 4, kAny},
    {"ondegrade", 4, 4},          {"autocarve", 6, kAny},      {"carvesize", 6, kAny},
    {"autorebuild", 6, kAny},     {"rebuildmode", 6, kAny},    {"rebuildrate", 6, kAny},
    {"verifymode", 6, kAny},      {"verifyrate", 6, kAny},     {"ctlbus", 6, kAny},
    {"unitstatus", 0, kAny},      {"drivestatus", 0, kAny},    {"bbustatus", 4, kAny},
};

/// A bit of the bus word and the text it selects; rows are tested in order.
struct BusBit {
  std::uint32_t bit;
  const char* text;
};

const BusBit kPcieWidths[] = {
    {0x800, "1 lane"}, {0x1000, "4 lanes"}, {0x2000, "8 lanes"}, {0x4000, "16 lanes"}};
const BusBit kPcixSpeeds[] = {{0x20, "66 Mhz"}, {0x40, "100 Mhz"}, {0x80, "133 Mhz"}};

template <std::size_t N>
const char* firstBit(const BusBit (&table)[N], std::uint32_t word, const char* otherwise) {
  for (const BusBit& row : table)
    if ((word & row.bit) != 0) return row.text;
  return otherwise;
}

}  // namespace

std::string controllerMemoryText(std::uint32_t kilobytes) {
  const std::uint32_t megabytes = kilobytes / 1024;
  const std::uint32_t gigabytes = megabytes / 1024;
  if (gigabytes > 0) return std::to_string(gigabytes) + "GB";
  if (megabytes == 0) return std::to_string(kilobytes) + "KB";
  return std::to_string(megabytes) + "MB";
}

BusInfoText decodeBusInfo(std::uint32_t word) {
  const std::uint32_t flags = word & 0xFFFF;
  BusInfoText text;
  const char* width64 = (flags & 0x04) != 0 ? "64 bits" : "32 bits";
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
    default: return "N/A";
  }
}

std::string spinupText(int spinup) {
  return spinup == 255 ? "Disabled" : std::to_string(spinup);
}

std::string staggerText(int spinup, int stagger) {
  return (spinup == 255 && stagger == 0) ? "N/A" : std::to_string(stagger);
}

std::vector<std::string> showAllWords(int architecture) {
  std::vector<std::string> words;
  for (const ShowAllRow& row : kShowAllRows)
    if (architecture >= row.fromArchitecture && architecture <= row.toArchitecture)
      words.emplace_back(row.word);
  return words;
}

std::string formatControllerSummaryRow(const ControllerSummaryRow& row) {
  return padText(row.name, 6) + padText(row.model, 13) + padNumber(row.ports, 10) +
         padNumber(row.drives, 9) + padNumber(row.units, 8) + padNumber(row.notOptimal, 8) +
         padNumber(row.rebuildRate, 8) + padText(row.verifyRate, 7) + padText(row.battery, 9) +
         "\n";
}

std::string formatOptimalUnitCounts(const std::string& controllerName, int units, int notOptimal) {
  return "/" + controllerName + " Total Optimal Units = " + std::to_string(units - notOptimal) +
         "\n/" + controllerName + " Not Optimal Units = " + std::to_string(notOptimal) + " \n";
}
