// A port's drive statistics ("/cN/pM show dpmstat [type=...]" and "set
// dpmstat=clear [type=...]") and the rows the controller's statistics
// report prints for every port.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/port.h"
#include "objects/unit/port_texts.h"
#include "objects/unit/statistics_tables.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// The long-command records a report has room for.
constexpr std::size_t kLongCommandRoom = 1000;
/// An extended counter above this does not fit its column.
constexpr std::uint32_t kLargestShownCounter = 99999999;

// The 64-byte buffer is enough for the short fixed formats passed in this file.
std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

/// The upper bound in ms of histogram bin `bin` (1..37).
std::uint32_t binBound(int bin) {
  // Bins 1–10 step by 1 ms, 11–19 by 10, 20–28 by 100 and 29–37 by 1000. For example, bin 19 gives
  // 100, bin 20 gives 200 and bin 37 gives 10000.
  if (bin <= 10) return static_cast<std::uint32_t>(bin);
  if (bin <= 19) return static_cast<std::uint32_t>((bin - 9) * 10);
  if (bin <= 28) return static_cast<std::uint32_t>((bin - 18) * 100);
  return static_cast<std::uint32_t>((bin - 27) * 1000);
}

/// One long-command record as the firmware lays it out.
struct LongCommand {
  std::uint32_t start;  ///< in microseconds
  std::uint32_t end;
  std::uint64_t timeStamp;  ///< seconds since the epoch
  std::uint8_t command[16];
};

// memcpy copies the record out of the byte buffer, so the buffer needs no particular alignment.
// Only the first 16 command bytes are kept.
LongCommand decodeLongCommand(const std::uint8_t* bytes) {
  zt::LongCommandRecord record;
  std::memcpy(&record, bytes, sizeof record);
  LongCommand command{record.startMicroseconds, record.endMicroseconds, record.timeStamp, {}};
  std::memcpy(command.command, record.command, sizeof command.command);
  return command;
}

std::string timeStampText(std::uint64_t seconds) {
  // A zero stamp prints as all zeros. A stamp that localtime_r cannot convert gives an empty
  // string.
  if (seconds == 0) return "0000-00-00 00:00:00";
  const std::time_t when = static_cast<std::time_t>(seconds);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&when, &local) != nullptr)
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

/// The statistics tables of a port's "show", by their type word.
struct StatisticsTable {
  const char* word;
  void (Port::*print)();
};

}  // namespace

// ------------------------------------------------------------------ rows

Port::StatsPrefix Port::statsPrefix() {
  // This reads the status with mgmtCheck, so a failed read raises here, unlike driveStatus.
  int status = 0;
  mgmtCheck(mgmt_get_drive_status(driveId_, &status));
  // Below kDrivePresent the unit cell is "-" and data is false, so callers print dashes instead of
  // figures.
  if (status < drive_status::kDrivePresent) return {{name_, driveStatusText(status), "-"}, false};
  const Membership membership = portUnit();
  const bool inUnit = membership.unit != "-";
  // The unit's status is shown only when the drive reads 0xFF and is in a unit. data is true
  // whenever the drive is in a unit.
  const std::string statusColumn =
      status == 0xFF && inUnit ? membership.unitStatus : driveStatusText(status);
  return {{name_, statusColumn, membership.unit}, inUnit};
}

bool Port::skippedInControllerTable(bool withHeader) {
  // A table with a header never skips, so a port's own "show" always prints its row.
  if (withHeader || !controller_->caps().controller.statisticsSkipEmptyPorts) return false;
  int status = 0;
  mgmtCheck(mgmt_get_drive_status(driveId_, &status));
  return status < drive_status::kDrivePresent;
}

