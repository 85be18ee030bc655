// The battery unit's commands: the capacity test, the high-current test,
// stopping a test, enabling and disabling.
// Each asks first where it can leave the write cache unprotected.
#include <cctype>
#include <iostream>
#include <string>

#include "driver/dry_run.h"
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_tasks.h"
#include "objects/enclosure/bbu.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// The longest answer read; the rest of a longer line is dropped.
constexpr std::size_t kAnswerChars = 254;

/// Writes `message` and the question until the answer is yes or no (an
/// empty answer or the end of input is no).
bool askToContinue(const std::string& message) {
  if (dryRunActive()) return true;  // nothing is at risk, as in confirm()
  // Loops until the answer is recognized; an unrecognized word such as "maybe" asks the question
  // again.
  for (;;) {
    outputSink().question(message, "Do you want to continue? Y|N [N]: ");
    outputSink().flush();
    std::string answer;
    // At end of input the answer stays empty, which counts as no, so the loop cannot keep asking a
    // closed input.
    std::getline(std::cin, answer);
    if (answer.size() > kAnswerChars) answer.resize(kAnswerChars);
    // Lowercasing through unsigned char lets "YES" and "No" match and keeps bytes above 127 valid
    // for tolower.
    for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An empty line takes the default N shown in the prompt.
    const bool no = answer.empty() || answer == "n" || answer == "no";
    const bool yes = answer == "y" || answer == "yes";
    if (no || yes) {
      // The chosen answer goes to the sink before it is returned.
      outputSink().answer(yes);
      return yes;
    }
  }
}

/// "help"/"?" shows the help page `topic`; nothing may follow it.
void showCommandHelp(const char* topic, std::istream& words) {
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidHelpArgument);
  showObjectHelp(kBatteryHelpTopic, topic);
}

}  // namespace

void BBU::testCommand(std::istream& words) {
  bool quiet = false;
  std::string word;
  if (words >> word) {
    // A help word returns before the presence check, so help works even without a battery.
    if (isHelpWord(word)) return showCommandHelp("test", words);
    if (word != "q" && word != "quiet") throw ZT_Exception(CliError::kInvalidBbuSyntax);
    quiet = true;
    std::string extra;
    // Only one option word is allowed, so "test q q" is a syntax error.
    if (words >> extra) throw ZT_Exception(CliError::kInvalidBbuSyntax);
  }
  // Absence is checked after parsing, so a bad word reports a syntax error before the missing
  // battery.
  if (present_ == 0) throw ZT_Exception(CliError::kBbuAbsent);
  const std::string name = controller_->name();
  // quiet skips only the question. A declined question prints the aborted line and sends nothing.
  if (!quiet && !askToContinue("Depending on the Datasafe setting, performing the "
                               "battery capacity test may\ndisable the write cache "
                               "on controller /" + name + " for up to 24 hours.\n")) {
    print() << "Command aborted.  The battery capacity test command" << " on controller /"
            << name << " is not issued.\n";
    return;
  }
  runAction({.text = "Sending battery capacity test message to /" + name + "/bbu ... ", .failureLeavesLineOpen = true},
            [&] { return mgmt_log_start_bbu_test(id()); });
  print() << "The write cache will be resumed when the test is completed\n"
          << "with no error." << '\n';
}

void BBU::enableCommand(std::istream& words) {
  std::string word;
  // enable takes no option and never asks; any word other than a help word is a syntax error.
  if (words >> word) {
    if (isHelpWord(word)) return showCommandHelp("enable", words);
    throw ZT_Exception(CliError::kInvalidBbuSyntax);
  }
  runAction({.text = "Sending enable BBU message to /" + controller_->name() + "/bbu ... ",
             .failureLeavesLineOpen = true},
            [&] { return mgmt_log_enable_bbu(id()); });
}

void BBU::disableCommand(std::istream& words) {
  bool quiet = false;
  std::string word;
  // Unlike test, this loops: "quiet quiet" is accepted, and a help word after "quiet" still shows
  // the page.
  while (words >> word) {
    if (isHelpWord(word)) return showCommandHelp("disable", words);
    // "q" is not taken here, unlike the test's.
    if (word != "quiet") throw ZT_Exception(CliError::kInvalidBbuSyntax);
    quiet = true;
  }
  const std::string name = controller_->name();
  if (!quiet && !askToContinue("Disabling BBU will leave the write cache on controller /" +
                               name + " unprotected\nagainst power failure.\n")) {
    print() << "Command aborted.  The BBU is not disabled on " << "controller /" << name
            << ".\n";
    return;
  }
  runAction({.text = "Sending disable BBU message to /" + name + "/bbu ... ", .failureLeavesLineOpen = true},
            [&] { return mgmt_log_disable_bbu(id()); });
  print() << "Disabling of all unit write caching on controller /" << name
          << " is recommended." << '\n';
}

namespace {

/// The value of a "test=" word; error 52 for a word without it.
std::string testKind(const std::string& word) {
  // Only the presence of "test=" is checked, and the value is what follows the '=', so
  // "test=highcurrent" gives "highcurrent".
  const std::size_t key = word.find("test=");
  if (key == std::string::npos) throw ZT_Exception(CliError::kInvalidBbuSyntax);
  return word.substr(word.find('=') + 1);
}

void requireNoMoreWords(std::istream& words) {
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidBbuSyntax);
}

}  // namespace

void BBU::startCommand(std::istream& words) {
  // start refuses where the unit has no voltage report, before any word is read; stop does the
  // same.
  if (!caps().batteryVoltageReport) refuseControllerOperation();
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidBbuSyntax);
  const std::string kind = testKind(word);
  // The capacity test reuses testCommand with the remaining words, so "start test=capacity quiet"
  // skips the question, and the presence check happens there.
  if (kind == "capacity") return testCommand(words);
  if (kind != "highcurrent") throw ZT_Exception(CliError::kInvalidBbuSyntax);
  // The high-current test takes no further words and never asks.
  requireNoMoreWords(words);
  if (present_ == 0) throw ZT_Exception(CliError::kBbuAbsent);
  runAction({.text = "Sending start high current battery test message to /" + controller_->name() + "/bbu ... ", .failureLeavesLineOpen = true},
            [&] { return mgmt_log_start_bbu_high_current_test(id()); });
}

void BBU::stopCommand(std::istream& words) {
  if (!caps().batteryVoltageReport) refuseControllerOperation();
  std::string word;
  // The test word is optional, but if given it must name capacity. The && keeps testKind from
  // running when no word was read.
  if (words >> word && testKind(word) != "capacity")
    throw ZT_Exception(CliError::kInvalidBbuSyntax);
  requireNoMoreWords(words);
  // Presence is checked after the syntax, as in test.
  if (present_ == 0) throw ZT_Exception(CliError::kBbuAbsent);
  runAction({.text = "Sending stop battery capacity test message to /" + controller_->name() + "/bbu ... ", .failureLeavesLineOpen = true},
            [&] { return mgmt_log_stop_bbu_test(id()); });
}
