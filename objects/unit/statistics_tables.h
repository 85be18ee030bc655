// The drive statistics tables as column descriptions: the port's own tables
// and the controller's report, which share rows but not every header line.
#pragma once

#include "objects/report_table.h"

/// The instantaneous and running-average table: the port's header has 69
/// dashes, the controller's 72.
const TableLayout& averagesTable(bool controllerReport);
/// The extended statistics: the controller's heading rule differs from the
/// port's by its last two characters.
const TableLayout& extendedTable(bool controllerReport);
/// The port, status and unit columns that head the histogram and
/// long-command tables (a blank heading line, 30 dashes).
const TableLayout& statisticsPrefixTable();
/// The response-time histogram under the prefix.
const TableLayout& histogramTable();
/// The long commands under the prefix.
const TableLayout& longCommandTable();
