// The unit's maintenance command words, one file each (unit_del.cc,
// unit_remove.cc, unit_flush.cc, unit_start.cc, ...); the table that maps the
// first word to them is in logical_disk.cc.
#pragma once

#include <istream>
#include <string>

class LogicalDisk;

/// The help topic of every unit command.
constexpr const char* kUnitHelpTopic = "/cx/ux";

void unitDel(LogicalDisk& unit, const std::string& word, std::istream& words);
/// "remove" and "export".
void unitRemove(LogicalDisk& unit, const std::string& word, std::istream& words);
void unitFlush(LogicalDisk& unit, const std::string& word, std::istream& words);
/// "start", "stop", "pause" and "resume".
void unitTaskWord(LogicalDisk& unit, const std::string& word, std::istream& words);
/// "migrate": to another type, stripe or drive set, or a mirror split.
void unitMigrate(LogicalDisk& unit, const std::string& word, std::istream& words);
void unitSet(LogicalDisk& unit, const std::string& word, std::istream& words);
