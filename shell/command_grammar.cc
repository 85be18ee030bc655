/*
 * Builds the command grammar once from the object and help tables, and completes a word being
 * typed against it. buildGrammar gathers the line's first words, the help topics, the path grammar
 * and one ObjectWords per kObjects row, adding show and add words from kMoreWords; commandGrammar
 * keeps the result in a function-local static. completeWord asks candidatesFor for the words that
 * fit the position, then keeps those that start with the partial word, without repeats. Paths are
 * walked one component at a time with matchChild and childrenOf. A LiveObjects answer replaces
 * numbered component words with the objects it lists.
 */
#include "shell/command_grammar.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_schedule.h"
#include "objects/controller/controller_settings.h"
#include "objects/enclosure/alarm.h"
#include "objects/enclosure/bbu.h"
#include "objects/enclosure/enclosure.h"
#include "objects/enclosure/fan.h"
#include "objects/enclosure/power_supply.h"
#include "objects/enclosure/slot.h"
#include "objects/enclosure/temp_sensor.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/phy.h"
#include "objects/unit/port.h"
#include "objects/unit/unit_creation.h"
#include "shell/command_words.h"
#include "shell/help_pages.h"
#include "shell/machine_output.h"
#include "shell/shell.h"
#include "shell/shell_commands.h"

