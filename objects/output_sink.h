// Where objects put what a command prints. Objects never write to standard
// output themselves: they hand free text, table headers and table rows to
// the current sink. The text sink prints them byte for byte as the reports
// are laid out; a test (or a machine-readable form) can put its own sink in
// place for the length of a command.
#pragma once

#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "objects/report_attribute.h"
#include "objects/report_table.h"

/// What an action changes, as data: the setting's machine key
/// ("write_cache") and its new value typed as the setting's attribute
/// (a switch turned off is false). An empty key: the action sets nothing.
struct ActionChange {
  std::string key;
  AttributeValue value = "";
};

class OutputSink {
 public:
  virtual ~OutputSink();

  /// Free text as it stands: action lines, attribute lines, blank lines.
  virtual void text(std::string_view text) = 0;
  /// A table's header (blank line, titles and dash line, as the table says).
  virtual void tableHeader(const TableLayout& table) = 0;
  /// One row of a table, one cell per column of `table`.
  virtual void tableRow(const TableLayout& table, const std::vector<std::string>& cells) = 0;
  /// A row whose size cells show rounded figures, with their exact bytes.
  /// Text needs only the cells; a collecting sink keeps the bytes too.
  virtual void tableRow(const TableLayout& table, const std::vector<std::string>& cells,
                        const std::vector<CellBytes>& bytes);
  /// A table the report lays out by tabs rather than by column widths (the
  /// schedule tables): `printed` is its header or row as it prints; a
  /// collecting sink keeps the table's columns and the row's cells instead.
  virtual void tabbedHeader(const TableLayout& table, std::string_view printed);
  virtual void tabbedRow(const TableLayout& table, const std::vector<std::string>& cells,
                         std::string_view printed);
  /// One attribute line ("/c0/u1 Write Cache = on"): the object's path, the
  /// attribute as described once, its value as printed and typed.
  virtual void attribute(const std::string& path, const Attribute& attribute,
                         const AttributeValue& value);
  /// An action line begins: `line` prints as it stands, and `change`
  /// says what the action changes.
  virtual void actionBegun(std::string_view line, const ActionChange& change);
  /// The outcome of a change command after its action line, as `word`
  /// prints it ("Done.", "Failed.", a few commands' own "Done"), followed by
  /// `after` (a newline, or more text).
  virtual void outcome(Outcome outcome, std::string_view word, std::string_view after);
  /// A yes/no question: `message` (as printed, its line ends included),
  /// then `prompt`, the question waiting on the same line for the answer.
  virtual void question(std::string_view message, std::string_view prompt);
  /// The answer to the last question: go on, or the command is abandoned.
  virtual void answer(bool goOn);
  /// The command created the object at `path` ("/c0/u0"); the text report
  /// names it in its own words.
  virtual void created(const std::string& path);
  /// Everything written so far reaches the terminal now: rows are shown as
  /// they are read, and before anything goes to standard error.
  virtual void flush() = 0;
};

/// Renders everything as text on a stream (standard output by default).
class TextSink : public OutputSink {
 public:
  explicit TextSink(std::ostream& stream);
  using OutputSink::tableRow;
  void text(std::string_view text) override;
  void tableHeader(const TableLayout& table) override;
  void tableRow(const TableLayout& table, const std::vector<std::string>& cells) override;
  void flush() override;

 private:
  std::ostream& stream_;
};

/// The sink of the running command: a text sink on standard output unless a
/// ScopedOutputSink has put another in place.
OutputSink& outputSink();

/// Puts `sink` in place for its own lifetime, then restores the one before.
class ScopedOutputSink {
 public:
  explicit ScopedOutputSink(OutputSink& sink);
  ~ScopedOutputSink();
  ScopedOutputSink(const ScopedOutputSink&) = delete;
  ScopedOutputSink& operator=(const ScopedOutputSink&) = delete;

 private:
  OutputSink* previous_;
};

/// Names the object a report is about for its own lifetime ("/c0": the
/// controller a shell-wide command is running on, the one an older-style
/// command names), for machine-readable output: a table row that names an
/// object by a bare name ("u0") names it under this path, and an action
/// belongs to it. Text output does not use it. An inner one hides the outer
/// one until it ends.
class ReportSubject {
 public:
  explicit ReportSubject(std::string path);
  ~ReportSubject();
  ReportSubject(const ReportSubject&) = delete;
  ReportSubject& operator=(const ReportSubject&) = delete;

  /// The path of the innermost subject; empty outside any.
  static const std::string& current();

 private:
  std::string previous_;
};

/// Collects one piece of text with << and hands it to the current sink when
/// the statement ends: `print() << "Done.\n";`. std::flush (or std::endl)
/// among the pieces also flushes the sink.
class SinkText {
 public:
  SinkText() = default;
  SinkText(const SinkText&) = delete;
  SinkText& operator=(const SinkText&) = delete;
  ~SinkText();

  template <typename T>
  SinkText& operator<<(const T& value) {
    buffer_ << value;
    return *this;
  }
  SinkText& operator<<(std::ostream& (*manipulator)(std::ostream&));

 private:
  std::ostringstream buffer_;
  bool flush_ = false;
};

inline SinkText print() {
  return {};
}

// ---------------------------------------------- attributes and outcomes

/// Prints `path`, the attribute's label, the value's text and a newline
/// through the current sink.
void printAttribute(const std::string& path, const Attribute& attribute,
                    const AttributeValue& value);

/// Prints the attribute line with the value `read()` gives. When the read
/// throws, the path and label stay printed without a value, as a line
/// printed piece by piece leaves them, and the error goes on.
template <typename Read>
void printReadAttribute(const std::string& path, const Attribute& attribute, Read read);

/// Prints "Done." or "Failed." and `after` through the current sink, which
/// keeps the action line before it with the outcome.
void printOutcome(Outcome outcome, std::string_view after = "\n");

/// The same with the outcome printed as `word`, for the few commands whose
/// line reads otherwise ("... Done" without its full stop).
void printOutcomeWord(Outcome outcome, std::string_view word, std::string_view after = "\n");

/// The path and label alone, for a line whose value could not be read.
void printAttributeLabel(const std::string& path, const Attribute& attribute);

template <typename Read>
void printReadAttribute(const std::string& path, const Attribute& attribute, Read read) {
  try {
    printAttribute(path, attribute, read());
  } catch (...) {
    printAttributeLabel(path, attribute);
    throw;
  }
}
