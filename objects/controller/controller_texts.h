// Value texts and fixed lists of the controller reports, as pure functions
// of values read from the controller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/report_table.h"

/// The controller memory from a size in KB: "2GB", "512MB" or "640KB".
std::string controllerMemoryText(std::uint32_t kilobytes);

/// The three texts of the controller bus report.
struct BusInfoText {
  std::string type = "Unknown";
  std::string width = "Unknown";
  std::string speed = "Unknown";
};

/// Decodes the low 16 bits of the bus information word.
BusInfoText decodeBusInfo(std::uint32_t word);

/// The auto-carving size: the size in GB, then " GB".
std::string carveSizeText(std::uint64_t gigabytes);

/// An enclosure link-speed limit: "Auto", "1.5 Gbps", "3.0 Gbps" or "N/A".
std::string enclosureLinkLimitText(int limit);

/// The spin-up policy: the drive count, or "Disabled" for 255.
std::string spinupText(int spinup);
/// The stagger time in seconds, or "N/A" when spin-up is off (255) and the
/// time is 0.
std::string staggerText(int spinup, int stagger);

/// The attribute words of "show all" for an architecture, in report order
/// (for a code without a capability row, only those every code shows).
std::vector<std::string> showAllWords(int architecture);

/// Values of one controller's row in the controller summary.
struct ControllerSummaryRow {
  std::string name;
  std::string model;
  std::int32_t ports = 0;
  std::int32_t drives = 0;
  std::int32_t units = 0;
  std::int32_t notOptimal = 0;
  std::int32_t rebuildRate = 0;
  std::string verifyRate;
  std::string battery;
};

/// The controller summary ("show" of the shell) as columns.
const TableLayout& controllerSummaryTable();
/// One controller's cells of that table.
std::vector<std::string> controllerSummaryCells(const ControllerSummaryRow& row);
/// The same as one text line.
std::string formatControllerSummaryRow(const ControllerSummaryRow& row);

/// Prints the counts line pair of "allunitstatus".
void printOptimalUnitCounts(const std::string& controllerName, int units, int notOptimal);
