/*
 * Exercises Help through its help-line entry point, showHelp, and through showPage, showTopic and
 * showShellCommands, comparing exact printed text. runHelp captures both the output and the
 * catalog code of any ZT_Exception, so a line can be checked for the pages it printed before
 * failing. StyleEnvironment sets ZT_CLI_STYLE before each Help is built, which lets every test
 * compare the new and old styles. The routing tests check which words select which topic and
 * sub-topic pages, that unknown words end the line with error 13, and that the page tables fit the
 * qualifier column.
 */
#include "shell/help.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/message_catalog.h"
#include "shell/zt_exception.h"

namespace {

/// Sets ZT_CLI_STYLE for the lifetime of a test step; null unsets it.
class StyleEnvironment {
 public:
  // setenv overwrites any existing value. Tests build their Help inside the same scope, so the
  // variable is set while that Help is made and used.
  explicit StyleEnvironment(const char* value) {
    if (value == nullptr) {
      unsetenv("ZT_CLI_STYLE");
    } else {
      setenv("ZT_CLI_STYLE", value, 1);
    }
  }
  // Unsets instead of restoring, so any value present before the test is lost afterwards.
  ~StyleEnvironment() { unsetenv("ZT_CLI_STYLE"); }
};

struct HelpRun {
  std::string output;
  int error = 0;  // catalog code of the ZT_Exception, 0 when none
};

// Output is read after the catch, so pages printed before an exception are kept. For example, "/cx
// show add" yields the /cx show page together with error 13.
HelpRun runHelp(const Help& help, const std::string& topic, const std::string& line) {
  HelpRun run;
  std::ostringstream out;
  std::istringstream words(line);
  try {
    help.showHelp(topic, words, out);
  } catch (const ZT_Exception& e) {
    run.error = e.code();
  }
  run.output = out.str();
  return run;
}

// Unlike runHelp, this does not catch, so a ZT_Exception from showPage reaches the caller; the
// unreachable-page test relies on that.
std::string page(const Help& help, const std::string& topic, const std::string& subtopic) {
  std::ostringstream out;
  help.showPage(topic, subtopic, out);
  return out.str();
}

// Unset means the new style and "OLD" the old one, so each loop over this array runs the check
// once per style.
const char* const kStyles[] = {nullptr, "OLD"};

// The version text must equal kCliVersion, because the summary title is built from it; the test
// breaks whenever that constant changes.
const char kSummaryHead[] =
    "\n"
    "Norvik/zelto CLI (version 2.00.11.022)\n"
    "\n"
    "\n"
    "Commands  Description\n"
    "-------------------------------------------------------------------\n";
// Spliced between head and tail only for the focus topic.
const char kSummaryFocus[] =
    "focus     Changes from one object to another.  For Interactive Mode Only!\n";
const char kSummaryTail[] =
    "show      Displays information about controller(s), unit(s) and port(s).\n"
    "flush     Flush write cache data to units in the system.\n"
    "rescan    Rescan all empty ports for new unit(s) and disk(s).\n"
    "update    Update controller firmware from an image file.\n"
    "commit    Commit dirty DCB to storage on controller(s).     (Windows only)\n"
    "/cx       Controller specific commands.\n"
    "/cx/ux    Unit specific commands.\n"
    "/cx/px    Port specific commands.\n"
    "/cx/phyx  Phy specific commands.\n"
    "/cx/bbu   BBU specific commands.                             (5000 series)\n"
    "/cx/ex    Enclosure specific commands.                      (5400P, 5600)\n"
    "/ex       Enclosure specific commands.                    (5200M, 5300N)\n"
    "\n"
    "Certain commands are qualified with constraints of controller type/model\n"
    "support.  Please consult the zt_cli documentation for explanation of the\n"
    "controller-qualifiers.\n"
    "\n"
    "Type help <command> to get more details about a particular command.\n"
    "For more detail information see zt_cli's documentation. \n"
    "\n";

// An empty or whitespace-only help line prints the summary. The focus line appears only when the
// topic passed in is focus, not all.
TEST(HelpSummary, FocusLineOnlyForTheFocusTopicInBothStyles) {
  for (const char* style : kStyles) {
    StyleEnvironment environment(style);
    Help help;
    EXPECT_EQ(runHelp(help, "all", "").output, std::string(kSummaryHead) + kSummaryTail);
    EXPECT_EQ(runHelp(help, "focus", "   ").output,
              std::string(kSummaryHead) + kSummaryFocus + kSummaryTail);
  }
}

// The shell-level pages keep their trailing blanks.
TEST(HelpShellPages, MatchTheirTextsInBothStyles) {
  // Lines with a qualifier are padded with spaces so that (5000 series) starts in the qualifier
  // column. Lines without one keep their own trailing blanks.
  const std::string show =
      "\n"
      "  show          \n"
      "  show ver      \n"
      "  show alarms [reverse]\n"
      "  show events [reverse]\n"
      "  show AENs [reverse]\n"
      "  show diag     \n"
      "  show rebuild                                          (5000 series)\n"
      "  show verify                                           (5000 series)\n"
      "  show selftest                                         (5000 series)\n";
  const std::string flush = "\n  flush      \n";
  const std::string rescan = "\n  rescan [noscan]\n";
  const std::string update =
      "\n  update fw=filename_with_path [force]                  (5000 series)\n";
  const std::string commit =
      "\n  commit                        (Windows only) (Also known as shutdown)\n";
  const std::string focus = "\n  focus URI    \n";
  // Several words on one line each select a page, so "show focus" prints the two pages back to
  // back.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"show", show},     {"flush", flush}, {"rescan", rescan},           {"update", update},
      {"commit", commit}, {"focus", focus}, {"show focus", show + focus},
  };
  for (const char* style : kStyles) {
    StyleEnvironment environment(style);
    Help help;
    for (const auto& [line, expected] : cases) {
      HelpRun run = runHelp(help, "all", line);
      EXPECT_EQ(run.error, 0) << line;
      EXPECT_EQ(run.output, expected) << line;
    }
    // Follows helpShellAllOrder, so focus is absent and rescan comes before update.
    std::ostringstream all;
    help.showShellCommands(all);
    EXPECT_EQ(all.str(), show + flush + rescan + update + commit);
  }
}

