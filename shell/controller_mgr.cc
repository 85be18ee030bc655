/*
 * ControllerMgr lists the controllers through the management interface at construction, builds one
 * Controller subclass per family chosen by architecture code, and keeps them by name "cN".
 * Enclosures are built lazily by buildEnclosures in two kinds: shell-level ones for controllers
 * whose enclosures live at shell level, and summary ones below controllers, named and placed by
 * placeEnclosures. Shell commands then run a task on every controller, update firmware, rescan, or
 * print controller and enclosure tables. Management failures raise through raiseManagementError;
 * others become ZT_Exception.
 */
#include "shell/controller_mgr.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <set>
#include <stdexcept>

#include "mgmt/mgmt_frame.h"
#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_2100.h"
#include "objects/controller/controller_5000.h"
#include "objects/controller/controller_5200m.h"
#include "objects/controller/controller_6000.h"
#include "objects/controller/controller_tasks.h"
#include "objects/controller/controller_texts.h"
#include "objects/enclosure/enclosure_5300.h"
#include "objects/output_sink.h"
#include "shell/command_words.h"
#include "shell/enclosure_naming.h"
#include "shell/help.h"
#include "shell/management_error.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

// One instantiation per family, so the table holds plain function pointers.
template <typename Family>
std::unique_ptr<Controller> build(std::string name, int number, zt::ObjectId id) {
  return std::make_unique<Family>(std::move(name), number, id);
}

/// The class that builds each family.
struct ControllerClassRow {
  ControllerFamily family;
  std::unique_ptr<Controller> (*build)(std::string name, int number, zt::ObjectId id);
};

const ControllerClassRow kControllerClasses[] = {
    {ControllerFamily::k2100, build<Controller2100>},
    {ControllerFamily::k5000, build<Controller5000>},
    {ControllerFamily::k5200M, build<Controller5200M>},
    {ControllerFamily::k6000, build<Controller6000>},
};

ShellTask rescanTask(bool informOs) {
  return informOs ? ShellTask::kRescan : ShellTask::kRescanNoScan;
}

// Ends with ":\n" because the management error text follows.
std::string unopenedControllerText(int number, const char* path) {
  return "Controller /c" + std::to_string(number) + " could not be opened (" + path + "):\n";
}

const ControllerClassRow& classOf(ControllerFamily family) {
  for (const ControllerClassRow& row : kControllerClasses)
    if (row.family == family) return row;
  // A family with no row is a program fault, not a user error.
  throw std::logic_error("a controller family without a class");
}

}  // namespace

ControllerMgr::ControllerMgr() {
  enumerate();
}

ControllerMgr::~ControllerMgr() {
  controllers_.clear();
  summaryEnclosures_.clear();
  shellEnclosures_.clear();
}

void ControllerMgr::enumerate() {
  zt::ControllerList list;
  if (mgmt_get_ctl_id_list(&list) != 0) raiseManagementError();
  // Caps the loop at kControllerSlots even when the interface reports more.
  const std::uint32_t count = std::min<std::uint32_t>(list.count, zt::kControllerSlots);
  for (std::uint32_t i = 0; i < count; ++i) {
    const zt::ObjectId id = list.ids[i];
    int number = 0;
    int code = -1;
    if (mgmt_decode_ctl_id(id, &number) != 0) raiseManagementError();
    if (mgmt_get_ctl_arch(id, &code) != 0) raiseManagementError();
    const ControllerCapabilities* caps = findControllerCapabilities(code);
    // An unknown architecture code ends the whole enumeration with this error.
    if (caps == nullptr) throw ZT_Exception(CliError::kIncompatibleFirmware);
    std::string name = "c" + std::to_string(number);
    auto controller = classOf(caps->family).build(name, number, id);
    controllers_.emplace(std::move(name), std::move(controller));
    // Kept in list order so buildEnclosures can find ids, codes and enclosure homes by index.
    listed_.push_back({id, number, code, caps->enclosures});
  }
}

