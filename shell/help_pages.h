// The usage texts of the help provider, kept as tables of lines.
#pragma once

#include <vector>

/// When a line of a page is written.
enum class HelpShown {
  kAlways,
  kOldStyle,    ///< only when ZT_CLI_STYLE is "OLD": the descriptive lines
  kNewStyle,    ///< only in the default style
  kFocusTopic,  ///< only in the summary asked for with the topic "focus"
};

/// One output line; the writer appends the newline.
struct HelpLine {
  const char* text;
  /// Parenthesised remark such as the model qualifier "(5000 series)", written
  /// from kHelpQualifierColumn (at least one blank after the text); "" for none.
  const char* qualifier = "";
  HelpShown shown = HelpShown::kAlways;
};

/// Column (0-based) where a qualifier starts, as in the shell's update page.
constexpr int kHelpQualifierColumn = 56;

/// How a page can be asked for.
enum class HelpReach {
  kEverywhere,   ///< a sub-topic word of the help line, and part of the topic's "all" page
  kObjectsOnly,  ///< asked for by an object's command and part of "all", but not a help-line word
};

struct HelpPage {
  /// Blank-separated sub-topic words that name this page ("remove export").
  const char* subtopics;
  HelpReach reach;
  std::vector<HelpLine> lines;
};

/// How the words after a topic on the help line are read.
enum class HelpSubtopics {
  kNone,     ///< the topic is one page; the next word is a new topic
  kOne,      ///< at most one following word is a sub-topic of this topic
  kMany,     ///< every following word is a sub-topic of this topic
  kCatalog,  ///< no pages: the list of every catalog error
};

struct HelpTopic {
  /// Blank-separated topic words ("quit q exit", "/cx/phyx /ex/phyx").
  const char* names;
  HelpSubtopics subtopics;
  /// False for a topic that the help line does not offer (the door lock);
  /// its pages are shown only by the object itself.
  bool onHelpLine;
  /// False for a topic that exists only in the old output style.
  bool inNewStyle;
  /// For kNone topics exactly one page, its `subtopics` "".
  std::vector<HelpPage> pages;
};

/// The general summary for the topics "all" and "focus".
const std::vector<HelpLine>& helpSummaryLines();

/// The shell-level commands, the older commands and the error list.
const std::vector<HelpTopic>& helpCommandTopics();

/// The object kinds: controller, unit, port, phy, battery, enclosures and
/// their elements.
const std::vector<HelpTopic>& helpObjectTopics();

/// The shell-level topics that make up the shell's "all" page, in order
/// ("focus" only on request).
const std::vector<const char*>& helpShellAllOrder();
