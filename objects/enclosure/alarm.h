// An audible alarm of an enclosure ("alm" + number): its state and
// audibility, which "set alarm=" changes.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "objects/enclosure/element.h"

struct SettingWords;
template <class Target>
struct SettingRow;
struct AlarmSetting;

class Alarm : public EnclosureElement {
 public:
  /// The keys of its "set", for the completion and the manual.
  static std::vector<SettingWords> settingWords();
  Alarm(Enclosure* enclosure, int number, std::uint64_t id);
  ~Alarm() override;

  void printRow(bool withHeader) override;
  /// The alarm's status code; a failed read raises.
  int status() const;

 protected:
  const char* helpTopic() const override { return "/cx/ex/almx"; }
  CliError syntaxError() const override { return CliError::kInvalidAlarmSyntax; }
  CliError commandError() const override { return CliError::kInvalidAlarmCommand; }
  bool showsIdentify() const override { return false; }
  bool setWord(const std::string& word, std::istream& rest) override;

 private:
  /// The key of "set" (alarm_set.cc).
  static const SettingRow<AlarmSetting> kSettings[];
  /// What each value of "alarm=" does, with the words after it.
  static const CommandRow<Alarm> kValues[];

  void setAudibility(const std::string& value, int (*change)(std::uint64_t));
  void switchOff(std::istream& rest);
  void switchOn(std::istream& rest);
};
