// The controller's command words, one file each (controller_show.cc, ...);
// the table that maps the first word to them is in controller_commands.cc.
#pragma once

#include <istream>
#include <string>
#include <vector>

class Controller;

/// The help topic of every controller command.
constexpr const char* kControllerHelpTopic = "/cx";

void controllerSet(Controller& controller, const std::string& word, std::istream& words);
void controllerShow(Controller& controller, const std::string& word, std::istream& words);
void controllerGet(Controller& controller, const std::string& word, std::istream& words);
void controllerAdd(Controller& controller, const std::string& word, std::istream& words);
void controllerDel(Controller& controller, const std::string& word, std::istream& words);
void controllerUpdate(Controller& controller, const std::string& word, std::istream& words);
/// The older "remove"/"export" and "deleteunit": no confirmation asked.
void controllerRemove(Controller& controller, const std::string& word, std::istream& words);
void controllerDeleteUnit(Controller& controller, const std::string& word, std::istream& words);
/// The older "createunit": "r" + type and the older creation words.
void controllerCreateUnit(Controller& controller, const std::string& word, std::istream& words);
void controllerFlush(Controller& controller, const std::string& word, std::istream& words);
void controllerCommit(Controller& controller, const std::string& word, std::istream& words);
void controllerRescan(Controller& controller, const std::string& word, std::istream& words);
/// "start"/"stop" followed by "mediascan" words (the oldest series only).
void controllerMediaScan(Controller& controller, const std::string& word, std::istream& words);
/// The older "mediascan": "start" or "stop", then at most one word, ignored.
void olderMediaScan(Controller& controller, std::istream& words);
void controllerClear(Controller& controller, const std::string& word, std::istream& words);

/// The first words of a controller's command line, for the completion and
/// the manual.
std::vector<std::string> controllerCommandWords();
/// The words after a controller's "show", every family's: the attribute
/// words of "show all" and the reports of their own.
std::vector<std::string> controllerShowWords();

/// The part of a command word after its first "=" ("" without one).
std::string afterFirstEquals(const std::string& word);
/// Whether `part` occurs anywhere in `word` (the older syntax matches words
/// that way).
bool wordContains(const std::string& word, const char* part);