void Port::printAverageRow(AverageKind kind, bool withHeader) {
  const TableLayout& table = averagesTable(!withHeader);
  // The header is printed before the skip check, so a port asked directly shows its header even
  // when it has no drive.
  if (withHeader) outputSink().tableHeader(table);
  if (skippedInControllerTable(withHeader)) return;
  StatsPrefix row = statsPrefix();
  if (!row.data) {
    // Four dashes stand in for queue depth, IOPS, throughput and response time.
    row.cells.insert(row.cells.end(), {"-", "-", "-", "-"});
    outputSink().tableRow(table, row.cells);
    return;
  }
  DriveStatistics statistics{};
  switch (kind) {
    case AverageKind::kInstantaneous:
      mgmtCheck(mgmt_get_drive_pmstat_inst(driveId_, &statistics));
      break;
    case AverageKind::kRunning:
      mgmtCheck(mgmt_get_drive_pmstat(driveId_, 0, &statistics));
      break;
    case AverageKind::kRunningOnDisk:
      mgmtCheck(mgmt_get_drive_pmstat(driveId_, 1, &statistics));
      break;
  }
  row.cells.insert(row.cells.end(),
                   {std::to_string(statistics.queueDepth), std::to_string(statistics.iops),
                    formatted("%.3f", statistics.kilobytesPerSecond / 1024.0),
                    std::to_string(statistics.responseMilliseconds)});
  outputSink().tableRow(table, row.cells);
}

void Port::printExtendedRow(bool withHeader) {
  int supported = 0;
  mgmtCheck(mgmt_supports_ext_drive_stats(controller_->id(), &supported));
  // The support check comes before the header, so an unsupported controller prints only the
  // message.
  if (supported != 1) {
    print() << "Extended drive statistics is not supported for this"
            << " controller type/model.\n";
    return;
  }
  const TableLayout& table = extendedTable(!withHeader);
  if (withHeader) outputSink().tableHeader(table);
  if (skippedInControllerTable(withHeader)) return;
  std::uint32_t counters[kExtendedCounters] = {};
  mgmtCheck(mgmt_get_drive_pmstat_ext(driveId_, counters));
  std::vector<std::string> cells = {name_};
  for (std::uint32_t counter : counters)
    cells.push_back(counter > kLargestShownCounter ? "########" : std::to_string(counter));
  outputSink().tableRow(table, cells);
}

// ---------------------------------------------------------- port tables

void Port::printHistogram(bool stored) {
  // The histogram is preceded by the port's own prefix row under its own header.
  outputSink().tableHeader(statisticsPrefixTable());
  outputSink().tableRow(statisticsPrefixTable(), statsPrefix().cells);
  outputSink().tableHeader(histogramTable());
  std::uint32_t counters[kHistogramCounters] = {};
  mgmtCheck(mgmt_get_drive_pmstat_histogram(driveId_, stored ? 1 : 0, counters));
  // This reads counters[0] through counters[37], so kHistogramCounters must be at least 38. The
  // last bin has no upper bound and prints "10000+".
  for (int bin = 1; bin <= 38; ++bin)
    outputSink().tableRow(histogramTable(),
                          {std::to_string(bin), bin == 38 ? "10000+" : std::to_string(binBound(bin)),
                           std::to_string(counters[bin - 1])});
}

void Port::printLongCommands(bool stored) {
  PmstatConfig config{};
  mgmtCheck(mgmt_get_ctl_pmstat_config(controller_->id(), &config));
  // The configured count is capped at 1000 records.
  const std::size_t wanted = std::min<std::size_t>(config.longCommands, kLongCommandRoom);
  // The config is read before the capability check, so a failed read raises even on controllers
  // that print nothing here.
  if (!controller_->caps().controller.eventCapture || wanted == 0) return;
  std::vector<std::uint8_t> records(wanted * kLongCommandBytes, 0);
  std::uint32_t count = 0;
  mgmtCheck(mgmt_get_drive_pmstat_long_cmds(driveId_, stored ? 1 : 0, records.data(), wanted,
                                            &count));
  const StatsPrefix prefix = statsPrefix();
  outputSink().tableHeader(statisticsPrefixTable());
  outputSink().tableRow(statisticsPrefixTable(), prefix.cells);
  outputSink().tableHeader(longCommandTable());
  // The loop stops at the smaller of the returned count and the buffer's capacity.
  for (std::size_t i = 0; i < count && i < wanted; ++i) {
    const LongCommand command = decodeLongCommand(&records[i * kLongCommandBytes]);
    const std::string when = timeStampText(command.timeStamp);
    if (!prefix.data) {
      outputSink().tableRow(longCommandTable(), {when, "-", "-"});
      continue;
    }
    // When the end counter has wrapped, the unsigned difference wraps too, and one is subtracted.
    // For example, start 4294967000 and end 200 give 496 - 1 = 495.
    const std::uint32_t ticks = command.end >= command.start
                                    ? command.end - command.start
                                    : command.end - command.start - 1;
    std::string bytes;
    for (std::uint8_t byte : command.command) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%02x ", byte);
      bytes += hex;
    }
    // ticks/1000 is printed as milliseconds with "%06.3f". For example, 1500 prints as "01.500".
    outputSink().tableRow(longCommandTable(),
                          {when, formatted("%06.3f", ticks / 1000.0), bytes});
  }
}