void ControllerMgr::buildEnclosures(bool withSummary) {
  // A controller's enclosures are listed once, for the kind still wanted;
  // the kinds are named independently, so one can be built after the other.
  const bool shellWanted = !shellEnclosuresBuilt_;
  const bool summaryWanted = withSummary && !summaryEnclosuresBuilt_;
  if (!shellWanted && !summaryWanted) return;
  shellEnclosuresBuilt_ = true;
  summaryEnclosuresBuilt_ = summaryEnclosuresBuilt_ || withSummary;
  const std::vector<ListedController>& listed = listed_;
  // One entry per listed controller, even unwanted ones, so the placement's listed index points
  // back into reported and ids.
  std::vector<ControllerEnclosures> reported(listed.size());
  std::vector<std::vector<zt::ObjectId>> ids(listed.size());
  for (std::size_t c = 0; c < listed.size(); ++c) {
    reported[c].controller = listed[c].number;
    reported[c].architectureCode = listed[c].architectureCode;
    const EnclosureHome home = listed[c].enclosureHome;
    const bool wanted = (home == EnclosureHome::kShellLevel && shellWanted) ||
                        (home == EnclosureHome::kBelowController && summaryWanted);
    if (!wanted) continue;
    // A controller that cannot list its enclosures still has its units and
    // drives to show; it is left without enclosures, as the controller
    // object itself does.
    zt::IdList enclosures;
    zt::emptyIdList(&enclosures);
    if (mgmt_get_encl_id_list(listed[c].id, &enclosures) != 0) continue;
    const std::size_t count = std::min(zt::idListSize(enclosures), kMaxControllerEnclosures);
    for (std::size_t e = 0; e < count; ++e) {
      int controller = 0;
      int number = 0;
      // Enclosures are known to users by controller x 16 + position, the
      // number the drives' slot paths carry as well.
      int position = 0;
      if (mgmt_decode_encl_id(enclosures.ids[e], &controller, &position) != 0 ||
          mgmt_encl_id_to_number(enclosures.ids[e], &number) != 0)
        raiseManagementError();
      // Pairs the controller number with the enclosure number for placeEnclosures.
      reported[c].enclosures.emplace_back(controller, number);
      ids[c].push_back(enclosures.ids[e]);
    }
  }
  const int controllerCount = static_cast<int>(controllers_.size());
  for (const EnclosurePlacement& place : placeEnclosures(reported)) {
    const zt::ObjectId id = ids[place.listed][place.enclosure];
    try {
      if (place.home == EnclosurePlacement::kSummary) {
        summaryEnclosures_[place.name] = std::make_unique<Enclosure>(place.name, place.index, id);
        continue;
      }
      const auto owner = controllers_.find("c" + std::to_string(place.controller));
      // A built controller gives its own architecture; otherwise the code recorded at listing is
      // used.
      const int code = owner != controllers_.end() ? owner->second->architecture()
                                                   : reported[place.listed].architectureCode;
      shellEnclosures_[place.name] = std::make_unique<Enclosure5300>(
          place.name, place.index, id, place.controller, code, controllerCount);
    } catch (const std::bad_alloc&) {
      throw ZT_Exception(CliError::kInstantiateFailed);
    }
  }
}

Controller& ControllerMgr::findController(const std::string& name) {
  auto found = controllers_.find(name);
  if (found != controllers_.end()) return *found->second;
  // A controller the drivers have but that could not be reached is named
  // with its reason: it is there, and no other controller took its name.
  for (int number : mgmt_get_unopened_ctl_numbers()) {
    if (name != "c" + std::to_string(number)) continue;
    char path[256] = "";
    // A zero result means no open failure is reported, so the name falls to kControllerMissing.
    if (mgmt_get_ctl_open_failure(number, path, sizeof path) == 0) break;
    throw ZT_Exception::fromManagementInterface(
        unopenedControllerText(number, path) + managementErrorText(), managementError().code());
  }
  throw ZT_Exception(CliError::kControllerMissing);
}

void ControllerMgr::showUnopenedControllers() {
  for (int number : mgmt_get_unopened_ctl_numbers()) {
    char path[256] = "";
    // Skipped like findController's zero case: no failure to report.
    if (mgmt_get_ctl_open_failure(number, path, sizeof path) == 0) continue;
    print() << "\n" << unopenedControllerText(number, path) << managementErrorText() << "\n";
  }
}

Enclosure& ControllerMgr::findEnclosure(const std::string& name) {
  // Only shell-level enclosures are searched; summary enclosures are never found here.
  buildEnclosures(false);
  auto found = shellEnclosures_.find(name);
  if (found == shellEnclosures_.end()) throw ZT_Exception(CliError::kEnclosureMissing);
  return *found->second;
}

const ControllerMgr::Enclosures& ControllerMgr::shellEnclosures() {
  buildEnclosures(false);
  return shellEnclosures_;
}

