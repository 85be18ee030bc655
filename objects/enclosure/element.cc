/*
 * Implements what every enclosure element shares: its name and path, command dispatch, and the
 * identify column, line and setting. handleCommand reads the first word and dispatches through
 * kCommands to showCommand or setCommand, which is in element_set.cc. Each kind supplies the help
 * topic, errors, showsIdentify, showIdentify and printRow. Protocol, capabilities and controller
 * number are read through enclosure_, which must stay valid for the element's life. The identify
 * helpers call the management functions with id_.
 */
#include "objects/enclosure/element.h"

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/capabilities.h"
#include "objects/command_table.h"
#include "objects/enclosure/element_texts.h"
#include "objects/enclosure/enclosure.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/switch_words.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

// path_ is built from name_ in the initializer list, which works only because name_ is declared
// before path_. Example: prefix "slot", number 3 and enclosure path "/e0" give "slot3" and
// "/e0/slot3". The enclosure is dereferenced here, so it must not be null.
EnclosureElement::EnclosureElement(Enclosure* enclosure, const std::string& prefix, int number,
                                   std::uint64_t id)
    : enclosure_(enclosure),
      name_(prefix + std::to_string(number)),
      path_(enclosure->path() + "/" + name_),
      number_(number),
      id_(id) {}

EnclosureElement::~EnclosureElement() = default;

// The lambdas ignore the matched word and pass the remaining words on.
const CommandRow<EnclosureElement> EnclosureElement::kCommands[] = {
    {"show",
     [](EnclosureElement& e, const std::string&, std::istream& words) { e.showCommand(words); }},
    {"set",
     [](EnclosureElement& e, const std::string&, std::istream& words) { e.setCommand(words); }},
};

std::vector<std::string> EnclosureElement::commandWords() {
  // The words come from kCommands, so a new row also becomes a new command word.
  return commandRowWords(kCommands);
}

void EnclosureElement::handleCommand(std::istream& words) {
  std::string word;
  // An empty command line raises the kind's syntax error.
  if (!(words >> word)) throw ZT_Exception(syntaxError());
  if (isHelpWord(word)) return showObjectHelp(helpTopic(), "all");
  // runCommandRow returns false when no row matches the word.
  if (!runCommandRow(kCommands, *this, word, words)) throw ZT_Exception(commandError());
}

void EnclosureElement::showCommand(std::istream& words) {
  std::string word;
  // A bare "show" prints the element's row with its header.
  if (!(words >> word)) return printRow(true);
  // Words are handled in order, so output already printed stays printed when a later word throws.
  // Example: "show identify foo" prints the identify line and then raises the syntax error.
  do {
    if (isHelpWord(word))
      showObjectHelp(helpTopic(), "show");
    else if (word == "identify" && showsIdentify())
      showIdentify();
    else
      throw ZT_Exception(syntaxError());
  } while (words >> word);
}

bool EnclosureElement::ses() const {
  return enclosure_->isSes();
}

const Capabilities& EnclosureElement::caps() const {
  return enclosure_->caps();
}

std::string EnclosureElement::controllerPath() const {
  return "/c" + std::to_string(enclosure_->controllerNumber());
}

int EnclosureElement::identifySupport() const {
  int supported = 0;
  // A nonzero return from the query means the question failed, which gives unknown. Any nonzero
  // answer counts as supported.
  if (mgmt_get_element_identify_support(id_, &supported) != 0) return kIdentifyUnknown;
  return supported == 0 ? kIdentifyUnsupported : kIdentifySupported;
}

std::string EnclosureElement::identifyColumn(int (*read)(std::uint64_t, int*)) const {
  // Only a definite "unsupported" gives N/A. An unknown answer still goes on to read the state.
  if (identifySupport() == kIdentifyUnsupported) return "N/A";
  int on = 0;
  mgmtCheck(read(id_, &on));
  return identifyText(on);
}

void EnclosureElement::writeIdentifyLine(const std::string& value, bool withController) const {
  // On SES enclosures whose capabilities ask for it, the controller prefix is forced even when the
  // caller did not request it.
  withController = withController || (ses() && caps().enclosure.sesPathsWithController);
  static const Attribute kIdentify{"identify", " Identify status = ", ValueKind::kSwitch};
  // Example: controller 0 and path "/e0/slot3" give "/c0/e0/slot3" when the prefix applies.
  printAttribute((withController ? controllerPath() : "") + path_, kIdentify, value);
}

void EnclosureElement::setIdentifyTo(const std::string& value, const char* label,
                                     int (*set)(std::uint64_t, int)) {
  // An unknown answer is not refused here; the set is attempted.
  if (identifySupport() == kIdentifyUnsupported) {
    print() << label << " Identify is not supported.\n";
    return;
  }
  // A value not found in kOnOffWords becomes 0, which is then written as off.
  const int on = codeOf(kOnOffWords, value).value_or(0);
  // The lambda captures by reference and runs while `on` and `set` are still in scope. Its return
  // code decides whether the action succeeded.
  runAction({.text = "Setting " + std::string(label) + " Identify on " + controllerPath() + path_ +
                     " to [" + value + "] ... ",
             .change = {"identify", AttributeValue::flag(value, on != 0)},
             .failureLeavesLineOpen = true},
            [&] { return set(id_, on); });
}
