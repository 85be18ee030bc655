// The on/off vocabulary that many settings share, and the word a report
// shows for a switch read back from the firmware.
#pragma once

#include "objects/value_words.h"

inline constexpr ValueWord kOnOffWords[] = {{"on", 1}, {"off", 0}};

/// "on" for any code but 0, else "off".
constexpr const char* onOffWord(int code) {
  return wordOf(kOnOffWords, code != 0 ? 1 : 0, "off");
}