// The quit page has no opening blank line. Each synonym gives the same text, and the old style
// puts its kOld description line first.
TEST(HelpOlderCommands, QuitAddsItsDescriptionInTheOldStyle) {
  const std::string quit = "  quit\n    Synonyms: q exit\n";
  for (const char* word : {"quit", "q", "exit"}) {
    {
      StyleEnvironment environment(nullptr);
      Help help;
      EXPECT_EQ(runHelp(help, "all", word).output, quit) << word;
    }
    {
      StyleEnvironment environment("OLD");
      Help help;
      EXPECT_EQ(runHelp(help, "all", word).output, "  This command quits the CLI\n" + quit) << word;
    }
  }
}

// Without the old style, alarms is an unknown word: error 13 and nothing printed.
TEST(HelpOlderCommands, AlarmsExistsOnlyInTheOldStyle) {
  {
    StyleEnvironment environment(nullptr);
    Help help;
    HelpRun run = runHelp(help, "all", "alarms");
    EXPECT_EQ(run.error, 13);
    EXPECT_EQ(run.output, "");
  }
  StyleEnvironment environment("OLD");
  Help help;
  HelpRun run = runHelp(help, "all", "alarms");
  EXPECT_EQ(run.error, 0);
  EXPECT_EQ(run.output, "\n  alarms\n");
}

