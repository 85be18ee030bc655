/*
 * Serves the platform Os calls from a JSON system state. Paths the virtual tree covers are
 * answered from that state; other paths go to the real system, with /var/log redirected to a
 * folder beside the state file. For a file-backed host the state is loaded lazily under the file's
 * lock, rebuilt into inventory, per-controller firmware and tree, and saved when its compact text
 * changed at command end or at exit. Each virtual open holds a real /dev/null descriptor as its
 * key in files_, so unknown descriptors pass through to the real calls. The clock starts at the
 * host's saved clock or the current time and moves only by simulated sleeps.
 */
#include "vhost/virtual_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "driver/dry_run.h"
#include "vhost/default_system.h"
#include "vhost/json_values.h"
#include "vhost/system_file.h"
#include "vhost/virtual_driver.h"

namespace zt::vhost {
namespace {

// The match must end at a path component: "/var/log" covers "/var/log" and "/var/log/x" but not
// "/var/logs".
bool isUnder(const std::string& path, const std::string& tree) {
  return path.compare(0, tree.size(), tree) == 0 &&
         (path.size() == tree.size() || path[tree.size()] == '/');
}

/// Makes `folder` (0755, whatever the umask) unless it is there; 0, or the
/// errno. Something else standing there (a link planted to lead the log
/// elsewhere) is refused with ELOOP.
int makeFolder(const std::string& folder) {
  // The umask is narrowed to 022 so the 0755 mode is not reduced further; errno is saved before
  // umask is restored.
  const mode_t mask = ::umask(022);
  const int made = ::mkdir(folder.c_str(), 0755);
  const int error = errno;
  ::umask(mask);
  if (made == 0) return 0;
  if (error != EEXIST) return error;
  // lstat does not follow links, so even a link to a real folder gets ELOOP.
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) return errno;
  return S_ISDIR(status.st_mode) ? 0 : ELOOP;
}

/// errno = error; -1.
int failWith(int error) {
  errno = error;
  return -1;
}

}  // namespace

// An in-memory state is loaded at once; savedText_ is set only with a path, so an unchanged state
// is never rewritten.
VirtualHost::VirtualHost(std::string systemPath, nlohmann::json system)
    : systemPath_(std::move(systemPath)), system_(std::move(system)), faults_(system_) {
  loaded_ = true;
  if (!systemPath_.empty()) savedText_ = systemText(system_, false);
  rebuild();
}

// A file-backed host starts unloaded with an empty state; ensureLoaded fills it on first need.
VirtualHost::VirtualHost(std::unique_ptr<SystemFile> file)
    : file_(std::move(file)), systemPath_(file_->path()), faults_(system_) {
  trace_.keepLines(false);
}

VirtualHost::~VirtualHost() {
  // Releases the /dev/null descriptors that stand for virtual opens.
  for (const auto& [fd, file] : files_) ::close(fd);
}

void VirtualHost::startClock(const nlohmann::json& host) {
  // clockSaved_ makes saveIfChanged write the clock back only to a host that already held one.
  clockSaved_ = host.contains("clock");
  clockStart_ = clockSaved_ ? static_cast<time_t>(numberAt(host, "clock")) : ::time(nullptr);
  sleptMicroseconds_ = 0;
}

// Forces the state into an object with a controllers array and makes one firmware per controller,
// in array order. It also restarts the clock, which zeroes the sleeps.
void VirtualHost::rebuild() {
  if (!system_.is_object()) system_ = nlohmann::json::object();
  inventory_ = std::make_unique<HostInventory>(system_);
  firmware_.clear();
  nlohmann::json& controllers = system_["controllers"];
  if (!controllers.is_array()) controllers = nlohmann::json::array();
  for (nlohmann::json& controller : controllers)
    firmware_.push_back(std::make_unique<VirtualFirmware>(controller));
  tree_ = std::make_unique<VirtualTree>(system_, *inventory_, firmware_, trace_);
  startClock(hostObject());
}

