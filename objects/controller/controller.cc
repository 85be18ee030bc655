#include "objects/controller/controller.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <new>
#include <sstream>
#include <utility>

#include "mgmt/operations.h"
#include "objects/enclosure/bbu.h"
#include "objects/enclosure/enclosure_6000.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/unit/id_list.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/phy.h"
#include "objects/unit/port.h"
#include "objects/unit/raid_types.h"
#include "shell/zt_exception.h"

namespace {

constexpr const char* kHelpTopic = "/cx";

enum : int {
  kErrorUnitMissing = 6,
  kErrorPortMissing = 9,
  kErrorInvalidUnitConfiguration = 18,
  kErrorInstantiate = 21,
  kErrorInvalidOperation = 24,
  kErrorControllerCommand = 31,
  kErrorControllerSyntax = 32,
  kErrorControllerValue = 33,
  kErrorInvalidBattery = 50,
  kErrorAddArgument = 57,
  kErrorUpdate = 92,
  kErrorUpdateSyntax = 95,
  kErrorEnclosureMissing = 112,
  kErrorPhyMissing = 136,
};

/// Enclosures a controller can report.
constexpr int kMaxEnclosures = 32;

template <typename Child>
Child& findChild(std::map<std::string, std::unique_ptr<Child>>& children, const std::string& name,
                 int missingCode) {
  auto found = children.find(name);
  if (found == children.end()) throw ZT_Exception(missingCode);
  return *found->second;
}

bool isHelpWord(const std::string& word) {
  return word == "help" || word == "?";
}

bool contains(const std::string& word, const char* part) {
  return word.find(part) != std::string::npos;
}

/// The schedule a word of "add" or "del" names, or null.
const char* scheduleTask(const std::string& word) {
  static const char* const kTasks[] = {"rebuild", "verify", "selftest"};
  for (const char* task : kTasks)
    if (contains(word, (std::string(task) + "=").c_str())) return task;
  return nullptr;
}

std::string afterFirstEquals(const std::string& word) {
  const std::size_t equals = word.find('=');
  return equals == std::string::npos ? std::string() : word.substr(equals + 1);
}

}  // namespace

const Controller::Command Controller::kCommands[] = {
    {"help", &Controller::helpCommand},
    {"?", &Controller::helpCommand},
    {"set", &Controller::setCommand},
    {"show", &Controller::showCommand},
    {"get", &Controller::getCommand},
    {"remove", &Controller::removeWord},
    {"export", &Controller::removeWord},
    {"deleteunit", &Controller::deleteUnitWord},
    {"createunit", &Controller::createUnitWord},
    {"flush", &Controller::flushWord},
    {"start", &Controller::mediaScanWord},
    {"stop", &Controller::mediaScanWord},
    {"commit", &Controller::commitWord},
    {"shutdown", &Controller::commitWord},
    {"rescan", &Controller::rescanWord},
    {"add", &Controller::addCommand},
    {"del", &Controller::delCommand},
    {"update", &Controller::updateCommand},
    {"clear", &Controller::clearCommand},
};

// ------------------------------------------------------------ construction

Controller::Controller(std::string name, int number, std::uint64_t id)
    : name_(std::move(name)), number_(number), id_(id) {
  architecture_ = readArchitecture();
  caps_ = findCapabilities(architecture_);
  // The manager builds controllers only for codes with a family class, and
  // every such code has capabilities.
  if (caps_ == nullptr) throw ZT_Exception(CliError::kIncompatibleFirmware);
  buildUnits();
  buildPorts();
  buildPhys();
  buildEnclosures();
  readBasicVerifySupport();
}

Controller::~Controller() = default;

int Controller::readArchitecture() const {
  int code = 0;
  mgmtCheck(mgmt_get_ctl_arch(id_, &code));
  return code;
}

void Controller::buildUnits() {
  zt::IdList list;
  mgmtCheck(mgmt_get_unit_id_list(id_, &list));
  for (std::uint64_t unitId : idsOf(list)) {
    int type = 0;
    mgmtCheck(mgmt_get_unit_config_type(unitId, &type));
    if (type == -1 || type == 12) continue;
    int controller = 0;
    int unit = 0;
    int subunit = 0;
    mgmtCheck(mgmt_decode_unit_id(unitId, &controller, &unit, &subunit));
    const std::string unitName = "u" + std::to_string(unit);
    std::unique_ptr<LogicalDisk> object = makeExistingUnit(type, this, unitName, unit, unitId);
    if (!object) {
      std::cout << std::flush;
      std::cerr << ZT_Exception(kErrorInvalidUnitConfiguration).message() << "[/" << name_ << "/"
                << unitName << "]\n\n";
      continue;
    }
    units_[unitName] = std::move(object);
  }
}