// The old style only adds lines: its page is the new one with the notes
// (maint) or parameter explanations (sched) interleaved.
TEST(HelpOlderCommands, OldStyleAddsLinesToMaintAndSched) {
  // Info and set carry no kOld lines, so their old and new pages must be identical. Lowercase
  // "old" is used here to show the style match ignores case.
  for (const char* topic : {"maint", "sched", "info", "set"}) {
    std::string newPage;
    std::string oldPage;
    {
      StyleEnvironment environment(nullptr);
      newPage = runHelp(Help(), "all", topic).output;
    }
    {
      StyleEnvironment environment("old");
      oldPage = runHelp(Help(), "all", topic).output;
    }
    std::istringstream oldLines(oldPage);
    std::istringstream newLines(newPage);
    std::string oldLine;
    std::string newLine;
    // A greedy subsequence check: the new-page cursor advances each time an old line equals the
    // current new line. If every new line occurs in order within the old page, the cursor runs out
    // and haveNew ends false.
    bool haveNew = static_cast<bool>(std::getline(newLines, newLine));
    while (std::getline(oldLines, oldLine)) {
      if (haveNew && oldLine == newLine)
        haveNew = static_cast<bool>(std::getline(newLines, newLine));
    }
    EXPECT_FALSE(haveNew) << topic << ": new-style line missing from the old style: " << newLine;
    const bool addsLines = std::string(topic) == "maint" || std::string(topic) == "sched";
    // Combined with the subsequence check, equal sizes mean info and set print the same page in
    // both styles.
    EXPECT_EQ(oldPage.size() > newPage.size(), addsLines) << topic;
  }
  StyleEnvironment environment("OLD");
  EXPECT_NE(runHelp(Help(), "all", "maint").output.find("\nNote:\n"), std::string::npos);
}

// Guards against comparing two empty strings, which would pass without showing that the catalog
// was printed.
TEST(HelpOlderCommands, ErrorListsTheCatalog) {
  std::ostringstream catalog;
  MessageCatalog::instance().listAll(catalog);
  ASSERT_FALSE(catalog.str().empty());
  Help help;
  HelpRun run = runHelp(help, "all", "error");
  EXPECT_EQ(run.error, 0);
  EXPECT_EQ(run.output, catalog.str());
  // A following word is a topic of its own.
  run = runHelp(help, "all", "error flush");
  // After the catalog, flush is parsed as a new topic, not as a sub-topic of error.
  EXPECT_EQ(run.output, catalog.str() + "\n  flush      \n");
}

// Only the three letters OLD in any case select the old style. Unset, empty, longer or shorter
// values all give the new style.
TEST(HelpStyle, OnlyOldInAnyCaseSelectsTheOldStyle) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {nullptr, true}, {"OLD", false},  {"old", false}, {"Old", false},
      {"NEW", true},   {"OLDER", true}, {"", true},     {"OL", true},
  };
  for (const auto& [value, isNew] : cases) {
    StyleEnvironment environment(value);
    EXPECT_EQ(Help().newStyle(), isNew) << (value ? value : "(unset)");
  }
}

// Each help line selects pages; the expected output is the concatenation of
// the named pages, then the error that ends the line (0: none).
struct RoutingCase {
  const char* line;
  // Pairs are passed to showPage in order, and their outputs are concatenated to form the expected
  // text.
  std::vector<std::pair<const char*, const char*>> pages;  // topic, sub-topic
  int error;
};