void ControllerMgr::showControllerTable() {
  // Every branch ends with the controllers that could not be opened.
  if (controllers_.empty()) {
    print() << "\nNo controller found.\n"
            << "Make sure appropriate Norvik/zelto device driver(s) are loaded.\n";
    showUnopenedControllers();
    return;
  }
  if (shell().newOutputStyle) {
    outputSink().tableHeader(controllerSummaryTable());
    for (auto& [name, controller] : controllers_) controller->printSummaryRow();
    showUnopenedControllers();
    return;
  }
  // The dashes match the 19 characters of the heading.
  print() << "List of controllers\n" << std::string(19, '-') << '\n';
  for (auto& [name, controller] : controllers_) {
    // Both values are read before the line starts, so that a failing read
    // leaves no half-written line.
    const std::string model = controller->getModel();
    const int ports = controller->getPortCount();
    print() << "Controller " << controller->number() << ": " << model << " (" << ports << ")\n";
  }
  showUnopenedControllers();
}

void ControllerMgr::showEnclosureTable() {
  buildEnclosures(true);
  // Summary enclosures first, then shell-level ones; only the very first row across both gets
  // true. Each row is flushed as it is printed.
  bool first = true;
  for (Enclosures* enclosures : {&summaryEnclosures_, &shellEnclosures_}) {
    for (auto& [name, enclosure] : *enclosures) {
      enclosure->printSummaryRow(first);
      first = false;
      outputSink().flush();
    }
  }
}

void ControllerMgr::forEachController(ShellTask task) {
  // A task that raises ends the loop; later controllers are not run.
  for (auto& [name, controller] : controllers_) runShellTask(*controller, task);
}

void ControllerMgr::showEvents() {
  forEachController(ShellTask::kEvents);
}
void ControllerMgr::showEventsReverse() {
  forEachController(ShellTask::kEventsReverse);
}
void ControllerMgr::showDiag() {
  forEachController(ShellTask::kDiag);
}
void ControllerMgr::showRebuildSchedule() {
  forEachController(ShellTask::kRebuildSchedule);
}
void ControllerMgr::showVerifySchedule() {
  forEachController(ShellTask::kVerifySchedule);
}
void ControllerMgr::showSelftestSchedule() {
  forEachController(ShellTask::kSelftestSchedule);
}
void ControllerMgr::flushAll() {
  forEachController(ShellTask::kFlush);
}
void ControllerMgr::commitAll() {
  forEachController(ShellTask::kCommit);
}
void ControllerMgr::rescanAll(bool informOs) {
  forEachController(rescanTask(informOs));
}

void ControllerMgr::updateAll(std::istream& words) {
  if (controllers_.empty()) throw ZT_Exception(CliError::kNoControllerDetected);
  std::string file;
  bool force = false;
  // "fw=img.bin force" gives file "img.bin" and force; a help word shows the update page and
  // returns, ignoring the rest.
  for (std::string word; words >> word;) {
    const std::string::size_type key = word.find("fw=");
    if (key != std::string::npos) {
      file = word.substr(word.find('=') + 1);
    } else if (word == "force") {
      force = true;
    } else if (isHelpWord(word)) {
      shell().help()->showTopic("update");
      return;
    } else {
      throw ZT_Exception(CliError::kInvalidUpdateSyntax);
    }
  }
  if (file.empty()) throw ZT_Exception(CliError::kInvalidUpdate);
  // Only the first controller actually updated gets true; skipped controllers do not use it up.
  bool first = true;
  for (auto& [name, controller] : controllers_) {
    // A controller that cannot load firmware this way is passed over.
    if (!controller->caps().controller.firmwareUpdate) continue;
    updateFirmware(*controller, file, force, first);
    first = false;
  }
}

void ControllerMgr::rescanLegacy(std::istream& words) {
  std::set<std::string> names;
  bool informOs = true;
  for (std::string word; words >> word;) {
    // Words are lowered first, so "C2" names c2; any word starting with "c" is taken as a name and
    // checked by findController.
    word = lowerCase(word);
    if (word[0] == 'c')
      names.insert(word);
    else if (word == "noscan")
      informOs = false;
    else
      throw ZT_Exception(CliError::kInvalidMaintArgument);
  }
  // No names: every controller is rescanned.
  if (names.empty()) {
    rescanAll(informOs);
    return;
  }
  // The set drops repeats and runs names in sorted order.
  for (const std::string& name : names) runShellTask(findController(name), rescanTask(informOs));
}
