#include "vhost/system_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "vhost/system_schema.h"

namespace zt::vhost {
namespace {

/// Deeper than any system needs; bounds the work (and the stack) a hostile
/// file can ask for.
constexpr int kMaxNesting = 64;
/// How long a run waits for the lock before it says so.
constexpr std::chrono::seconds kQuietWait{1};
constexpr double kDefaultLockTimeoutSeconds = 60;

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

/// The file's text, or its first `limit` bytes or so.
std::string readFile(const std::string& path, size_t limit = SIZE_MAX) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw failure("cannot open system file", path, errno);
  std::string text;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
    text.reserve(std::min(limit, static_cast<size_t>(status.st_size)));
  char buffer[65536];
  while (text.size() < limit) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      throw failure("cannot read system file", path, error);
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return text;
}

bool isBlank(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

/// Characters of numbers and literals: two of them never stand side by side
/// across a blank in a valid document.
bool isWordCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
         c == '+' || c == '-';
}

/// The text without the blanks between values, and how deep its arrays and
/// objects nest. Most of a written file is indentation, and the parser pays
/// for every character; a blank between two words (never in a valid file) is
/// kept so that what was invalid stays invalid.
std::string withoutBlanks(const std::string& text, int* deepest) {
  std::string out(text.size(), '\0');
  char* to = out.data();
  const char* from = text.data();
  const char* const end = from + text.size();
  int depth = 0;
  *deepest = 0;
  bool blankBefore = false;
  while (from < end) {
    const char c = *from;
    if (isBlank(c)) {
      blankBefore = true;
      ++from;
      continue;
    }
    if (blankBefore && to != out.data() && isWordCharacter(to[-1]) && isWordCharacter(c))
      *to++ = ' ';
    blankBefore = false;
    if (c == '"') {
      // A string goes over whole, its escapes included.
      const char* close = from + 1;
      for (;;) {
        close = static_cast<const char*>(std::memchr(close, '"', static_cast<size_t>(end - close)));
        if (close == nullptr) {
          close = end - 1;
          break;
        }
        const char* escape = close;
        while (escape[-1] == '\\') --escape;
        if ((close - escape) % 2 == 0) break;  // not itself escaped
        ++close;
      }
      const size_t length = static_cast<size_t>(close - from) + 1;
      std::memcpy(to, from, length);
      to += length;
      from += length;
      continue;
    }
    if (c == '[' || c == '{') *deepest = std::max(*deepest, ++depth);
    if (c == ']' || c == '}') --depth;
    *to++ = c;
    ++from;
  }
  out.resize(static_cast<size_t>(to - out.data()));
  return out;
}

nlohmann::json parseSystemText(const std::string& path, const std::string& text,
                               const std::string& original) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception&) {
  }
  // The message names the place in the file as the user sees it.
  try {
    return nlohmann::json::parse(original);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error("system file " + path + " is not valid JSON: " + error.what());
  }
}

void refuseDeepNesting(const std::string& path, int deepest) {
  if (deepest > kMaxNesting)
    throw std::runtime_error("system file " + path + " nests deeper than " +
                             std::to_string(kMaxNesting) + " levels");
}

void refuseProblem(const std::string& path, const SchemaProblem& problem) {
  if (!problem.reason.empty())
    throw std::runtime_error("system file " + path + ": " + problem.key + ": " + problem.reason);
}

/// Where the value that starts at `start` ends (one past it), strings and
/// nesting followed; npos when the text ends first.
size_t endOfValue(const std::string& text, size_t start) {
  int depth = 0;
  for (size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      ++i;
      while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return i + 1;
    }
  }
  return std::string::npos;
}

