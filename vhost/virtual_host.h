// The virtual host: an `Os` that stands in for the kernel, its drivers and
// the controllers' firmware, so zt_cli_sim runs every command without
// hardware. Its state is a JSON system file (see system_file.h).
//
// Paths under the simulated trees (/proc, /sys, /dev, /var/log) are served
// from the system state; every other path is a real file, so firmware
// images, command files and capture files work as on a real host.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "driver/os.h"

namespace zt::vhost {

class VirtualHost : public Os {
 public:
  VirtualHost(std::string systemPath, nlohmann::json system);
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

  void sleepSeconds(unsigned seconds) override;
  void sleepMicroseconds(unsigned microseconds) override;
  time_t now() override;

  nlohmann::json& system() { return system_; }
  const std::string& systemPath() const { return systemPath_; }
  /// Writes the state back to the system file; call after every change.
  void saveChanges();

  /// The real folder that stands for the host's /var/log.
  std::string varLogDirectory() const;

 private:
  /// Maps a path of the host onto the real file that stands for it: /var/log
  /// goes into a folder beside the system file, anything outside the
  /// simulated trees is itself. Empty for a simulated path with no real file.
  std::string realPathFor(const std::string& path) const;

  std::string systemPath_;
  nlohmann::json system_;
  // Virtual time that sleeps have added; the tool's retries cost no real time.
  unsigned long long sleptMicroseconds_ = 0;
  time_t startTime_;
};

/// The virtual host of this process (the same object `os()` returns).
VirtualHost& virtualHost();

/// The system file zt_cli_sim uses: $ZT_SIM_SYSTEM, or a per-user file under
/// $HOME/.local/state/zt_cli_sim/ created from the default system.
std::string systemFilePath();

}  // namespace zt::vhost
