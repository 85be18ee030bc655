// The keys of a port's "set" command ("/cN/pM set key=value").
#include <optional>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/unit/port.h"
#include "objects/unit/unit_value_words.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// What a key's action works on: the port, and the words after the
/// key=value word (only the statistics clear takes any).
struct PortSetting {
  Port& port;
  std::vector<std::string> rest;
};

void setIdentify(PortSetting& setting, const std::string& value) {
  const std::optional<int> on = codeOf(kUnitOnOff, value);
  if (!on || !setting.rest.empty()) throw ZT_Exception(CliError::kInvalidPortSetIdentify);
  Port& port = setting.port;
  ActionLine line{.text = "Setting port Identify on " + port.path() + " to [" + value + "] ... ",
                  .change = {"identify", AttributeValue::flag(value, *on != 0)}};
  // A drive outside an enclosure slot has no light to switch.
  if (!port.inEnclosureSlot()) {
    line.doneWord = "N/A";
    return runAction(line, [] { return 0; });
  }
  runAction(line, [&] { return mgmt_log_identify_port(port.driveId(), *on); });
}

void clearStatistics(PortSetting& setting, const std::string&) {
  setting.port.clearStatistics(setting.rest);
}

const SettingRow<PortSetting> kPortSettings[] = {
    {"identify", {}, [](const Capabilities& caps) { return caps.unit.driveDetails; },
     CliError::kInvalidControllerPortCommand, setIdentify},
    {"pmstat", {"clear"}, nullptr, CliError::kInvalidPortSet, clearStatistics},
    {"dpmstat", {"clear"}, nullptr, CliError::kInvalidPortSet, clearStatistics},
};

}  // namespace

std::vector<SettingWords> Port::settingWords() {
  std::vector<SettingWords> words = settingRowWords(kPortSettings);
  // setIdentify checks its value itself (with an error of its own).
  for (SettingWords& setting : words)
    if (setting.key == "identify") setting.values = {"on", "off"};
  return words;
}

void Port::setCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidControllerSyntax);
  if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "set");
  const std::size_t equals = word.find('=');
  const SettingRow<PortSetting>* row =
      equals == std::string::npos ? nullptr : findSettingRow(kPortSettings, word.substr(0, equals));
  if (row == nullptr) throw ZT_Exception(CliError::kInvalidPortSet);
  PortSetting setting{*this, {}};
  for (std::string extra; words >> extra;) setting.rest.push_back(extra);
  applySettingRow(*row, setting, controller_->caps(), word.substr(equals + 1));
}
