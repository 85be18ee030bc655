// The virtual host's record of the requests it answered: one line per ioctl,
// per open of a /proc or /sys file, per write to one, per mknod and unlink
// under /dev. A test prints it; with $ZT_SIM_TRACE set, each line is also
// appended to that file, so a transcript can show what a command sent.
// A run of zt_cli_sim keeps no lines in memory: a command file of thousands
// of commands would otherwise grow the process by every request it made.
#pragma once

#include <string>
#include <vector>

namespace zt::vhost {

class RequestTrace {
 public:
  /// Also appends to `path` from now on; empty stops that.
  void setFile(std::string path) { file_ = std::move(path); }
  /// Whether lines() collects the lines (the default); stopping drops those kept.
  void keepLines(bool keep);

  void add(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  /// The lines, each ended by a newline.
  std::string text() const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  std::string file_;
  bool keep_ = true;
};

}  // namespace zt::vhost
