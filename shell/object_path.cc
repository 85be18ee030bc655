/*
 * Parses and resolves object paths. parseObjectPath splits the path at slashes into words and
 * walks a small grammar. That is an optional host word when the text begins with "//", then a
 * controller or shell enclosure, then controller children by leading text and enclosure elements
 * by contained text. It records steps and an error code instead of throwing, and adds nothing
 * after the first malformed word. resolveObjectPath replays the steps against the live tree,
 * carrying the current controller and enclosure from step to step. objectPathGrammar hands the
 * same tables to the completion.
 */
#include "shell/object_path.h"

#include <sstream>

#include "objects/controller/controller.h"
#include "objects/enclosure/enclosure.h"
#include "objects/output_helpers.h"
#include "shell/command_words.h"
#include "shell/controller_mgr.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

// ParsedPath keeps its error as the catalog number (0: none).
constexpr int kSyntaxError = static_cast<int>(CliError::kSyntaxError);
// Used only when the path has no word at all: "", "/", "//" and "///" all give it.
constexpr int kEmptyPath = static_cast<int>(CliError::kInvalidShellSyntax);

/// An element component is routed by the first of these texts it contains.
struct ElementRule {
  // Matched anywhere in the component, so "myfan" is a fan. The first entry in table order wins,
  // so "tempslot" is a slot, not a temperature sensor.
  const char* contained;
  PathStepKind kind;
};

// Below a shell-level enclosure only "slot" names slots.
const ElementRule kShellEnclosureElements[] = {
    {"slot", PathStepKind::kSlot},       {"fan", PathStepKind::kFan},
    {"temp", PathStepKind::kTempSensor}, {"pwrs", PathStepKind::kPowerSupply},
    {"alm", PathStepKind::kAlarm},       {"door", PathStepKind::kDoorLock},
};

// Below a controller's enclosure "slt" names slots too.
const ElementRule kControllerEnclosureElements[] = {
    {"slot", PathStepKind::kSlot},        {"slt", PathStepKind::kSlot},
    {"fan", PathStepKind::kFan},          {"temp", PathStepKind::kTempSensor},
    {"pwrs", PathStepKind::kPowerSupply}, {"alm", PathStepKind::kAlarm},
    {"door", PathStepKind::kDoorLock},
};

/// A component after the host or below a controller, tested in table order:
/// by its first characters, or (`wholeWord`) only when it is exactly the text.
struct ChildRule {
  const char* text;
  // Only "bbu" sets it, so "bbux" and "abbu" are malformed, while "unit" is a unit through its
  // leading "u".
  bool wholeWord;
  PathStepKind kind;
};

const ChildRule kTopLevel[] = {
    {"c", false, PathStepKind::kController},
    {"e", false, PathStepKind::kShellEnclosure},
};

// Order matters: "phy" is tried before "p", so "phy2" is a phy, while "ph" and "pfoo" fall through
// to ports.
const ChildRule kControllerChildren[] = {
    {"u", false, PathStepKind::kUnit},
    {"phy", false, PathStepKind::kPhy},
    {"e", false, PathStepKind::kControllerEnclosure},
    {"p", false, PathStepKind::kPort},
    {"bbu", true, PathStepKind::kBattery},
};

bool startsWith(const std::string& text, const char* prefix) {
  // compare limits the count to what text holds, so a word shorter than the prefix compares
  // unequal and never matches.
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

template <std::size_t N>
const ElementRule* findElementRule(const std::string& word, const ElementRule (&rules)[N]) {
  for (const ElementRule& rule : rules)
    if (word.find(rule.contained) != std::string::npos) return &rule;
  return nullptr;
}

template <std::size_t N>
const ChildRule* findChildRule(const std::string& word, const ChildRule (&rules)[N]) {
  for (const ChildRule& rule : rules) {
    const bool matches = rule.wholeWord ? word == rule.text : startsWith(word, rule.text);
    if (matches) return &rule;
  }
  return nullptr;
}

/// Adds the enclosure step and the element step `words[at]`, which must be
/// the last word; otherwise the path is malformed and neither is added, so
/// that the syntax is reported before the enclosure is looked up.
template <std::size_t N>
void addElementPath(PathStepKind enclosureKind, const std::string& enclosure,
                    const std::vector<std::string>& words, std::size_t at,
                    const ElementRule (&rules)[N], ParsedPath& parsed) {
  const ElementRule* rule = findElementRule(words[at], rules);
  // The element must be the last word; "/e0/slot1/x" sets error 2 and adds neither the enclosure
  // nor the element step.
  if (rule == nullptr || at + 1 != words.size()) {
    parsed.errorCode = kSyntaxError;
    return;
  }
  parsed.steps.push_back({enclosureKind, enclosure});
  parsed.steps.push_back({rule->kind, words[at]});
}

/// `words[at]` is the component after a controller.
void addControllerChild(const std::vector<std::string>& words, std::size_t at, ParsedPath& parsed) {
  const std::string& word = words[at];
  const ChildRule* rule = findChildRule(word, kControllerChildren);
  if (rule == nullptr) {
    parsed.errorCode = kSyntaxError;
    return;
  }
  const bool last = at + 1 == words.size();
  switch (rule->kind) {
    case PathStepKind::kBattery:
      // Words after "bbu" are ignored.
      parsed.steps.push_back({rule->kind, word});
      return;
    case PathStepKind::kControllerEnclosure:
      // An enclosure alone names the enclosure; anything after it must be one element word from
      // the controller-enclosure table, where "slt" also names slots.
      if (last)
        parsed.steps.push_back({rule->kind, word});
      else
        addElementPath(rule->kind, word, words, at + 1, kControllerEnclosureElements, parsed);
      return;
    // Units, phys and ports take nothing after them: "/c0/u0/x" keeps only the controller step and
    // error 2.
    default:
      if (last)
        parsed.steps.push_back({rule->kind, word});
      else
        parsed.errorCode = kSyntaxError;
      return;
  }
}

// Both sides are lowered, so "LAB7" matches a short host name "lab7"; a match on the full host
// name counts too.
bool isLocalHost(const std::string& host, const Shell& shell) {
  const std::string wanted = lowerCase(host);
  return wanted == lowerCase(shell.shortHostName()) || wanted == lowerCase(shell.hostName());
}

ElementKind elementKindOf(PathStepKind kind) {
  switch (kind) {
    case PathStepKind::kSlot:
      return ElementKind::kSlot;
    case PathStepKind::kFan:
      return ElementKind::kFan;
    case PathStepKind::kTempSensor:
      return ElementKind::kTempSensor;
    case PathStepKind::kPowerSupply:
      return ElementKind::kPowerSupply;
    case PathStepKind::kAlarm:
      return ElementKind::kAlarm;
    // Resolution calls this only for the six element kinds, which no earlier case took; any other
    // kind would map to a door lock.
    default:
      return ElementKind::kDoorLock;
  }
}

template <std::size_t N>
std::vector<PathChild> childWords(const ChildRule (&rules)[N]) {
  std::vector<PathChild> children;
  // numbered is the inverse of wholeWord, so "bbu" is offered without a number and every prefix
  // entry with one.
  for (const ChildRule& rule : rules) children.push_back({rule.text, !rule.wholeWord, rule.kind});
  return children;
}

template <std::size_t N>
std::vector<PathChild> childWords(const ElementRule (&rules)[N]) {
  std::vector<PathChild> children;
  // Every element text is offered as numbered, "slt" included.
  for (const ElementRule& rule : rules) children.push_back({rule.contained, true, rule.kind});
  return children;
}

}  // namespace