// A failed lock or load ends the process with status 2.
void VirtualHost::ensureLoaded() {
  if (loaded_) return;
  try {
    file_->lock();
    system_ = loadSystemFile(file_->path(), &savedText_);
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << "zt_cli_sim: " << error.what() << std::endl;
    std::exit(2);
  }
  loaded_ = true;
  // Sleeps made before the load stay counted: the clock read from the host
  // section is the one the file holds.
  const unsigned long long slept = hostSection_ ? sleptMicroseconds_ : 0;
  hostSection_.reset();
  rebuild();
  sleptMicroseconds_ = slept;
  // Descriptors of device nodes opened by an earlier command find their
  // controller in the state as it is now.
  for (auto& [fd, open] : files_)
    if (open.device && tree_->openDevice(open.path, O_RDWR, &open.controller) != 0)
      open.controller = nullptr;
}

// Before loading, only the host section is read, and without the lock; a file with no such section
// is loaded in full. A missing or non-object host reads as empty.
const nlohmann::json& VirtualHost::hostObject() {
  static const nlohmann::json kNoHost = nlohmann::json::object();
  if (!loaded_ && !hostSection_) {
    std::optional<nlohmann::json> section;
    try {
      section = loadHostSection(file_->path());
    } catch (const std::exception& error) {
      std::cout.flush();
      std::cerr << "zt_cli_sim: " << error.what() << std::endl;
      std::exit(2);
    }
    if (!section) {
      ensureLoaded();
    } else {
      hostSection_ = std::move(section);
      startClock(*hostSection_);
    }
  }
  if (!loaded_) return *hostSection_;
  const auto host = system_.find("host");
  return host != system_.end() && host->is_object() ? *host : kNoHost;
}

// Cuts the host loose from its file: with an empty path, saveIfChanged never writes.
void VirtualHost::replaceSystem(nlohmann::json system) {
  systemPath_.clear();
  file_.reset();
  system_ = std::move(system);
  loaded_ = true;
  hostSection_.reset();
  savedText_.clear();
  trace_.clear();
  trace_.keepLines(true);
  rebuild();
}

void VirtualHost::saveIfChanged() {
  // A dry run leaves the file as it found it, byte for byte: not even the
  // clock moves on.
  if (systemPath_.empty() || !loaded_ || dryRunActive()) return;
  // The clock is written only when the file had one, so a file without it gains none.
  if (clockSaved_) system_["host"]["clock"] = static_cast<int64_t>(now());
  std::string text = systemText(system_, false);
  // Tests compare the state a run ended with against what it saved.
  if (const char* out = std::getenv("ZT_SIM_FINAL_STATE"); out != nullptr && *out != '\0') {
    std::ofstream final(out, std::ios::trunc);
    final << text << '\n';
  }
  // Compact text is compared, so layout differences in the file alone never cause a write.
  if (text == savedText_) return;
  const std::string pretty = systemText(system_, true);
  // If the write fails, the file is read back; when it already holds this state, the failure is
  // dropped and the text counts as saved.
  try {
    if (file_ != nullptr)
      file_->saveText(pretty);
    else
      SystemFile(systemPath_).saveText(pretty);
  } catch (const std::exception&) {
    // A file written by hand may differ from this program's layout only:
    // when it holds this very state, nothing is lost.
    bool same = false;
    try {
      same = loadSystemFile(systemPath_) == system_;
    } catch (const std::exception&) {
    }
    if (!same) throw;
  }
  savedText_ = std::move(text);
}

// Clears the cached host section so the next command reads it again. Without a load no lock was
// taken and there is nothing to save. A failed save uses _exit, so the atexit save does not run
// again.
void VirtualHost::commandFinished() {
  if (file_ == nullptr) return;
  hostSection_.reset();
  if (!loaded_) return;
  try {
    saveIfChanged();
  } catch (const std::exception& error) {
    logLostChanges(error.what());
    std::cout.flush();
    std::cerr << "zt_cli_sim: " << error.what() << "; the changes of this command are lost"
              << std::endl;
    std::fflush(nullptr);
    ::_exit(1);
  }
  // Unloading makes the next command reload and lock the file afresh.
  loaded_ = false;
  file_->unlock();
}

// Parent folders are made before children, and the first error stops the loop.
int VirtualHost::makeLogFolders() const {
  // FILE.d/var/log: each level checked, none followed if it is a link.
  const std::string top = systemPath_ + ".d";
  for (const std::string& folder : {top, top + "/var", top + "/var/log"})
    if (const int error = makeFolder(folder)) return error;
  return 0;
}

