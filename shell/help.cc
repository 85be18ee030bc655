/*
 * Serves usage pages from the static topic tables. showHelp reads help-line words one by one: it
 * looks each word up with findTopic and takes the words after it as sub-topics according to the
 * topic's HelpSubtopics mode. showPage serves one page for an object's own command. writeTopicPage
 * picks pages by word and reach, and writeLine writes each line after filtering by style and focus
 * and padding any qualifier to a fixed column. The style is read from the environment once, at
 * construction, and decides both which lines appear and which topics findTopic accepts.
 */
#include "shell/help.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "shell/message_catalog.h"
#include "shell/zt_exception.h"

namespace {

// Compares character by character after tolower. The final check makes a prefix unequal: "OL"
// against "OLD" stops at the end of the text and compares '\0' with 'D'. The cast to unsigned char
// keeps tolower defined for negative chars.
bool equalsIgnoringCase(const char* text, const char* expected) {
  for (; *text != '\0' && *expected != '\0'; ++text, ++expected) {
    if (std::tolower(static_cast<unsigned char>(*text)) !=
        std::tolower(static_cast<unsigned char>(*expected))) {
      return false;
    }
  }
  return *text == *expected;
}

/// True when `word` is one of the blank-separated words of `names`.
bool namesContain(const char* names, const std::string& word) {
  // Stream extraction splits on any whitespace, so "quit q exit" matches "q" but not "qu". An
  // empty word never matches, because extraction never yields an empty name.
  std::istringstream list(names);
  std::string name;
  while (list >> name) {
    if (name == word) return true;
  }
  return false;
}

}  // namespace

Help::Help() {
  const char* style = std::getenv("ZT_CLI_STYLE");
  // Any other value, including an unset variable, keeps the new style (1).
  newStyle_ = (style != nullptr && equalsIgnoringCase(style, "OLD")) ? 0 : 1;
}

Help::~Help() = default;

void Help::showHelp(const std::string& topic, std::istream& words, std::ostream& out) const {
  std::string word;
  // With no word at all, only the summary is written; topic "focus" adds the kFocusTopic lines.
  if (!(words >> word)) {
    writeSummary(topic == "focus", out);
    return;
  }
  bool haveWord = true;
  while (haveWord) {
    // Each round starts with a topic word in `word`. An unknown word throws, and the pages of
    // earlier words stay written.
    const HelpTopic* found = findTopic(word, true);
    if (found == nullptr) throw ZT_Exception(CliError::kInvalidHelpArgument);
    // Reads ahead so each case knows whether a word follows. For kNone and kCatalog, that word
    // becomes the next round's topic.
    haveWord = static_cast<bool>(words >> word);
    switch (found->subtopics) {
      case HelpSubtopics::kCatalog:
        MessageCatalog::instance().listAll(out);
        out.flush();
        break;
      case HelpSubtopics::kNone:
        writePage(found->pages.front(), out);
        break;
      case HelpSubtopics::kOne:
        // kOne takes at most one sub-topic word. In "/cx show set", the show page is written and
        // "set" is then looked up as a new topic.
        if (haveWord) {
          writeTopicPage(*found, word, HelpReach::kEverywhere, out);
          haveWord = static_cast<bool>(words >> word);
        } else {
          writeTopicPage(*found, "all", HelpReach::kEverywhere, out);
        }
        break;
      case HelpSubtopics::kMany:
        if (!haveWord) {
          writeTopicPage(*found, "all", HelpReach::kEverywhere, out);
        }
        // kMany takes every remaining word, so the outer loop ends after this case.
        for (; haveWord; haveWord = static_cast<bool>(words >> word)) {
          writeTopicPage(*found, word, HelpReach::kEverywhere, out);
        }
        break;
    }
  }
}

void Help::showTopic(const std::string& topic, std::ostream& out) const {
  // Passes "all" so an empty topic gives the summary without its focus lines.
  std::istringstream words(topic);
  showHelp("all", words, out);
}

