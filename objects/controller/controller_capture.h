// The advanced event capture words of a controller (controller_capture.cc).
#pragma once

#include <cstdint>
#include <istream>
#include <string>

class Controller;

/// "set capture=disable|start|stop|enable [numevents=N]|debug <mask>=V".
void setCapture(Controller& controller, const std::string& word, std::istream& words);
/// "set capturemode=full|stopped".
void setCaptureMode(Controller& controller, const std::string& word, std::istream& words);
/// "show capture" and "show capturemode".
void showCaptureSettings(Controller& controller);
/// "show capture=debug hostmask|intmask|intunmask".
void showCaptureMask(Controller& controller, std::istream& words);
/// One "get capture" word: saves the captured segments to
/// "evtcapture_" + controller name + ".dat" in the current directory.
void saveCapture(Controller& controller);

/// A mask as typed: lower-case hexadecimal digits, "x" counting 0 wherever
/// it stands; upper case is a syntax error (2), too many digits error 147.
uint32_t parseCaptureMask(const std::string& text);
