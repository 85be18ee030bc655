/*
 * Implements the commands that act on all controllers through a ControllerMgr. Each handler reads
 * its remaining words from the given stream. In flush, commit and rescan, no word runs the action
 * on every controller, a help word shows that command's help topic through shell(), and any other
 * word raises the command's catalog error. "show" is table-driven: keywords run in order, and each
 * keyword's handler may take the words after it from the same stream.
 */
#include "shell/shell_commands.h"

#include <sstream>
#include <string>

#include "mgmt/mgmt_frame.h"
#include "objects/controller/controller_tasks.h"
#include "objects/output_sink.h"
#include "objects/report_table.h"
#include "shell/cli_version.h"
#include "shell/command_words.h"
#include "shell/controller_mgr.h"
#include "shell/help.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

// shell() throws std::logic_error when no shell is running.
void showHelpTopic(const char* topic) {
  shell().help()->showTopic(topic);
}

/// The alarm list of every controller ("show alarms"): the controllers'
/// event rows under a header of its own.
const TableLayout kAlarmTable = eventTable("Alarm Message");

/// The version lines name no object: their path is empty.
void showVersions(ControllerMgr&, std::istream&) {
  static const Attribute kCli{"cli_version", "CLI Version = "};
  static const Attribute kApi{"api_version", "API Version = "};
  printAttribute("", kCli, kCliVersion);
  printAttribute("", kApi, mgmt_get_api_version());
}

/// "alarms" [reverse]: the header is written before the next word is looked
/// at; that word is judged only when the first controller is reached.
void showAlarms(ControllerMgr& manager, std::istream& words) {
  std::string order;
  // The word is consumed here, so "show alarms diag" takes diag as the order and raises the
  // invalid-argument error instead of running diag.
  if (!(words >> order)) {
    manager.showEvents();
    return;
  }
  // The header comes before any check of the word: with no controllers, "alarms bogus" prints the
  // header and raises no error.
  outputSink().tableHeader(kAlarmTable);
  if (manager.controllers().empty()) return;
  if (order == "reverse")
    manager.showEventsReverse();
  else if (isHelpWord(order))
    showHelpTopic("show");
  else
    throw ZT_Exception(CliError::kInvalidShowArgument);
}

void showDiag(ControllerMgr& manager, std::istream&) {
  manager.showDiag();
}
void showRebuild(ControllerMgr& manager, std::istream&) {
  manager.showRebuildSchedule();
}
void showVerify(ControllerMgr& manager, std::istream&) {
  manager.showVerifySchedule();
}
void showSelftest(ControllerMgr& manager, std::istream&) {
  manager.showSelftestSchedule();
}
void showHelp(ControllerMgr&, std::istream&) {
  showHelpTopic("show");
}

/// A keyword of "show" and what it runs; the handler may read further words.
struct ShowKeyword {
  const char* word;
  void (*run)(ControllerMgr& manager, std::istream& words);
};

// Several words share a handler: "aens" and "events" run the alarm list, and "?" runs the help;
// the row order is the order shellShowWords returns.
const ShowKeyword kShowKeywords[] = {
    {"ver", showVersions},    {"version", showVersions}, {"alarms", showAlarms},
    {"aens", showAlarms},     {"events", showAlarms},    {"diag", showDiag},
    {"rebuild", showRebuild}, {"verify", showVerify},    {"selftest", showSelftest},
    {"help", showHelp},       {"?", showHelp},
};

}  // namespace

std::vector<std::string> shellShowWords() {
  std::vector<std::string> words;
  for (const ShowKeyword& keyword : kShowKeywords) words.emplace_back(keyword.word);
  return words;
}

void shellShow(ControllerMgr& manager, std::istream& words) {
  std::string word;
  if (!(words >> word)) {
    manager.showControllerTable();
    manager.showEnclosureTable();
    return;
  }
  // Handlers may read further words, so the next keyword is whatever they leave; "show ver diag"
  // runs the versions, then the diagnostics.
  do {
    const ShowKeyword* keyword = nullptr;
    // An exact, case-sensitive comparison.
    for (const ShowKeyword& row : kShowKeywords)
      if (word == row.word) keyword = &row;
    if (keyword == nullptr) throw ZT_Exception(CliError::kInvalidShellCommand);
    keyword->run(manager, words);
  } while (words >> word);
}

void shellFlush(ControllerMgr& manager, std::istream& words) {
  std::string word;
  if (!(words >> word)) {
    manager.flushAll();
    return;
  }
  // Words after a help word are not read.
  if (!isHelpWord(word)) throw ZT_Exception(CliError::kInvalidFlush);
  showHelpTopic("flush");
}

void shellUpdate(ControllerMgr& manager, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidUpdate);
  if (isHelpWord(word)) {
    showHelpTopic("update");
    return;
  }
  // "fw=" may sit anywhere in the first word, so "xfw=a" passes.
  if (word.find("fw=") == std::string::npos) throw ZT_Exception(CliError::kInvalidUpdate);
  std::string rest;
  // A '\0' delimiter reads the rest of the stream, blanks included.
  std::getline(words, rest, '\0');
  // The first word is put back in front so updateAll receives the whole argument list.
  std::istringstream updateWords(word + ' ' + rest);
  manager.updateAll(updateWords);
}

void shellCommit(ControllerMgr& manager, std::istream& words) {
  std::string word;
  if (!(words >> word)) {
    manager.commitAll();
    return;
  }
  if (!isHelpWord(word)) throw ZT_Exception(CliError::kInvalidCommit);
  showHelpTopic("commit");
}

void shellRescan(ControllerMgr& manager, std::istream& words) {
  bool informOs = true;
  // Every word is checked before anything runs: a help word shows help and skips the rescan, an
  // unknown word throws, and "noscan" in any position stops the OS from being informed.
  for (std::string word; words >> word;) {
    if (word == "noscan") {
      informOs = false;
    } else if (isHelpWord(word)) {
      showHelpTopic("rescan");
      return;
    } else {
      throw ZT_Exception(CliError::kInvalidRescan);
    }
  }
  manager.rescanAll(informOs);
}
