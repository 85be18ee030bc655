#include "vhost/virtual_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "vhost/default_system.h"
#include "vhost/system_file.h"

namespace zt::vhost {
namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool isUnder(const std::string& path, const std::string& tree) {
  return path == tree || startsWith(path, tree + "/");
}

const char* const kSimulatedTrees[] = {"/proc", "/sys", "/dev"};

}  // namespace

VirtualHost::VirtualHost(std::string systemPath, nlohmann::json system)
    : systemPath_(std::move(systemPath)), system_(std::move(system)) {
  const auto& host = system_["host"];
  startTime_ = host.contains("clock") ? host["clock"].get<time_t>() : ::time(nullptr);
}

VirtualHost::~VirtualHost() = default;

void VirtualHost::saveChanges() { saveSystemFile(systemPath_, system_); }

std::string VirtualHost::varLogDirectory() const { return systemPath_ + ".d/var/log"; }

std::string VirtualHost::realPathFor(const std::string& path) const {
  if (isUnder(path, "/var/log")) return varLogDirectory() + path.substr(std::strlen("/var/log"));
  for (const char* tree : kSimulatedTrees)
    if (isUnder(path, tree)) return {};
  return path;
}

int VirtualHost::open(const char* path, int flags, mode_t mode) {
  const std::string real = realPathFor(path);
  if (real.empty()) {
    errno = ENOENT;
    return -1;
  }
  if (isUnder(path, "/var/log")) std::filesystem::create_directories(varLogDirectory());
  return ::open(real.c_str(), flags, mode);
}

int VirtualHost::close(int fd) { return ::close(fd); }
ssize_t VirtualHost::read(int fd, void* buffer, size_t length) { return ::read(fd, buffer, length); }
ssize_t VirtualHost::write(int fd, const void* buffer, size_t length) {
  return ::write(fd, buffer, length);
}
off_t VirtualHost::lseek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }

int VirtualHost::ioctl(int, unsigned long, void*) {
  errno = ENOTTY;
  return -1;
}

int VirtualHost::stat(const char* path, struct stat* result) {
  const std::string real = realPathFor(path);
  if (real.empty()) {
    errno = ENOENT;
    return -1;
  }
  return ::stat(real.c_str(), result);
}

int VirtualHost::lstat(const char* path, struct stat* result) {
  const std::string real = realPathFor(path);
  if (real.empty()) {
    errno = ENOENT;
    return -1;
  }
  return ::lstat(real.c_str(), result);
}

int VirtualHost::mknod(const char*, mode_t, dev_t) {
  errno = EACCES;
  return -1;
}

int VirtualHost::unlink(const char* path) {
  const std::string real = realPathFor(path);
  if (real.empty()) {
    errno = ENOENT;
    return -1;
  }
  return ::unlink(real.c_str());
}

int VirtualHost::listDirectory(const char* path, std::vector<std::string>* names) {
  const std::string real = realPathFor(path);
  if (real.empty()) {
    errno = ENOENT;
    return -1;
  }
  DIR* directory = ::opendir(real.c_str());
  if (directory == nullptr) return -1;
  names->clear();
  while (struct dirent* entry = ::readdir(directory)) names->emplace_back(entry->d_name);
  ::closedir(directory);
  return 0;
}

int VirtualHost::uname(struct utsname* result) {
  std::memset(result, 0, sizeof *result);
  const auto& host = system_["host"];
  const std::string machine = host.value("machine", "x86_64");
  const std::string name = host.value("name", "localhost");
  std::snprintf(result->sysname, sizeof result->sysname, "%s", "Linux");
  std::snprintf(result->nodename, sizeof result->nodename, "%s", name.c_str());
  std::snprintf(result->release, sizeof result->release, "%s", "6.1.0-vhost");
  std::snprintf(result->version, sizeof result->version, "%s", "#1 SMP virtual host");
  std::snprintf(result->machine, sizeof result->machine, "%s", machine.c_str());
  return 0;
}

uid_t VirtualHost::getuid() { return system_["host"].value("uid", 0u); }

int VirtualHost::gethostname(char* buffer, size_t length) {
  const std::string name = system_["host"].value("name", "");
  if (name.size() + 1 > length) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return 0;
}

void VirtualHost::sleepSeconds(unsigned seconds) { sleptMicroseconds_ += 1000000ULL * seconds; }
void VirtualHost::sleepMicroseconds(unsigned microseconds) { sleptMicroseconds_ += microseconds; }
time_t VirtualHost::now() { return startTime_ + static_cast<time_t>(sleptMicroseconds_ / 1000000); }

std::string systemFilePath() {
  if (const char* named = std::getenv("ZT_SIM_SYSTEM"); named != nullptr && *named != '\0')
    return named;
  const char* home = std::getenv("HOME");
  const std::string folder = std::string(home != nullptr ? home : ".") + "/.local/state/zt_cli_sim";
  const std::string path = folder + "/system.json";
  if (!std::filesystem::exists(path)) {
    std::filesystem::create_directories(folder);
    saveSystemFile(path, defaultSystem());
  }
  return path;
}

VirtualHost& virtualHost() {
  static VirtualHost* instance = [] {
    try {
      const std::string path = systemFilePath();
      return new VirtualHost(path, loadSystemFile(path));
    } catch (const std::exception& error) {
      std::cerr << "zt_cli_sim: " << error.what() << std::endl;
      std::exit(2);
    }
  }();
  return *instance;
}

}  // namespace zt::vhost

namespace zt {
Os& os() { return vhost::virtualHost(); }
}  // namespace zt
