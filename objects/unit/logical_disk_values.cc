// What the unit reads from the controller and the texts made from it.
#include "objects/unit/logical_disk.h"

#include <utility>

#include "mgmt/operations.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/id_list.h"
#include "objects/unit/port_texts.h"
#include "objects/unit/unit_commands.h"
#include "shell/command_words.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

// JBOD, spare and single-drive units have no subunits to rebuild, so the percentage code skips its
// subunit checks for them.
bool isSingleDriveType(int typeCode) {
  return typeCode == zt::kUnitJbod || typeCode == zt::kUnitSpare ||
         typeCode == zt::kUnitSingle;
}

}  // namespace

// True only when the query succeeds (returns 0) and answers exactly 1. A failed query counts as
// unsupported, not as an error.
bool controllerSupports(int (*question)(std::uint64_t, int*), std::uint64_t controllerId) {
  int answer = 0;
  return question(controllerId, &answer) == 0 && answer == 1;
}

int LogicalDisk::readStatus(std::uint64_t id) const {
  int status = 0;
  mgmtCheck(mgmt_get_unit_status(id, &status));
  return status;
}

// Without the task-run-state capability a task is taken as running. Otherwise only state 1 counts
// as running.
bool LogicalDisk::taskRunning(std::uint64_t id) const {
  if (!caps().taskRunState) return true;
  int state = 0;
  mgmtCheck(mgmt_get_unit_task_run_state(id, &state));
  return state == 1;
}

int LogicalDisk::readPercent(std::uint64_t id) const {
  int percent = 0;
  mgmtCheck(mgmt_get_unit_percent_complete(id, &percent));
  return percent;
}

int LogicalDisk::readType(std::uint64_t id) const {
  int type = 0;
  mgmtCheck(mgmt_get_unit_config_type(id, &type));
  return type;
}

std::uint64_t LogicalDisk::readCapacity(std::uint64_t id) const {
  std::uint64_t blocks = 0;
  mgmtCheck(mgmt_get_unit_capacity(id, &blocks));
  return blocks;
}

std::vector<std::uint64_t> LogicalDisk::readSubunits(std::uint64_t id) const {
  zt::IdList list;
  mgmtCheck(mgmt_get_subunit_id_list(id, &list));
  return idsOf(list);
}

// Unlike `readSubunits`, a failed query is not passed to `mgmtCheck`. It returns false and leaves
// `*subunits` untouched.
bool LogicalDisk::tryReadSubunits(std::uint64_t id, std::vector<std::uint64_t>* subunits) const {
  zt::IdList list;
  if (mgmt_get_subunit_id_list(id, &list) != 0) return false;
  *subunits = idsOf(list);
  return true;
}

// A failed query gives an empty list rather than an error.
std::vector<std::uint64_t> LogicalDisk::readComponents() const {
  zt::IdList list;
  if (mgmt_get_unit_raid6_component_list(unitId_, &list) != 0) return {};
  return idsOf(list);
}

// Reports the port of the first drive in the unit's drive list, or `kNoId` when the list is empty.
// The decoded controller number is discarded.
int LogicalDisk::readDrivePort(std::uint64_t id) const {
  zt::IdList drives;
  mgmtCheck(mgmt_get_unit_drive_list(id, &drives));
  const std::vector<std::uint64_t> ids = idsOf(drives);
  if (ids.empty()) return zt::kNoId;
  int controller = 0;
  int port = 0;
  mgmtCheck(mgmt_decode_drive_id(ids.front(), &controller, &port));
  return port;
}

// The running state is queried only for task statuses. Any other status passes true without a
// controller read.
std::string LogicalDisk::statusText() {
  const int status = readStatus(unitId_);
  return unitStatusText(status, !isTaskStatus(status) || taskRunning(unitId_));
}

