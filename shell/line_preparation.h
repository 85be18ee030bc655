// Turning a raw command line into the form the dispatcher reads.
#pragma once

#include <string>

/// Normalises spacing: every "=" is joined to the word before and the word
/// after it ("name = x", "name= x" and "name =x" all become "name=x"),
/// other words are separated by blanks, and leading and trailing blanks and
/// tabs go. An "=" with no value stays at the end of the line. Command files
/// get only this.
std::string prepareLine(const std::string& line);

/// Lower-cases one word, except that a word beginning with "fw" in any case
/// keeps everything after those two letters as typed, so a firmware path
/// keeps its case.
std::string foldCase(const std::string& word);

/// A line typed on the command line or at the prompt: prepareLine, then
/// foldCase on every word; a word containing "name=" becomes "name=" and its
/// value as typed, so unit names keep their case.
std::string prepareTypedLine(const std::string& line);
