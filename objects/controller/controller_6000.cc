/*
 * Keeps the architecture read from the controller when it is 8 or 10, else 4, and answers the
 * limit and count reads of the connection-based series. Most reads go through readCount, which
 * raises the interface's error on any failed request, so a caller never gets a partial value. The
 * connection limit is a fixed 128 with no request, and the active unit count comes from the unit
 * map rather than from the controller.
 */
#include "objects/controller/controller_6000.h"

#include <iostream>
#include <utility>

#include "mgmt/operations.h"
#include "objects/controller/controller_texts.h"
#include "objects/mgmt_failure.h"
#include "objects/unit/logical_disk.h"

namespace {

constexpr std::int32_t kMaxConnections = 128;

/// A count of this family: "Failed." before its error.
std::int32_t readCount(int (*read)(std::uint64_t, int*), std::uint64_t id) {
  int value = 0;
  if (read(id, &value) != 0) {
    std::cout << "Failed." << '\n';
    throw mgmtError();
  }
  return value;
}

}  // namespace

Controller6000::Controller6000(std::string name, int number, std::uint64_t id)
    : ControllerKestrel(std::move(name), number, id) {
  const int code = readArchitecture();
  // For example, a read code of 6 becomes 4.
  setArchitecture(code == 8 || code == 10 ? code : 4);
}

Controller6000::~Controller6000() = default;

std::string Controller6000::getIgnoreFuaWrite() { return "Not Supported"; }
std::string Controller6000::getCacheOnDegrade() { return "Not Supported"; }

std::int32_t Controller6000::getMaxConnections() { return kMaxConnections; }
// The phy id count is the phy count requested again, one request per call.
std::int32_t Controller6000::getPhyIdCount() { return getPhyCount(); }
std::int32_t Controller6000::getMaxUnits() { return readCount(mgmt_get_ctl_unit_limit_alias, id_); }
std::int32_t Controller6000::getMaxDrives() { return readCount(mgmt_get_ctl_num_ports_alias, id_); }
std::int32_t Controller6000::getMaxActiveUnits() { return readCount(mgmt_get_ctl_max_units, id_); }
std::int32_t Controller6000::getMaxDrivesPerUnit() {
  return readCount(mgmt_get_ctl_max_drives_per_unit, id_);
}
std::int32_t Controller6000::getPhyCount() { return readCount(mgmt_get_ctl_num_phys, id_); }
std::int32_t Controller6000::getActiveDriveCount() {
  return readCount(mgmt_get_ctl_active_drive_count, id_);
}

std::int32_t Controller6000::getActiveUnitCount() {
  // An empty unit map gives 0; units whose type code is 13 are skipped.
  std::int32_t count = 0;
  for (const auto& [unitName, unit] : units_)
    if (unit->typeCode() != 13) ++count;
  return count;
}

std::string Controller6000::getSasEnclosureLinkLimit() {
  // A failed read raises before enclosureLinkLimitText is called, so no text is made from a value
  // that was not read.
  return enclosureLinkLimitText(readCount(mgmt_get_ctl_sas_encl_link_limit, id_));
}

std::string Controller6000::getSataEnclosureLinkLimit() {
  return enclosureLinkLimitText(readCount(mgmt_get_ctl_sata_encl_link_limit, id_));
}
