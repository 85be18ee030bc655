// The OS seam as the rest of the program reaches it: the linked OS behind a
// guard. Outside a dry run every call goes straight through. In a dry run
// reads go through and every call that could change a controller, a drive
// or the host is refused before it leaves the process: driver requests
// other than reads (request_kinds.h decides), opening a file to write it,
// writing, making or removing a file or device node. The command layer is
// meant never to get that far in a dry run, so reaching the refusal is a
// fault of the program and ends it loudly (dry_run.h).
#include <fcntl.h>

#include <map>
#include <string>

#include "driver/dry_run.h"
#include "driver/os.h"
#include "driver/request_kinds.h"

namespace zt {
namespace {

/// Opening a file with these can create, empty or write it.
bool opensToChange(int flags) {
  return (flags & O_ACCMODE) == O_WRONLY || (flags & (O_CREAT | O_TRUNC | O_APPEND)) != 0;
}

class DryRunGuard final : public Os {
 public:
  int open(const char* path, int flags, mode_t mode) override {
    if (!dryRunActive()) return os_.open(path, flags, mode);
    if (opensToChange(flags)) refuseInDryRun("an open for writing of " + std::string(path));
    const int fd = os_.open(path, flags, mode);
    if (fd >= 0) openPaths_[fd] = path;
    return fd;
  }
  int close(int fd) override {
    openPaths_.erase(fd);
    return os_.close(fd);
  }
  ssize_t read(int fd, void* buffer, size_t length) override {
    return os_.read(fd, buffer, length);
  }
  ssize_t write(int fd, const void* buffer, size_t length) override {
    if (dryRunActive()) {
      const auto found = openPaths_.find(fd);
      refuseInDryRun("a write to " + (found != openPaths_.end()
                                          ? found->second
                                          : "descriptor " + std::to_string(fd)));
    }
    return os_.write(fd, buffer, length);
  }
  off_t lseek(int fd, off_t offset, int whence) override { return os_.lseek(fd, offset, whence); }
  int ioctl(int fd, unsigned long request, void* argument) override {
    if (dryRunActive() && !requestOnlyReads(request, argument))
      refuseInDryRun(describeRequest(request, argument));
    return os_.ioctl(fd, request, argument);
  }

  int stat(const char* path, struct stat* result) override { return os_.stat(path, result); }
  int lstat(const char* path, struct stat* result) override { return os_.lstat(path, result); }
  int mknod(const char* path, mode_t mode, dev_t device) override {
    if (dryRunActive()) refuseInDryRun("a device-node creation (" + std::string(path) + ")");
    return os_.mknod(path, mode, device);
  }
  int unlink(const char* path) override {
    if (dryRunActive()) refuseInDryRun("a removal of " + std::string(path));
    return os_.unlink(path);
  }
  int listDirectory(const char* path, std::vector<std::string>* names) override {
    return os_.listDirectory(path, names);
  }

  int uname(struct utsname* result) override { return os_.uname(result); }
  uid_t getuid() override { return os_.getuid(); }
  int gethostname(char* buffer, size_t length) override { return os_.gethostname(buffer, length); }

  void sleepSeconds(unsigned seconds) override { os_.sleepSeconds(seconds); }
  void sleepMicroseconds(unsigned microseconds) override { os_.sleepMicroseconds(microseconds); }
  time_t now() override { return os_.now(); }
  void commandFinished() override { os_.commandFinished(); }

 private:
  Os& os_ = platformOs();
  /// Paths of the descriptors opened in a dry run, so a refused write names its file.
  std::map<int, std::string> openPaths_;
};

}  // namespace

Os& os() {
  static DryRunGuard guard;
  return guard;
}

}  // namespace zt
