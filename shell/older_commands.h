// The older command syntax: the command word first, then the controller,
// unit or port as a bare name ("c0", "u1", "p3"). Each command looks its
// names up and hands the rest of the line to the object command that does
// the work.
#pragma once

#include <istream>

class ControllerMgr;
class Shell;

/// "info": the summary, a controller's old-style report, or help.
void olderInfo(Shell& shell, ControllerMgr& manager, std::istream& words);
/// "alarms": every controller's events; any word is error 15.
void olderAlarms(Shell& shell, ControllerMgr& manager, std::istream& words);
/// "sched" rebuild|verify|selftest C ...
void olderSched(Shell& shell, ControllerMgr& manager, std::istream& words);
/// "maint" W ...: the maintenance words; "maint" alone is error 16.
void olderMaint(Shell& shell, ControllerMgr& manager, std::istream& words);
/// "set" W C ...
void olderSet(Shell& shell, ControllerMgr& manager, std::istream& words);
/// The maintenance words reached without "maint" in the old input style
/// ("commit", "flush", "createunit", "rebuild" ...); `word` is the command word.
void olderMaintWord(const std::string& word, Shell& shell, ControllerMgr& manager,
                    std::istream& words);