void Help::showPage(const std::string& topic, const std::string& subtopic,
                    std::ostream& out) const {
  const HelpTopic* found = findTopic(topic, false);
  // A catalog topic has no page that an object could ask for.
  if (found == nullptr || found->subtopics == HelpSubtopics::kCatalog) {
    throw ZT_Exception(CliError::kInvalidHelpArgument);
  }
  if (found->subtopics == HelpSubtopics::kNone) {
    if (subtopic != "all") throw ZT_Exception(CliError::kInvalidHelpArgument);
    writePage(found->pages.front(), out);
    return;
  }
  // kObjectsOnly is the widest reach, so an object's command gets pages the help line refuses.
  writeTopicPage(*found, subtopic, HelpReach::kObjectsOnly, out);
}

void Help::showShellCommands(std::ostream& out) const {
  for (const char* name : helpShellAllOrder()) {
    // Each name in the order list is looked up as a help-line topic, and only its first page is
    // written.
    writePage(findTopic(name, true)->pages.front(), out);
  }
}

void Help::writeSummary(bool withFocus, std::ostream& out) const {
  for (const HelpLine& line : helpSummaryLines()) writeLine(line, withFocus, out);
  out.flush();
}

// `reach` is the widest reach the asker may use: the help line offers only
// the pages of its sub-topic words, objects may ask for every page.
void Help::writeTopicPage(const HelpTopic& topic, const std::string& subtopic, HelpReach reach,
                          std::ostream& out) const {
  // "all" writes every page in table order, whatever its reach.
  if (subtopic == "all") {
    for (const HelpPage& page : topic.pages) writePage(page, out);
    return;
  }
  for (const HelpPage& page : topic.pages) {
    if (!namesContain(page.subtopics, subtopic)) continue;
    // Only the first page naming the word is considered. If that page is objects-only and the
    // asker is the help line, the loop breaks to the throw. So "help /cx clear" fails even though
    // "/cx clear" finds the page.
    if (page.reach == HelpReach::kObjectsOnly && reach != HelpReach::kObjectsOnly) break;
    writePage(page, out);
    return;
  }
  throw ZT_Exception(CliError::kInvalidHelpArgument);
}

void Help::writePage(const HelpPage& page, std::ostream& out) const {
  for (const HelpLine& line : page.lines) writeLine(line, false, out);
  out.flush();
}

void Help::writeLine(const HelpLine& line, bool focusTopic, std::ostream& out) const {
  switch (line.shown) {
    case HelpShown::kAlways:
      break;
    case HelpShown::kOldStyle:
      if (newStyle()) return;
      break;
    case HelpShown::kNewStyle:
      if (!newStyle()) return;
      break;
    case HelpShown::kFocusTopic:
      if (!focusTopic) return;
      break;
  }
  std::string text = line.text;
  if (*line.qualifier != '\0') {
    // Pads to kHelpQualifierColumn, or to one blank past a longer text. A 10-character text puts
    // its qualifier at column 56, and a 60-character text puts it at column 61.
    text.resize(std::max<std::size_t>(text.size() + 1, kHelpQualifierColumn), ' ');
    text += line.qualifier;
  }
  out << text << '\n';
}

const HelpTopic* Help::findTopic(const std::string& word, bool onHelpLine) const {
  // Command topics are searched before object topics. The first topic naming the word decides the
  // result: if that topic is hidden from the help line, or exists only in the old style while the
  // new style is on, the result is null and no later topic is tried.
  for (const auto* topics : {&helpCommandTopics(), &helpObjectTopics()}) {
    for (const HelpTopic& topic : *topics) {
      if (!namesContain(topic.names, word)) continue;
      if (onHelpLine && !topic.onHelpLine) return nullptr;
      if (!topic.inNewStyle && newStyle()) return nullptr;
      return &topic;
    }
  }
  return nullptr;
}
