// The diagnostic event triggers of a controller (controller_diag.cc): the
// "set", "show" and "clear" words, and the reports the diagnostic report
// prints in their summary form.
#pragma once

#include <istream>
#include <string>

class Controller;

/// "set diagevt=<event> trigger=on|off".
void setDiagTrigger(Controller& controller, const std::string& word, std::istream& words);
/// "set diagsavemode=once|cont".
void setDiagSaveMode(Controller& controller, const std::string& word, std::istream& words);
/// "set diagtrigcnt=N".
void setDiagTriggerCount(Controller& controller, const std::string& word, std::istream& words);
/// "clear diagevtcnt=<event>".
void clearDiagEventCounters(Controller& controller, const std::string& word, std::istream& words);

// The reports; `summary` is the diagnostic report's form. Each returns
// false when its read failed and it printed its fallback (or nothing).
bool showDiagTriggers(Controller& controller, bool summary);
bool showDiagSaveMode(Controller& controller, bool summary);
bool showDiagTriggerCount(Controller& controller, bool summary);
bool showDiagEventCounters(Controller& controller, bool summary);

/// The trigger reports of "show" ("diagevt", "diagsavemode", ...); false
/// when `word` is none of them.
bool showDiagWord(Controller& controller, const std::string& word, std::istream& words);
