// The keys of a phy's "set" command ("/cN/phyM set link=value ...").
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/phy.h"
#include "objects/unit/phy_table.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

// The only key is "link". Its accepted words are copied once, at static initialisation, from
// `kPhyLinkLimit`, so the table and the `set` words cannot drift apart.
const SettingRow<Phy> Phy::kSettings[] = {
    {"link", [] {
       std::vector<const char*> words;
       for (const ValueWord& word : kPhyLinkLimit) words.push_back(word.word);
       return words;
     }(), nullptr, CliError::kInvalidPhyCommand,
     [](Phy& phy, const std::string& value) { phy.setLinkLimit(value); }},
};

std::vector<SettingWords> Phy::settingWords() {
  return settingRowWords(kSettings);
}

// The first word is required, and a help word shows the "set" topic. A word with no '=' or with an
// unknown key raises `kInvalidPhyCommand`, but settings applied from earlier words stay applied.
void Phy::setCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidPhyCommand);
  if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "set");
  // Each word is one key=value setting, applied in turn.
  do {
    const std::size_t equals = word.find('=');
    const SettingRow<Phy>* row =
        equals == std::string::npos ? nullptr : findSettingRow(kSettings, word.substr(0, equals));
    if (row == nullptr) throw ZT_Exception(CliError::kInvalidPhyCommand);
    // The value is everything after the first '=': "link=3.0" gives key "link" and value "3.0".
    applySettingRow(*row, *this, controller_->caps(), word.substr(equals + 1));
  } while (words >> word);
}

// "6.0" is refused before anything is printed unless the controller has the 6 Gbps capability. The
// value is turned into its limit code, so "3.0" is sent as 2.
void Phy::setLinkLimit(const std::string& value) {
  if (value == "6.0" && !controller_->caps().unit.linkSpeed6Gbps)
    throw ZT_Exception(CliError::kInvalidControllerOperation);
  // A refused request raises its error without closing the line.
  runAction({.text = "Setting Link Speed Control on " + path_ + " to [" + value + "] Gbps ... ",
             .change = {"link_speed_limit", AttributeValue(value)},
             .after = "\nThe link speed change will take effect after system reboot.\n"},
            [&] {
              mgmtCheck(mgmt_log_set_phy_link_limit(phyId_, phyLinkLimitCode(value)));
              return 0;
            });
}