// The cases fix several rules. Aliases map export to the remove page and shutdown to the commit
// page, and /ex/phyx shows the /cx/phyx page. A line can switch from /cx to /cx/ux or to maint but
// not from /cx/ux back to /cx. The first bad word stops the line after the pages already printed.
// Topic words are case sensitive, so HELP fails.
TEST(HelpRouting, WordsSelectTopicsAndSubtopics) {
  const std::vector<RoutingCase> cases = {
      {"/cx", {{"/cx", "all"}}, 0},
      {"/cx show", {{"/cx", "show"}}, 0},
      {"/cx export", {{"/cx", "remove"}}, 0},
      {"/cx shutdown", {{"/cx", "commit"}}, 0},
      {"/cx show add", {{"/cx", "show"}}, 13},
      {"/cx add /cx/ux del", {{"/cx", "add"}, {"/cx/ux", "del"}}, 0},
      {"/cx set maint", {{"/cx", "set"}, {"maint", "all"}}, 0},
      {"/cx/ux", {{"/cx/ux", "all"}}, 0},
      {"/cx/ux show set", {{"/cx/ux", "show"}, {"/cx/ux", "set"}}, 0},
      {"/cx/ux show /cx", {{"/cx/ux", "show"}}, 13},
      {"/cx/ux import", {}, 13},
      {"/cx/px dpmstat remove", {{"/cx/px", "dpmstat"}, {"/cx/px", "remove"}}, 0},
      {"/cx/px update", {}, 13},
      {"/cx/phyx", {{"/cx/phyx", "all"}}, 0},
      {"/ex/phyx set", {{"/cx/phyx", "set"}}, 0},
      {"/cx/bbu", {{"/cx/bbu", "all"}}, 0},
      {"/cx/bbu test", {{"/cx/bbu", "test"}}, 0},
      {"/cx/bbu installbat", {{"/cx/bbu", "installbat"}}, 0},
      {"/cx/ex", {{"/cx/ex", "all"}}, 0},
      {"/cx/ex update", {}, 13},
      {"/ex show", {{"/ex", "show"}}, 0},
      {"/cx/ex/slotx set", {{"/cx/ex/slotx", "set"}}, 0},
      {"/ex/fanx set", {}, 13},
      {"/cx/ex/almx show set", {{"/cx/ex/almx", "show"}, {"/cx/ex/almx", "set"}}, 0},
      {"/cx/ex/edrx", {}, 13},
      {"info set", {{"info", "all"}, {"set", "all"}}, 0},
      {"show ver", {{"show", "all"}}, 13},
      {"bogus", {}, 13},
      {"HELP", {}, 13},
  };
  Help help;
  for (const RoutingCase& c : cases) {
    std::string expected;
    for (const auto& [topic, subtopic] : c.pages) expected += page(help, topic, subtopic);
    HelpRun run = runHelp(help, "all", c.line);
    EXPECT_EQ(run.error, c.error) << c.line;
    EXPECT_EQ(run.output, expected) << c.line;
    // A line that printed one page without error must give the same text through showTopic when
    // passed whole.
    if (c.pages.size() == 1 && c.error == 0) {
      std::ostringstream single;
      help.showTopic(c.line, single);
      EXPECT_EQ(single.str(), expected) << c.line;
    }
  }
}

// The sub-topic words each object topic offers on the help line.
TEST(HelpRouting, ObjectTopicsOfferExactlyTheirSubtopics) {
  // /cx/px leaves out update and /ex/phyx offers the same words as /cx/phyx. Any word outside a
  // topic's list, including lock, import and the other words gathered from every list, must give
  // error 13.
  const std::vector<std::pair<const char*, const char*>> topics = {
      {"/cx",
       "all set show remove export deleteunit createunit flush commit shutdown start stop rescan "
       "add del update"},
      {"/cx/ux", "all show migrate start pause resume stop del set remove flush"},
      {"/cx/px", "all dpmstat show remove set"},
      {"/cx/phyx", "all show set"},
      {"/ex/phyx", "all show set"},
      {"/cx/bbu", "all show installbat test enable disable"},
      {"/cx/ex", "all show"},
      {"/ex", "all show"},
      {"/cx/ex/slotx", "all show set"},
      {"/ex/slotx", "all show set"},
      {"/cx/ex/fanx", "all show set"},
      {"/ex/fanx", "all show"},
      {"/cx/ex/tempx", "all show set"},
      {"/ex/tempx", "all show"},
      {"/cx/ex/pwrsx", "all show set"},
      {"/cx/ex/almx", "all show set"},
  };
  std::set<std::string> everyWord = {"lock", "unlock", "get", "clear", "import", "export"};
  for (const auto& topic : topics) {
    std::istringstream words(topic.second);
    for (std::string word; words >> word;) everyWord.insert(word);
  }
  Help help;
  for (const auto& [topic, offered] : topics) {
    std::set<std::string> offeredWords;
    std::istringstream words(offered);
    for (std::string word; words >> word;) offeredWords.insert(word);
    for (const std::string& word : everyWord) {
      HelpRun run = runHelp(help, "all", std::string(topic) + " " + word);
      if (offeredWords.count(word) != 0) {
        EXPECT_EQ(run.error, 0) << topic << " " << word;
        // Every offered page opens with a blank line and an indented command, so the first three
        // characters are checked instead of the full text.
        EXPECT_EQ(run.output.compare(0, 3, "\n  "), 0) << topic << " " << word;
      } else {
        EXPECT_EQ(run.error, 13) << topic << " " << word;
      }
    }
  }
}

