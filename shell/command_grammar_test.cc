#include "shell/command_grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> out;
  for (std::string word; stream >> word;) out.push_back(word);
  return out;
}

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
  for (const auto& row : cases)
    EXPECT_EQ(joined(completeWord(words(row.before), row.partial)), row.expected)
        << "'" << row.before << "' + '" << row.partial << "'";
}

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
    if (object.kind == PathStepKind::kHost) continue;
    const ParsedPath parsed = parseObjectPath(object.example);
    ASSERT_FALSE(parsed.steps.empty()) << object.example;
    EXPECT_EQ(parsed.errorCode, 0) << object.example;
    EXPECT_EQ(parsed.steps.back().kind, object.kind) << object.example;
  }
}

TEST(CommandGrammarTest, HelpTopicsComeFromTheHelpPages) {
  const std::vector<std::string>& topics = commandGrammar().helpTopics;
  for (const char* topic : {"show", "/cx", "/cx/ux", "focus"})
    EXPECT_NE(std::find(topics.begin(), topics.end(), topic), topics.end()) << topic;
}

}  // namespace
