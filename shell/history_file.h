// The interactive shell's history file. The shell often runs as root with
// the invoking user's HOME (sudo), so the file is handled as one a user
// could have replaced: a symbolic link or anything but a plain file in its
// place is refused, never read through, truncated or chmod'ed, and the file
// is written whole to a new file that is renamed over it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class HistoryFile {
 public:
  /// Lines kept: the oldest go first.
  static constexpr std::size_t kMaxLines = 1000;

  /// Reads the lines `path` holds (none when it does not exist yet). Also
  /// reads the file libedit wrote in earlier versions.
  explicit HistoryFile(std::string path);

  /// The lines, oldest first.
  const std::vector<std::string>& lines() const { return lines_; }
  /// True when a link or a file that is not a plain file stands at the
  /// path: the history then lives only as long as the shell.
  bool refused() const { return refused_; }
  const std::string& path() const { return path_; }

  /// Adds a line and writes the file again, mode 0600; false when the file
  /// is refused or cannot be written (the line is kept all the same).
  bool add(const std::string& line);

 private:
  void load();
  bool save();

  std::string path_;
  std::vector<std::string> lines_;
  bool refused_ = false;
};
