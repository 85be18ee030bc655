// The help pages of an object kind, as its commands ask for them.
#pragma once

#include <string>

/// The shell's help provider prints `subtopic` of the object `topic`
/// ("/cx", "/cx/ux", "/cx/px", "/cx/phyx", "/cx/bbu", ...).
void showObjectHelp(const std::string& topic, const std::string& subtopic);