void VirtualHost::logLostChanges(const std::string& reason) {
  // Only a log the run wrote to: the records it holds of this run are void.
  const std::string log = varLogDirectory() + "/zt_mgmt.log";
  // Without O_CREAT, only a log that already exists is appended to; O_NOFOLLOW refuses a link.
  const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  const time_t when = now();
  char stamp[64] = {};
  std::string line = ctime_r(&when, stamp) != nullptr ? stamp : "";
  if (!line.empty() && line.back() == '\n') line.pop_back();
  line += " zt_cli_sim [" + reason + "; the changes this run logged are lost]\n";
  (void)!::write(fd, line.data(), line.size());
  ::close(fd);
}

std::string VirtualHost::varLogDirectory() const {
  // With no override the log folder is FILE.d/var/log, next to the state file.
  return varLogOverride_.empty() ? systemPath_ + ".d/var/log" : varLogOverride_;
}

std::string VirtualHost::realPathFor(const std::string& path) const {
  // "/var/log/zt_mgmt.log" becomes the state path plus ".d/var/log/zt_mgmt.log".
  if (isUnder(path, "/var/log")) return varLogDirectory() + path.substr(std::strlen("/var/log"));
  return path;
}

VirtualHost::OpenFile* VirtualHost::openFile(int fd) {
  const auto found = files_.find(fd);
  return found == files_.end() ? nullptr : &found->second;
}

// A real descriptor gives each virtual open a number unique in the process, and it can be closed
// like any other.
int VirtualHost::allocateDescriptor(OpenFile file) {
  const int fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (fd < 0) return -1;
  files_[fd] = std::move(file);
  return fd;
}

// Returns 0 when no fault is set for this operation and path.
int VirtualHost::injectedErrno(const char* op, const std::string& path) {
  const auto fault = faults_.take(FaultSite{op, path});
  if (!fault) return 0;
  const int error = faultErrno(*fault);
  trace_.add(std::string(op) + " " + path + " -> errno " + errnoName(error) + " (injected)");
  return error;
}

int VirtualHost::open(const char* rawPath, int flags, mode_t mode) {
  ensureLoaded();
  const std::string path = VirtualTree::normalize(rawPath);
  if (!VirtualTree::covers(path)) {
    // Real files (firmware images, command files) can be made to fail too.
    if (const int error = injectedErrno("open", path)) return failWith(error);
    if (isUnder(path, "/var/log")) {
      // The log folders are made only for a file-backed host.
      if (!systemPath_.empty())
        if (const int error = makeLogFolders()) return failWith(error);
      // A link planted where the log goes is never followed.
      return ::open(realPathFor(path).c_str(), flags | O_NOFOLLOW, mode);
    }
    return ::open(realPathFor(path).c_str(), flags, mode);
  }
  if (const int error = injectedErrno("open", path)) return failWith(error);
  OpenFile file;
  file.path = path;
  const int access = flags & O_ACCMODE;
  // O_RDWR makes a file both readable and writable.
  file.readable = access != O_WRONLY;
  file.writable = access != O_RDONLY;
  if (isUnder(path, "/dev")) {
    if (const int error = tree_->openDevice(path, flags, &file.controller)) return failWith(error);
    file.device = true;
  } else {
    if (const int error = tree_->openFile(path, flags, &file.content)) return failWith(error);
    // Virtual files are traced on open; device nodes are not.
    trace_.add("open " + path + (file.writable ? " w" : " r"));
  }
  return allocateDescriptor(std::move(file));
}

int VirtualHost::close(int fd) {
  files_.erase(fd);
  return ::close(fd);
}

ssize_t VirtualHost::read(int fd, void* buffer, size_t length) {
  OpenFile* file = openFile(fd);
  if (file == nullptr) return ::read(fd, buffer, length);
  if (file->device) return failWith(EINVAL);
  if (!file->readable) return failWith(EBADF);
  if (const int error = injectedErrno("read", file->path)) return failWith(error);
  const size_t size = file->content.size();
  // Reads come from the content taken at open, and an offset past the end yields 0 bytes. With
  // size 10, offset 8 and length 5, count is 2 and the offset becomes 10.
  const size_t offset = std::min(static_cast<size_t>(file->offset), size);
  const size_t count = std::min(length, size - offset);
  std::memcpy(buffer, file->content.data() + offset, count);
  file->offset = static_cast<off_t>(offset + count);
  return static_cast<ssize_t>(count);
}

