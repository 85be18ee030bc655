// The on/off vocabulary that many settings share, and the word a report
// shows for a switch read back from the firmware.
#pragma once

#include <span>
#include <vector>

#include "objects/value_words.h"

inline constexpr ValueWord kOnOffWords[] = {{"on", 1}, {"off", 0}};

/// "on" for any code but 0, else "off".
constexpr const char* onOffWord(int code) {
  return wordOf(kOnOffWords, code != 0 ? 1 : 0, "off");
}

/// The words alone, for the tables that list a setting's accepted values.
inline std::vector<const char*> wordList(std::span<const ValueWord> words) {
  std::vector<const char*> list;
  for (const ValueWord& entry : words) list.push_back(entry.word);
  return list;
}
