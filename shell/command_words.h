// Words that mean the same to every command of the shell.
#pragma once

#include <string>

/// "quit", "exit" or "q": end the run.
bool isQuitWord(const std::string& word);

/// "help" or "?": show a help page instead of running the command.
bool isHelpWord(const std::string& word);

/// Every letter lower-cased, as the one-command and interactive runs fold
/// the words of a line.
std::string lowerCase(std::string text);
