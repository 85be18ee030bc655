// The command grammar as data, gathered from the tables the dispatcher and
// the objects walk: the bash completion, the interactive shell's tab
// completion and the manual are made from it, so a word added to a table
// reaches all three without a second list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "objects/command_table.h"
#include "shell/object_path.h"

/// The words of one kind of object.
struct ObjectWords {
  PathStepKind kind;
  /// Short name of the kind ("controller", "unit", ...).
  const char* name;
  /// A path that names such an object ("/c0/u0"), built from the path grammar.
  std::string example;
  std::vector<std::string> commands;
  /// "set" keys without their "=", with their fixed values.
  std::vector<SettingWords> settings;
  /// The words after the object's "show" (none: "show" takes none or
  /// checks them itself).
  std::vector<std::string> showWords;
  /// The words after "add": keys with their "=" and fixed values, and
  /// flag words.
  std::vector<SettingWords> creation;
};

struct CommandGrammar {
  /// Words a line may begin with besides a path: help, quit and commands.
  std::vector<std::string> firstWords;
  /// The words the program's command line may begin with besides a path:
  /// the first words without those of the interactive prompt (quit and
  /// focus words), and the options.
  std::vector<std::string> commandLineFirstWords;
  /// The words that ask for help anywhere on a line.
  std::vector<std::string> helpWords;
  /// The keywords of the shell-level "show".
  std::vector<std::string> showWords;
  /// The topics of the help line.
  std::vector<std::string> helpTopics;
  PathGrammar paths;
  /// One entry per kind of object, the shell itself ("//host") first.
  std::vector<ObjectWords> objects;
};

/// Built once from the tables.
const CommandGrammar& commandGrammar();

/// The entry of `kind`, or null for a kind no object is built for.
const ObjectWords* findObjectWords(PathStepKind kind);

/// Pure: the words that may stand where `partial` is typed, after the
/// complete words `before` of the line; each starts with `partial`. A path
/// is completed one component at a time ("/c0/" offers "/c0/u", "/c0/p",
/// ...), a "set" key with its "=" and then its fixed values ("key=value").
/// `focus` is the interactive shell's position ("//lab7/c0"; empty: none):
/// a line that begins with a word of the focused object is completed as the
/// focus completes it, with the focus's path in front.
/// `liveObjects`, when given, names the numbered objects that exist below
/// a parent path ("" for the top, "/c0"); paths then offer those instead of
/// the bare component words, unless it answers nothing (no answer: failed).
using LiveObjects = std::function<std::optional<std::vector<std::string>>(const std::string&)>;
std::vector<std::string> completeWord(const std::vector<std::string>& before,
                                      const std::string& partial, const std::string& focus = "",
                                      const LiveObjects& liveObjects = {});
