// A drive slot of an enclosure ("slot" + number): its status, the drive
// port in it and its identify light.
#pragma once

#include <string>
#include <vector>

#include "objects/enclosure/element.h"

struct SettingWords;
template <class Target>
struct SettingRow;

class Slot : public EnclosureElement {
 public:
  /// The keys of its "set", for the completion and the manual.
  static std::vector<SettingWords> settingWords();
  Slot(Enclosure* enclosure, int number, std::uint64_t id);
  ~Slot() override;

  void printRow(bool withHeader) override;
  /// "NO-DEVICE", "OK", "EMPTY", "OCCUPIED", "Unknown", or "-" when the
  /// flags cannot be read.
  std::string statusText() const;

 protected:
  const char* helpTopic() const override;
  CliError syntaxError() const override { return CliError::kInvalidSlotSyntax; }
  CliError commandError() const override { return CliError::kInvalidSlotCommand; }
  bool showsIdentify() const override { return true; }
  void showIdentify() override;
  bool setWord(const std::string& word, std::istream& rest) override;

 private:
  /// The keys of "set" (element_set.cc).
  static const SettingRow<Slot> kSettings[];

  /// "/c" N "/p" M of the drive in the slot; "-" for an empty slot or when
  /// the drive cannot be found.
  std::string portText(const std::string& status) const;
  void setIdentify(const std::string& value);
};