namespace {

// Settings of a kind with no "set" keys; a function, so every row can call its settings pointer
// alike.
std::vector<SettingWords> noSettings() {
  return {};
}

/// Where each kind of object keeps its words. A kind without a row (the
/// door lock) has no object to command.
struct ObjectRow {
  PathStepKind kind;
  const char* name;
  std::vector<std::string> (*commands)();
  std::vector<SettingWords> (*settings)();
};

// The order here is the order of CommandGrammar::objects, host first, and findObjectWords takes
// the first entry of a kind. completePath offers no path child whose kind lacks a row.
const ObjectRow kObjects[] = {
    {PathStepKind::kHost, "shell", Shell::commandWords, noSettings},
    {PathStepKind::kController, "controller", controllerCommandWords, controllerSettingWords},
    {PathStepKind::kUnit, "unit", LogicalDisk::commandWords, LogicalDisk::settingWords},
    {PathStepKind::kPort, "port", Port::commandWords, Port::settingWords},
    {PathStepKind::kPhy, "phy", Phy::commandWords, Phy::settingWords},
    {PathStepKind::kBattery, "bbu", BBU::commandWords, noSettings},
    {PathStepKind::kControllerEnclosure, "enclosure", Enclosure::commandWords, noSettings},
    {PathStepKind::kShellEnclosure, "shell_enclosure", Enclosure::commandWords, noSettings},
    {PathStepKind::kSlot, "slot", EnclosureElement::commandWords, Slot::settingWords},
    {PathStepKind::kFan, "fan", EnclosureElement::commandWords, Fan::settingWords},
    {PathStepKind::kTempSensor, "temp", EnclosureElement::commandWords, TempSensor::settingWords},
    {PathStepKind::kPowerSupply, "pwrs", EnclosureElement::commandWords,
     PowerSupply::settingWords},
    {PathStepKind::kAlarm, "alarm", EnclosureElement::commandWords, Alarm::settingWords},
};

/// The words after "show" and "add" of the kinds that have them.
struct MoreWordsRow {
  PathStepKind kind;
  std::vector<std::string> (*showWords)();
  std::vector<SettingWords> (*creation)();
};

/// A controller's "add" takes schedule slots or, from its first other word
/// on, a new unit.
std::vector<SettingWords> controllerAddWords() {
  // Schedule slot words first, then unit creation words; completion offers them in that order.
  std::vector<SettingWords> words = scheduleSlotWords();
  for (SettingWords& word : unitCreationWords()) words.push_back(std::move(word));
  return words;
}

// Only controllers have words after "show" and "add"; other kinds keep both lists empty, so
// "/c0/u0 show" completes to nothing.
const MoreWordsRow kMoreWords[] = {
    {PathStepKind::kController, controllerShowWords, controllerAddWords},
};

/// The options of the program's command line besides the machine-readable
/// ones.
const char* const kProgramOptions[] = {"-f", "--help", "--version"};

// A numbered "u" gives "u0"; a plain "bbu" stays as it is.
std::string componentExample(const PathChild& child) {
  return child.numbered ? child.text + "0" : child.text;
}

/// The first example path of every kind the path grammar reaches.
std::string examplePath(PathStepKind kind, const PathGrammar& paths) {
  if (kind == PathStepKind::kHost) return "//host";
  // Searches in grammar order, three levels deep: a top-level component, then a controller's
  // children or, for any other top-level component, the shell enclosure's children, then the
  // elements below a controller enclosure. The first path reaching the kind wins; an unreached
  // kind gets "".
  for (const PathChild& top : paths.topLevel) {
    const std::string parent = "/" + componentExample(top);
    if (top.kind == kind) return parent;
    const bool controller = top.kind == PathStepKind::kController;
    for (const PathChild& child : controller ? paths.controllerChildren : paths.shellEnclosure) {
      const std::string path = parent + "/" + componentExample(child);
      if (child.kind == kind) return path;
      if (child.kind != PathStepKind::kControllerEnclosure) continue;
      for (const PathChild& element : paths.controllerEnclosure)
        if (element.kind == kind) return path + "/" + componentExample(element);
    }
  }
  return "";
}

// Drops one trailing "=", so "speed=" becomes "speed"; settingCandidates adds it back when
// offering the key.
std::vector<SettingWords> withoutEquals(std::vector<SettingWords> settings) {
  // Enclosure elements keep the "=" in their keys (they match a word that
  // contains the key).
  for (SettingWords& setting : settings)
    if (!setting.key.empty() && setting.key.back() == '=') setting.key.pop_back();
  return settings;
}

// Only topics marked for the help line and the new style; a names field holding several
// whitespace-separated names gives one topic each, command topics first.
std::vector<std::string> helpLineTopics() {
  std::vector<std::string> topics;
  for (const auto* table : {&helpCommandTopics(), &helpObjectTopics()}) {
    for (const HelpTopic& topic : *table) {
      if (!topic.onHelpLine || !topic.inNewStyle) continue;
      std::istringstream names(topic.names);
      for (std::string name; names >> name;) topics.push_back(name);
    }
  }
  return topics;
}

CommandGrammar buildGrammar() {
  CommandGrammar grammar;
  for (const auto& words : {helpWords(), quitWords(), Shell::lineFirstWords()})
    grammar.firstWords.insert(grammar.firstWords.end(), words.begin(), words.end());
  grammar.helpWords = helpWords();
  grammar.showWords = shellShowWords();
  grammar.helpTopics = helpLineTopics();
  // Set before the object loop, because examplePath reads the grammar being built.
  grammar.paths = objectPathGrammar();
  // The command line drops the quit and interactive words from the first words, then adds the
  // program and machine-output options.
  std::vector<std::string> promptOnly = quitWords();
  for (const std::string& word : Shell::interactiveWords()) promptOnly.push_back(word);
  for (const std::string& word : grammar.firstWords)
    if (std::find(promptOnly.begin(), promptOnly.end(), word) == promptOnly.end())
      grammar.commandLineFirstWords.push_back(word);
  for (const char* option : kProgramOptions) grammar.commandLineFirstWords.emplace_back(option);
  for (const std::string& option : machineOutputOptions())
    grammar.commandLineFirstWords.push_back(option);
  for (const ObjectRow& row : kObjects) {
    ObjectWords object{row.kind,
                       row.name,
                       examplePath(row.kind, grammar.paths),
                       row.commands(),
                       withoutEquals(row.settings()),
                       {},
                       {}};
    for (const MoreWordsRow& more : kMoreWords) {
      if (more.kind != row.kind) continue;
      object.showWords = more.showWords();
      object.creation = more.creation();
    }
    grammar.objects.push_back(std::move(object));
  }
  return grammar;
}

// A text shorter than the prefix never matches; an empty prefix matches everything.
bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool allDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

/// The child rule that the complete component `word` matches, or null.
const PathChild* matchChild(const std::vector<PathChild>& children, const std::string& word) {
  // A numbered rule needs its text followed by one or more digits only; a plain rule needs the
  // exact text. For "phy0" against numbered "p" then "phy": "hy0" is not all digits, so "phy"
  // matches. The first match in table order is returned.
  for (const PathChild& child : children) {
    if (child.numbered ? startsWith(word, child.text) && word.size() > child.text.size() &&
                             allDigits(word.substr(child.text.size()))
                       : word == child.text)
      return &child;
  }
  return nullptr;
}

/// The components that may follow an object of `kind` in a path.
const std::vector<PathChild>* childrenOf(PathStepKind kind, const PathGrammar& paths) {
  // Only controllers and enclosures have components below; null marks a leaf and ends any walk.
  switch (kind) {
    case PathStepKind::kController:
      return &paths.controllerChildren;
    case PathStepKind::kControllerEnclosure:
      return &paths.controllerEnclosure;
    case PathStepKind::kShellEnclosure:
      return &paths.shellEnclosure;
    default:
      return nullptr;
  }
}

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> components;
  std::string component;
  // Empty components from leading or doubled slashes are skipped, but the last is always kept:
  // "/c0/" gives {"c0", ""}, "/" gives {""}.
  for (char c : path) {
    if (c != '/') {
      component += c;
      continue;
    }
    if (!component.empty()) components.push_back(component);
    component.clear();
  }
  components.push_back(component);  // the one being typed, maybe empty
  return components;
}

