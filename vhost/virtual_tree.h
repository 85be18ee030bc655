// The simulated file trees of the virtual host: /proc, /sys and /dev, made
// up from the system state on every look. Reading a file gives a snapshot
// of its content; writing one carries out what the kernel would (the SCSI
// layer's control, scan and delete files); mknod and unlink change /dev.
//
// Every call answers 0 or an errno value.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "vhost/firmware/virtual_firmware.h"
#include "vhost/host_inventory.h"
#include "vhost/request_trace.h"
#include "vhost/scsi_devices.h"

namespace zt::vhost {

struct TreeEntry {
  enum Kind { kMissing, kDirectory, kFile, kCharDevice, kBlockDevice, kSymlink } kind = kMissing;
  bool readable = false;  ///< files
  bool writable = false;  ///< files
  int major = 0;          ///< devices
  int minor = 0;
  std::string target;  ///< symbolic links
};

class VirtualTree {
 public:
  VirtualTree(nlohmann::json& system, const HostInventory& inventory,
              std::vector<std::unique_ptr<VirtualFirmware>>& firmware, RequestTrace& trace);

  /// True for paths under /proc, /sys and /dev (those this tree answers).
  static bool covers(const std::string& path);
  /// Collapses repeated and trailing slashes.
  static std::string normalize(const std::string& path);

  /// The entry at `path`; symbolic links are not followed.
  TreeEntry lookup(const std::string& path) const;
  /// `path` with symbolic links followed (at most 8); ELOOP beyond that.
  int resolve(const std::string& path, std::string* resolved, TreeEntry* entry) const;

  int stat(const std::string& path, bool followLinks, struct stat* result) const;
  int list(const std::string& path, std::vector<std::string>* names) const;

  /// For an open of a file: checks the access mode and takes the content.
  int openFile(const std::string& path, int flags, std::string* content) const;
  /// For an open of a device node: the controller it reaches.
  int openDevice(const std::string& path, int flags, const VirtualController** controller) const;
  /// One write to a file opened for writing.
  int write(const std::string& path, std::string_view data);

  /// uid: the host's user id (only root makes nodes).
  int mknod(const std::string& path, mode_t mode, dev_t device, unsigned uid);
  int unlink(const std::string& path);

 private:
  TreeEntry lookupProc(const std::vector<std::string>& parts) const;
  TreeEntry lookupSys(const std::vector<std::string>& parts) const;
  TreeEntry lookupDev(const std::vector<std::string>& parts) const;
  int listProc(const std::vector<std::string>& parts, std::vector<std::string>* names) const;
  int listSys(const std::vector<std::string>& parts, std::vector<std::string>* names) const;
  std::string content(const std::vector<std::string>& parts) const;

  int writeControlFile(std::string_view data);
  int writeScan(int host, std::string_view data);
  /// Adds the device when its controller has that unit and logical unit.
  void scanDevice(const ScsiAddress& address);

  const VirtualController* controllerOfHostEntry(const std::string& entry) const;
  VirtualFirmware& firmwareOf(const VirtualController& controller) const;
  nlohmann::json& devEntries();
  const nlohmann::json& devEntries() const;

  nlohmann::json& system_;
  const HostInventory& inventory_;
  std::vector<std::unique_ptr<VirtualFirmware>>& firmware_;
  RequestTrace& trace_;
  ScsiDeviceList scsi_;
};

}  // namespace zt::vhost
