// Words that mean the same to every command of the shell.
#pragma once

#include <string>
#include <vector>

/// "quit", "exit" or "q": end the run.
bool isQuitWord(const std::string& word);

/// "help" or "?": show a help page instead of running the command.
bool isHelpWord(const std::string& word);

/// The quit and help words, for the completion and the manual.
std::vector<std::string> quitWords();
std::vector<std::string> helpWords();

/// Every letter lower-cased, as the one-command and interactive runs fold
/// the words of a line.
std::string lowerCase(std::string text);