/// The kind a complete path names; false when the grammar does not reach it.
bool classifyPath(const std::string& path, PathStepKind* kind) {
  // "//lab7/c0" sets the host kind yet returns false, so callers cut the host part off first with
  // focusPath.
  if (startsWith(path, "//")) {
    *kind = PathStepKind::kHost;
    return path.find('/', 2) == std::string::npos;
  }
  std::vector<std::string> components = splitPath(path);
  // Lets "/c0/" classify as the controller; "/" leaves no component and is refused.
  if (components.back().empty()) components.pop_back();
  const PathGrammar& paths = commandGrammar().paths;
  const std::vector<PathChild>* children = &paths.topLevel;
  for (const std::string& component : components) {
    const PathChild* child = children == nullptr ? nullptr : matchChild(*children, component);
    if (child == nullptr) return false;
    *kind = child->kind;
    children = childrenOf(child->kind, paths);
  }
  return !components.empty();
}

std::vector<std::string> completePath(const std::string& partial,
                                      const LiveObjects& liveObjects = {}) {
  // Only object paths: a word without a leading "/", or a host path, gets nothing.
  if (partial.empty() || partial[0] != '/' || startsWith(partial, "//")) return {};
  const std::vector<std::string> components = splitPath(partial);
  const PathGrammar& paths = commandGrammar().paths;
  const std::vector<PathChild>* children = &paths.topLevel;
  // Walks all but the typed component; an unknown component or one below a leaf leaves children
  // null, so "/c0/u0/" gets nothing.
  for (std::size_t i = 0; i + 1 < components.size() && children != nullptr; ++i) {
    const PathChild* child = matchChild(*children, components[i]);
    children = child == nullptr ? nullptr : childrenOf(child->kind, paths);
  }
  if (children == nullptr) return {};
  const std::string& typed = components.back();
  // "/c0/u" gives parent "/c0/" and typed "u".
  const std::string parent = partial.substr(0, partial.size() - typed.size());
  std::vector<std::string> candidates;
  // The numbered objects that exist, where the system can be asked.
  std::optional<std::vector<std::string>> live;
  // The callback gets the parent without its trailing slash: "/c0/u" asks for "/c0", "/c" asks for
  // "".
  if (liveObjects) live = liveObjects(parent.size() > 1 ? parent.substr(0, parent.size() - 1) : "");
  // An empty answer counts as none, so the grammar's bare words are offered.
  if (live && live->empty()) live.reset();
  // Keeps live paths that extend the partial text and lie under the parent, and whose last part
  // fits this rule: under "/c0/" with rule "u", "/c0/u0" passes and "/c0/phy0" fails.
  const auto liveBelow = [&](const PathChild& child) {
    for (const std::string& path : *live) {
      const std::string name = path.substr(parent.size());
      if (!startsWith(path, partial) || !startsWith(path, parent) || !matchChild({child}, name))
        continue;
      // The typed object itself: go on below it, if anything lies below.
      if (path == partial && childrenOf(child.kind, paths) != nullptr)
        candidates.push_back(path + "/");
      candidates.push_back(path);
    }
  };
  // The typed component already fits a rule. With a live answer only listed objects extending it
  // are offered: "/c1" offers "/c10", and "/c0/u1" offers nothing when u1 is unlisted.
  if (const PathChild* complete = matchChild(*children, typed)) {
    if (live && complete->numbered) {
      liveBelow(*complete);
      return candidates;
    }
    // A complete component: go on below it, if anything lies below.
    if (childrenOf(complete->kind, paths) != nullptr) candidates.push_back(partial + "/");
    candidates.push_back(partial);
    return candidates;
  }
  // Numbered rules with a live answer list objects when typed and rule text are prefixes one of
  // the other; otherwise a rule starting with typed is offered bare, so "/c0/p" gives "/c0/phy"
  // and "/c0/p".
  for (const PathChild& child : *children) {
    if (findObjectWords(child.kind) == nullptr) continue;
    const bool typedPrefix = startsWith(child.text, typed);
    if (live && child.numbered && (typedPrefix || startsWith(typed, child.text)))
      liveBelow(child);
    else if (typedPrefix)
      candidates.push_back(parent + child.text);
  }
  return candidates;
}

std::vector<std::string> settingCandidates(const ObjectWords& object, const std::string& partial) {
  std::vector<std::string> candidates;
  // Before any "=" each key is offered with "="; after it, only the key equal to the text before
  // "=" offers key=value per fixed value, e.g. "link=3" yields "link=3.0".
  const std::size_t equals = partial.find('=');
  for (const SettingWords& setting : object.settings) {
    if (equals == std::string::npos) {
      candidates.push_back(setting.key + "=");
    } else if (partial.compare(0, equals, setting.key) == 0) {
      for (const std::string& value : setting.values) candidates.push_back(setting.key + "=" + value);
    }
  }
  return candidates;
}

