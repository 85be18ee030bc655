// The one seam through which the whole program reaches the operating system.
//
// Every OS call of the driver layer, and the few the command layer needs
// (user id, host name, the operation log), goes through `os()`. Which
// implementation stands behind it is decided when the program is linked:
// zt_cli links the Linux one, zt_cli_sim the virtual host. Nothing inside
// the program chooses.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/utsname.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace zt {

/// Calls report failure the POSIX way: -1 (or a negative count) with errno
/// set, so callers can record the errno exactly as they would for libc.
class Os {
 public:
  virtual ~Os() = default;

  virtual int open(const char* path, int flags, mode_t mode = 0) = 0;
  virtual int close(int fd) = 0;
  virtual ssize_t read(int fd, void* buffer, size_t length) = 0;
  virtual ssize_t write(int fd, const void* buffer, size_t length) = 0;
  virtual off_t lseek(int fd, off_t offset, int whence) = 0;
  virtual int ioctl(int fd, unsigned long request, void* argument) = 0;

  virtual int stat(const char* path, struct stat* result) = 0;
  virtual int lstat(const char* path, struct stat* result) = 0;
  virtual int mknod(const char* path, mode_t mode, dev_t device) = 0;
  virtual int unlink(const char* path) = 0;
  /// Names of the entries of a directory, in directory order, "." and ".."
  /// included as the OS lists them.
  virtual int listDirectory(const char* path, std::vector<std::string>* names) = 0;

  virtual int uname(struct utsname* result) = 0;
  virtual uid_t getuid() = 0;
  virtual int gethostname(char* buffer, size_t length) = 0;

  virtual void sleepSeconds(unsigned seconds) = 0;
  virtual void sleepMicroseconds(unsigned microseconds) = 0;
  /// Wall-clock seconds since the epoch.
  virtual time_t now() = 0;

  /// Called after each command of a command file or an interactive run. An
  /// OS that keeps state for the run (the virtual host) writes it back and
  /// lets others at it until the next command; the real one has nothing to do.
  virtual void commandFinished() {}
};

/// The process's OS: the linked one behind the dry-run guard
/// (driver/dry_run_guard.cc), which in a dry run passes reads and refuses
/// every call that could change a controller or the host. Safe to call
/// during static initialisation: both are function-local statics.
Os& os();

/// The OS that was linked, unguarded: defined by the Linux implementation
/// and by the virtual host. Only the guard calls it.
Os& platformOs();

/// Reads a whole file through the seam; false (errno set) when it cannot be
/// opened or read.
bool readWholeFile(const std::string& path, std::string* contents);

}  // namespace zt
