/*
 * Builds the single shell of a run and then runs commands through it. The constructor reads the
 * three flag variables and opens the operation log with the logging flag. It reads the host name,
 * which gives the root path and the starting focus, and registers the shell last so shell()
 * returns it. run() checks for root, then sends prepared lines to dispatch() from the command-line
 * words, a command file or the interactive reader; only the interactive loop catches ZT_Exception
 * and keeps reading.
 */
#include "shell/shell.h"

#include <strings.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "driver/os.h"
#include "mgmt/operation_log.h"
#include "objects/output_sink.h"
#include "shell/command_words.h"
#include "shell/controller_mgr.h"
#include "shell/help.h"
#include "shell/line_preparation.h"
#include "shell/line_reader.h"
#include "shell/zt_exception.h"

namespace {

// Set last in the constructor and cleared only by the shell it points to, so destroying an older
// shell does not unregister a newer one.
Shell* theShell = nullptr;

/// An environment variable that turns one of the shell's flags off when it
/// holds a given value (compared without regard to case).
struct FlagVariable {
  const char* name;
  const char* offValue;
  // A pointer to member, so one loop in the constructor can set whichever flag a row names.
  bool Shell::*flag;
};

const FlagVariable kFlagVariables[] = {
    {"ZT_CLI_STYLE", "OLD", &Shell::newOutputStyle},
    {"ZT_CLI_INPUT_STYLE", "OLD", &Shell::newInputStyle},
    {"ZT_CLI_LOG", "OFF", &Shell::loggingEnabled},
};

std::string readHostName() {
  char name[256] = {};
  if (zt::os().gethostname(name, sizeof name) != 0) throw ZT_Exception(std::strerror(errno));
  // gethostname need not terminate a truncated name, so the last byte is forced to zero.
  name[sizeof name - 1] = '\0';
  const std::string full = name;
  // find gives npos when there is no dot, which keeps the whole name; only this short part is
  // checked for blanks, so "db1.my lan" is kept while "db 1.lan" becomes localhost.
  const std::string shortName = full.substr(0, full.find('.'));
  // Such a name cannot be written in an object path.
  if (full.empty() || shortName.find_first_of(" \t") != std::string::npos) return "localhost";
  return full;
}

}  // namespace

Shell::Shell() : logPath_(std::string("/var/log/") + "zt_mgmt.log") {
  for (const FlagVariable& variable : kFlagVariables) {
    const char* value = std::getenv(variable.name);
    // The flag is on unless the value equals the off word, ignoring case only; " OLD" or "OLDER"
    // leave it on.
    this->*variable.flag = value == nullptr || ::strcasecmp(value, variable.offValue) != 0;
  }
  help_ = std::make_unique<Help>();
  // Must follow the flag loop, since it is given loggingEnabled.
  operationLog_ = std::make_unique<zt::OperationLog>("CLI", logPath_, loggingEnabled);
  // A throw here leaves theShell unset, so shell() still reports no shell.
  hostName_ = readHostName();
  focus = rootPath();
  theShell = this;
}

Shell::~Shell() {
  if (theShell == this) theShell = nullptr;
}

Shell& shell() {
  if (theShell == nullptr) throw std::logic_error("no shell is running");
  return *theShell;
}

std::string Shell::shortHostName() const {
  return hostName_.substr(0, hostName_.find('.'));
}

void Shell::requireRoot() const {
  if (zt::os().getuid() != 0) throw ZT_Exception(CliError::kNotRoot);
}

void Shell::run(const std::vector<std::string>& words) {
  requireRoot();
  // Only the first two characters are compared, so "-file path" also selects a command file, while
  // "-f" followed by two paths runs as one command.
  if (words.empty())
    runInteractive();
  else if (words.size() == 2 && words[0].compare(0, 2, "-f") == 0)
    runCommandFile(words[1]);
  else
    runOneCommand(words);
}

void Shell::runOneCommand(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += word + ' ';
  dispatch(prepareTypedLine(line));
}

void Shell::runCommandFile(const std::string& path) {
  // Read whole through the OS seam; a file that opens but cannot be read
  // (a folder) fails the same way rather than running as an empty file.
  std::string contents;
  if (!zt::readWholeFile(path, &contents)) throw ZT_Exception("Failed to open input command file");
  std::istringstream file(contents);
  bool goOn = true;
  while (file.good() && goOn) {
    std::string line;
    std::getline(file, line);
    // prepareLine rather than prepareTypedLine, and no length limit as at the prompt.
    const std::string prepared = prepareLine(line);
    print() << prompt() << prepared << '\n';
    // Not caught here: the first ZT_Exception leaves run() and ends the file.
    goOn = dispatch(prepared);
    zt::os().commandFinished();
  }
}

void Shell::runInteractive() {
  interactive = true;
  const std::unique_ptr<LineReader> reader = makeLineReader();
  bool goOn = true;
  while (goOn) {
    std::string line;
    if (!reader->readLine(prompt(), line)) break;
    try {
      // Checked on the raw line, so a 255-character line is refused before any preparation.
      if (line.size() > kMaxTypedLineLength)
        throw ZT_Exception("Error: Command line longer than " +
                           std::to_string(kMaxTypedLineLength) +
                           " characters; it was not executed.");
      const std::string prepared = prepareTypedLine(line);
      if (isQuitWord(prepared)) break;
      if (prepared.empty()) continue;
      goOn = dispatch(prepared);
    } catch (const ZT_Exception& error) {
      // Pending output is flushed first, so the error text comes after what the failed command
      // already printed.
      outputSink().flush();
      std::cerr << error.message() << '\n';
    }
    zt::os().commandFinished();
    // Reading also ends after a command when standard input is no longer good.
    goOn = goOn && std::cin.good();
  }
}
