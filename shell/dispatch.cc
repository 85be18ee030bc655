// The shell's command dispatcher and the shell object's own commands.
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "mgmt/follow_up_warnings.h"
#include "mgmt/request_cache.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "shell/command_words.h"
#include "shell/controller_mgr.h"
#include "shell/focus.h"
#include "shell/help.h"
#include "shell/object_path.h"
#include "shell/older_commands.h"
#include "shell/shell.h"
#include "shell/shell_commands.h"
#include "shell/zt_exception.h"

namespace {

/// A command word and what it runs; `words` is positioned after the word.
using Route = void (*)(Shell& shell, ControllerMgr& manager, std::istream& words);

struct RouteRow {
  const char* word;
  Route run;
};

const RouteRow* findRoute(const std::string& word, const RouteRow* begin, const RouteRow* end) {
  for (const RouteRow* row = begin; row != end; ++row)
    if (word == row->word) return row;
  return nullptr;
}

template <const char* Word>
void olderMaintWord(Shell& shell, ControllerMgr& manager, std::istream& words) {
  ::olderMaintWord(Word, shell, manager, words);
}
constexpr char kCommit[] = "commit", kShutdown[] = "shutdown", kFlush[] = "flush",
               kRemove[] = "remove", kExport[] = "export", kDeleteUnit[] = "deleteunit",
               kCreateUnit[] = "createunit", kRebuild[] = "rebuild", kVerify[] = "verify",
               kMediaScan[] = "mediascan";

void focusCommand(Shell& shell, ControllerMgr&, std::istream& words) {
  shell.focusCommand(words);
}

void show(Shell&, ControllerMgr& manager, std::istream& words) {
  shellShow(manager, words);
}
void flush(Shell&, ControllerMgr& manager, std::istream& words) {
  shellFlush(manager, words);
}
void rescan(Shell&, ControllerMgr& manager, std::istream& words) {
  shellRescan(manager, words);
}
void commit(Shell&, ControllerMgr& manager, std::istream& words) {
  shellCommit(manager, words);
}
void update(Shell&, ControllerMgr& manager, std::istream& words) {
  shellUpdate(manager, words);
}

void updateThenNewline(Shell&, ControllerMgr& manager, std::istream& words) {
  shellUpdate(manager, words);
  print() << '\n';
}

void rescanLegacyThenNewline(Shell&, ControllerMgr& manager, std::istream& words) {
  manager.rescanLegacy(words);
  print() << '\n';
}

bool lineAsksForHelp(const Shell& shell) {
  const std::string& line = shell.commandLine();
  return line.find("help") != std::string::npos || line.find('?') != std::string::npos;
}

/// The older "commit" and "flush" name a controller; their help is the
/// shell command's.
void commitOrOlder(Shell& shell, ControllerMgr& manager, std::istream& words) {
  if (lineAsksForHelp(shell))
    shellCommit(manager, words);
  else
    olderMaintWord<kCommit>(shell, manager, words);
}

void shutdownOrOlder(Shell& shell, ControllerMgr& manager, std::istream& words) {
  if (lineAsksForHelp(shell))
    shellCommit(manager, words);
  else
    olderMaintWord<kShutdown>(shell, manager, words);
}

void flushOrOlder(Shell& shell, ControllerMgr& manager, std::istream& words) {
  if (lineAsksForHelp(shell))
    shellFlush(manager, words);
  else
    olderMaintWord<kFlush>(shell, manager, words);
}

void shellHelp(Shell& shell, ControllerMgr&, std::istream& words) {
  shell.help()->showHelp("focus", words);
}

// First words of a line that need the controller manager but are not
// completed with the focus.
const RouteRow kFirstWords[] = {
    {"info", olderInfo},   {"alarms", olderAlarms},  {"maint", olderMaint},
    {"sched", olderSched}, {"focus", focusCommand},  {"cf", focusCommand},
};

// First words after completion with the focus. In the new input style every
// such line begins with a path, so these act only in the old one.
const RouteRow kSecondStageWords[] = {
    {"show", show},
    {"set", olderSet},
    {"update", updateThenNewline},
    {"rescan", rescanLegacyThenNewline},
    {"commit", commitOrOlder},
    {"shutdown", shutdownOrOlder},
    {"flush", flushOrOlder},
    {"remove", olderMaintWord<kRemove>},
    {"export", olderMaintWord<kExport>},
    {"deleteunit", olderMaintWord<kDeleteUnit>},
    {"createunit", olderMaintWord<kCreateUnit>},
    {"rebuild", olderMaintWord<kRebuild>},
    {"verify", olderMaintWord<kVerify>},
    {"mediascan", olderMaintWord<kMediaScan>},
};

// The words after the shell's own path, "//" + host.
const RouteRow kShellWords[] = {
    {"show", show},        {"flush", flush},   {"rescan", rescan},  {"commit", commit},
    {"set", olderSet}, {"update", update}, {"help", shellHelp}, {"?", shellHelp},
};

template <std::size_t N>
const RouteRow* findRoute(const std::string& word, const RouteRow (&rows)[N]) {
  return findRoute(word, rows, rows + N);
}

/// Opens a command for as long as it runs: its controller manager is built
/// when the command first needs it (a refused word needs none, so it makes
/// no OS call) and destroyed however the command ends.
class ManagerScope {
 public:
  explicit ManagerScope(Shell& shell) : shell_(shell) { shell_.openCommand(); }
  ~ManagerScope() { shell_.closeCommand(); }
  ManagerScope(const ManagerScope&) = delete;
  ManagerScope& operator=(const ManagerScope&) = delete;

