// The background-task schedules of a controller, as "add" and "del" name
// them ("rebuild=...", "verify=...", "selftest=...").
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "objects/command_table.h"

class Controller;

/// The schedule a word of "add" or "del" names, or null.
const char* scheduleTask(const std::string& word);
/// The schedule words of "add" ("rebuild=", ...), for the completion and
/// the manual.
std::vector<SettingWords> scheduleSlotWords();

/// Adds a slot ("add rebuild=..."); error 57 on a controller without
/// schedule slots.
void addScheduleSlot(Controller& controller, const std::string& value, const std::string& task);
/// Deletes a slot ("del rebuild=N"); error 57 on a controller without
/// schedule slots.
void deleteScheduleSlot(Controller& controller, int slot, const std::string& task);

/// "show rebuild", "show verify", "show selftest": the schedule table;
/// false for another word.
bool showSchedule(Controller& controller, const std::string& word);

/// "set rebuild=enable|disable" (error 63 otherwise or with a further word).
void setRebuildSchedule(Controller& controller, const std::string& value, std::istream& words);
/// "set verify=enable|disable|advanced|basic [pref=day:hour]" (error 64
/// otherwise, 148 for basic/advanced without basic verify).
void setVerifySchedule(Controller& controller, const std::string& value, std::istream& words);
/// "set selftest=enable|disable [task=udma|smart]" (error 65 otherwise).
void setSelftestSchedule(Controller& controller, const std::string& value, std::istream& words);

/// The older "sched rebuild|verify|selftest cN ..." with the words after the
/// controller name: none shows the table; "add d<day> h<hour> [t<hours>]",
/// "remove <slot>", "enable", "disable" (self-test: with "s0" or "s1" for
/// one test); any other word error 17.
void scheduleLegacy(Controller& controller, const std::string& task, std::istream& words);
