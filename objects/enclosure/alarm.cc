#include "objects/enclosure/alarm.h"

#include <iostream>

#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "objects/enclosure/element_rows.h"
#include "objects/enclosure/element_texts.h"
#include "objects/mgmt_failure.h"
#include "shell/zt_exception.h"

namespace {

enum : int {
  kErrorAlarmCommand = 155,
  kErrorAlarmState = 156,
  kErrorMuteUnsupported = 157,
};

/// The tone after "tone=", 1..4; 0 for anything else.
int toneOf(const std::string& value) {
  if (value.size() != 1 || value[0] < '1' || value[0] > '4') return 0;
  return value[0] - '0';
}

std::string valueOf(const std::string& word) {
  const std::string::size_type equals = word.find('=');
  return equals == std::string::npos ? std::string() : word.substr(equals + 1);
}

}  // namespace

Alarm::Alarm(Enclosure* enclosure, int number, std::uint64_t id)
    : EnclosureElement(enclosure, "alm", number, id) {}

Alarm::~Alarm() = default;

int Alarm::status() const {
  int code = 0;
  mgmtCheck(mgmt_get_alarm_status(id_, &code));
  return code;
}

void Alarm::printRow(bool withHeader) {
  AlarmRow row;
  row.name = name_;
  row.status = alarmStatusText(status());
  if (alarmReportsState(row.status)) {
    int on = 0;
    int muted = 0;
    mgmtCheck(mgmt_get_alarm_state(id_, &on));
    mgmtCheck(mgmt_get_alarm_audibility(id_, &muted));
    row.state = alarmStateText(on);
    row.audibility = alarmAudibilityText(muted);
  }
  if (withHeader) std::cout << alarmTableHeader();
  std::cout << formatAlarmRow(row);
}

bool Alarm::setWord(const std::string& word, std::istream& rest) {
  if (word.find("alarm") == std::string::npos) return false;
  const std::string value = valueOf(word);
  if (value == "mute")
    setAudibility(value, mgmt_mute_alarm);
  else if (value == "unmute")
    setAudibility(value, mgmt_unmute_alarm);
  else if (value == "off")
    switchOff(rest);
  else if (value == "on")
    switchOn(rest);
  else
    throw ZT_Exception(kErrorAlarmCommand);
  return true;
}

void Alarm::setAudibility(const std::string& value, int (*change)(std::uint64_t)) {
  if (change(id_) != 0) {
    // An alarm that cannot be muted says so with the interface's "not
    // supported"; every other failure is the interface's own.
    if (value == "mute" && mgmtErrorApiCode() == zt::kApiNotSupported)
      throw ZT_Exception(kErrorMuteUnsupported);
    throw mgmtError();
  }
  std::cout << "Setting alarm audibility of " << controllerPath() << path_ << " to [" << value
            << "] ... Done.\n";
}

void Alarm::switchOff(std::istream& rest) {
  std::string extra;
  if (rest >> extra) throw ZT_Exception(kErrorAlarmCommand);
  mgmtCheck(mgmt_silence_alarm(id_));
  std::cout << "Setting alarm state of " << controllerPath() << path_ << " to [off] ... Done.\n";
}

void Alarm::switchOn(std::istream& rest) {
  std::string toneWord;
  if (!(rest >> toneWord)) throw ZT_Exception(kErrorAlarmState);
  if (toneWord.find("tone") == std::string::npos) throw ZT_Exception(kErrorAlarmCommand);
  const std::string tone = valueOf(toneWord);
  const int urgency = toneOf(tone);
  if (urgency == 0) throw ZT_Exception(kErrorAlarmState);
  mgmtCheck(mgmt_sound_alarm(id_, urgency));
  std::cout << "Setting alarm state of " << controllerPath() << path_ << " to [on] with tone=["
            << tone << "] ... Done.\n";
}
