#include "shell/history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace {

// The first line of a history file libedit wrote; its lines are encoded
// with vis(3), of which typed lines need only the octal escapes.
const char kLibeditHeader[] = "_HiStOrY_V2_";

std::string unvis(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool octal = line[i] == '\\' && i + 3 < line.size() &&
                       line.find_first_not_of("01234567", i + 1) >= i + 4;
    if (octal) {
      out += static_cast<char>(std::strtol(line.substr(i + 1, 3).c_str(), nullptr, 8));
      i += 3;
    } else if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else {
      out += line[i];
    }
  }
  return out;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

bool isLinkOrOther(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

HistoryFile::HistoryFile(std::string path) : path_(std::move(path)) {
  load();
}

void HistoryFile::load() {
  // O_NONBLOCK: a FIFO planted at the path must not hang the shell.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    refused_ = errno == ELOOP || isLinkOrOther(path_);
    return;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    refused_ = true;
    ::close(fd);
    return;
  }
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  bool encoded = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (lines_.empty() && !encoded && line == kLibeditHeader) {
      encoded = true;
      continue;
    }
    if (!line.empty()) lines_.push_back(encoded ? unvis(line) : line);
  }
  if (lines_.size() > kMaxLines) lines_.erase(lines_.begin(), lines_.end() - kMaxLines);
}

bool HistoryFile::add(const std::string& line) {
  lines_.push_back(line);
  if (lines_.size() > kMaxLines) lines_.erase(lines_.begin());
  return !refused_ && save();
}

bool HistoryFile::save() {
  std::string text;
  for (const std::string& line : lines_) text += line + '\n';
  std::string temporary = path_ + ".XXXXXX";
  // mkstemp creates the file itself, mode 0600, and never through a link.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, text);
  written = ::close(fd) == 0 && written;
  // A link planted since the start is refused too; rename would only have
  // replaced the link, but the user asked for it to stay.
  if (isLinkOrOther(path_)) refused_ = true;
  if (!written || refused_ || ::rename(temporary.c_str(), path_.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}
