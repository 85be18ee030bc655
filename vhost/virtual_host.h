// The virtual host: an `Os` that stands in for the kernel, its drivers and
// the controllers' firmware, so zt_cli_sim runs every command without
// hardware. Its state is a JSON system file (schema in vhost/README.md).
//
// Paths under /proc, /sys and /dev are served from the system state
// (virtual_tree.h); /var/log is a real folder beside the system file; every
// other path is a real file, so firmware images, command files and capture
// files work as on a real host. A descriptor of a simulated file or node is
// a real descriptor of /dev/null, so its number never collides with a real one.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "driver/os.h"
#include "vhost/faults.h"
#include "vhost/firmware/virtual_firmware.h"
#include "vhost/host_inventory.h"
#include "vhost/request_trace.h"
#include "vhost/scsi_devices.h"
#include "vhost/system_file.h"
#include "vhost/virtual_tree.h"

namespace zt::vhost {

class VirtualHost : public Os {
 public:
  /// `systemPath` is where changes are saved; empty for a host that saves nothing.
  VirtualHost(std::string systemPath, nlohmann::json system);
  /// The host of one run on a system file. The state is loaded, under the
  /// file's lock, by the first call that needs it (the host's name, the user
  /// and the clock need only the file's host section) and kept, with the
  /// lock, until the host goes or a command of a file or an interactive run
  /// ends. Keeps no trace lines in memory.
  explicit VirtualHost(std::unique_ptr<SystemFile> file);
  ~VirtualHost() override;

  int open(const char* path, int flags, mode_t mode) override;
  int close(int fd) override;
  ssize_t read(int fd, void* buffer, size_t length) override;
  ssize_t write(int fd, const void* buffer, size_t length) override;
  off_t lseek(int fd, off_t offset, int whence) override;
  int ioctl(int fd, unsigned long request, void* argument) override;

  int stat(const char* path, struct stat* result) override;
  int lstat(const char* path, struct stat* result) override;
  int mknod(const char* path, mode_t mode, dev_t device) override;
  int unlink(const char* path) override;
  int listDirectory(const char* path, std::vector<std::string>* names) override;

  int uname(struct utsname* result) override;
  uid_t getuid() override;
  int gethostname(char* buffer, size_t length) override;

  /// Sleeps advance the virtual clock only; no real time passes.
  void sleepSeconds(unsigned seconds) override;
  void sleepMicroseconds(unsigned microseconds) override;
  time_t now() override;
  /// Saves what the command changed and lets the file go, so other runs on
  /// it go ahead while this one waits for its next command; the next call
  /// that needs the state loads it again.
  void commandFinished() override;

  // --- for tests and tools ------------------------------------------------
  /// Replaces the whole state (the file is neither read nor written from
  /// then on, and its lock is let go), drops the trace, keeps its lines from
  /// then on and restarts the clock. Tests set up the host they need with
  /// this, then call drv_init() again.
  void replaceSystem(nlohmann::json system);
  /// The state as it stands, changes included (loaded first if need be).
  const nlohmann::json& system() {
    ensureLoaded();
    return system_;
  }
  /// Writes the state to the system file when it differs from what was
  /// last loaded or saved (atomically, under the file's lock); never in a
  /// dry run. Runs at exit; throws std::runtime_error when the state could
  /// not be written.
  void saveIfChanged();

  /// Adds a fault to the live state (faults.h describes its fields).
  void injectFault(nlohmann::json fault) {
    ensureLoaded();
    system_["faults"].push_back(std::move(fault));
  }

  RequestTrace& trace() { return trace_; }
  std::vector<ScsiAddress> scsiDevices() {
    ensureLoaded();
    return ScsiDeviceList(system_).devices();
  }
  const HostInventory& inventory() {
    ensureLoaded();
    return *inventory_;
  }
  /// The firmware of the n-th controller of the system file.
  VirtualFirmware& firmware(size_t controller) {
    ensureLoaded();
    return *firmware_.at(controller);
  }
  /// Virtual microseconds slept so far.
  unsigned long long sleptMicroseconds() const { return sleptMicroseconds_; }

  const std::string& systemPath() const { return systemPath_; }
  /// The real folder that stands for the host's /var/log.
  std::string varLogDirectory() const;
  /// Adds a line to the operation log, when this run wrote one, saying that
  /// the changes it logged were lost (`reason`: why the state was not saved).
  void logLostChanges(const std::string& reason);
  /// Puts /var/log into `folder` instead (tests whose host saves nothing).
  void setVarLogDirectory(std::string folder) { varLogOverride_ = std::move(folder); }

 private:
  struct OpenFile {
    std::string path;
    bool device = false;                            ///< a device node
    const VirtualController* controller = nullptr;  ///< its controller; null once gone
    std::string content;                            ///< snapshot taken when opened
    off_t offset = 0;
    bool readable = false;
    bool writable = false;
  };

  /// Builds what is derived from the state: inventory, firmware, trees.
  void rebuild();
  /// Loads the state from the file when it is not loaded (the lock taken
  /// first); a file that cannot be loaded ends the run with status 2.
  void ensureLoaded();
  /// The state's "host" object; before the state is loaded, the file's host
  /// section alone.
  const nlohmann::json& hostObject();
  void startClock(const nlohmann::json& host);
  /// Maps /var/log into its folder; other paths outside the simulated trees are themselves.
  std::string realPathFor(const std::string& path) const;
  OpenFile* openFile(int fd);
  /// Makes the folders of /var/log beside the system file; 0 or the errno.
  int makeLogFolders() const;
  /// Takes a descriptor number for a simulated file: a real one of /dev/null.
  int allocateDescriptor(OpenFile file);
  /// Consumes a matching "open"/"read"/"write" fault; its errno, or 0.
  int injectedErrno(const char* op, const std::string& path);

  std::unique_ptr<SystemFile> file_;  ///< held for a run on a file; null for tests
  std::string systemPath_;
  std::string varLogOverride_;
  nlohmann::json system_;
  bool loaded_ = false;
  /// The state as last loaded or saved, as systemText(.., false) writes it:
  /// the state changed when its text differs.
  std::string savedText_;
  std::optional<nlohmann::json> hostSection_;  ///< read before the state is loaded
  std::unique_ptr<HostInventory> inventory_;
  std::vector<std::unique_ptr<VirtualFirmware>> firmware_;
  RequestTrace trace_;
  FaultInjector faults_;
  std::unique_ptr<VirtualTree> tree_;
  std::map<int, OpenFile> files_;

  time_t clockStart_ = 0;
  bool clockSaved_ = false;  ///< the file keeps the clock ("host.clock")
  unsigned long long sleptMicroseconds_ = 0;
};

/// The virtual host of this process (the OS behind `os()`'s dry-run guard).
VirtualHost& virtualHost();

/// The system file zt_cli_sim uses: $ZT_SIM_SYSTEM, or a per-user file under
/// $HOME/.local/state/zt_cli_sim/ created from the default system.
std::string systemFilePath();

}  // namespace zt::vhost
