// An audible alarm of an enclosure ("alm" + number): its state and
// audibility, which "set alarm=" changes.
#pragma once

#include <string>

#include "objects/enclosure/element.h"

class Alarm : public EnclosureElement {
 public:
  Alarm(Enclosure* enclosure, int number, std::uint64_t id);
  ~Alarm() override;

  void printRow(bool withHeader) override;
  /// The alarm's status code; a failed read raises.
  int status() const;

 protected:
  const char* helpTopic() const override { return "/cx/ex/almx"; }
  int syntaxError() const override { return 124; }
  int commandError() const override { return 125; }
  bool showsIdentify() const override { return false; }
  bool setWord(const std::string& word, std::istream& rest) override;

 private:
  void setAudibility(const std::string& value, int (*change)(std::uint64_t));
  void switchOff(std::istream& rest);
  void switchOn(std::istream& rest);
};
