/*
 * Implements a controller's battery backup unit. It dispatches command words through a word table
 * and reads the unit's state through the management interface, using the controller's id, for the
 * summary column and the one-row table. The constructor caches the online state and, only when
 * that is "On" and the read succeeds, a presence flag. The commands and "show" test that cached
 * flag, while columnText and printBatteryTable read presence afresh. Where the capabilities report
 * no battery unit, the constructor reads nothing and several texts fall back to "-".
 */
#include "objects/enclosure/bbu.h"

#include <optional>

#include "mgmt/operations.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/enclosure/battery_table.h"
#include "objects/enclosure/optional_reads.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

const char* const kBatteryHelpTopic = "/cx/bbu";

// runCommandRow matches the first word against these rows and hands the remaining words to the
// member. commandWords lists the same words, so completion follows this table.
const CommandRow<BBU> BBU::kCommands[] = {
    {"show", [](BBU& bbu, const std::string&, std::istream& words) { bbu.showCommand(words); }},
    {"enable", [](BBU& bbu, const std::string&, std::istream& words) { bbu.enableCommand(words); }},
    {"disable",
     [](BBU& bbu, const std::string&, std::istream& words) { bbu.disableCommand(words); }},
    {"test", [](BBU& bbu, const std::string&, std::istream& words) { bbu.testCommand(words); }},
    {"start", [](BBU& bbu, const std::string&, std::istream& words) { bbu.startCommand(words); }},
    {"stop", [](BBU& bbu, const std::string&, std::istream& words) { bbu.stopCommand(words); }},
};

std::vector<std::string> BBU::commandWords() {
  return commandRowWords(kCommands);
}

BBU::BBU(Controller* controller) : controller_(controller) {
  // Without a battery unit, onlineState_ stays empty and present_ stays 0, so later checks against
  // "On" or present_ fail.
  if (!caps().batteryUnit) return;
  onlineState_ = onlineState();
  int present = 0;
  // present_ becomes 1 only when the unit is on, the read succeeds and it reports 1. Any other
  // case leaves 0, which the commands treat as an absent battery.
  if (onlineState_ == "On" && mgmt_get_bbu_present(controller_->id(), &present) == 0)
    present_ = present == 1 ? 1 : 0;
}

BBU::~BBU() = default;

const EnclosureCapabilities& BBU::caps() const {
  return controller_->caps().enclosure;
}

std::string BBU::controllerPath() const {
  return "/" + controller_->name();
}

std::uint64_t BBU::id() const {
  return controller_->id();
}

void BBU::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidBbuSyntax);
  // A help word must stand alone; any word after it is an error before the page shows.
  if (isHelpWord(word)) {
    std::string extra;
    if (words >> extra) throw ZT_Exception(CliError::kInvalidHelpArgument);
    return showObjectHelp(kBatteryHelpTopic, "all");
  }
  if (!runCommandRow(kCommands, *this, word, words))
    throw ZT_Exception(CliError::kInvalidBbuCommand);
}

std::string BBU::onlineState() const {
  const std::optional<int> state = readOptional(mgmt_get_bbu_online_state, controller_->id());
  if (!state) return "-";
  // Any readable value other than 1 counts as "Off".
  return *state == 1 ? "On" : "Off";
}

bool BBU::presentNow() const {
  int present = 0;
  mgmtCheck(mgmt_get_bbu_present(controller_->id(), &present));
  return present == 1;
}

bool BBU::packInstalled() const {
  const std::optional<int> installed = readOptional(mgmt_get_bbu_battery_present, controller_->id());
  return installed && *installed == 1;
}

std::string BBU::readyText() const {
  if (!caps().batteryUnit) return "-";
  int ready = 0;
  mgmtCheck(mgmt_get_bbu_ready(controller_->id(), &ready));
  return batteryReadyText(ready);
}

std::string BBU::statusText() const {
  if (!caps().batteryUnit) return "-";
  int status = 0;
  mgmtCheck(mgmt_get_bbu_status(controller_->id(), &status));
  return batteryStatusText(status);
}

std::string BBU::capacityText() const {
  const std::optional<int> hours = readOptional(mgmt_get_bbu_capacity, id());
  return hours ? std::to_string(*hours) : "-";
}

std::string BBU::columnText() {
  if (!caps().batteryUnit) return "-";
  // The cached state gives "Off" without a read. Presence and pack are then read afresh, and a
  // failed presence read raises.
  if (onlineState_ == "Off") return "Off";
  if (!presentNow() || !packInstalled()) return "-";
  return statusText();
}

void BBU::printBatteryTable() {
  // Uses the cached online state but reads presence now, and prints nothing, not even the header,
  // unless both hold.
  if (!caps().batteryUnit || onlineState_ != "On" || !presentNow()) return;
  outputSink().tableHeader(kBatteryTable);
  const std::uint64_t id = controller_->id();
  BatteryTableRow row;
  row.onlineState = onlineState_;
  row.ready = readyText();
  row.packInstalled = packInstalled();
  // Without a pack, the remaining reads are skipped and batteryCells fills those cells with
  // placeholders.
  if (row.packInstalled) {
    row.status = statusText();
    row.voltage = batteryLevelText(readOptional(mgmt_get_bbu_voltage_status, id));
    row.temperature = batteryLevelText(readOptional(mgmt_get_bbu_temperature_status, id));
    row.hours = capacityText();
    row.lastCapacityTest = readTextOrDash(mgmt_get_bbu_last_test_date, id);
  }
  outputSink().tableRow(kBatteryTable, batteryCells(row));
  outputSink().flush();
}
