// The shell-level commands: the ones that act on every controller at once.
#pragma once

#include <istream>
#include <string>
#include <vector>

class ControllerMgr;

/// "show": no word is the controller and enclosure summaries; otherwise
/// each word is a keyword run in turn ("ver", "alarms [reverse]", "diag",
/// "rebuild", "verify", "selftest", "help"). An unknown keyword is error 41
/// and stops the line; what the keywords before it printed stays printed.
void shellShow(ControllerMgr& manager, std::istream& words);

/// The keywords of "show", for the completion and the manual.
std::vector<std::string> shellShowWords();

/// "flush": every controller's flush; another word is error 91.
void shellFlush(ControllerMgr& manager, std::istream& words);

/// "update fw=…": every controller's firmware update; no word or a first
/// word without "fw=" is error 92.
void shellUpdate(ControllerMgr& manager, std::istream& words);

/// "commit": every controller's commit; another word is error 93.
void shellCommit(ControllerMgr& manager, std::istream& words);

/// "rescan [noscan]": every controller's rescan; another word is error 89.
void shellRescan(ControllerMgr& manager, std::istream& words);
