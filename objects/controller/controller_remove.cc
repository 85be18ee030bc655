// Removing, exporting and deleting units: the operations the unit's own
// "remove", "export" and "del" share with the controller's older "remove",
// "export" and "deleteunit" words.
#include <cctype>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/mgmt_failure.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/zt_exception.h"

void Controller::removeUnit(const std::string& unitName, bool informOs, bool exportOnly,
                            bool skipConfirmation) {
  LogicalDisk& unit = findUnit(unitName);
  const std::string path = "/" + name() + "/" + unitName;
  const ReportSubject subject(path);  // also when the controller's word names it
  if (!skipConfirmation) {
    std::string question = "Removing " + path + " will take the unit offline.";
    if (unit.statusText() == "INOPERABLE")
      question += "\nAny unflushed cache associated with this unit will be deleted.";
    if (!confirm(question)) return;
  }
  const int inform = informOs ? 1 : 0;
  try {
    runAction({.text = "Removing " + path + " ... ", .after = "\n\n", .failureLeavesLineOpen = true},
              [&] {
                return exportOnly ? mgmt_log_export_unit(unit.unitId(), inform)
                                  : mgmt_log_remove_unit(unit.unitId(), inform);
              });
  } catch (const ZT_Exception&) {
    printFollowUpWarnings();
    throw;
  }
  forgetUnit(unitName);
}

void Controller::deleteUnit(const std::string& unitName, bool informOs, bool skipConfirmation) {
  LogicalDisk& unit = findUnit(unitName);
  const ReportSubject subject(unit.path());  // also when the controller's word names it
  if (!skipConfirmation &&
      !confirm("Deleting /" + name() + "/" + unitName +
               " will cause the data on the unit to be permanently lost."))
    return;
  try {
    runAction({.text = "Deleting unit c" + std::to_string(number()) + "/" + unitName + " ...",
               .after = "\n\n"},
              [&] { return mgmt_log_delete_unit(unit.unitId(), informOs ? 1 : 0); });
  } catch (const ZT_Exception&) {
    printFollowUpWarnings();
    throw;
  }
  forgetUnit(unitName);
}

namespace {

/// "u" followed by digits only.
bool isUnitWord(const std::string& word) {
  if (word.size() < 2 || word[0] != 'u' || !std::isdigit(static_cast<unsigned char>(word[1])))
    return false;
  for (char c : word)
    if (c != 'u' && !std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

/// The inform flag of an older command's optional last word: on, or off
/// after "noscan"; any other word is error 16.
bool olderInformFlag(std::istream& words) {
  std::string word;
  if (!(words >> word)) return true;
  if (word != "noscan") throw ZT_Exception(CliError::kInvalidMaintArgument);
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidMaintArgument);
  return false;
}

}  // namespace

// The older syntax removes without asking, so that scripts written for it
// keep working; its "export" removes too.
void controllerRemove(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidMaintArgument);
  if (isUnitWord(word)) {
    const bool inform = olderInformFlag(words);
    return controller.removeUnit(word, inform, false, true);
  }
  if (!word.empty() && word[0] == 'p') {
    return controller.findPort(word).removeQuietly();
  }
  throw ZT_Exception(CliError::kInvalidMaintArgument);
}

// As "remove": the older syntax deletes without asking.
void controllerDeleteUnit(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidMaintArgument);
  const bool inform = olderInformFlag(words);
  controller.deleteUnit(word, inform, true);
}
