/*
 * Checks completeWord against fixed tables of line, partial word and expected answer: plain
 * completion, completion with a fake live-object callback, a controller's show and add words, and
 * lines read relative to a focus. Further tests check that the command-line first words hold the
 * options but none of the prompt-only words, that every example path parses back to its own kind,
 * and that help topics come from the help pages.
 */
#include "shell/command_grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits on whitespace; "" gives no complete words.
std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> out;
  for (std::string word; stream >> word;) out.push_back(word);
  return out;
}

// Joins with single spaces so a whole answer, order included, compares to one string; an empty
// answer gives "".
std::string joined(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& word : list) out += (out.empty() ? "" : " ") + word;
  return out;
}

TEST(CommandGrammarTest, CompletesWordsPathsAndKeys) {
  const struct {
    const char* before;
    const char* partial;
    const char* expected;
  } cases[] = {
      {"/c0", "s", "set show start stop shutdown"},
      {"/c0/phy0", "", "help ? show set"},
      {"/c0/phy0 set", "", "link="},
      {"/c0/phy0 set", "link=3", "link=3.0"},
      {"/c0/p0 set", "pm", "pmstat="},
      {"/c0/e0/fan1 set", "", "identify= speed="},
      {"/c0/e0/alm0 set", "alarm=", "alarm=mute alarm=unmute alarm=off alarm=on"},
      {"", "/", "/c /e"},
      {"", "/c", "/c"},
      {"", "/c0", "/c0/ /c0"},
      {"", "/c0/b", "/c0/bbu"},
      {"", "/c0/bbu", "/c0/bbu"},
      {"", "/c0/p", "/c0/phy /c0/p"},
      {"", "/e1/", "/e1/slot /e1/fan /e1/temp /e1/pwrs /e1/alm"},
      {"", "/c0/u0/", ""},
      {"", "/x", ""},
      {"focus", "/c1/u", "/c1/u"},
      {"show", "ver", "ver version verify"},
      {"//lab7", "fl", "flush"},
      {"//lab7 show", "d", "diag"},
      {"/x0", "", ""},
      {"/c0/u0 show", "", ""},
  };
  // The expected strings fix candidate order, so reordering a table changes these results.
  for (const auto& row : cases)
    EXPECT_EQ(joined(completeWord(words(row.before), row.partial)), row.expected)
        << "'" << row.before << "' + '" << row.partial << "'";
}

TEST(CommandGrammarTest, OffersTheObjectsThatExist) {
  const LiveObjects live =
      [](const std::string& parent) -> std::optional<std::vector<std::string>> {
    // The top level lists controllers 0, 2 and 10 and enclosure 1; "/c1" completes to "/c10"
    // because c10 extends it.
    if (parent.empty()) return std::vector<std::string>{"/c0", "/c2", "/c10", "/e1"};
    // No enclosure below /c0, so the numbered enclosure rule adds nothing for "/c0/".
    if (parent == "/c0") return std::vector<std::string>{"/c0/u0", "/c0/u3", "/c0/p0", "/c0/phy0"};
    if (parent == "/c2") return std::vector<std::string>{};  // answers nothing: the grammar's words
    // Any other parent, such as "/c5", gets no answer and falls back to the bare component word.
    return std::nullopt;                                     // cannot tell: the grammar's words
  };
  const struct {
    const char* before;
    const char* partial;
    const char* expected;
  } cases[] = {
      {"", "/", "/c0 /c2 /c10 /e1"},
      {"", "/c1", "/c10"},
      {"", "/c0/u", "/c0/u0 /c0/u3"},
      {"", "/c0/", "/c0/u0 /c0/u3 /c0/phy0 /c0/p0 /c0/bbu"},  // no enclosure there
      {"", "/c0/u3", "/c0/u3"},
      {"", "/c0", "/c0/ /c0"},
      {"", "/c0/u1", ""},
      {"", "/c2/u", "/c2/u"},
      {"", "/c5/u", "/c5/u"},
      {"focus", "/c0/u", "/c0/u0 /c0/u3"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(joined(completeWord(words(row.before), row.partial, "", live)), row.expected)
        << "'" << row.before << "' + '" << row.partial << "'";
}

TEST(CommandGrammarTest, OffersAControllersShowAndAddWords) {
  EXPECT_EQ(joined(completeWord(words("/c0 show"), "mod")), "model modepgctl");
  EXPECT_EQ(joined(completeWord(words("/c0 add"), "no")),
            "noscan nocache nowrcache nordcache noautoverify noqpolicy");
  EXPECT_EQ(joined(completeWord(words("/c0 add type=raid1"), "datasafe=p")),
            "datasafe=protect datasafe=perform datasafe=protection datasafe=performance");
  EXPECT_EQ(joined(completeWord(words("/c0/p3 set"), "identify=")), "identify=on identify=off");
  // Nothing follows a controller's show keyword.
  EXPECT_EQ(joined(completeWord(words("/c0 show model"), "")), "");
}

TEST(CommandGrammarTest, TheCommandLineHasOptionsAndNoPromptWords) {
  const std::vector<std::string>& first = commandGrammar().commandLineFirstWords;
  for (const char* word : {"quit", "exit", "q", "focus", "cf"})
    EXPECT_EQ(std::count(first.begin(), first.end(), word), 0) << word;
  for (const char* word : {"-f", "--json", "--check", "--metrics", "help", "show"})
    EXPECT_EQ(std::count(first.begin(), first.end(), word), 1) << word;
}

// Focus paths carry a host part, which focusPath removes before classifying.
TEST(CommandGrammarTest, CompletesLinesRelativeToTheFocus) {
  const struct {
    const char* focus;
    const char* before;
    const char* partial;
    const char* expected;
  } cases[] = {
      {"//lab7/c0/phy1", "", "s", "sched show set shutdown"},
      {"//lab7/c0/phy1", "set", "", "link="},
      {"//lab7/c0", "", "cl", "clear"},
      {"//lab7", "show", "a", "alarms aens"},
      {"//lab7", "", "fl", "flush"},
      {"//lab7/c0/u0", "help", "/cx/p", "/cx/px /cx/phyx"},
      {"", "set", "", ""},
  };
  for (const auto& row : cases)
    EXPECT_EQ(joined(completeWord(words(row.before), row.partial, row.focus)), row.expected)
        << row.focus << ": '" << row.before << "' + '" << row.partial << "'";
}

TEST(CommandGrammarTest, ExamplesNameTheirKind) {
  for (const ObjectWords& object : commandGrammar().objects) {
    // "//host" is fixed rather than built from the path grammar, so it is skipped.
    if (object.kind == PathStepKind::kHost) continue;
    const ParsedPath parsed = parseObjectPath(object.example);
    ASSERT_FALSE(parsed.steps.empty()) << object.example;
    EXPECT_EQ(parsed.errorCode, 0) << object.example;
    EXPECT_EQ(parsed.steps.back().kind, object.kind) << object.example;
  }
}

// Topics named in the help pages reach the help line's topic list.
TEST(CommandGrammarTest, HelpTopicsComeFromTheHelpPages) {
  const std::vector<std::string>& topics = commandGrammar().helpTopics;
  for (const char* topic : {"show", "/cx", "/cx/ux", "focus"})
    EXPECT_NE(std::find(topics.begin(), topics.end(), topic), topics.end()) << topic;
}

}  // namespace