void Controller::buildPorts() {
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_ports(id_, &count));
  for (int port = 0; port < count; ++port) {
    std::uint64_t driveId = 0;
    mgmtCheck(mgmt_make_drive_id(number_, port, &driveId));
    ports_["p" + std::to_string(port)] = std::make_unique<Port>(this, port, driveId);
  }
}

void Controller::buildPhys() {
  int supported = 0;
  const bool hasPhys =
      architecture_ > 7 ||
      (architecture_ == 7 && mgmt_supports_phy_and_basic_verify(id_, &supported) == 0 &&
       supported == 1);
  if (!hasPhys) return;
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_phys(id_, &count));
  for (int phy = 0; phy < count; ++phy) {
    std::uint64_t phyId = 0;
    mgmtCheck(mgmt_make_phy_id(number_, phy, &phyId));
    phys_["phy" + std::to_string(phy)] = std::make_unique<Phy>(this, phy, phyId);
  }
}

void Controller::buildEnclosures() {
  if (architecture_ <= 7) return;
  // A controller that cannot list its enclosures still has its units and
  // drives to show; it is left without enclosure objects.
  zt::IdList list;
  if (mgmt_get_encl_id_list(id_, &list) != 0) return;
  std::vector<std::uint64_t> ids = idsOf(list);
  if (ids.size() > kMaxEnclosures) ids.resize(kMaxEnclosures);
  for (std::uint64_t enclosureId : ids) {
    // Named by the number users see elsewhere (controller x 16 + position),
    // so that a drive's slot path leads to this object.
    int index = 0;
    mgmtCheck(mgmt_encl_id_to_number(enclosureId, &index));
    const std::string enclosureName = "e" + std::to_string(index);
    try {
      enclosures_[enclosureName] =
          std::make_unique<Enclosure6000>(this, enclosureName, index, enclosureId);
    } catch (const std::bad_alloc&) {
      throw ZT_Exception(kErrorInstantiate);
    }
  }
}

void Controller::readBasicVerifySupport() {
  int answer = 0;
  if (mgmt_supports_basic_verify(id_, &answer) != 0) {
    std::cout << "Basic Verify support inquiry error!" << '\n';
    basicVerifySupported_ = 0;
    return;
  }
  basicVerifySupported_ = answer == 1 ? 1 : 0;
}

void Controller::createBattery() {
  battery_ = std::make_unique<BBU>(this);
}

std::string Controller::readAutoCarvePolicy() const {
  int policy = 0;
  if (mgmt_get_ctl_auto_carve(id_, &policy) != 0) return "";
  return policy != 0 ? "on" : "off";
}

// ----------------------------------------------------------------- lookups

LogicalDisk& Controller::findUnit(const std::string& name) {
  return findChild(units_, name, kErrorUnitMissing);
}

Port& Controller::findPort(const std::string& name) {
  return findChild(ports_, name, kErrorPortMissing);
}

Phy& Controller::findPhy(const std::string& name) {
  return findChild(phys_, name, kErrorPhyMissing);
}

Enclosure& Controller::findEnclosure(const std::string& name) {
  return findChild(enclosures_, name, kErrorEnclosureMissing);
}

Object& Controller::battery() {
  if (battery_ == nullptr) throw ZT_Exception(kErrorInvalidBattery);
  return *battery_;
}

void Controller::forgetUnit(const std::string& name) {
  units_.erase(name);
}

void Controller::toLowerCase(std::string& text) const {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// ---------------------------------------------------------------- dispatch

void Controller::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kErrorControllerSyntax);
  for (const Command& command : kCommands) {
    if (word == command.word) return (this->*command.handler)(word, words);
  }
  throw ZT_Exception(kErrorControllerCommand);
}

void Controller::helpCommand(const std::string&, std::istream&) {
  showObjectHelp(kHelpTopic, "all");
}

void Controller::setCommand(const std::string&, std::istream& words) {
  settingsCommand(words);
}

void Controller::getCommand(const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kErrorControllerSyntax);
  do {
    if (!contains(word, "capture")) throw ZT_Exception(kErrorControllerValue);
    std::istringstream none;
    captureCommand(none);
  } while (words >> word);
}

void Controller::removeWord(const std::string&, std::istream& words) {
  removeCommand(words);
}