 private:
  Shell& shell_;
};

template <std::size_t N>
void appendRouteWords(const RouteRow (&rows)[N], std::vector<std::string>& words) {
  for (const RouteRow& row : rows) words.emplace_back(row.word);
}

}  // namespace

std::vector<std::string> Shell::lineFirstWords() {
  std::vector<std::string> words;
  appendRouteWords(kFirstWords, words);
  appendRouteWords(kSecondStageWords, words);
  return words;
}

std::vector<std::string> Shell::interactiveWords() {
  std::vector<std::string> words;
  for (const RouteRow& row : kFirstWords)
    if (row.run == &::focusCommand) words.emplace_back(row.word);
  return words;
}

std::vector<std::string> Shell::commandWords() {
  std::vector<std::string> words;
  appendRouteWords(kShellWords, words);
  return words;
}

bool Shell::dispatch(const std::string& preparedLine) {
  std::istringstream words(preparedLine);
  std::string first;
  words >> first;
  if (isHelpWord(first)) {
    // No controller is looked at for help.
    help_->showHelp(interactive ? "focus" : "all", words);
    return true;
  }
  if (first.empty() || first == "#") return true;
  if (isQuitWord(first)) return false;

  commandLine_ = preparedLine;
  {
    const zt::RequestCacheScope readsOfThisCommand;  // dropped when the command ends
    ManagerScope scope(*this);
    mgmt_take_follow_up_warnings();  // a failed command's, already shown or moot
    runCommand(first, words);
    // What a change made could not do after it, if the command did not say so.
    printFollowUpWarnings();
  }
  // Every command's output ends with an empty line.
  print() << '\n';
  return true;
}

void Shell::runAsOneCommand(const std::function<void()>& body) {
  const zt::RequestCacheScope readsOfThisCommand;
  ManagerScope scope(*this);
  manager();  // the body reads controllerMgr itself
  body();
}

void Shell::runWithinCommand(const std::string& preparedLine) {
  manager();  // only inside runAsOneCommand
  commandLine_ = preparedLine;
  std::istringstream words(preparedLine);
  std::string first;
  words >> first;
  runCommand(first, words);
}

void Shell::runCommand(const std::string& first, std::istream& words) {
  if (const RouteRow* route = findRoute(first, kFirstWords)) {
    route->run(*this, manager(), words);
    return;
  }
  commandLine_ = applyFocus(commandLine_);
  std::istringstream completed(commandLine_);
  std::string word;
  completed >> word;
  if (word[0] == '/') {
    resolvePath(word).handleCommand(completed);
    return;
  }
  const RouteRow* route = findRoute(word, kSecondStageWords);
  if (route == nullptr) throw ZT_Exception(CliError::kInvalidShellCommand);
  route->run(*this, manager(), completed);
}

void Shell::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidShellSyntax);
  const RouteRow* route = findRoute(word, kShellWords);
  if (route == nullptr) throw ZT_Exception(CliError::kInvalidShellCommand);
  route->run(*this, manager(), words);
}

void Shell::openCommand() {
  commandOpen_ = true;
}

void Shell::closeCommand() {
  controllerMgr = nullptr;
  commandManager_.reset();
  commandOpen_ = false;
}

ControllerMgr& Shell::manager() {
  if (!commandOpen_) throw std::logic_error("no command is running");
  if (controllerMgr == nullptr) {
    commandManager_ = std::make_unique<ControllerMgr>();
    controllerMgr = commandManager_.get();
  }
  return *controllerMgr;
}

Object& Shell::resolvePath(const std::string& path) {
  return resolveObjectPath(path, *this, [this]() -> ControllerMgr& { return manager(); });
}

std::string Shell::applyFocus(const std::string& line) const {
  if (!newInputStyle) return line;
  return ::applyFocus(line, focus);
}

void Shell::focusCommand(std::istream& words) {
  if (!newInputStyle) throw ZT_Exception(CliError::kNeedsNewInputStyle);
  std::string target;
  std::string extra;
  if (!(words >> target) || (words >> extra)) throw ZT_Exception(CliError::kInvalidShellUri);
  const FocusMove move = planFocusMove(target, focus, shortHostName(), hostName());
  if (move.validate) resolvePath(move.focus);
  focus = move.focus;
}
