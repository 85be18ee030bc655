// A power supply of an enclosure ("pwrs" + number); only SES enclosures
// report one.
#pragma once

#include <string>

#include "objects/enclosure/element.h"

class PowerSupply : public EnclosureElement {
 public:
  PowerSupply(Enclosure* enclosure, int number, std::uint64_t id);
  ~PowerSupply() override;

  void printRow(bool withHeader) override;

 protected:
  const char* helpTopic() const override { return "/cx/ex/pwrsx"; }
  int syntaxError() const override { return 128; }
  int commandError() const override { return 129; }
  bool showsIdentify() const override { return ses(); }
  void showIdentify() override;
  bool setWord(const std::string& word, std::istream& rest) override;
};
