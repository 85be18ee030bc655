/*
 * Dispatches a controller's command line by its first word through the kCommands table, with
 * runCommandRow calling the matching handler. The handler receives that word and the rest of the
 * stream. An empty line or an unknown first word raises a controller error before any handler
 * runs. Two small word helpers, afterFirstEquals and wordContains, are shared by the command
 * files.
 */
#include "objects/controller/controller_commands.h"

#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/object_help.h"
#include "shell/zt_exception.h"

namespace {

void help(Controller&, const std::string&, std::istream&) {
  showObjectHelp(kControllerHelpTopic, "all");
}

// Several words share one handler: help and ?, remove and export, start and stop, commit and
// shutdown. Each handler gets the word itself and can tell them apart by it.
const CommandRow<Controller> kCommands[] = {
    {"help", help},
    {"?", help},
    {"set", controllerSet},
    {"show", controllerShow},
    {"get", controllerGet},
    {"remove", controllerRemove},
    {"export", controllerRemove},
    {"deleteunit", controllerDeleteUnit},
    {"createunit", controllerCreateUnit},
    {"flush", controllerFlush},
    {"start", controllerMediaScan},
    {"stop", controllerMediaScan},
    {"commit", controllerCommit},
    {"shutdown", controllerCommit},
    {"rescan", controllerRescan},
    {"add", controllerAdd},
    {"del", controllerDel},
    {"update", controllerUpdate},
    {"clear", controllerClear},
};

}  // namespace

std::vector<std::string> controllerCommandWords() {
  return commandRowWords(kCommands);
}

void Controller::handleCommand(std::istream& words) {
  std::string word;
  // An empty line is a syntax error, while an unrecognized word is an invalid command.
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  if (!runCommandRow(kCommands, *this, word, words))
    throw ZT_Exception(CliError::kInvalidControllerCommand);
}

// Only the first "=" splits the word, so "capture=a=b" gives "a=b" and "capture" gives "".
std::string afterFirstEquals(const std::string& word) {
  const std::size_t equals = word.find('=');
  return equals == std::string::npos ? std::string() : word.substr(equals + 1);
}

bool wordContains(const std::string& word, const char* part) {
  return word.find(part) != std::string::npos;
}