PathGrammar objectPathGrammar() {
  return {childWords(kTopLevel), childWords(kControllerChildren),
          childWords(kControllerEnclosureElements), childWords(kShellEnclosureElements)};
}

ParsedPath parseObjectPath(const std::string& path) {
  ParsedPath parsed;
  std::string spaced = path;
  // Slashes become blanks and the stream skips runs of blanks, so empty components vanish:
  // "/c0//u0" gives the words c0 and u0.
  replaceWithBlank(spaced, '/');
  std::istringstream stream(spaced);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  if (words.empty()) {
    parsed.errorCode = kEmptyPath;
    return parsed;
  }

  std::size_t at = 0;
  // The host is taken from the first word only when the text itself begins with "//"; "///c0"
  // therefore takes "c0" as the host and names the shell.
  if (startsWith(path, "//")) {
    parsed.steps.push_back({PathStepKind::kHost, words[at++]});
    // A host alone names the shell itself.
    if (at == words.size()) return parsed;
  }
  const std::string& first = words[at++];
  const bool last = at == words.size();
  // Any word starting with "c" is a controller, "cat" included; the lookup rejects unknown names
  // later. A first word starting with neither "c" nor "e" is error 2 with no steps below the host.
  const ChildRule* top = findChildRule(first, kTopLevel);
  if (top != nullptr && top->kind == PathStepKind::kController) {
    parsed.steps.push_back({PathStepKind::kController, first});
    if (!last) addControllerChild(words, at, parsed);
  } else if (top != nullptr) {
    if (last)
      parsed.steps.push_back({PathStepKind::kShellEnclosure, first});
    else
      addElementPath(PathStepKind::kShellEnclosure, first, words, at, kShellEnclosureElements,
                     parsed);
  } else {
    parsed.errorCode = kSyntaxError;
  }
  return parsed;
}

Object& resolveObjectPath(const std::string& path, Shell& shell,
                          const std::function<ControllerMgr&()>& manager) {
  const ParsedPath parsed = parseObjectPath(path);
  Object* found = nullptr;
  Controller* controller = nullptr;
  Enclosure* enclosure = nullptr;
  for (const PathStep& step : parsed.steps) {
    switch (step.kind) {
      case PathStepKind::kHost:
        // A host that is not this machine stops resolution at once with error 54, before any
        // controller lookup.
        if (!isLocalHost(step.name, shell)) throw ZT_Exception(CliError::kRemoteNotSupported);
        // The shell is the result only while no later step replaces it.
        found = &shell;
        break;
      case PathStepKind::kController:
        // The controller is kept for the steps below it. The parser emits unit, phy, port, battery
        // and controller-enclosure steps only after a controller step, so controller is set when
        // they run.
        found = controller = &manager().findController(step.name);
        break;
      case PathStepKind::kShellEnclosure:
        // The enclosure is kept for an element step. The parser emits element steps only right
        // after one of the two enclosure kinds.
        found = enclosure = &manager().findEnclosure(step.name);
        break;
      case PathStepKind::kUnit:
        found = &controller->findUnit(step.name);
        break;
      case PathStepKind::kPhy:
        found = &controller->findPhy(step.name);
        break;
      case PathStepKind::kPort:
        found = &controller->findPort(step.name);
        break;
      case PathStepKind::kBattery:
        found = &controller->battery();
        break;
      case PathStepKind::kControllerEnclosure:
        found = enclosure = &controller->findEnclosure(step.name);
        break;
      default:
        found = &enclosure->findElement(elementKindOf(step.kind), step.name);
        break;
    }
  }
  // When the code is 0 there is at least one step, because an empty path sets 43; so found is
  // non-null whenever it is dereferenced below.
  if (parsed.errorCode != 0) throw ZT_Exception(static_cast<CliError>(parsed.errorCode));
  return *found;
}
