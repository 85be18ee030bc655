#include "objects/controller/controller.h"

#include <utility>

#include "mgmt/mgmt_frame.h"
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
  unsupported();
}
std::string Controller::getModel() {
  unsupported();
}
int Controller::getPortCount() {
  unsupported();
}
