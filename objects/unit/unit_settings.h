// The unit's settings, one row each: the words that name it, the values it
// takes, where it is offered, how "set" refuses it, its attribute line, its
// action lines for "set" and for a new unit, and the "set" line's mode-word
// and last-word rules. "set", "show WORD", the creation follow-ups and the
// completion all walk these rows.
//
//   {.keys = {"autoverify"}, .values = kUnitOnOff, .offered = newerSeries,
//    .refusal = CliError::kInvalidUnitSetAutoverify,
//    .attribute = {"auto_verify", " Auto Verify Policy = ", ValueKind::kSwitch},
//    .actionText = "Setting Auto-Verify Policy on {path} to [{value}] ... ",
//    .show = showAutoVerify, .set = setAutoVerify}
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mgmt/object_id.h"
#include "objects/action_runner.h"
#include "objects/command_table.h"
#include "objects/report_attribute.h"
#include "objects/unit/logical_disk.h"
#include "objects/value_words.h"

struct UnitSettingRow {
  /// The words that name the setting: "set" takes each followed by "=",
  /// "show" takes each alone.
  std::vector<const char*> keys;
  /// The words "set" accepts; empty when `set` judges the value itself.
  std::span<const ValueWord> values = {};
  /// Where "set" knows the key at all (elsewhere error 80); null: everywhere.
  bool (*offered)(const Capabilities& caps) = nullptr;
  /// Where the unit takes the setting, asked before its value is judged;
  /// null: everywhere. Elsewhere `unavailable` is raised.
  bool (*available)(const Capabilities& caps) = nullptr;
  CliError unavailable = CliError::kInvalidControllerOperation;
  /// Raised for a value outside `values`.
  CliError refusal = CliError::kInvalidUnitSet;
  /// The key may be followed by "q"/"quiet"; this error for any other word.
  std::optional<CliError> modeWordRefusal = {};
  /// The key must be the line's last word; this error otherwise.
  std::optional<CliError> lastWordRefusal = {};
  /// What "show" prints and what the action changes.
  Attribute attribute;
  /// The action line of "set": "{path}" and "{value}" are filled in.
  const char* actionText = nullptr;
  /// The action line for a unit just created ("{VALUE}": the word in
  /// capitals), what a failure's warning calls the setting, and the line
  /// when the type's default is applied; null where creation does not set it.
  const char* createdText = nullptr;
  const char* createdName = nullptr;
  const char* createdDefaultText = nullptr;
  /// The firmware's get and set of a setting with nothing of its own to
  /// do: "show" prints the shown text of the code read, "set" runs the
  /// action line and writes the code of the value.
  int (*read)(zt::ObjectId unit, int* code) = nullptr;
  int (*write)(zt::ObjectId unit, int code) = nullptr;
  /// A setting's own "show" and "set", where it has an order or text of its
  /// own; null: through `read` and `write`.
  void (*show)(LogicalDisk& unit, const UnitSettingRow& row) = nullptr;
  void (*set)(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
              UnitSetMode mode) = nullptr;
};

/// Whether "show" knows the setting, and its attribute line.
bool showsUnitSetting(const UnitSettingRow& row);
void showUnitSetting(LogicalDisk& unit, const UnitSettingRow& row);
/// Sets an accepted value.
void setUnitSetting(LogicalDisk& unit, const UnitSettingRow& row, const std::string& value,
                    UnitSetMode mode);

/// Every unit setting, in the order completion and the manual list them.
std::span<const UnitSettingRow> unitSettingRows();
/// Every key with the values it takes, for completion and the manual.
std::vector<SettingWords> unitSettingWords();
/// The row named by `word` (without "="); null when none.
const UnitSettingRow* findUnitSetting(const std::string& word);
/// The row whose attribute key is `key` ("write_cache").
const UnitSettingRow& unitSetting(const char* attributeKey);

/// `text` with "{path}", "{value}" and "{VALUE}" filled in.
std::string fillActionText(const char* text, const std::string& path, const std::string& value);
/// The action of `row` with `value`: its line from `text`, and the change
/// as the attribute's key and the value typed as its kind.
ActionLine unitSettingAction(const UnitSettingRow& row, const char* text, const std::string& path,
                             const std::string& value);

/// Prints the attribute line with the value `read` gives; a failed read
/// leaves the path and label standing and reports on standard error.
void printTolerantLine(const std::string& path, const Attribute& attribute,
                       const std::function<std::string()>& read);
