// The values the controller reports show, each read from the management
// interface when asked; the capability row says which exist.
#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_tasks.h"
#include "objects/controller/controller_texts.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/unit/logical_disk.h"

namespace {

/// Controller text fields are at most 64 bytes; one more keeps a terminator.
constexpr std::size_t kControllerTextSize = 65;

std::string readControllerText(int (*read)(std::uint64_t, char*, std::size_t), std::uint64_t id) {
  // The buffer starts zeroed and the read gets one byte less than its size, so the last byte stays
  // zero. The text is then terminated even when the field fills all 64 bytes.
  char text[kControllerTextSize] = {};
  mgmtCheck(read(id, text, sizeof text - 1));
  return text;
}

/// A value the report shows as "Failed." before the interface's error.
int readOrFail(int (*read)(std::uint64_t, int*), std::uint64_t id) {
  int value = 0;
  // On a nonzero result, "Failed." is printed before the interface's error is thrown.
  if (read(id, &value) != 0) {
    print() << "Failed." << '\n';
    throw mgmtError();
  }
  return value;
}

/// A count that only controllers with connections report.
std::int32_t readLimit(const Controller& controller, int (*read)(std::uint64_t, int*)) {
  // The capability check comes first, so a controller without connections raises error 24 without
  // a read.
  if (!controller.caps().controller.connections) refuseControllerOperation();
  return readOrFail(read, controller.id());
}

}  // namespace

int Controller::getPortCount() {
  // 0 means not read yet. So a controller that reports 0, or a failed read that returns 0
  // uncached, is asked again on the next call.
  if (portCount_ != 0) return portCount_;
  int count = 0;
  // Controllers with connections report their connection count here, not their port count.
  const int result = caps().controller.connections ? mgmt_get_ctl_num_connections(id_, &count)
                                                   : mgmt_get_ctl_num_ports(id_, &count);
  if (result != 0) {
    // The failure is printed, not thrown, so callers such as the summary row get 0 and go on.
    print() << mgmtError().message() << '\n';
    return 0;
  }
  portCount_ = count;
  return portCount_;
}

std::string Controller::getModel() {
  return readControllerText(mgmt_get_ctl_model, id_);
}
std::string Controller::getDriverVersion() {
  return readControllerText(mgmt_get_ctl_driver_version, id_);
}
std::string Controller::getFirmwareVersion() {
  return readControllerText(mgmt_get_ctl_firmware_version, id_);
}
std::string Controller::getBiosVersion() {
  return readControllerText(mgmt_get_ctl_bios_version, id_);
}
std::string Controller::getMonitorVersion() {
  return readControllerText(mgmt_get_ctl_monitor_version, id_);
}
std::string Controller::getSerialNumber() {
  return readControllerText(mgmt_get_ctl_serial, id_);
}
std::string Controller::getPcbVersion() {
  return readControllerText(mgmt_get_ctl_pcb_version, id_);
}
std::string Controller::getPchipVersion() {
  return readControllerText(mgmt_get_ctl_pchip_version, id_);
}
std::string Controller::getAchipVersion() {
  return readControllerText(mgmt_get_ctl_achip_version, id_);
}

std::int32_t Controller::getDriveCount() {
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_drives(id_, &count));
  return count;
}

std::int32_t Controller::getUnitCount() {
  // The count comes from the units already built, not from the interface. A unit left out for an
  // unknown configuration is not counted.
  return static_cast<std::int32_t>(units().size());
}

std::int32_t Controller::getNotOptimalCount() {
  std::int32_t count = 0;
  for (const auto& [unitName, unit] : units()) {
    int status = 0;
    mgmtCheck(mgmt_get_unit_status(unit->unitId(), &status));
    // Any status other than OK or verifying counts as not optimal.
    if (status != zt::kUnitOk && status != zt::kUnitVerifying) ++count;
  }
  return count;
}

std::int32_t Controller::getRebuildRate() {
  int rate = 0;
  mgmtCheck(mgmt_get_ctl_rebuild_rate(id_, &rate));
  return rate;
}

std::string Controller::getVerifyRateText() {
  // Without policies, "-" is returned and no read is made.
  if (!caps().controller.policies) return "-";
  int rate = 0;
  mgmtCheck(mgmt_get_ctl_verify_rate(id_, &rate));
  return std::to_string(rate);
}

std::int32_t Controller::getMaxConnections() {
  if (!caps().controller.connections) refuseControllerOperation();
  // The maximum comes from the capability row, not from the interface.
  return caps().controller.maxConnections;
}
std::int32_t Controller::getMaxUnits() {
  return readLimit(*this, mgmt_get_ctl_unit_limit_alias);
}
std::int32_t Controller::getMaxDrives() {
  return readLimit(*this, mgmt_get_ctl_num_ports_alias);
}
std::int32_t Controller::getMaxActiveUnits() {
  return readLimit(*this, mgmt_get_ctl_max_units);
}
std::int32_t Controller::getMaxDrivesPerUnit() {
  return readLimit(*this, mgmt_get_ctl_max_drives_per_unit);
}
std::int32_t Controller::getPhyCount() {
  return readLimit(*this, mgmt_get_ctl_num_phys);
}
std::int32_t Controller::getActiveDriveCount() {
  return readLimit(*this, mgmt_get_ctl_active_drive_count);
}
std::string Controller::getSasEnclosureLinkLimit() {
  return enclosureLinkLimitText(readLimit(*this, mgmt_get_ctl_sas_encl_link_limit));
}
std::string Controller::getSataEnclosureLinkLimit() {
  return enclosureLinkLimitText(readLimit(*this, mgmt_get_ctl_sata_encl_link_limit));
}

std::int32_t Controller::getActiveUnitCount() {
  if (!caps().controller.connections) refuseControllerOperation();
  std::int32_t count = 0;
  for (const auto& [unitName, unit] : units())
    if (unit->typeCode() != zt::kUnitSpare) ++count;
  return count;
}

AttributeValue Controller::availableMemory() {
  // memorySize_ holds KB and 0 means unread. The interface gives MB, so 2048 MB is stored as
  // 2097152 KB and shown as "2GB".
  if (memorySize_ == 0) {
    std::uint32_t megabytes = 0;
    mgmtCheck(mgmt_get_ctl_memory_size(id_, &megabytes));
    memorySize_ = megabytes * 1024;
  }
  return AttributeValue::bytes(controllerMemoryText(memorySize_),
                               static_cast<std::uint64_t>(memorySize_) * 1024);
}

