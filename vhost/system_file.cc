#include "vhost/system_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "vhost/system_schema.h"

namespace zt::vhost {
namespace {

/// Deeper than any system needs; bounds the work (and the stack) a hostile
/// file can ask for.
constexpr int kMaxNesting = 64;

std::runtime_error failure(const std::string& what, const std::string& path, int error) {
  return std::runtime_error(what + " " + path + ": " + std::strerror(error));
}

std::string temporaryPrefix(const std::filesystem::path& path) {
  return path.filename().string() + ".tmp.";
}

/// "<name>.tmp.<digits>": a temporary file of a run on `path`.
bool isTemporaryOf(const std::filesystem::path& path, const std::string& name) {
  const std::string prefix = temporaryPrefix(path);
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

/// Runs that were killed between making their temporary file and renaming it
/// leave it behind. Only called with the lock held, so none is in use.
void removeStaleTemporaries(const std::string& path) {
  const std::filesystem::path file(path);
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (isTemporaryOf(file, entry.path().filename().string()))
      std::filesystem::remove(entry.path(), ignored);  // a link goes, never its target
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

/// The rename is only durable once the folder's entry is on the disk too.
void syncFolderOf(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

nlohmann::json loadSystemFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw failure("cannot open system file", path, errno);
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) throw failure("cannot read system file", path, errno);
  const auto boundDepth = [&path](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxNesting)
      throw std::runtime_error("system file " + path + " nests deeper than " +
                               std::to_string(kMaxNesting) + " levels");
    return true;
  };
  nlohmann::json system;
  try {
    system = nlohmann::json::parse(text.str(), boundDepth);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error("system file " + path + " is not valid JSON: " + error.what());
  }
  if (const SchemaProblem problem = checkSystem(system); !problem.reason.empty())
    throw std::runtime_error("system file " + path + ": " + problem.key + ": " + problem.reason);
  return system;
}

SystemFile::SystemFile(std::string path) : path_(std::move(path)) {
  const std::string lockPath = path_ + ".lock";
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lockFd_ < 0) {
    lockErrno_ = errno;
    return;
  }
  while (::flock(lockFd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    lockErrno_ = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    return;
  }
  removeStaleTemporaries(path_);
}

SystemFile::~SystemFile() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
}

void SystemFile::save(const nlohmann::json& system) const {
  if (lockFd_ < 0) throw failure("cannot lock system file", path_, lockErrno_);
  const std::string temporary = path_ + ".tmp." + std::to_string(::getpid());
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw failure("cannot save system file", path_, errno);
  const bool written = writeAll(fd, system.dump(2) + '\n') && ::fsync(fd) == 0;
  const int error = errno;
  if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
    const int saved = written ? errno : error;
    ::unlink(temporary.c_str());
    throw failure("cannot save system file", path_, saved);
  }
  syncFolderOf(path_);
}

void saveSystemFile(const std::string& path, const nlohmann::json& system) {
  SystemFile(path).save(system);
}

}  // namespace zt::vhost
