// The real operating system: each call goes straight to the C library.
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "driver/os.h"

namespace zt {
namespace {

// Each method passes its arguments to the C library call of the same name and returns its result
// unchanged, so errors arrive as -1 with libc's errno; commandFinished keeps the base no-op.
class LinuxOs final : public Os {
 public:
  int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  int close(int fd) override { return ::close(fd); }
  ssize_t read(int fd, void* buffer, size_t length) override { return ::read(fd, buffer, length); }
  ssize_t write(int fd, const void* buffer, size_t length) override {
    return ::write(fd, buffer, length);
  }
  off_t lseek(int fd, off_t offset, int whence) override { return ::lseek(fd, offset, whence); }
  int ioctl(int fd, unsigned long request, void* argument) override {
    return ::ioctl(fd, request, argument);
  }

  int stat(const char* path, struct stat* result) override { return ::stat(path, result); }
  int lstat(const char* path, struct stat* result) override { return ::lstat(path, result); }
  int mknod(const char* path, mode_t mode, dev_t device) override {
    return ::mknod(path, mode, device);
  }
  int unlink(const char* path) override { return ::unlink(path); }
  int listDirectory(const char* path, std::vector<std::string>* names) override {
    DIR* directory = ::opendir(path);
    // On failure names is left as it was and errno is the one opendir set.
    if (directory == nullptr) return -1;
    names->clear();
    // readdir returns null both at the end and on error; clearing errno first tells the two apart.
    errno = 0;
    while (struct dirent* entry = ::readdir(directory)) names->emplace_back(entry->d_name);
    // Saved before closedir, which may set errno itself.
    const int readError = errno;
    ::closedir(directory);
    if (readError != 0) {
      errno = readError;
      return -1;
    }
    return 0;
  }

  int uname(struct utsname* result) override { return ::uname(result); }
  uid_t getuid() override { return ::getuid(); }
  int gethostname(char* buffer, size_t length) override { return ::gethostname(buffer, length); }

  void sleepSeconds(unsigned seconds) override { ::sleep(seconds); }
  void sleepMicroseconds(unsigned microseconds) override { ::usleep(microseconds); }
  time_t now() override { return ::time(nullptr); }
};

}  // namespace

// A function-local static, built on first use, so the guard can reach it during static
// initialisation.
Os& platformOs() {
  static LinuxOs instance;
  return instance;
}

}  // namespace zt
