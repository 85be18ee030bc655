#include "objects/unit/statistics_tables.h"

namespace {

/// The port, status and unit cells begin every average row; texts too long
/// for them are cut, the figures never.
std::vector<Column> averageColumns() {
  return {{"Port", 7},
          {"Status", 17},
          {"Unit", 7},
          {"Depth", 8, Align::kLeft, true},
          {"IOPs", 8, Align::kLeft, true},
          {"Rate(MB/s)", 13, Align::kLeft, true},
          {"Time(ms)", 10, Align::kLeft, true}};
}

std::vector<Column> extendedColumns() {
  return {{"Port", 7},
          {"Read", 10, Align::kLeft, true},
          {"Write", 10, Align::kLeft, true},
          {"Write-FUA", 11, Align::kLeft, true},
          {"Read", 10, Align::kLeft, true},
          {"Write", 10, Align::kLeft, true},
          {"Write-FUA", 11, Align::kLeft, true},
          {"Flush", 10, Align::kLeft, true}};
}

const char kAverageHeading[] = "                               Queue           Xfer         Resp";

}  // namespace

const TableLayout& averagesTable(bool controllerReport) {
  static const TableLayout kPort{averageColumns(), 69, true, Overflow::kCut, kAverageHeading};
  static const TableLayout kController{averageColumns(), 72, true, Overflow::kCut,
                                       kAverageHeading};
  return controllerReport ? kController : kPort;
}

const TableLayout& extendedTable(bool controllerReport) {
  static const TableLayout kPort{
      extendedColumns(), 78, true, Overflow::kCut,
      "                  Sectors                            Commands           \n"
      "       -----------------------------  ----------------------------------------"};
  static const TableLayout kController{
      extendedColumns(), 78, true, Overflow::kCut,
      "                  Sectors                            Commands           \n"
      "       -----------------------------  ---------------------------------------  "};
  return controllerReport ? kController : kPort;
}

const TableLayout& statisticsPrefixTable() {
  // The empty last column keeps the blanks after "Unit" in the titles.
  static const TableLayout kTable{{{"Port", 7}, {"Status", 17}, {"Unit", 7}, {"", 0}},
                                  30,
                                  true,
                                  Overflow::kCut,
                                  "                              "};
  return kTable;
}

const TableLayout& histogramTable() {
  static const TableLayout kTable{{{"Bin", 8, Align::kLeft, true},
                                   {"Response Time(ms)", 23, Align::kLeft, true},
                                   {"IO Count", 13, Align::kLeft, true}},
                                  47};
  return kTable;
}

const TableLayout& longCommandTable() {
  static const TableLayout kTable{{{"Date       Time", 21},
                                   {"Time(ms)", 9, Align::kLeft, true},
                                   {"--------- CDB / ATA Task File (hex) -----------", 47}},
                                  78,
                                  true,
                                  Overflow::kKeep,
                                  "                     Resp"};
  return kTable;
}
