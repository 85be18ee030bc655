// "--list-objects [PATH]": the numbered objects that exist right now, for
// the completion of paths, as git completes branch names. It prints one
// full path a line (the controllers and shell-level enclosures, or the
// units, ports, phys and enclosures of the controller PATH names) and
// nothing else: on any failure, a user who is not root included, it prints
// nothing at all and exits 1. Like every command it holds the system only
// while it reads it.
#pragma once

#include <string>
#include <vector>

class Shell;

/// Whether `word` is "--list-objects".
bool isObjectListingOption(const std::string& word);

/// The paths below `parent` ("" or "/" for the top, "/cN" for a
/// controller) in the running shell, read as one command. Raises what the
/// lookup raises; a parent that names no controller lists nothing.
std::vector<std::string> listObjects(Shell& shell, const std::string& parent);

/// Runs the mode with the words after the option; the exit status.
int runObjectListing(const std::vector<std::string>& words);
