// The operation log: one line per change the command layer makes, appended
// to "/var/log/zt_mgmt.log" by the mgmt_log_ wrappers (declared in
// mgmt/operations.h). The shell creates the one OperationLog at start-up;
// while it lives, the wrappers write through it.
#pragma once

#include <cstdint>
#include <string>

#include "mgmt/id_list.h"

namespace zt {

constexpr const char* kOperationLogPath = "/var/log/zt_mgmt.log";
constexpr const char* kOperationLogSource = "CLI";

class OperationLog {
 public:
  /// Becomes the log the wrappers use until it is destroyed. `enabled` is
  /// false when ZT_CLI_LOG is "OFF".
  OperationLog(std::string source, std::string path, bool enabled);
  ~OperationLog();
  OperationLog(const OperationLog&) = delete;
  OperationLog& operator=(const OperationLog&) = delete;

  bool enabled() const { return enabled_; }
  const std::string& path() const { return path_; }

  /// Appends "<local time as ctime prints it> <source> [<record>]\n",
  /// opening the file for this line only; nothing in a dry run. Failures
  /// are reported on standard error and go no further.
  void write(const std::string& record) const;

 private:
  std::string source_;
  std::string path_;
  bool enabled_;
};

/// The live log, or null (before the shell made one, or after it ended):
/// wrappers then perform their operation without logging.
OperationLog* operationLog();

// Pieces of record texts, pure so they can be checked line by line.

/// "Success" or "Failed".
const char* outcomeText(int result);
/// "yes" or "no".
const char* yesNo(int flag);
/// Port numbers of the list in list order, separated by one blank.
std::string driveListText(const IdList& drives);
/// 2^(c-1) in decimal for striped types with a stripe code of 1 or more; else "n/a".
std::string stripeText(int typeCode, int stripeCode);
/// "Sun." .. "Sat." for the start's day.
const char* scheduleDayText(int startMinutes);
/// Starts above this mean the slot is deleted.
constexpr int kLastScheduleStart = 10065;
/// "OFF", "ALL", or the names of the policy bits joined by ", ", or "UNKNOWN".
std::string autoRebuildPolicyText(int policy);
/// "protect", "balance", "perform", else "illegal".
const char* datasafeModeText(int mode);
/// "Disable", "Rebuild", "All", else "illegal".
const char* fastResyncText(int value);
/// "DISABLED", "DMA", "SMART", "DMA|SMART", else "UNKNOWN".
const char* selftestFlagsText(int flags);

/// The record of a unit creation. `unitCreated` is the new unit's number,
/// or -1 when the creation failed (the record then names no unit);
/// `drivesPerSubunit` is -1 for an ungrouped creation.
std::string createUnitRecord(int controller, const std::string& drives, int typeCode,
                             int stripeCode, int drivesPerSubunit, int makeOsAware,
                             int unitCreated);

}  // namespace zt
