// The show side of the controller settings that "show all" does not list
// ("show dcf", "show modepgctl", "show autoexport", ...); their "set" side
// is in controller_set.cc.
#pragma once

#include <istream>

class Controller;

/// "/cN show dcf": the drive coercion factor; error 56 when a word follows.
void showCoercionFactor(Controller& controller, std::istream& words);
/// "/cN show modepgctl": ignore or honor; error 56 when a word follows,
/// error 24 when the controller cannot honor mode pages.
void showModePageControl(Controller& controller, std::istream& words);
/// "/cN show autoexport", "forcehalttimer", "forcepeerread", "pcireset":
/// error 24 on a controller without these policies, error 56 when a word
/// follows.
void showAutoExport(Controller& controller, std::istream& words);
void showForceHaltTimer(Controller& controller, std::istream& words);
void showForcePeerRead(Controller& controller, std::istream& words);
void showPciReset(Controller& controller, std::istream& words);
