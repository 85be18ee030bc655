// The Shell: the one object that owns a run of the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "objects/object.h"

namespace zt {
class OperationLog;  // the record of every change
}
class Help;           // the help texts
class ControllerMgr;  // the object tree of one command

/// Exactly one exists per run; every object reaches it through shell() for
/// the style flags, the focus and the help provider.
class Shell : public Object {
 public:
  /// Longest line the interactive prompt executes; a longer one is rejected
  /// whole rather than cut, since a cut command could act on the wrong units.
  static constexpr std::size_t kMaxTypedLineLength = 254;

  /// Reads ZT_CLI_STYLE, ZT_CLI_INPUT_STYLE and ZT_CLI_LOG and the host name
  /// (ZT_Exception with the system's error text when it cannot be read),
  /// sets the focus to the root and becomes shell().
  Shell();
  ~Shell() override;
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  /// The shell named by its root path "//" + host.
  void handleCommand(std::istream& words) override;

  /// For the completion and the manual: the words a line may begin with
  /// besides a path (help and quit words aside), and the words after the
  /// shell's own path.
  static std::vector<std::string> lineFirstWords();
  static std::vector<std::string> commandWords();
  /// The first words that only mean something at the interactive prompt
  /// (the focus commands).
  static std::vector<std::string> interactiveWords();

  /// Runs one prepared command line; false when the line asks to quit.
  /// Builds the command's controller manager when the line first needs it
  /// (kept in `controllerMgr` while the command runs, destroyed after it
  /// also on error; a word no table knows is refused before) and routes the line
  /// to help, the focus command, the object a path names or the shell-level
  /// commands. Every command that ran ends its output with an empty line.
  bool dispatch(const std::string& preparedLine);

  /// Runs `body` as one command: one controller manager and one request
  /// cache for every line it runs with runWithinCommand, so reports that
  /// read the same state (a health check's summary and each controller's
  /// report) read it once. For lines that only read.
  void runAsOneCommand(const std::function<void()>& body);
  /// Runs one prepared line (a path and its words, or a shell-level
  /// command) inside runAsOneCommand, without the empty line dispatch
  /// ends a command with.
  void runWithinCommand(const std::string& preparedLine);

  /// The object `path` names in the current command's tree (see
  /// object_path.h for the grammar and the error codes).
  Object& resolvePath(const std::string& path);
  /// The line completed with the focus; the old input style leaves it alone.
  std::string applyFocus(const std::string& line) const;
  /// The "focus"/"cf" command: moves the focus to the one word in `words`.
  /// Error 55 in the old input style, 42 without exactly one word, 44 and 54
  /// for a target that names no position, and the lookup's error when the
  /// new position names no object; on error the focus stays.
  void focusCommand(std::istream& words);
  /// The line being dispatched, after completion with the focus.
  const std::string& commandLine() const { return commandLine_; }

  /// Refuses (error 1) a user other than root, then runs the mode the
  /// command-line words select: none is interactive, "-f…" and a path is a
  /// command file, anything else is one command. Errors propagate.
  void run(const std::vector<std::string>& words);
  void runOneCommand(const std::vector<std::string>& words);
  /// Lines are only spaced, not case-folded; the first error ends the run.
  void runCommandFile(const std::string& path);
  /// Prompts on standard output and reads standard input until a quit word
  /// or end of input; a command's error is reported and reading goes on.
  void runInteractive();
  /// ZT_Exception 1 unless the real user id is 0.
  void requireRoot() const;

  /// The full host name, or "localhost" when it is empty or unusable.
  const std::string& hostName() const { return hostName_; }
  /// The host name up to its first ".".
  std::string shortHostName() const;
  /// The root of every path: "//" + short host name.
  std::string rootPath() const { return "//" + shortHostName(); }
  std::string prompt() const { return focus + "> "; }
  const std::string& logPath() const { return logPath_; }
  Help* help() const { return help_.get(); }

  /// The current object path; relative lines are completed with it.
  std::string focus;
  /// True only in the interactive run.
  bool interactive = false;
  /// False when ZT_CLI_STYLE is "OLD": reports use the older layouts.
  bool newOutputStyle = true;
  /// False when ZT_CLI_INPUT_STYLE is "OLD": no focus, older command words.
  bool newInputStyle = true;
  /// False when ZT_CLI_LOG is "OFF": changes are not written to the log.
  bool loggingEnabled = true;
  /// The object tree of the command now running; null between commands and
  /// until the command first needs it.
  ControllerMgr* controllerMgr = nullptr;

  /// A command's span: between them, manager() builds the controller
  /// manager on first use; closeCommand destroys it.
  void openCommand();
  void closeCommand();

 private:
  /// Routes a line that builds a controller manager; `words` is positioned
  /// after its first word.
  void runCommand(const std::string& first, std::istream& words);
  ControllerMgr& manager();

  std::string hostName_;
  std::string logPath_;
  std::unique_ptr<Help> help_;
  /// The management interface's mgmt_log_ wrappers write through it while
  /// the shell lives.
  std::unique_ptr<zt::OperationLog> operationLog_;
  std::string commandLine_;
  bool commandOpen_ = false;
  std::unique_ptr<ControllerMgr> commandManager_;
};

/// The running shell. Throws std::logic_error when there is none, which
/// only a program error can cause.
Shell& shell();
