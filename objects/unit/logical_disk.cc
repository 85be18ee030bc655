/*
 * Dispatches the commands typed against a unit. handleCommand reads the first word and answers
 * help words with the unit help topic. Any other word is looked up in kCommands, whose handlers do
 * the work. The disk keeps a pointer to its controller, from which it takes its path prefix and
 * its unit capabilities.
 */
#include "objects/unit/logical_disk.h"

#include <utility>

#include "mgmt/operations.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/id_list.h"
#include "objects/unit/port_texts.h"
#include "objects/unit/unit_commands.h"
#include "shell/command_words.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

constexpr const char* kHelpTopic = kUnitHelpTopic;

}  // namespace

LogicalDisk::LogicalDisk(Controller* controller, const std::string& name, int number,
                         std::uint64_t unitId, const Kind& kind)
    : controller_(controller), name_(name), number_(number), unitId_(unitId), kind_(kind) {}

LogicalDisk::~LogicalDisk() = default;

// Raises kInvalidUnitOperation whenever refusesByType says this unit's kind refuses the operation.
void LogicalDisk::refuseByType(Refusal operation) const {
  if (refusesByType(operation)) throw ZT_Exception(CliError::kInvalidUnitOperation);
}

std::string LogicalDisk::path() const {
  return "/" + controller_->name() + "/" + name_;
}

const UnitCapabilities& LogicalDisk::caps() const {
  return controller_->caps().unit;
}

// VERIFYING and VERIFY-PAUSED count as optimal along with OK. Any other text, including these
// words in lower case, does not.
bool LogicalDisk::isOptimalText(const std::string& statusText) {
  return statusText == "OK" || statusText == "VERIFYING" || statusText == "VERIFY-PAUSED";
}

// start, stop, pause and resume share one handler, as do export and remove.
const CommandRow<LogicalDisk> LogicalDisk::kCommands[] = {
    {"show", [](LogicalDisk& unit, const std::string&, std::istream& rest) { unit.showCommand(rest); }},
    {"migrate", unitMigrate},
    {"flush", unitFlush},
    {"export", unitRemove},
    {"remove", unitRemove},
    {"del", unitDel},
    {"start", unitTaskWord},
    {"stop", unitTaskWord},
    {"pause", unitTaskWord},
    {"resume", unitTaskWord},
    {"set", unitSet},
    // Accepted for compatibility with older scripts; there is nothing to import.
    {"import", [](LogicalDisk&, const std::string&, std::istream&) {}},
};

std::vector<std::string> LogicalDisk::commandWords() {
  return commandRowWords(kCommands);
}

void LogicalDisk::handleCommand(std::istream& words) {
  std::string word;
  // A command with no word raises kInvalidUnitSyntax, and a word not in kCommands raises
  // kInvalidUnitCommand below.
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidUnitSyntax);
  if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "all");
  if (!runCommandRow(kCommands, *this, word, words))
    throw ZT_Exception(CliError::kInvalidUnitCommand);
}

// Always raises kInvalidUnitOperation, so no caller of this method gets a parity number from it.
int LogicalDisk::parityNumber() {
  throw ZT_Exception(CliError::kInvalidUnitOperation);
}
