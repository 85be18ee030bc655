// What the elements of an enclosure (slots, fans, temperature sensors,
// power supplies, alarms) have in common: their identity below the
// enclosure, the shape of their commands and the identify column.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "objects/object.h"
#include "shell/cli_error.h"

class Enclosure;
struct Capabilities;
template <class Target>
struct CommandRow;

/// Abstract. Each kind names its help topic and catalog errors and says
/// which words its "show" and "set" take; the command shape is shared.
class EnclosureElement : public Object {
 public:
  /// The first words of its command line, for the completion and the manual.
  static std::vector<std::string> commandWords();
  ~EnclosureElement() override;
  EnclosureElement(const EnclosureElement&) = delete;
  EnclosureElement& operator=(const EnclosureElement&) = delete;

  /// No word: the kind's syntax error; "help"/"?": the kind's page "all";
  /// a word of the command table ("show", "set"); any other word: the
  /// kind's command error.
  void handleCommand(std::istream& words) override;

  const std::string& name() const { return name_; }
  int number() const { return number_; }
  std::uint64_t id() const { return id_; }
  /// The enclosure's path, "/", the name: "/e0/slot3".
  const std::string& path() const { return path_; }

  /// This element's row of its kind's table, after the header when
  /// `withHeader`. Kinds without a row for the enclosure's protocol print
  /// nothing.
  virtual void printRow(bool withHeader) = 0;

 protected:
  /// `prefix` + `number` is the name ("slot", "fan", "temp", "pwrs", "alm").
  EnclosureElement(Enclosure* enclosure, const std::string& prefix, int number, std::uint64_t id);

  virtual const char* helpTopic() const = 0;
  virtual CliError syntaxError() const = 0;
  virtual CliError commandError() const = 0;
  /// Whether "show identify" is offered.
  virtual bool showsIdentify() const = 0;
  /// The identify attribute line.
  virtual void showIdentify() {}
  /// One word of "set" (the words after it may be read), applied from the
  /// kind's setting table (element_set.cc, alarm_set.cc); false for a word
  /// the kind does not know.
  virtual bool setWord(const std::string& word, std::istream& rest) = 0;

  bool ses() const;
  /// The capabilities of the enclosure's controller.
  const Capabilities& caps() const;
  /// "/c" + the enclosure's controller number.
  std::string controllerPath() const;
  /// The identify column shared by slots, temperature sensors and power
  /// supplies: "N/A" when the element answers that it cannot identify,
  /// else the state that `read` reports (a failed read raises).
  std::string identifyColumn(int (*read)(std::uint64_t, int*)) const;
  /// What the element says about identify: kIdentifySupported,
  /// kIdentifyUnsupported, or kIdentifyUnknown when the question failed.
  int identifySupport() const;
  /// The identify attribute line of slots, temperature sensors and power
  /// supplies: the path ("/c" N first on an SES enclosure of the newest
  /// series), " Identify status = ", the value. A fan's line always
  /// starts with "/c" N (`withController`).
  void writeIdentifyLine(const std::string& value, bool withController = false) const;

  /// "set identify=" of temperature sensors and power supplies, `value`
  /// "on" or "off": an element that answers it cannot identify gets
  /// "<label> Identify is not supported." (a failed question counts as
  /// support); else the action line around `set`, whose failure raises.
  void setIdentifyTo(const std::string& value, const char* label, int (*set)(std::uint64_t, int));

  Enclosure* enclosure_;
  std::string name_;
  std::string path_;
  int number_;
  std::uint64_t id_;

 private:
  /// The first words after an element's path (element.cc).
  static const CommandRow<EnclosureElement> kCommands[];

  void showCommand(std::istream& words);
  /// Walks the words of "set" (element_set.cc).
  void setCommand(std::istream& words);
};

/// Answers of identifySupport().
enum IdentifySupport : int {
  kIdentifyUnsupported = 0,
  kIdentifySupported = 1,
  kIdentifyUnknown = -1
};
