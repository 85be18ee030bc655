/*
 * Writes the operation log and formats the pieces of its records. An OperationLog registers itself
 * as the live log in its constructor and unregisters in its destructor, and operationLog() hands
 * that pointer out. write() opens the file, appends one timestamped line and closes it again, so
 * no descriptor is held between records. The free functions turn numeric codes and id lists into
 * the texts that records embed, and createUnitRecord assembles a whole unit-creation record from
 * them. write() does not look at enabled_; callers consult enabled() before writing.
 */
#include "mgmt/operation_log.h"

#include <fcntl.h>

#include <cstdio>
#include <ctime>
#include <iostream>

#include "driver/dry_run.h"
#include "driver/os.h"
#include "mgmt/unit_codes.h"

namespace zt {
namespace {

// The last constructed OperationLog that is still alive, or null. The destructor clears it only
// while it still points at the dying object, so destroying an older log leaves a newer one in
// place.
OperationLog* liveLog = nullptr;

/// The local time as ctime prints it, without its newline.
std::string ctimeText(time_t when) {
  // ctime_r needs at least 26 bytes, and zero-filling keeps the text terminated. On failure the
  // caller gets an empty string, and the record line then starts with the blank before the source.
  char text[64] = {};
  if (ctime_r(&when, text) == nullptr) return {};
  std::string line = text;
  // ctime's text ends in a newline. Dropping it leaves the 24-character stamp, so the source and
  // record can follow on the same line.
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

// Indexed by the day number 0..6 from scheduleDayText, so a start of 0 minutes falls on "Sun.".
constexpr const char* kDayTexts[] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};

struct PolicyBit {
  int bit;
  const char* name;
};
// Names are joined in this order, so the text always lists CBOD, JBOD and FAILED DISK in that
// sequence. Bits outside these three add no name.
constexpr PolicyBit kAutoRebuildBits[] = {{0x1, "CBOD"}, {0x2, "JBOD"}, {0x4, "FAILED DISK"}};

}  // namespace

OperationLog::OperationLog(std::string source, std::string path, bool enabled)
    : source_(std::move(source)), path_(std::move(path)), enabled_(enabled) {
  // A second log built while one is live replaces it as the live log.
  liveLog = this;
}

OperationLog::~OperationLog() {
  if (liveLog == this) liveLog = nullptr;
}

void OperationLog::write(const std::string& record) const {
  // A dry run changes nothing, and so has nothing to record: the log is a
  // record of changes made.
  if (dryRunActive()) return;
  // The file is opened for each record. O_APPEND puts each line at the current end of the file,
  // and 0644 applies only when O_CREAT makes the file.
  const int fd = os().open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "Error: Could not open file %s\n", path_.c_str());
    return;
  }
  // For example, source "CLI" and record "Set Rebuild Rate(controller=0, rate=2): Success" give
  // the ctime text, a blank, "CLI [", the record, "]" and a newline.
  const std::string line = ctimeText(os().now()) + " " + source_ + " [" + record + "]\n";
  // A short write counts as a failure and is only reported; the descriptor is closed either way.
  if (os().write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    std::fprintf(stderr, "Error: Could not write to file %s\n", path_.c_str());
  os().close(fd);
}

OperationLog* operationLog() {
  return liveLog;
}

// Only 0 counts as success; every other value, positive ones included, reads "Failed".
const char* outcomeText(int result) {
  return result == 0 ? "Success" : "Failed";
}

const char* yesNo(int flag) {
  return flag ? "yes" : "no";
}

// Only the port byte of each id is printed: ports 0, 1 and 2 give "0 1 2", and an empty list gives
// "".
std::string driveListText(const IdList& drives) {
  std::string text;
  for (size_t i = 0; i < idListSize(drives); ++i) {
    if (!text.empty()) text += ' ';
    text += std::to_string(idByte(drives.ids[i], kIdPort));
  }
  return text;
}

std::string stripeText(int typeCode, int stripeCode) {
  // A code of 0 or below, or a type that unitTypeHasStripe rejects, gives "n/a". Otherwise the
  // number comes from stripeKilobytes; for example, code 7 prints "64".
  if (!unitTypeHasStripe(typeCode) || stripeCode < 1) return "n/a";
  return std::to_string(stripeKilobytes(stripeCode));
}

