// A fan of an enclosure ("fan" + number). SES enclosures report its speed
// and take identify and speed settings; SAF-TE enclosures its status only.
#pragma once

#include <string>
#include <vector>

#include "objects/enclosure/element.h"

struct SettingWords;
template <class Target>
struct SettingRow;

class Fan : public EnclosureElement {
 public:
  /// The keys of its "set", for the completion and the manual.
  static std::vector<SettingWords> settingWords();
  Fan(Enclosure* enclosure, int number, std::uint64_t id);
  ~Fan() override;

  void printRow(bool withHeader) override;

 protected:
  const char* helpTopic() const override;
  CliError syntaxError() const override { return CliError::kInvalidFanSyntax; }
  CliError commandError() const override { return CliError::kInvalidFanCommand; }
  bool showsIdentify() const override { return ses(); }
  void showIdentify() override;
  bool setWord(const std::string& word, std::istream& rest) override;

 private:
  /// The keys of "set" on an SES enclosure (element_set.cc).
  static const SettingRow<Fan> kSettings[];

  /// "N/A", "On", "Off", or "-" after writing why the state is missing.
  std::string identifyValue() const;
  void setIdentify(const std::string& value);
  void setSpeed(const std::string& value);
};
