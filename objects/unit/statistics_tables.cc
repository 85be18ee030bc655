/*
 * Builds each drive statistics layout once, on first call, as a function-local static, and hands
 * out a reference to it. Both variants of a table come from the same column helper, so they have
 * the same columns and differ only in the figures and heading text passed to TableLayout. The
 * prefix layout holds the port, status and unit columns that the histogram and long-command
 * layouts lack.
 */
#include "objects/unit/statistics_tables.h"

namespace {

/// The port, status and unit cells begin every average row; texts too long
/// for them are cut, the figures never.
std::vector<Column> averageColumns() {
  // Only the status and unit cells carry a value kind or reference besides the figures, which are
  // all of number kind; the unit cell refers to "unit".
  return {{"Port", 7},
          Column{"Status", 17}.as(ValueKind::kStatus),
          Column{"Unit", 7}.refersTo("unit"),
          Column{"Depth", 8, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"IOPs", 8, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"Rate(MB/s)", 13, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"Time(ms)", 10, Align::kLeft, true}.as(ValueKind::kNumber)};
}

// Read, Write and Write-FUA appear twice: under the heading lines the first three fall under
// "Sectors", and the next three plus Flush under "Commands".
std::vector<Column> extendedColumns() {
  return {{"Port", 7},
          Column{"Read", 10, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"Write", 10, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"Write-FUA", 11, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"Read", 10, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"Write", 10, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"Write-FUA", 11, Align::kLeft, true}.as(ValueKind::kNumber),
          Column{"Flush", 10, Align::kLeft, true}.as(ValueKind::kNumber)};
}

// The 31 leading blanks skip the Port, Status and Unit widths (7 + 17 + 7). That puts "Queue" over
// Depth, "Xfer" over Rate at 31 + 8 + 8 = 47, and "Resp" over Time at 47 + 13 = 60.
const char kAverageHeading[] = "                               Queue           Xfer         Resp";

}  // namespace

// Both variants are named "drive_statistics", so only controllerReport tells them apart.
const TableLayout& averagesTable(bool controllerReport) {
  static const TableLayout kPort =
      TableLayout{averageColumns(), 69, true, Overflow::kCut, kAverageHeading}.named(
          "drive_statistics");
  static const TableLayout kController =
      TableLayout{averageColumns(), 72, true, Overflow::kCut, kAverageHeading}.named(
          "drive_statistics");
  return controllerReport ? kController : kPort;
}

// In both headings the first dash rule spans the three sector columns and the second spans the
// four command columns.
const TableLayout& extendedTable(bool controllerReport) {
  static const TableLayout kPort =
      TableLayout{extendedColumns(), 78, true, Overflow::kCut,
                  "                  Sectors                            Commands           \n"
                  "       -----------------------------  ----------------------------------------"}
          .named("drive_statistics_extended");
  static const TableLayout kController =
      TableLayout{extendedColumns(), 78, true, Overflow::kCut,
                  "                  Sectors                            Commands           \n"
                  "       -----------------------------  ---------------------------------------  "}
          .named("drive_statistics_extended");
  return controllerReport ? kController : kPort;
}

// This repeats the first three columns of averageColumns() as a layout of their own, for the
// tables that follow under it.
const TableLayout& statisticsPrefixTable() {
  // The empty last column keeps the blanks after "Unit" in the titles.
  static const TableLayout kTable = TableLayout{{{"Port", 7},
                                                 Column{"Status", 17}.as(ValueKind::kStatus),
                                                 Column{"Unit", 7}.refersTo("unit"),
                                                 {"", 0}},
                                                30,
                                                true,
                                                Overflow::kCut,
                                                "                              "}
                                        .named("drive_statistics_ports");
  return kTable;
}

// Unlike the other layouts here, it is built without the heading and overflow arguments, so it has
// no heading line.
const TableLayout& histogramTable() {
  static const TableLayout kTable =
      TableLayout{{Column{"Bin", 8, Align::kLeft, true}.as(ValueKind::kNumber),
                   {"Response Time(ms)", 23, Align::kLeft, true},
                   Column{"IO Count", 13, Align::kLeft, true}.as(ValueKind::kNumber)},
                  47}
          .named("response_time_histogram");
  return kTable;
}

// It is the only layout here with Overflow::kKeep, so long hex CDB text is not cut. The heading's
// 21 blanks match the date column's width and put "Resp" over Time(ms).
const TableLayout& longCommandTable() {
  static const TableLayout kTable =
      TableLayout{{{"Date       Time", 21},
                   Column{"Time(ms)", 9, Align::kLeft, true}.as(ValueKind::kNumber),
                   {"--------- CDB / ATA Task File (hex) -----------", 47}},
                  78,
                  true,
                  Overflow::kKeep,
                  "                     Resp"}
          .named("long_commands");
  return kTable;
}
