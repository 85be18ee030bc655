// "set alarm=" of an alarm: mute, unmute, off, or on with a tone word after
// it.
#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "objects/action_runner.h"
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

/// The words of "alarm=", each spelled once.
constexpr const char* kMuteWord = "mute";
constexpr const char* kUnmuteWord = "unmute";
constexpr const char* kOffWord = "off";
constexpr const char* kOnWord = "on";

/// The tone after "tone=", 1..4; 0 for anything else.
int toneOf(const std::string& value) {
  if (value.size() != 1 || value[0] < '1' || value[0] > '4') return 0;
  return value[0] - '0';
}

}  // namespace

const CommandRow<Alarm> Alarm::kValues[] = {
    {kMuteWord,
     [](Alarm& a, const std::string& v, std::istream&) { a.setAudibility(v, mgmt_mute_alarm); }},
    {kUnmuteWord,
     [](Alarm& a, const std::string& v, std::istream&) { a.setAudibility(v, mgmt_unmute_alarm); }},
    {kOffWord, [](Alarm& a, const std::string&, std::istream& rest) { a.switchOff(rest); }},
    {kOnWord, [](Alarm& a, const std::string&, std::istream& rest) { a.switchOn(rest); }},
};

const SettingRow<AlarmSetting> Alarm::kSettings[] = {
    {"alarm", {kMuteWord, kUnmuteWord, kOffWord, kOnWord}, nullptr,
     CliError::kInvalidEnclosureAlarmCommand,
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
  // The line prints only once the request has answered.
  try {
    runAction({.change = {"alarm_audibility", value},
               .afterSend = "Setting alarm audibility of " + controllerPath() + path_ + " to [" +
                            value + "] ... ",
               .failureLeavesLineOpen = true},
              [&] { return change(id_); });
  } catch (const ZT_Exception&) {
    // An alarm that cannot be muted says so with the interface's "not
    // supported"; every other failure is the interface's own.
    if (value == kMuteWord && mgmtErrorApiCode() == zt::kApiNotSupported)
      throw ZT_Exception(CliError::kMuteUnsupported);
    throw;
  }
  printFollowUpWarnings();
}

void Alarm::switchOff(std::istream& rest) {
  std::string extra;
  if (rest >> extra) throw ZT_Exception(CliError::kInvalidEnclosureAlarmCommand);
  runAction({.change = {"alarm_state", AttributeValue::flag(kOffWord, false)},
             .afterSend = "Setting alarm state of " + controllerPath() + path_ + " to [" +
                          kOffWord + "] ... ",
             .failureLeavesLineOpen = true},
            [&] { return mgmt_silence_alarm(id_); });
}

void Alarm::switchOn(std::istream& rest) {
  std::string toneWord;
  if (!(rest >> toneWord)) throw ZT_Exception(CliError::kInvalidAlarmState);
  if (toneWord.find("tone") == std::string::npos)
    throw ZT_Exception(CliError::kInvalidEnclosureAlarmCommand);
  const std::string tone = settingValue(toneWord);
  const int urgency = toneOf(tone);
  if (urgency == 0) throw ZT_Exception(CliError::kInvalidAlarmState);
  runAction({.change = {"alarm_state", AttributeValue::flag(kOnWord, true)},
             .afterSend = "Setting alarm state of " + controllerPath() + path_ + " to [" + kOnWord +
                          "] with tone=[" + tone + "] ... ",
             .failureLeavesLineOpen = true},
            [&] { return mgmt_sound_alarm(id_, urgency); });
  printFollowUpWarnings();
}