// The all page is each listed sub-topic page in order. It includes pages the help line does not
// offer, such as /cx/px update and the /cx/ex/edrx pages, though "/cx/ex/edrx" alone fails on the
// help line.
TEST(HelpPages, AllPageIsEveryPageInOrder) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> cases = {
      {"/cx/bbu", {"show", "installbat", "test", "enable", "disable"}},
      {"/cx/px", {"show", "dpmstat", "remove", "set", "update"}},
      {"/cx/ex", {"show", "update"}},
      {"/cx/ex/edrx", {"show", "lock", "unlock"}},
  };
  Help help;
  for (const auto& [topic, subtopics] : cases) {
    std::string expected;
    for (const char* subtopic : subtopics) expected += page(help, topic, subtopic);
    EXPECT_EQ(page(help, topic, "all"), expected) << topic;
  }
}

// showPage reaches pages the help line rejects. An unknown or empty sub-topic, an unknown object,
// and error (which has no pages, only the catalog) all throw with code 13.
TEST(HelpPages, ObjectsReachPagesTheHelpLineDoesNotOffer) {
  Help help;
  EXPECT_EQ(page(help, "/cx/px", "update"),
            "\n  /cx/px update fw=filename_with_path [force]           (5000 series)\n");
  EXPECT_EQ(page(help, "/cx/ex/edrx", "lock"), "\n  /cx/ex/edrx lock\n");
  EXPECT_NE(page(help, "/cx", "update").find("/cx update fw="), std::string::npos);
  EXPECT_NE(page(help, "/cx", "createunit").find("/cx createunit r<RaidType>"), std::string::npos);
  for (const auto& [topic, subtopic] : std::vector<std::pair<const char*, const char*>>{
           {"/cx", "bogus"}, {"/cx/ux", ""}, {"/cx/zz", "all"}, {"error", "all"}}) {
    try {
      page(help, topic, subtopic);
      ADD_FAILURE() << topic << " " << subtopic;
    } catch (const ZT_Exception& e) {
      EXPECT_EQ(e.code(), 13) << topic << " " << subtopic;
    }
  }
}

TEST(HelpPages, PhyPageEndsWithItsModelNote) {
  Help help;
  const std::string set = page(help, "/cx/phyx", "set");
  // rfind with position 0 can only match at the start, so this is a starts-with check that the set
  // line, a blank line and the Note heading open the page.
  EXPECT_EQ(set.rfind("\n  /cx/phyx set link=auto|1.5|3.0|6.0\n\nNote:\n", 0), 0u) << set;
  EXPECT_NE(set.find("5300N"), std::string::npos);
}

// A qualifier must start in its column, so the text before it has to fit.
TEST(HelpPages, QualifiedLinesFitBeforeTheQualifierColumn) {
  // Walks both page tables and skips lines with an empty qualifier. Text must end before
  // kHelpQualifierColumn so that padding can place the qualifier there.
  for (const auto* topics : {&helpCommandTopics(), &helpObjectTopics()}) {
    for (const HelpTopic& topic : *topics) {
      for (const HelpPage& page : topic.pages) {
        for (const HelpLine& line : page.lines) {
          if (*line.qualifier == '\0') continue;
          EXPECT_LT(std::strlen(line.text), static_cast<std::size_t>(kHelpQualifierColumn))
              << topic.names << ": " << line.text;
          EXPECT_EQ(line.qualifier[0], '(') << line.qualifier;
        }
      }
    }
  }
}

}  // namespace
