// Where the interactive shell reads its lines: standard input as it is, or,
// when standard input is a terminal and libedit can be loaded, an editing
// reader with history and tab completion from the command grammar.
#pragma once

#include <signal.h>

#include <memory>
#include <string>

class LineReader {
 public:
  virtual ~LineReader() = default;
  /// Writes `prompt`, then reads one line into `line`; false at the end of
  /// input. Ctrl-C while the line is typed abandons it and prompts again,
  /// as every line-editing shell does; while a command runs it still ends
  /// the program.
  virtual bool readLine(const std::string& prompt, std::string& line) = 0;
};

/// While it lives, SIGINT does not end the program: it is noted, and a
/// read that waits fails with EINTR, so the reader can abandon the line.
class PromptInterrupts {
 public:
  PromptInterrupts();
  ~PromptInterrupts();
  PromptInterrupts(const PromptInterrupts&) = delete;
  PromptInterrupts& operator=(const PromptInterrupts&) = delete;
  /// Whether SIGINT came since the object was made.
  bool interrupted() const;

 private:
  struct sigaction previous_ {};
};

/// The editing reader when standard input is a terminal and libedit loads;
/// otherwise the plain reader, whose output and reads are exactly those of
/// a prompt written to the output sink and std::getline on std::cin.
std::unique_ptr<LineReader> makeLineReader();

/// The editing reader, or null when libedit is not there (at build time or
/// at run time). History goes to `historyPath` (mode 0600; empty: none).
std::unique_ptr<LineReader> makeEditingLineReader(const std::string& historyPath);
