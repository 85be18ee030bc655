// A temperature sensor of an enclosure ("temp" + number).
#pragma once

#include <string>
#include <vector>

#include "objects/enclosure/element.h"

struct SettingWords;
template <class Target>
struct SettingRow;

class TempSensor : public EnclosureElement {
 public:
  /// The keys of its "set", for the completion and the manual.
  static std::vector<SettingWords> settingWords();
  TempSensor(Enclosure* enclosure, int number, std::uint64_t id);
  ~TempSensor() override;

  void printRow(bool withHeader) override;
  /// The status text with the threshold flags applied (SAF-TE enclosures
  /// and absent sensors have none); a failed read raises.
  std::string statusText() const;

 protected:
  const char* helpTopic() const override;
  CliError syntaxError() const override { return CliError::kInvalidTempSensorSyntax; }
  // The catalog has no command error of its own for sensors.
  CliError commandError() const override { return CliError::kTempSensorMissing; }
  bool showsIdentify() const override { return ses(); }
  void showIdentify() override;
  bool setWord(const std::string& word, std::istream& rest) override;

 private:
  /// The keys of "set" on an SES enclosure (element_set.cc).
  static const SettingRow<TempSensor> kSettings[];
};