const char* scheduleDayText(int startMinutes) {
  // A day has 1440 minutes: 1500 gives day 1, "Mon.", and 10065 gives day 6, "Sat.". Starts of
  // 10080 or more, or of -1440 and below, give an empty text.
  const int day = startMinutes / 1440;
  return day >= 0 && day < 7 ? kDayTexts[day] : "";
}

std::string autoRebuildPolicyText(int policy) {
  // 0 and 0xFF are matched whole before any bit test, so 0xFF reads "ALL" rather than the three
  // names. 6 gives "JBOD, FAILED DISK", and 0x10, which has none of the known bits, gives
  // "UNKNOWN".
  if (policy == 0) return "OFF";
  if (policy == 0xFF) return "ALL";
  std::string text;
  for (const PolicyBit& bit : kAutoRebuildBits) {
    if (!(policy & bit.bit)) continue;
    if (!text.empty()) text += ", ";
    text += bit.name;
  }
  return text.empty() ? "UNKNOWN" : text;
}

const char* datasafeModeText(int mode) {
  switch (mode) {
    case 0:
      return "protect";
    case 1:
      return "balance";
    case 2:
      return "perform";
    default:
      return "illegal";
  }
}

const char* fastResyncText(int value) {
  // Value 2 has no name and reads "illegal".
  switch (value) {
    case 0:
      return "Disable";
    case 1:
      return "Rebuild";
    case 3:
      return "All";
    default:
      return "illegal";
  }
}

const char* selftestFlagsText(int flags) {
  // Values are matched whole, not as bits, so 4 or anything above 3 reads "UNKNOWN".
  switch (flags) {
    case 0:
      return "DISABLED";
    case 1:
      return "DMA";
    case 2:
      return "SMART";
    case 3:
      return "DMA|SMART";
    default:
      return "UNKNOWN";
  }
}

std::string createUnitRecord(int controller, const std::string& drives, int typeCode,
                             int stripeCode, int drivesPerSubunit, int makeOsAware,
                             int unitCreated) {
  // snprintf cuts a record longer than 1023 characters instead of writing past the buffer.
  char text[1024];
  const std::string stripe = stripeText(typeCode, stripeCode);
  const char* type = unitTypeLogText(typeCode);
  const char* aware = yesNo(makeOsAware);
  // 0 counts as grouped, so "drives/subunit=0" is printed. The grouped forms end in upper-case
  // SUCCESS or FAILED, the ungrouped ones in Success or Failed.
  const bool grouped = drivesPerSubunit >= 0;
  // unitCreated -1 selects a failed form that names no unit. For example, (1, "0 1 2 3 4 5", 8, 9,
  // 3, 1, 2) lands here and ends "drives/subunit=3, make os aware=yes, unit created=2): SUCCESS".
  if (grouped && unitCreated >= 0)
    std::snprintf(text, sizeof text,
                  "Create Unit(controller=%d drives=%s, type=%s, stripe=%s, drives/subunit=%d, "
                  "make os aware=%s, unit created=%d): SUCCESS",
                  controller, drives.c_str(), type, stripe.c_str(), drivesPerSubunit, aware,
                  unitCreated);
  else if (grouped)
    std::snprintf(text, sizeof text,
                  "Create Unit(controller=%d drives=%s, type=%s, stripe=%s, drives/subunit=%d, "
                  "make os aware=%s): FAILED",
                  controller, drives.c_str(), type, stripe.c_str(), drivesPerSubunit, aware);
  else if (unitCreated >= 0)
    std::snprintf(text, sizeof text,
                  "Create Unit(controller=%d drives=%s, type=%s, stripe=%s, make os aware=%s, "
                  "unit created=%d): Success",
                  controller, drives.c_str(), type, stripe.c_str(), aware, unitCreated);
  else
    std::snprintf(text, sizeof text,
                  "Create Unit(controller=%d drives=%s, type=%s, stripe=%s, make os aware=%s): "
                  "Failed",
                  controller, drives.c_str(), type, stripe.c_str(), aware);
  return text;
}

}  // namespace zt
