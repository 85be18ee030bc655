// The show side of the controller settings that "show all" does not list
// ("show dcf", "show modepgctl"); their "set" side is in controller_set.cc.
#pragma once

#include <istream>

class Controller;

/// "/cN show dcf": the drive coercion factor; error 56 when a word follows.
void showCoercionFactor(Controller& controller, std::istream& words);
/// "/cN show modepgctl": ignore or honor; error 56 when a word follows,
/// error 24 when the controller cannot honor mode pages.
void showModePageControl(Controller& controller, std::istream& words);
