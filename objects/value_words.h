// One vocabulary per coded value, walked both ways: the words a command
// accepts, the code the firmware keeps for each, and the text a report
// shows for it, written once as a table.
//
//   constexpr ValueWord kWriteDpo[] = {{"ignore", 0}, {"force", 1}, {"honor", 2}};
//   codeOf(kWriteDpo, "force")      -> 1
//   wordOf(kWriteDpo, 2, "unknown") -> "honor"
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ValueWord {
  /// What the command line accepts ("on").
  const char* word;
  /// What the firmware keeps for it.
  int code;
  /// What a report shows for the code when it is not the word itself
  /// ("Enabled"); null: the word.
  const char* shown = nullptr;
};

/// The code of `word`; none when the vocabulary lacks it.
constexpr std::optional<int> codeOf(std::span<const ValueWord> words, std::string_view word) {
  for (const ValueWord& entry : words)
    if (word == entry.word) return entry.code;
  return std::nullopt;
}

/// The first row whose code is `code`; null when none.
constexpr const ValueWord* rowOf(std::span<const ValueWord> words, int code) {
  for (const ValueWord& entry : words)
    if (entry.code == code) return &entry;
  return nullptr;
}

/// The word of `code`, or `unknown` when no row has it.
constexpr const char* wordOf(std::span<const ValueWord> words, int code, const char* unknown) {
  const ValueWord* entry = rowOf(words, code);
  return entry == nullptr ? unknown : entry->word;
}

/// What a report shows for `code`, or `unknown` when no row has it.
constexpr const char* shownOf(std::span<const ValueWord> words, int code, const char* unknown) {
  const ValueWord* entry = rowOf(words, code);
  if (entry == nullptr) return unknown;
  return entry->shown != nullptr ? entry->shown : entry->word;
}

/// Every word, in table order, for completion and the manual.
inline std::vector<std::string> wordsOf(std::span<const ValueWord> words) {
  std::vector<std::string> out;
  for (const ValueWord& entry : words) out.emplace_back(entry.word);
  return out;
}
