// A temperature sensor of an enclosure ("temp" + number).
#pragma once

#include <string>

#include "objects/enclosure/element.h"

class TempSensor : public EnclosureElement {
 public:
  TempSensor(Enclosure* enclosure, int number, std::uint64_t id);
  ~TempSensor() override;

  void printRow(bool withHeader) override;
  /// The status text with the threshold flags applied (SAF-TE enclosures
  /// and absent sensors have none); a failed read raises.
  std::string statusText() const;

 protected:
  const char* helpTopic() const override;
  int syntaxError() const override { return 126; }
  int commandError() const override { return 127; }
  bool showsIdentify() const override { return ses(); }
  void showIdentify() override;
  bool setWord(const std::string& word, std::istream& rest) override;
};
