// The help provider: usage texts for the help line and for every object kind.
// Pages go to the output sink unless a stream is given.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>

#include "objects/output_helpers.h"
#include "shell/help_pages.h"

/// Prints the usage pages. One instance lives with the shell; objects reach
/// it through the shell when a command holds "help" or "?". Every request
/// that names no page raises CliError::kInvalidHelpArgument.
class Help {
 public:
  /// Reads ZT_CLI_STYLE once: "OLD" (any case) selects the old output style,
  /// whose pages carry extra descriptive lines.
  Help();
  virtual ~Help();

  Help(const Help&) = delete;
  Help& operator=(const Help&) = delete;

  bool newStyle() const { return newStyle_ != 0; }

  /// The help line. `topic` is "focus" (interactive run, shell object) or
  /// "all" (otherwise) and only selects the summary shown when `words` is
  /// empty; otherwise every word is a topic ("info", "/cx/ux", "show", ...)
  /// followed by its sub-topic words. Pages already written stay written when
  /// a later word raises error 13.
  void showHelp(const std::string& topic, std::istream& words,
                std::ostream& out = sinkStream()) const;

  /// One help-line topic without further words, e.g. "show", "set", "maint",
  /// "info" for the shell and older commands; an object topic shows its "all" page.
  void showTopic(const std::string& topic, std::ostream& out = sinkStream()) const;

  /// One page of an object kind, as its command asks for it. `topic` is the
  /// object topic ("/cx", "/cx/ux", "/cx/px", "/cx/phyx", "/cx/bbu", "/cx/ex",
  /// "/ex", "/cx/ex/slotx", "/ex/slotx", "/cx/ex/fanx", "/ex/fanx",
  /// "/cx/ex/tempx", "/ex/tempx", "/cx/ex/pwrsx", "/cx/ex/almx", "/cx/ex/edrx"
  /// for door locks) and `subtopic` a command word of it or "all".
  void showPage(const std::string& topic, const std::string& subtopic,
                std::ostream& out = sinkStream()) const;

  /// The shell-level pages show, flush, rescan, update and commit.
  void showShellCommands(std::ostream& out = sinkStream()) const;

 private:
  void writeSummary(bool withFocus, std::ostream& out) const;
  void writeTopicPage(const HelpTopic& topic, const std::string& subtopic, HelpReach reach,
                      std::ostream& out) const;
  void writePage(const HelpPage& page, std::ostream& out) const;
  void writeLine(const HelpLine& line, bool focusTopic, std::ostream& out) const;
  /// Null when no topic of this style is named `word`.
  const HelpTopic* findTopic(const std::string& word, bool onHelpLine) const;

  std::uint8_t newStyle_ = 1;
};