size_t skipBlanks(const std::string& text, size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

/// A text the firmware stored that is not UTF-8 (JSON can hold no such
/// text) is written as {"nonUtf8Bytes": "<hex>"}, and read back as its bytes.
const char* const kBytesKey = "nonUtf8Bytes";

bool isUtf8(const std::string& text) {
  const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = byte + text.size();
  while (byte < end) {
    if (*byte < 0x80) {
      ++byte;
      continue;
    }
    int follow = 0;
    unsigned lowest = 0;
    unsigned code = 0;
    if (*byte >= 0xC2 && *byte <= 0xDF) {
      follow = 1, lowest = 0x80, code = *byte & 0x1Fu;
    } else if (*byte >= 0xE0 && *byte <= 0xEF) {
      follow = 2, lowest = 0x800, code = *byte & 0x0Fu;
    } else if (*byte >= 0xF0 && *byte <= 0xF4) {
      follow = 3, lowest = 0x10000, code = *byte & 0x07u;
    } else {
      return false;
    }
    if (end - byte <= follow) return false;
    for (int i = 1; i <= follow; ++i) {
      if ((byte[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (byte[i] & 0x3Fu);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    byte += follow + 1;
  }
  return true;
}

nlohmann::json withBytesEscaped(const nlohmann::json& value) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (isUtf8(text)) return value;
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text) hex += {kDigits[c >> 4], kDigits[c & 0xF]};
    return nlohmann::json{{kBytesKey, hex}};
  }
  if (value.is_object()) {
    nlohmann::json copy = nlohmann::json::object();
    for (auto item = value.begin(); item != value.end(); ++item)
      copy[item.key()] = withBytesEscaped(*item);
    return copy;
  }
  if (value.is_array()) {
    nlohmann::json copy = nlohmann::json::array();
    for (const nlohmann::json& item : value) copy.push_back(withBytesEscaped(item));
    return copy;
  }
  return value;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void restoreBytes(nlohmann::json& value) {
  if (value.is_object()) {
    const auto bytes = value.find(kBytesKey);
    if (value.size() == 1 && bytes != value.end() && bytes->is_string()) {
      const std::string& hex = bytes->get_ref<const std::string&>();
      std::string text;
      bool valid = hex.size() % 2 == 0;
      for (size_t i = 0; valid && i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        valid = high >= 0 && low >= 0;
        text += static_cast<char>(high * 16 + low);
      }
      if (valid) {
        value = text;
        return;
      }
    }
    for (nlohmann::json& item : value) restoreBytes(item);
  } else if (value.is_array()) {
    for (nlohmann::json& item : value) restoreBytes(item);
  }
}

bool mayHoldBytes(const std::string& text) {
  return text.find(std::string("\"") + kBytesKey + '"') != std::string::npos;
}

double lockTimeoutSeconds() {
  const char* text = std::getenv("ZT_SIM_LOCK_TIMEOUT");
  if (text == nullptr || *text == '\0') return kDefaultLockTimeoutSeconds;
  char* end = nullptr;
  const double seconds = std::strtod(text, &end);
  return *end == '\0' && seconds >= 0 ? seconds : kDefaultLockTimeoutSeconds;
}

/// "pid N" as the holder wrote it into the lock file, or a plain word.
std::string holderOf(int lockFd) {
  char buffer[32] = {};
  const ssize_t got = ::pread(lockFd, buffer, sizeof buffer - 1, 0);
  const std::string text = got > 0 ? std::string(buffer, static_cast<size_t>(got)) : "";
  const std::string digits = text.substr(0, text.find_first_not_of("0123456789"));
  return digits.empty() ? "another process" : "pid " + digits;
}

}  // namespace

nlohmann::json loadSystemFile(const std::string& path, std::string* compact) {
  const std::string text = readFile(path);
  int deepest = 0;
  std::string stripped = withoutBlanks(text, &deepest);
  refuseDeepNesting(path, deepest);
  nlohmann::json system = parseSystemText(path, stripped, text);
  if (mayHoldBytes(stripped)) restoreBytes(system);
  refuseProblem(path, checkSystem(system));
  if (compact != nullptr) *compact = std::move(stripped);
  return system;
}

std::optional<nlohmann::json> loadHostSection(const std::string& path) {
  // The host section is small and first: the rest of the file is not read.
  constexpr size_t kHostSectionBytes = 65536;
  const std::string text = readFile(path, kHostSectionBytes);
  size_t at = skipBlanks(text, 0);
  if (at >= text.size() || text[at] != '{') return std::nullopt;
  at = skipBlanks(text, at + 1);
  static const std::string kHostKey = "\"host\"";
  if (text.compare(at, kHostKey.size(), kHostKey) != 0) return std::nullopt;
  at = skipBlanks(text, at + kHostKey.size());
  if (at >= text.size() || text[at] != ':') return std::nullopt;
  at = skipBlanks(text, at + 1);
  if (at >= text.size() || text[at] != '{') return std::nullopt;
  const size_t end = endOfValue(text, at);
  if (end == std::string::npos) return std::nullopt;
  int deepest = 0;
  const std::string section = text.substr(at, end - at);
  const std::string stripped = withoutBlanks(section, &deepest);
  refuseDeepNesting(path, deepest);
  nlohmann::json host;
  try {
    host = nlohmann::json::parse(stripped);
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;  // the whole file's parse names the fault
  }
  if (mayHoldBytes(stripped)) restoreBytes(host);
  refuseProblem(path, checkSystem(nlohmann::json{{"host", host}}));
  return host;
}

namespace {

std::string layoutOf(const nlohmann::json& system, bool pretty) {
  if (!system.is_object()) return pretty ? system.dump(2) + '\n' : system.dump();
  if (system.empty()) return pretty ? "{}\n" : "{}";
  std::string out = "{";
  bool first = true;
  const auto add = [&](const std::string& key, const nlohmann::json& value) {
    if (!first) out += ',';
    first = false;
    if (!pretty) {
      out += nlohmann::json(key).dump() + ':' + value.dump();
      return;
    }
    out += "\n  " + nlohmann::json(key).dump() + ": ";
    // The value's own lines move in by the top level's indentation; a line
    // break inside a string is written as "\n", so every break is layout.
    const std::string text = value.dump(2);
    for (const char c : text) {
      out += c;
      if (c == '\n') out += "  ";
    }
  };
  if (const auto host = system.find("host"); host != system.end()) add("host", *host);
  for (auto item = system.begin(); item != system.end(); ++item)
    if (item.key() != "host") add(item.key(), *item);
  out += pretty ? "\n}\n" : "}";
  return out;
}

}  // namespace

std::string systemText(const nlohmann::json& system, bool pretty) {
  try {
    return layoutOf(system, pretty);
  } catch (const nlohmann::json::type_error& error) {
    if (error.id != 316) throw;  // 316: a text that is not UTF-8
    return layoutOf(withBytesEscaped(system), pretty);
  }
}

SystemFile::SystemFile(std::string path, Locking locking) : path_(std::move(path)) {
  if (locking == Locking::kNow) lock();
}

SystemFile::~SystemFile() {
  unlock();
}

void SystemFile::lock() {
  if (lockFd_ >= 0) return;
  const std::string lockPath = path_ + ".lock";
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lockFd_ < 0) {
    lockErrno_ = errno;
    return;
  }
  const double timeout = lockTimeoutSeconds();
  const auto start = std::chrono::steady_clock::now();
  bool told = false;
  while (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      lockErrno_ = errno;
      ::close(lockFd_);
      lockFd_ = -1;
      return;
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    if (!told && waited >= kQuietWait) {
      std::cerr << "waiting for " << lockPath << " (held by " << holderOf(lockFd_) << ")"
                << std::endl;
      told = true;
    }
    if (waited >= std::chrono::duration<double>(timeout)) {
      const std::string holder = holderOf(lockFd_);
      ::close(lockFd_);
      lockFd_ = -1;
      lockErrno_ = EWOULDBLOCK;
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g", timeout);
      throw std::runtime_error("cannot lock system file " + path_ + ": " + lockPath +
                               " is held by " + holder + "; gave up after " + seconds +
                               " seconds");
    }
    ::usleep(20000);
  }
  // Waiting runs name the holder from here.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(lockFd_, 0) == 0) (void)!::pwrite(lockFd_, pid.data(), pid.size(), 0);
  removeStaleTemporaries(path_);
}

void SystemFile::unlock() {
  if (lockFd_ < 0) return;
  (void)!::ftruncate(lockFd_, 0);
  ::close(lockFd_);  // closing releases the lock
  lockFd_ = -1;
}

void SystemFile::saveText(const std::string& text) const {
  if (lockFd_ < 0) throw failure("cannot lock system file", path_, lockErrno_ ? lockErrno_ : ENOLCK);
  // The new file keeps the mode (and, for root, the owner) of the one it replaces.
  struct stat original {};
  const bool existed = ::stat(path_.c_str(), &original) == 0;
  const std::string temporary = path_ + ".tmp." + std::to_string(::getpid());
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw failure("cannot save system file", path_, errno);
  bool done = ::fchmod(fd, existed ? original.st_mode & 07777 : 0644) == 0;
  if (done && existed && ::geteuid() == 0 &&
      (original.st_uid != ::geteuid() || original.st_gid != ::getegid()))
    done = ::fchown(fd, original.st_uid, original.st_gid) == 0;
  done = done && writeAll(fd, text) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && ::rename(temporary.c_str(), path_.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    ::unlink(temporary.c_str());
    throw failure("cannot save system file", path_, error);
  }
  syncFolderOf(path_);
}

void saveSystemFile(const std::string& path, const nlohmann::json& system) {
  SystemFile(path).save(system);
}

}  // namespace zt::vhost