/// The focus as a path that classifyPath reads: below the host part, or
/// the host itself.
std::string focusPath(const std::string& focus) {
  // "//lab7/c0" gives "/c0"; "//lab7" stays the host path; a path without a host part is kept.
  if (!startsWith(focus, "//")) return focus;
  const std::size_t below = focus.find('/', 2);
  return below == std::string::npos ? focus : focus.substr(below);
}

/// The words of the focused object, where the focus names one.
std::vector<std::string> focusedWords(const std::string& focus) {
  PathStepKind kind;
  if (focus.empty() || !classifyPath(focusPath(focus), &kind)) return {};
  const ObjectWords* object = findObjectWords(kind);
  return object == nullptr ? std::vector<std::string>() : object->commands;
}

bool isFocusedWord(const std::string& word, const std::string& focus) {
  const std::vector<std::string> words = focusedWords(focus);
  return std::find(words.begin(), words.end(), word) != words.end();
}

std::vector<std::string> creationCandidates(const ObjectWords& object, const std::string& partial) {
  std::vector<std::string> candidates;
  // Creation keys keep their "=", so the comparison includes it and values are appended directly:
  // "datasafe=p" matches key "datasafe=". Flag words are offered only before an "=" is typed.
  const std::size_t equals = partial.find('=');
  for (const SettingWords& word : object.creation) {
    if (equals == std::string::npos) {
      candidates.push_back(word.key);
    } else if (partial.compare(0, equals + 1, word.key) == 0) {
      for (const std::string& value : word.values) candidates.push_back(word.key + value);
    }
  }
  return candidates;
}

std::vector<std::string> candidatesFor(std::vector<std::string> before, const std::string& partial,
                                       const std::string& focus, const LiveObjects& liveObjects) {
  const CommandGrammar& grammar = commandGrammar();
  if (before.empty()) {
    // A first word starting with "/" is a path; otherwise the first words plus the focused
    // object's commands.
    if (!partial.empty() && partial[0] == '/') return completePath(partial, liveObjects);
    std::vector<std::string> words = grammar.firstWords;
    for (const std::string& word : focusedWords(focus)) words.push_back(word);
    return words;
  }
  // After a help word, only help topics are offered, whatever the focus.
  if (isHelpWord(before.front())) return grammar.helpTopics;
  // With focus "//lab7/c0/phy1", "set" is read as "/c0/phy1 set" and offers that object's keys; a
  // host focus puts "//lab7" in front.
  if (isFocusedWord(before.front(), focus)) before.insert(before.begin(), focusPath(focus));
  const std::string& first = before.front();
  if (first == "show") return grammar.showWords;
  if (first == "focus" || first == "cf")
    return before.size() == 1 ? completePath(partial, liveObjects) : std::vector<std::string>();
  PathStepKind kind;
  if (first[0] != '/' || !classifyPath(first, &kind)) return {};
  const ObjectWords* object = findObjectWords(kind);
  if (object == nullptr) return {};
  if (before.size() == 1) {
    std::vector<std::string> words = helpWords();
    words.insert(words.end(), object->commands.begin(), object->commands.end());
    return words;
  }
  if (before[1] == "set") return settingCandidates(*object, partial);
  // The host's "show" takes the shell-level show words; other objects take theirs only right after
  // "show".
  if (kind == PathStepKind::kHost && before[1] == "show") return grammar.showWords;
  if (before[1] == "show")
    return before.size() == 2 ? object->showWords : std::vector<std::string>();
  if (before[1] == "add") return creationCandidates(*object, partial);
  return {};
}

}  // namespace

const CommandGrammar& commandGrammar() {
  // Built on the first call; the reference stays valid until the program ends.
  static const CommandGrammar grammar = buildGrammar();
  return grammar;
}

const ObjectWords* findObjectWords(PathStepKind kind) {
  for (const ObjectWords& object : commandGrammar().objects)
    if (object.kind == kind) return &object;
  return nullptr;
}

std::vector<std::string> completeWord(const std::vector<std::string>& before,
                                      const std::string& partial, const std::string& focus,
                                      const LiveObjects& liveObjects) {
  std::vector<std::string> matching;
  // Keeps candidate order, drops those not starting with the partial word and any repeat.
  for (const std::string& candidate : candidatesFor(before, partial, focus, liveObjects)) {
    if (!startsWith(candidate, partial)) continue;
    if (std::find(matching.begin(), matching.end(), candidate) == matching.end())
      matching.push_back(candidate);
  }
  return matching;
}
