#include "objects/controller/controller.h"

#include <cstddef>
#include <iostream>
#include <utility>

#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "objects/controller/battery_column.h"
#include "objects/output_helpers.h"
#include "shell/enclosure_node.h"
#include "shell/help.h"
#include "shell/management_error.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

constexpr int kUnitMissing = 6;
constexpr int kPortMissing = 9;
constexpr int kInvalidControllerOperation = 24;
constexpr int kInvalidControllerCommand = 31;
constexpr int kInvalidControllerSyntax = 32;
constexpr int kInvalidBattery = 50;
constexpr int kEnclosureMissing = 112;
constexpr int kPhyMissing = 136;

/// The configuration type of a unit id that names no unit.
constexpr int kNoUnit = -1;
/// Longest model text the controller reports, terminating zero included.
constexpr std::size_t kModelTextBytes = 64;

template <typename Child>
Child& findChild(std::map<std::string, std::unique_ptr<Child>>& children, const std::string& name,
                 int missingCode) {
  auto found = children.find(name);
  if (found == children.end()) throw ZT_Exception(missingCode);
  return *found->second;
}

}  // namespace

const Controller::Command Controller::kCommands[] = {
    {"help", &Controller::showHelp},
    {"?", &Controller::showHelp},
    {"set", &Controller::commandNotSupported},
    {"show", &Controller::commandNotSupported},
    {"get", &Controller::commandNotSupported},
    {"remove", &Controller::commandNotSupported},
    {"export", &Controller::commandNotSupported},
    {"deleteunit", &Controller::commandNotSupported},
    {"createunit", &Controller::commandNotSupported},
    {"flush", &Controller::flush},
    {"start", &Controller::commandNotSupported},
    {"stop", &Controller::commandNotSupported},
    {"commit", &Controller::commit},
    {"shutdown", &Controller::commit},
    {"rescan", &Controller::commandNotSupported},
    {"add", &Controller::commandNotSupported},
    {"del", &Controller::commandNotSupported},
    {"update", &Controller::commandNotSupported},
    {"clear", &Controller::commandNotSupported},
};

Controller::Controller(std::string name, int number, zt::ObjectId id)
    : name_(std::move(name)), number_(number), id_(id) {
  architecture_ = readArchitecture();
}

Controller::~Controller() = default;

int Controller::readArchitecture() const {
  int architecture = -1;
  if (mgmt_get_ctl_arch(id_, &architecture) != 0) raiseManagementError();
  return architecture;
}

void Controller::unsupported() {
  throw ZT_Exception(kInvalidControllerOperation);
}

void Controller::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kInvalidControllerSyntax);
  for (const Command& command : kCommands) {
    if (word == command.word) {
      (this->*command.handler)(words);
      return;
    }
  }
  throw ZT_Exception(kInvalidControllerCommand);
}

void Controller::commandNotSupported(std::istream&) {
  unsupported();
}

void Controller::showHelp(std::istream&) {
  shell().help()->showPage("/cx", "all");
}

Object& Controller::findUnit(const std::string& name) {
  return findChild(units_, name, kUnitMissing);
}

Object& Controller::findPort(const std::string& name) {
  return findChild(ports_, name, kPortMissing);
}

Object& Controller::findPhy(const std::string& name) {
  return findChild(phys_, name, kPhyMissing);
}

EnclosureNode& Controller::findEnclosure(const std::string& name) {
  return findChild(enclosures_, name, kEnclosureMissing);
}

Object& Controller::battery() {
  if (battery_ == nullptr) throw ZT_Exception(kInvalidBattery);
  return *battery_;
}

void Controller::showEvents() {
  unsupported();
}
void Controller::showEventsReverse() {
  unsupported();
}
void Controller::showRebuildSchedule() {
  unsupported();
}
void Controller::showVerifySchedule() {
  unsupported();
}
void Controller::showSelftestSchedule() {
  unsupported();
}
void Controller::showDiag() {
  unsupported();
}
void Controller::flush(std::istream&) {
  unsupported();
}
void Controller::commit(std::istream&) {
  unsupported();
}
void Controller::rescan(bool) {
  unsupported();
}
void Controller::updateFirmware(const std::string&, bool, bool) {
  unsupported();
}
void Controller::printSummaryRow() {
  const std::string model = getModel();
  const std::int32_t ports = getPortCount();
  const std::int32_t drives = getDriveCount();
  const std::int32_t units = getUnitCount();
  const std::int32_t notOptimal = getNotOptimalCount();
  const std::int32_t rebuildRate = getRebuildRate();
  const std::string verifyRate = getVerifyRateText();
  const std::string battery = batteryColumnText(id_, architecture_);
  std::cout << padText(name_, 6) << padText(model, 13) << padNumber(ports, 10)
            << padNumber(drives, 9) << padNumber(units, 8) << padNumber(notOptimal, 8)
            << padNumber(rebuildRate, 8) << padText(verifyRate, 7) << padText(battery, 9) << '\n';
}

std::string Controller::getModel() {
  char model[kModelTextBytes] = {};
  if (mgmt_get_ctl_model(id_, model, sizeof model) != 0) raiseManagementError();
  return model;
}

int Controller::getPortCount() {
  if (portCount_ != 0) return portCount_;
  int count = 0;
  const int result = architecture_ < 8 ? mgmt_get_ctl_num_ports(id_, &count)
                                       : mgmt_get_ctl_num_connections(id_, &count);
  if (result != 0) {
    std::cout << managementErrorText() << "\n\n";
    return 0;
  }
  portCount_ = count;
  return portCount_;
}

int Controller::getDriveCount() {
  int count = 0;
  if (mgmt_get_ctl_num_drives(id_, &count) != 0) raiseManagementError();
  return count;
}

std::vector<zt::ObjectId> Controller::unitIds() const {
  zt::IdList list;
  if (mgmt_get_unit_id_list(id_, &list) != 0) raiseManagementError();
  std::vector<zt::ObjectId> ids;
  for (std::size_t i = 0; i < zt::idListSize(list); ++i) {
    int type = 0;
    if (mgmt_get_unit_config_type(list.ids[i], &type) != 0) raiseManagementError();
    if (type != kNoUnit && type != zt::kUnitDisk) ids.push_back(list.ids[i]);
  }
  return ids;
}

int Controller::getUnitCount() {
  return static_cast<int>(unitIds().size());
}

int Controller::getNotOptimalCount() {
  int count = 0;
  for (zt::ObjectId unit : unitIds()) {
    int status = 0;
    if (mgmt_get_unit_status(unit, &status) != 0) raiseManagementError();
    if (status != zt::kUnitOk && status != zt::kUnitVerifying) ++count;
  }
  return count;
}

int Controller::getRebuildRate() {
  int rate = 0;
  if (mgmt_get_ctl_rebuild_rate(id_, &rate) != 0) raiseManagementError();
  return rate;
}
