// The background-task schedules of a controller, as "add" and "del" name
// them ("rebuild=...", "verify=...", "selftest=...").
#pragma once

#include <string>

class Controller;

/// The schedule a word of "add" or "del" names, or null.
const char* scheduleTask(const std::string& word);

/// Adds a slot ("add rebuild=..."); error 57 on a controller without
/// schedule slots.
void addScheduleSlot(Controller& controller, const std::string& value, const std::string& task);
/// Deletes a slot ("del rebuild=N"); error 57 on a controller without
/// schedule slots.
void deleteScheduleSlot(Controller& controller, int slot, const std::string& task);