void Controller::deleteUnitWord(const std::string&, std::istream& words) {
  deleteUnitCommand(words);
}

void Controller::createUnitWord(const std::string&, std::istream& words) {
  createUnitLegacy(words);
}

void Controller::flushWord(const std::string&, std::istream& words) {
  flush(words);
}

void Controller::mediaScanWord(const std::string& command, std::istream& words) {
  mediaScanCommand(command, words);
}

void Controller::commitWord(const std::string&, std::istream& words) {
  commit(words);
}

void Controller::rescanWord(const std::string&, std::istream& words) {
  rescanCommand(words);
}

void Controller::addCommand(const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kErrorControllerSyntax);
  do {
    if (const char* task = scheduleTask(word)) {
      addScheduleSlot(afterFirstEquals(word), task);
      continue;
    }
    if (isHelpWord(word)) {
      showObjectHelp(kHelpTopic, "add");
      continue;
    }
    // Unit creation: this word and every later one describe the new unit.
    std::string type;
    std::string options;
    do {
      if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "add");
      if (contains(word, "type="))
        type = afterFirstEquals(word);
      else
        options += " " + word;
    } while (words >> word);
    if (type.empty()) throw ZT_Exception(kErrorAddArgument);
    if (type == "jbod" && architecture_ == 10) throw ZT_Exception(kErrorInvalidOperation);
    return addUnit(options, type, "new");
  } while (words >> word);
}

void Controller::delCommand(const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kErrorControllerSyntax);
  do {
    if (const char* task = scheduleTask(word)) {
      deleteScheduleSlot(std::atoi(afterFirstEquals(word).c_str()), task);
    } else if (isHelpWord(word)) {
      showObjectHelp(kHelpTopic, "del");
    } else {
      throw ZT_Exception(kErrorControllerValue);
    }
  } while (words >> word);
}

void Controller::updateCommand(const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kErrorControllerSyntax);
  std::string fileName;
  bool force = false;
  do {
    if (contains(word, "fw=")) {
      fileName = afterFirstEquals(word);
    } else if (word == "force") {
      force = true;
    } else if (isHelpWord(word)) {
      return showObjectHelp(kHelpTopic, "update");
    } else {
      throw ZT_Exception(kErrorUpdateSyntax);
    }
  } while (words >> word);
  if (fileName.empty()) throw ZT_Exception(kErrorUpdate);
  updateFirmware(fileName, force, true);
}

void Controller::clearCommand(const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kErrorControllerSyntax);
  if (!contains(word, "diagevtcnt")) throw ZT_Exception(kErrorControllerCommand);
  clearDiagEventCounters(word);
}

// ------------------------------------------------- requests of later areas

void Controller::unsupported() {
  throw ZT_Exception(kErrorInvalidOperation);
}

void Controller::showEvents() { unsupported(); }
void Controller::showEventsReverse() { unsupported(); }
void Controller::showRebuildSchedule() { unsupported(); }
void Controller::showVerifySchedule() { unsupported(); }
void Controller::showSelftestSchedule() { unsupported(); }
void Controller::showDiag() { unsupported(); }
void Controller::flush(std::istream&) { unsupported(); }
void Controller::commit(std::istream&) { unsupported(); }
void Controller::rescan(bool) { unsupported(); }
void Controller::updateFirmware(const std::string&, bool, bool) { unsupported(); }
void Controller::settingsCommand(std::istream&) { unsupported(); }
void Controller::captureCommand(std::istream&) { unsupported(); }
void Controller::removeCommand(std::istream&) { unsupported(); }
void Controller::deleteUnitCommand(std::istream&) { unsupported(); }
void Controller::createUnitLegacy(std::istream&) { unsupported(); }
void Controller::mediaScanCommand(const std::string&, std::istream&) { unsupported(); }
void Controller::rescanCommand(std::istream&) { unsupported(); }
void Controller::addScheduleSlot(const std::string&, const std::string&) { unsupported(); }
void Controller::deleteScheduleSlot(int, const std::string&) { unsupported(); }
void Controller::addUnit(const std::string&, const std::string&, const std::string&) {
  unsupported();
}
void Controller::clearDiagEventCounters(const std::string&) { unsupported(); }
void Controller::showTaskRateMode(const std::string&, bool, bool) { unsupported(); }
void Controller::showRoutedReport(const std::string&, std::istream&) { unsupported(); }
void Controller::showRoutedAttribute(const std::string&) { unsupported(); }
