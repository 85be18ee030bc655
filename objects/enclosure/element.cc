#include "objects/enclosure/element.h"

#include <iostream>

#include "mgmt/operations.h"
#include "objects/enclosure/element_texts.h"
#include "objects/enclosure/enclosure.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

EnclosureElement::EnclosureElement(Enclosure* enclosure, const std::string& prefix, int number,
                                   std::uint64_t id)
    : enclosure_(enclosure),
      name_(prefix + std::to_string(number)),
      path_(enclosure->path() + "/" + name_),
      number_(number),
      id_(id) {}

EnclosureElement::~EnclosureElement() = default;

void EnclosureElement::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(syntaxError());
  if (isHelpWord(word)) return showObjectHelp(helpTopic(), "all");
  if (word == "show") return showCommand(words);
  if (word == "set") return setCommand(words);
  throw ZT_Exception(commandError());
}

void EnclosureElement::showCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) return printRow(true);
  do {
    if (isHelpWord(word))
      showObjectHelp(helpTopic(), "show");
    else if (word == "identify" && showsIdentify())
      showIdentify();
    else
      throw ZT_Exception(syntaxError());
  } while (words >> word);
}

void EnclosureElement::setCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(syntaxError());
  do {
    if (isHelpWord(word)) return showObjectHelp(helpTopic(), "set");
    if (!setWord(word, words)) throw ZT_Exception(syntaxError());
  } while (words >> word);
}

bool EnclosureElement::ses() const {
  return enclosure_->isSes();
}

std::string EnclosureElement::controllerPath() const {
  return "/c" + std::to_string(enclosure_->controllerNumber());
}

int EnclosureElement::identifySupport() const {
  int supported = 0;
  if (mgmt_get_element_identify_support(id_, &supported) != 0) return kIdentifyUnknown;
  return supported == 0 ? kIdentifyUnsupported : kIdentifySupported;
}

std::string EnclosureElement::identifyColumn(int (*read)(std::uint64_t, int*)) const {
  if (identifySupport() == kIdentifyUnsupported) return "N/A";
  int on = 0;
  mgmtCheck(read(id_, &on));
  return identifyText(on);
}

void EnclosureElement::writeIdentifyLine(const std::string& value) const {
  const bool withController = ses() && enclosure_->architecture() > 7;
  std::cout << (withController ? controllerPath() : "") << path_ << " Identify status = " << value
            << '\n';
}

void EnclosureElement::setIdentifyTo(const std::string& value, const char* label,
                                     int (*set)(std::uint64_t, int)) {
  if (value != "on" && value != "off") throw ZT_Exception(syntaxError());
  if (identifySupport() == kIdentifyUnsupported) {
    std::cout << label << " Identify is not supported.\n";
    return;
  }
  std::cout << "Setting " << label << " Identify on " << controllerPath() << path_ << " to ["
            << value << "] ... " << std::flush;
  mgmtCheck(set(id_, value == "on" ? 1 : 0));
  std::cout << "Done.\n";
}
