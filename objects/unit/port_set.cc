// The keys of a port's "set" command ("/cN/pM set key=value").
#include "mgmt/operations.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/unit/port.h"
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
  if ((value != "on" && value != "off") || !setting.rest.empty())
    throw ZT_Exception(CliError::kInvalidPortSetIdentify);
  Port& port = setting.port;
  print() << "Setting port Identify on " << port.path() << " to [" << value << std::flush;
  if (!port.inEnclosureSlot()) {
    print() << "] ... N/A\n";
    return;
  }
  print() << "] ... " << std::flush;
  finishAction(mgmt_log_identify_port(port.driveId(), value == "on" ? 1 : 0));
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