// The running state normally comes from the parent unit. Only a rebuilding subunit of a RAID 6
// unit is asked about its own task.
std::string LogicalDisk::subunitStatusText(std::uint64_t subunitId, int status) const {
  if (!isTaskStatus(status)) return unitStatusText(status);
  const bool ownTask = typeCode() == zt::kUnitRaid6 && status == zt::kUnitRebuilding;
  return unitStatusText(status, taskRunning(ownTask ? subunitId : unitId_));
}

// Only an "OK" member on a known port is checked further. It turns into "WARNING" when its drive's
// own status is not OK, so a healthy-looking member on a troubled drive is flagged. Other texts
// pass unchanged.
std::string LogicalDisk::memberStatusText(std::uint64_t subunitId, int status, int port) const {
  std::string text = subunitStatusText(subunitId, status);
  if (text != "OK" || port == zt::kNoId) return text;
  std::uint64_t driveId = 0;
  mgmtCheck(mgmt_make_drive_id(controller_->number(), port, &driveId));
  int driveStatus = 0;
  mgmtCheck(mgmt_get_drive_status(driveId, &driveStatus));
  return driveStatus == drive_status::kOk ? text : "WARNING";
}

// Single-drive kinds, RAID 1 mirrors, RAID 50 and migrating units show "-". Every other unit shows
// the stripe size read from the controller.
std::string LogicalDisk::stripeText() {
  if (kind_.rows == UnitRowKind::kSingleDrive || typeCode() == zt::kUnitRaid1Mirror ||
      typeCode() == zt::kUnitRaid50 || typeCode() == zt::kUnitMigrating)
    return "-";
  return stripeTextOf(unitId_);
}

std::string LogicalDisk::stripeTextOf(std::uint64_t id) const {
  std::uint32_t kilobytes = 0;
  mgmtCheck(mgmt_get_unit_stripe_size(id, &kilobytes));
  return stripeTextFromKb(kilobytes);
}

// The read-cache mode is queried only when the controller supports it; otherwise it stays `kOff`.
// A write-cache state of 1 counts as on.
std::string LogicalDisk::cacheText() const {
  if (refusesByType(kRefusesCache)) return "-";
  const bool readCacheSupported = controllerSupports(mgmt_supports_read_cache, controller_->id());
  int readMode = read_cache::kOff;
  if (readCacheSupported) mgmtCheck(mgmt_get_unit_read_cache(unitId_, &readMode));
  int writeState = 0;
  mgmtCheck(mgmt_get_unit_write_cache(unitId_, &writeState));
  return unitCacheText(readCacheSupported, readMode, writeState == 1);
}

std::string LogicalDisk::autoVerifyText() const {
  if (!caps().unitPolicies) return "-";
  int value = 0;
  mgmtCheck(mgmt_get_unit_autoverify(unitId_, &value));
  return value != 0 ? "ON" : "OFF";
}

// Returns empty columns for single-drive types, for units whose subunit list cannot be read or is
// empty, and for non-task statuses. Only a unit with subunits and a running task status shows
// percentages.
PercentColumns LogicalDisk::percentColumns() {
  if (isSingleDriveType(typeCode())) return {};
  std::vector<std::uint64_t> subunits;
  // A unit without subunits shows no percentage.
  if (!tryReadSubunits(unitId_, &subunits) || subunits.empty()) return {};
  const int status = readStatus(unitId_);
  if (!isTaskStatus(status)) return {};
  return unitPercentColumns(status, readPercent(unitId_));
}

// Shows "-" when the subunit list cannot be read, or when it is empty and the unit is not RAID 6,
// so an empty RAID 6 still shows its percent. Single-drive types skip the list check and go
// straight to their status.
std::string LogicalDisk::percentText(std::uint64_t id, int type) const {
  if (!isSingleDriveType(type)) {
    std::vector<std::uint64_t> subunits;
    if (!tryReadSubunits(id, &subunits)) return "-";
    if (subunits.empty() && type != zt::kUnitRaid6) return "-";
  }
  const int status = readStatus(id);
  return isTaskStatus(status) ? taskPercentText(status, readPercent(id)) : "-";
}
