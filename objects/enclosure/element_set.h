// How the "set" words of enclosure elements meet their setting tables. The
// element commands match a word loosely: the row whose key the word
// contains ("identify=" in "identify=on"), its value after the first "=".
#pragma once

#include <cstddef>
#include <string>

#include "objects/command_table.h"

/// The text after the word's first "=", empty without one.
std::string settingValue(const std::string& word);

/// Applies the row whose key `word` contains (availability and value
/// checked as applySettingRow does); false when no row's key is in it.
template <class Target, std::size_t N>
bool applySettingWord(const SettingRow<Target> (&rows)[N], Target& target,
                      const Capabilities& caps, const std::string& word) {
  for (const SettingRow<Target>& row : rows) {
    if (word.find(row.key) == std::string::npos) continue;
    applySettingRow(row, target, caps, settingValue(word));
    return true;
  }
  return false;
}
