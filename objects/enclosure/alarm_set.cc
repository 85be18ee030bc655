// "set alarm=" of an alarm: mute, unmute, off, or on with a tone word after
// it.
#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "objects/enclosure/alarm.h"
#include "objects/enclosure/element_set.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/zt_exception.h"

/// An alarm and the words after its "alarm=" word ("on" reads its tone).
struct AlarmSetting {
  Alarm& alarm;
  std::istream& rest;
};

namespace {

/// The tone after "tone=", 1..4; 0 for anything else.
int toneOf(const std::string& value) {
  if (value.size() != 1 || value[0] < '1' || value[0] > '4') return 0;
  return value[0] - '0';
}

}  // namespace

const CommandRow<Alarm> Alarm::kValues[] = {
    {"mute", [](Alarm& a, const std::string& v, std::istream&) { a.setAudibility(v, mgmt_mute_alarm); }},
    {"unmute",
     [](Alarm& a, const std::string& v, std::istream&) { a.setAudibility(v, mgmt_unmute_alarm); }},
    {"off", [](Alarm& a, const std::string&, std::istream& rest) { a.switchOff(rest); }},
    {"on", [](Alarm& a, const std::string&, std::istream& rest) { a.switchOn(rest); }},
};

const SettingRow<AlarmSetting> Alarm::kSettings[] = {
    {"alarm", {"mute", "unmute", "off", "on"}, nullptr, CliError::kInvalidEnclosureAlarmCommand,
     [](AlarmSetting& setting, const std::string& value) {
       runCommandRow(kValues, setting.alarm, value, setting.rest);
     }},
};

std::vector<SettingWords> Alarm::settingWords() {
  return settingRowWords(kSettings);
}

bool Alarm::setWord(const std::string& word, std::istream& rest) {
  AlarmSetting setting{*this, rest};
  return applySettingWord(kSettings, setting, caps(), word);
}

void Alarm::setAudibility(const std::string& value, int (*change)(std::uint64_t)) {
  if (change(id_) != 0) {
    // An alarm that cannot be muted says so with the interface's "not
    // supported"; every other failure is the interface's own.
    if (value == "mute" && mgmtErrorApiCode() == zt::kApiNotSupported)
      throw ZT_Exception(CliError::kMuteUnsupported);
    throw mgmtError();
  }
  print() << "Setting alarm audibility of " << controllerPath() << path_ << " to [" << value
          << "] ... ";
  printOutcome(Outcome::kDone);
  printFollowUpWarnings();
}

void Alarm::switchOff(std::istream& rest) {
  std::string extra;
  if (rest >> extra) throw ZT_Exception(CliError::kInvalidEnclosureAlarmCommand);
  mgmtCheck(mgmt_silence_alarm(id_));
  print() << "Setting alarm state of " << controllerPath() << path_ << " to [off] ... ";
  printOutcome(Outcome::kDone);
}

void Alarm::switchOn(std::istream& rest) {
  std::string toneWord;
  if (!(rest >> toneWord)) throw ZT_Exception(CliError::kInvalidAlarmState);
  if (toneWord.find("tone") == std::string::npos)
    throw ZT_Exception(CliError::kInvalidEnclosureAlarmCommand);
  const std::string tone = settingValue(toneWord);
  const int urgency = toneOf(tone);
  if (urgency == 0) throw ZT_Exception(CliError::kInvalidAlarmState);
  mgmtCheck(mgmt_sound_alarm(id_, urgency));
  print() << "Setting alarm state of " << controllerPath() << path_ << " to [on] with tone=["
          << tone << "] ... ";
  printOutcome(Outcome::kDone);
  printFollowUpWarnings();
}
