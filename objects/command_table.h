// The command words of an object as tables that one walker reads: the first
// words after an object's path, the keys of its "set" command, and the
// common shape of its "show" command.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "objects/capabilities.h"
#include "shell/cli_error.h"
#include "shell/zt_exception.h"

/// One first word of an object's command line and what it runs with the
/// words after it.
template <class Target>
struct CommandRow {
  const char* word;
  void (*run)(Target& target, const std::string& word, std::istream& words);
};

/// Runs the row of `word`; false when no row has that word.
template <class Target, std::size_t N>
bool runCommandRow(const CommandRow<Target> (&rows)[N], Target& target, const std::string& word,
                   std::istream& words) {
  for (const CommandRow<Target>& row : rows) {
    if (word != row.word) continue;
    row.run(target, word, words);
    return true;
  }
  return false;
}

/// One key of a "set" command ("key=value"): the values it accepts, where it
/// is available, the error that refuses it, and what it does (print the
/// action line and ask the management interface).
template <class Target>
struct SettingRow {
  const char* key;
  /// Accepted values; empty when `apply` checks the value itself.
  std::vector<const char*> values;
  /// Null: available on every architecture.
  bool (*available)(const Capabilities& caps);
  /// Raised when the key is not available or the value is not accepted.
  CliError refusal;
  void (*apply)(Target& target, const std::string& value);
};

/// The row of `key`, or null.
template <class Target, std::size_t N>
const SettingRow<Target>* findSettingRow(const SettingRow<Target> (&rows)[N],
                                         const std::string& key) {
  for (const SettingRow<Target>& row : rows)
    if (key == row.key) return &row;
  return nullptr;
}

/// Checks availability and value, then applies the row; raises its refusal.
template <class Target>
void applySettingRow(const SettingRow<Target>& row, Target& target, const Capabilities& caps,
                     const std::string& value) {
  if (row.available != nullptr && !row.available(caps)) throw ZT_Exception(row.refusal);
  if (!row.values.empty()) {
    bool accepted = false;
    for (const char* allowed : row.values) accepted = accepted || value == allowed;
    if (!accepted) throw ZT_Exception(row.refusal);
  }
  row.apply(target, value);
}

/// A "set" key and its fixed values (none when the command checks the value
/// itself), as the completion and the manual read them from a table.
struct SettingWords {
  std::string key;
  std::vector<std::string> values;
};

/// The words of a command table, in table order.
template <class Target, std::size_t N>
std::vector<std::string> commandRowWords(const CommandRow<Target> (&rows)[N]) {
  std::vector<std::string> words;
  for (const CommandRow<Target>& row : rows) words.emplace_back(row.word);
  return words;
}

/// The keys of a setting table with their fixed values, in table order.
template <class Target, std::size_t N>
std::vector<SettingWords> settingRowWords(const SettingRow<Target> (&rows)[N]) {
  std::vector<SettingWords> keys;
  for (const SettingRow<Target>& row : rows)
    keys.push_back({row.key, std::vector<std::string>(row.values.begin(), row.values.end())});
  return keys;
}

/// The shape every object's "show" shares: no word prints the object's
/// default report; "all" (alone, else `extraAfterAll`) its full report; a
/// help word (alone, else error 13) its "show" help page; any other word
/// goes to `words`, which reads the rest itself (attribute words in turn,
/// or a report with words of its own).
struct ShowCommand {
  const char* helpTopic;
  CliError extraAfterAll;
  std::function<void()> summary;
  std::function<void()> all;
  std::function<void(const std::string& first, std::istream& rest)> words;
};

void runShowCommand(const ShowCommand& show, std::istream& words);

