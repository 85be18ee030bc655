// The controller's settings and report words as rows: each row says how
// "set" finds it, the values it takes, where it is offered, its action
// line, and the line "show" prints for it. "set", "show WORD", "show all"
// and the completion walk the same rows.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

#include "objects/report_attribute.h"
#include "objects/value_words.h"
#include "shell/cli_error.h"

class Controller;
struct ControllerCapabilities;
struct SettingWords;

/// Where "set" wants its word to stand last on the line.
enum class LastWord {
  kFree,         ///< anywhere
  kBeforeValue,  ///< checked before the value
  kAfterValue,   ///< checked after the value (a wrong value is named first)
};

struct ControllerSetting {
  // ------------------------------------------------------------------ set

  /// What "set" finds anywhere in its first word, in table order
  /// ("autorebuild=" before "rebuild="); null: "set" does not name it.
  const char* setKey = nullptr;
  /// A second key for the same setting ("dcf").
  const char* setAlias = nullptr;
  /// The value words and the codes the controller keeps for them.
  std::span<const ValueWord> values = {};
  /// Whether the controller has the setting (error 24 otherwise); null:
  /// every controller.
  bool (*offered)(const ControllerCapabilities& caps) = nullptr;
  /// The word must be exactly key "=" value.
  bool exactWord = false;
  LastWord lastWord = LastWord::kFree;
  CliError lastWordError = CliError::kInvalidControllerCommand;
  /// Raised for a value the vocabulary lacks.
  CliError badValue = CliError::kInvalidControllerValue;
  /// A wrong value is judged after the action line is printed, which then
  /// closes with "Failed.".
  bool judgedAfterText = false;
  /// The action line; "{path}" is the controller's path, "{number}" its
  /// number, "{value}" the value. `offText` (when set) for a value whose
  /// code is 0.
  const char* text = nullptr;
  const char* offText = nullptr;
  /// What prints once the request has answered.
  const char* afterSend = nullptr;
  const char* doneWord = "Done.";
  bool failureLeavesLineOpen = false;
  /// Sends the value's code.
  int (*send)(std::uint64_t controller, int code) = nullptr;
  /// A setting with an order or a text of its own runs here instead.
  void (*set)(Controller& controller, const ControllerSetting& row, const std::string& word,
              std::istream& rest) = nullptr;

  // ----------------------------------------------------------------- show

  /// The word "show" names it by; null: none.
  const char* showWord = nullptr;
  const char* showAlias = nullptr;
  /// The line "show" prints for it.
  Attribute attribute = {"", ""};
  /// "show" takes it only as its first word and the last on the line
  /// (error 56 otherwise), after the `offered` check.
  bool showAlone = false;
  /// Reads the value of the attribute line.
  AttributeValue (*read)(Controller& controller) = nullptr;
  /// Prints lines of its own (the "show all" form when `showAllForm`).
  void (*lines)(Controller& controller, bool showAllForm) = nullptr;
  /// A report that is the first word of "show" and reads the words after.
  void (*report)(Controller& controller, std::istream& rest) = nullptr;
};

/// Every row, "set"'s order.
std::span<const ControllerSetting> controllerSettings();

/// The row "show" names by `word`; null when none.
const ControllerSetting* findShownSetting(const std::string& word);

/// Runs the row whose key the first word of "set" contains; false when no
/// row's key is in it.
bool setControllerSetting(Controller& controller, const std::string& word, std::istream& rest);

/// "show" with `first` as its first word when a row prints it alone or
/// reads the words after it; false otherwise.
bool showControllerReport(Controller& controller, const std::string& first, std::istream& rest);

/// One line of "show" (the "show all" form when `showAllForm`).
void showControllerSetting(Controller& controller, const ControllerSetting& row,
                           bool showAllForm);

/// The keys of "set" and their value words, for the completion.
std::vector<SettingWords> controllerSettingWords();
