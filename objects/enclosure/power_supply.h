// A power supply of an enclosure ("pwrs" + number); only SES enclosures
// report one.
#pragma once

#include <string>
#include <vector>

#include "objects/enclosure/element.h"

struct SettingWords;
template <class Target>
struct SettingRow;

class PowerSupply : public EnclosureElement {
 public:
  /// The keys of its "set", for the completion and the manual.
  static std::vector<SettingWords> settingWords();
  PowerSupply(Enclosure* enclosure, int number, std::uint64_t id);
  ~PowerSupply() override;

  void printRow(bool withHeader) override;

 protected:
  const char* helpTopic() const override { return "/cx/ex/pwrsx"; }
  CliError syntaxError() const override { return CliError::kInvalidPowerSupplySyntax; }
  // The catalog has no command error of its own for power supplies.
  CliError commandError() const override { return CliError::kPowerSupplyMissing; }
  bool showsIdentify() const override { return ses(); }
  void showIdentify() override;
  bool setWord(const std::string& word, std::istream& rest) override;

 private:
  /// The keys of "set" on an SES enclosure (element_set.cc).
  static const SettingRow<PowerSupply> kSettings[];
};
