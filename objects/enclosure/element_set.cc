// "set" of the enclosure elements: the walk over the words and the setting
// tables of slots, fans, temperature sensors and power supplies (alarms:
// alarm_set.cc).
#include "objects/enclosure/element_set.h"

#include "mgmt/operations.h"
#include "objects/enclosure/element.h"
#include "objects/enclosure/fan.h"
#include "objects/enclosure/power_supply.h"
#include "objects/enclosure/slot.h"
#include "objects/enclosure/temp_sensor.h"
#include "objects/object_help.h"
#include "objects/switch_words.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

// Example: "identify=on" gives "on", and "speed=3=4" gives "3=4" because only the first "="
// splits. A word without "=" gives an empty value.
std::string settingValue(const std::string& word) {
  const std::string::size_type equals = word.find('=');
  return equals == std::string::npos ? std::string() : word.substr(equals + 1);
}

// "set" with no words raises the syntax error. Words are applied one by one, so settings made
// before a help word or an unknown word have already taken effect.
void EnclosureElement::setCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(syntaxError());
  do {
    if (isHelpWord(word)) return showObjectHelp(helpTopic(), "set");
    if (!setWord(word, words)) throw ZT_Exception(syntaxError());
  } while (words >> word);
}

// The slot checks its value itself: whether it can identify at all comes
// first.
const SettingRow<Slot> Slot::kSettings[] = {
    {"identify=", {}, nullptr, CliError::kInvalidSlotSyntax,
     [](Slot& slot, const std::string& value) { slot.setIdentify(value); }},
};

// The setting words come from kSettings, so they always match the rows that can be applied.
std::vector<SettingWords> Slot::settingWords() {
  return settingRowWords(kSettings);
}

// Unlike the other kinds, a slot accepts its words on any protocol.
bool Slot::setWord(const std::string& word, std::istream&) {
  return applySettingWord(kSettings, *this, caps(), word);
}

// The fan's speed takes any value and answers a wrong one with its range.
const SettingRow<Fan> Fan::kSettings[] = {
    {"identify=", wordList(kOnOffWords), nullptr, CliError::kInvalidFanSyntax,
     [](Fan& fan, const std::string& value) { fan.setIdentify(value); }},
    {"speed=", {}, nullptr, CliError::kInvalidFanSyntax,
     [](Fan& fan, const std::string& value) { fan.setSpeed(value); }},
};

std::vector<SettingWords> Fan::settingWords() {
  return settingRowWords(kSettings);
}

bool Fan::setWord(const std::string& word, std::istream&) {
  // On an enclosure that is not SES, every word is refused, so setCommand raises the syntax error.
  return ses() && applySettingWord(kSettings, *this, caps(), word);
}

const SettingRow<TempSensor> TempSensor::kSettings[] = {
    {"identify=", wordList(kOnOffWords), nullptr, CliError::kInvalidTempSensorSyntax,
     [](TempSensor& sensor, const std::string& value) {
       // The label starts the "not supported" message and the action line.
       sensor.setIdentifyTo(value, "Temp Sensor", mgmt_set_temp_identify);
     }},
};

std::vector<SettingWords> TempSensor::settingWords() {
  return settingRowWords(kSettings);
}

// Same gating as Fan: only SES enclosures accept a word.
bool TempSensor::setWord(const std::string& word, std::istream&) {
  return ses() && applySettingWord(kSettings, *this, caps(), word);
}

const SettingRow<PowerSupply> PowerSupply::kSettings[] = {
    {"identify=", wordList(kOnOffWords), nullptr, CliError::kInvalidPowerSupplySyntax,
     [](PowerSupply& supply, const std::string& value) {
       supply.setIdentifyTo(value, "Power Supply", mgmt_set_psu_identify);
     }},
};

std::vector<SettingWords> PowerSupply::settingWords() {
  return settingRowWords(kSettings);
}

// Same gating as Fan: only SES enclosures accept a word.
bool PowerSupply::setWord(const std::string& word, std::istream&) {
  return ses() && applySettingWord(kSettings, *this, caps(), word);
}