ssize_t VirtualHost::write(int fd, const void* buffer, size_t length) {
  OpenFile* file = openFile(fd);
  if (file == nullptr) return ::write(fd, buffer, length);
  ensureLoaded();
  if (file->device) return failWith(EINVAL);
  if (!file->writable) return failWith(EBADF);
  if (const int error = injectedErrno("write", file->path)) return failWith(error);
  // Each write goes to the tree as a whole; the descriptor's content and offset stay as they were.
  if (const int error =
          tree_->write(file->path, std::string_view(static_cast<const char*>(buffer), length)))
    return failWith(error);
  return static_cast<ssize_t>(length);
}

off_t VirtualHost::lseek(int fd, off_t offset, int whence) {
  OpenFile* file = openFile(fd);
  if (file == nullptr) return ::lseek(fd, offset, whence);
  if (file->device) return failWith(ESPIPE);
  off_t base = 0;
  if (whence == SEEK_CUR) base = file->offset;
  if (whence == SEEK_END) base = static_cast<off_t>(file->content.size());
  // Any other whence is EINVAL, and so is a negative result; an offset past the end is allowed.
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return failWith(EINVAL);
  if (base + offset < 0) return failWith(EINVAL);
  file->offset = base + offset;
  return file->offset;
}

int VirtualHost::ioctl(int fd, unsigned long request, void* argument) {
  OpenFile* file = openFile(fd);
  if (file == nullptr) return ::ioctl(fd, request, argument);
  ensureLoaded();
  if (!file->device) return failWith(ENOTTY);
  if (file->controller == nullptr) return failWith(ENODEV);
  // The client is "pid N" for this process, and the time comes from the simulated clock.
  const DriverCall call{
      firmware(file->controller->index),  *file->controller, file->path, faults_, trace_, now(),
      "pid " + std::to_string(::getpid())};
  if (const int error = answerIoctl(call, request, argument)) return failWith(error);
  return 0;
}

int VirtualHost::stat(const char* rawPath, struct stat* result) {
  ensureLoaded();
  const std::string path = VirtualTree::normalize(rawPath);
  if (!VirtualTree::covers(path)) return ::stat(realPathFor(path).c_str(), result);
  // stat follows links in the tree, lstat does not.
  if (const int error = tree_->stat(path, true, result)) return failWith(error);
  return 0;
}

int VirtualHost::lstat(const char* rawPath, struct stat* result) {
  ensureLoaded();
  const std::string path = VirtualTree::normalize(rawPath);
  if (!VirtualTree::covers(path)) return ::lstat(realPathFor(path).c_str(), result);
  if (const int error = tree_->stat(path, false, result)) return failWith(error);
  return 0;
}

int VirtualHost::mknod(const char* rawPath, mode_t mode, dev_t device) {
  ensureLoaded();
  const std::string path = VirtualTree::normalize(rawPath);
  if (!VirtualTree::covers(path)) return ::mknod(realPathFor(path).c_str(), mode, device);
  // The node's owner is the host's uid, 0 when none is set.
  if (const int error = tree_->mknod(path, mode, device, getuid())) return failWith(error);
  return 0;
}

int VirtualHost::unlink(const char* rawPath) {
  ensureLoaded();
  const std::string path = VirtualTree::normalize(rawPath);
  if (!VirtualTree::covers(path)) return ::unlink(realPathFor(path).c_str());
  if (const int error = tree_->unlink(path)) return failWith(error);
  return 0;
}

int VirtualHost::listDirectory(const char* rawPath, std::vector<std::string>* names) {
  ensureLoaded();
  const std::string path = VirtualTree::normalize(rawPath);
  if (VirtualTree::covers(path)) {
    if (const int error = tree_->list(path, names)) return failWith(error);
    return 0;
  }
  DIR* directory = ::opendir(realPathFor(path).c_str());
  if (directory == nullptr) return -1;
  names->clear();
  while (struct dirent* entry = ::readdir(directory)) names->emplace_back(entry->d_name);
  ::closedir(directory);
  return 0;
}

