// What the system file says is plugged in, worked out once per system: the
// kernel drivers that are loaded with their major numbers, and every
// controller with its driver, SCSI host number and device node. Read-only;
// rebuilt when the system is replaced.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zt::vhost {

/// A kernel driver of the controller family, as the virtual host models it.
struct VirtualDriverInfo {
  const char* name;    ///< "zw-5xxx"
  const char* prefix;  ///< device node prefix: "zta"
  int defaultMajor;    ///< physical drivers; VM controllers get majors of their own
  bool virtualMachine;
  bool legacy;           ///< the `zw-xxxx` family: legacy request buffers
  bool defaultProcScsi;  ///< whether /proc/scsi/<name> exists unless the file says otherwise
};

/// The eight drivers; null for an unknown name.
const VirtualDriverInfo* virtualDriverNamed(const std::string& name);
const std::vector<VirtualDriverInfo>& virtualDrivers();

struct VirtualController {
  size_t index;  ///< position in the system's "controllers"
  const VirtualDriverInfo* driver;
  int host;   ///< SCSI host number
  int node;   ///< physical: minor number of its node; VM: the number after the prefix
  int major;  ///< device major number that reaches it
  int minor;  ///< device minor number that reaches it (0 for VM controllers)
};

class HostInventory {
 public:
  /// Throws std::runtime_error for a controller with an unknown driver.
  explicit HostInventory(const nlohmann::json& system);

  const std::vector<VirtualController>& controllers() const { return controllers_; }
  /// The controller a character device (major, minor) reaches, or null.
  const VirtualController* controllerForDevice(int major, int minor) const;
  const VirtualController* controllerForHost(int host) const;

  /// Whether /proc/scsi/<driver> exists.
  bool hasProcScsiDirectory(const std::string& driver) const;
  bool hasProcScsiControlFile() const { return procScsiControlFile_; }
  /// Every SCSI host of the machine in listing order, controllers first.
  const std::vector<int>& scsiHosts() const { return scsiHosts_; }

  /// The text of /proc/devices.
  std::string procDevicesText() const;

 private:
  int majorOf(const VirtualDriverInfo& driver) const;
  /// Whether the driver has /proc/scsi/<name> when it is loaded.
  bool procScsiOption(const VirtualDriverInfo& driver) const;
  /// A driver is loaded when it has a controller or the file lists it under "drivers".
  bool loaded(const VirtualDriverInfo& driver) const;

  nlohmann::json driverOptions_;
  std::vector<VirtualController> controllers_;
  std::vector<int> scsiHosts_;
  std::vector<std::string> extraDeviceLines_;
  bool procScsiControlFile_ = true;
};

}  // namespace zt::vhost