void Port::printInstantaneousTable() {
  printAverageRow(AverageKind::kInstantaneous, true);
}
void Port::printRunningTable() {
  printAverageRow(AverageKind::kRunning, true);
}
void Port::printRunningOnDiskTable() {
  printAverageRow(AverageKind::kRunningOnDisk, true);
}
void Port::printHistogramTable() {
  printHistogram(false);
}
void Port::printHistogramOnDiskTable() {
  printHistogram(true);
}
void Port::printLongCommandTable() {
  printLongCommands(false);
}
void Port::printLongCommandOnDiskTable() {
  printLongCommands(true);
}
void Port::printExtendedTable() {
  printExtendedRow(true);
}

void Port::showStatistics(std::istream& words) {
  static const StatisticsTable kTables[] = {
      {"type=inst", &Port::printInstantaneousTable},
      {"type=ra", &Port::printRunningTable},
      {"type=lct", &Port::printLongCommandTable},
      {"type=histdata", &Port::printHistogramTable},
      {"type=ext", &Port::printExtendedTable},
      {"type=raondisk", &Port::printRunningOnDiskTable},
      {"type=lctondisk", &Port::printLongCommandOnDiskTable},
      {"type=histdataondisk", &Port::printHistogramOnDiskTable},
  };
  std::string word;
  // With no type word, the instantaneous table is shown.
  if (!(words >> word)) {
    printInstantaneousTable();
    return;
  }
  do {
    // A help word shows the topic and continues, so the following type words still print.
    if (isHelpWord(word)) {
      showObjectHelp(kHelpTopic, "dpmstat");
      continue;
    }
    const StatisticsTable* table = nullptr;
    for (const StatisticsTable& row : kTables)
      if (word == row.word) table = &row;
    // An unknown word raises, but the tables already printed stay printed.
    if (table == nullptr) throw ZT_Exception(CliError::kInvalidStatisticsType);
    (this->*table->print)();
    outputSink().flush();
  } while (words >> word);
}

// ------------------------------------------------------------------ clear

void Port::clearStatistics(const std::vector<std::string>& words) {
  // The capability is checked before any word is looked at, so an unsupported controller refuses
  // even a help request.
  if (!controller_->caps().controller.performanceMonitor)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  std::vector<std::string> kinds = words;
  // With no words, only the running averages are cleared.
  if (kinds.empty()) kinds.push_back("type=ra");
  for (const std::string& word : kinds) {
    if (isHelpWord(word)) {
      showObjectHelp(kHelpTopic, "dpmstat");
      continue;
    }
    int kind = 0;
    std::string line;
    if (word == "type=lct") {
      line = "Clearing Drive Performance Monitor long command times data on ";
      kind = 1;
    } else if (word == "type=ra") {
      // This text runs into the path without a blank.
      line = "Clearing Drive Performance Monitor running average data on";
      kind = 0;
    } else if (word == "type=ext") {
      int supported = 0;
      mgmtCheck(mgmt_supports_ext_drive_stats(controller_->id(), &supported));
      if (supported != 1) {
        print() << " ... \nExtended drive statistics is not supported for"
                << " this controller type/model.\n";
        // This returns rather than continuing, so words after "type=ext" are not processed on an
        // unsupported controller.
        return;
      }
      line = "Clearing Performance Monitor extended drive statistics on ";
      kind = 2;
    } else {
      throw ZT_Exception(CliError::kInvalidPortSet);
    }
    // kind 1 clears long-command times, 0 clears running averages and 2 clears extended
    // statistics. The action line is built from the text, the path and " ... ".
    runAction({.text = line + path_ + " ... "},
              [this, kind] { return mgmt_clear_drive_pmstat(driveId_, kind, 0); });
    // The extra note is printed after a running-average clear.
    if (kind == 0) print() << "Please note this clears the Running Average and Histogram data.\n";
  }
}