int VirtualHost::uname(struct utsname* result) {
  std::memset(result, 0, sizeof *result);
  const nlohmann::json& host = hostObject();
  std::snprintf(result->sysname, sizeof result->sysname, "%s", "Linux");
  std::snprintf(result->nodename, sizeof result->nodename, "%s",
                textAt(host, "name", "localhost").c_str());
  std::snprintf(result->release, sizeof result->release, "%s", "6.1.0-vhost");
  std::snprintf(result->version, sizeof result->version, "%s", "#1 SMP virtual host");
  std::snprintf(result->machine, sizeof result->machine, "%s",
                textAt(host, "machine", "x86_64").c_str());
  return 0;
}

uid_t VirtualHost::getuid() {
  return static_cast<uid_t>(numberAt(hostObject(), "uid", 0));
}

int VirtualHost::gethostname(char* buffer, size_t length) {
  const std::string name = textAt(hostObject(), "name");
  // The name and its NUL must fit: "abc" needs a length of at least 4.
  if (name.size() + 1 > length) return failWith(ENAMETOOLONG);
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return 0;
}

void VirtualHost::sleepSeconds(unsigned seconds) {
  // Sleeps only move the simulated clock forward; no real time passes.
  sleptMicroseconds_ += 1000000ULL * seconds;
}
void VirtualHost::sleepMicroseconds(unsigned microseconds) {
  sleptMicroseconds_ += microseconds;
}
time_t VirtualHost::now() {
  if (!loaded_) hostObject();  // the clock starts where the file's host says
  // Only whole seconds count: 1,500,000 µs adds 1.
  return clockStart_ + static_cast<time_t>(sleptMicroseconds_ / 1000000);
}

std::string systemFilePath() {
  // A non-empty ZT_SIM_SYSTEM wins; otherwise the state lives under $HOME, or "." when HOME is
  // unset.
  if (const char* named = std::getenv("ZT_SIM_SYSTEM"); named != nullptr && *named != '\0')
    return named;
  const char* home = std::getenv("HOME");
  const std::string folder = std::string(home != nullptr ? home : ".") + "/.local/state/zt_cli_sim";
  const std::string path = folder + "/system.json";
  if (!std::filesystem::exists(path)) {
    std::filesystem::create_directories(folder);
    // Looked at again under the lock: another first run may have made it.
    const SystemFile file(path);
    // The default system is written only when no file exists yet.
    if (!std::filesystem::exists(path)) file.save(defaultSystem());
  }
  return path;
}

namespace {

/// Saves the state as the process ends. A state that could not be written is
/// a failed run whatever the command said: the change it reported is lost.
void saveAtExit() {
  try {
    virtualHost().saveIfChanged();
  } catch (const std::exception& error) {
    virtualHost().logLostChanges(error.what());
    std::cout.flush();
    std::cerr << "zt_cli_sim: " << error.what() << "; the changes of this run are lost"
              << std::endl;
    std::fflush(nullptr);
    // exit() is already running; only _exit can still change the status.
    ::_exit(1);
  }
}

}  // namespace

VirtualHost& virtualHost() {
  // Made once and never deleted; its file is locked only later, on the first load.
  static VirtualHost* instance = [] {
    VirtualHost* host = nullptr;
    try {
      host = new VirtualHost(
          std::make_unique<SystemFile>(systemFilePath(), SystemFile::Locking::kLater));
    } catch (const std::exception& error) {
      std::cerr << "zt_cli_sim: " << error.what() << std::endl;
      std::exit(2);
    }
    // A non-empty ZT_SIM_TRACE sends the trace to that file.
    if (const char* trace = std::getenv("ZT_SIM_TRACE"); trace != nullptr && *trace != '\0')
      host->trace().setFile(trace);
    // The host lives until the process ends; its state is saved then.
    std::atexit(saveAtExit);
    return host;
  }();
  return *instance;
}

}  // namespace zt::vhost

namespace zt {
// Every platform call goes to this one host.
Os& platformOs() {
  return vhost::virtualHost();
}
}  // namespace zt
