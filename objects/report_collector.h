// A sink that keeps a command's report as data instead of printing it: the
// tables as rows of cells under their columns' keys, and the free text as
// lines. The machine-readable outputs (JSON, the health check, metrics) are
// all made from what it collects, so they show what the text reports show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "objects/output_sink.h"

struct CollectedTable {
  /// The table's name (TableLayout::name); empty when it has none.
  std::string name;
  /// The columns' keys (columnKey) and kinds, in column order.
  std::vector<std::string> keys;
  std::vector<ValueKind> kinds;
  /// Per column, the name of the path a reference column gives
  /// ("port" for "port_path"); empty for the other columns.
  std::vector<std::string> references;
  std::vector<std::vector<std::string>> rows;
  /// Per row, the exact bytes its size cells show rounded.
  std::vector<std::vector<CellBytes>> bytes;
  /// Per row, the path of the object it names: its path column's cell,
  /// or its first cell's object under the report's subject ("u0" under
  /// "/c0" is "/c0/u0"); empty when it names none.
  std::vector<std::string> paths;
  /// Per row and column, the path of the object a reference cell names
  /// ("u0" under "/c0" is "/c0/u0", "/c0/e0/slt0" is "/c0/e0/slot0");
  /// empty when the cell names none or the column is no reference.
  std::vector<std::vector<std::string>> referencePaths;

  /// The cell of row `row` under `key`; empty when the table has no such
  /// column or the row leaves the cell out.
  std::string cell(std::size_t row, std::string_view key) const;
};

/// One attribute line as data.
struct CollectedAttribute {
  std::string path;
  /// The attribute's key, title and unit (empty when none), copied: a
  /// label may be made for one line only.
  std::string key;
  std::string title;
  ValueKind kind;
  std::string unit;
  AttributeValue value;
};

/// A change command's action line and its outcome.
struct CollectedAction {
  /// The action line as printed, without the blanks around it
  /// ("Setting port Identify on /c0/p0 to [on] ...").
  /// A declined confirmation's action is the question's message, its
  /// lines joined by newlines.
  std::string action;
  Outcome outcome;
  /// The path of the report's subject when the action ran; empty outside
  /// any (a shell-level command).
  std::string path;
  /// What the action changes, as its runner said; an empty key when it
  /// said nothing (an action that sets nothing).
  ActionChange change = {};
};

struct CollectedReport {
  std::vector<CollectedTable> tables;
  std::vector<CollectedAttribute> attributes;
  std::vector<CollectedAction> actions;
  /// Each non-blank line of other free text, without its newline.
  std::vector<std::string> lines;
  /// The path of the object the command created ("/c0/u0"); empty when
  /// none.
  std::string created;

  /// Nothing was reported: no table row (a header alone shows nothing),
  /// attribute, action or line.
  bool empty() const;
  /// The first table whose first column has `key`; null when none.
  const CollectedTable* findTable(std::string_view key) const;
  /// Every table whose first column has `key`.
  std::vector<const CollectedTable*> findTables(std::string_view key) const;
};

class ReportCollector : public OutputSink {
 public:
  void text(std::string_view text) override;
  void tableHeader(const TableLayout& table) override;
  /// A row after a header of the same columns joins its table; any other
  /// starts a table of its own (the summary rows that follow the first
  /// one's header come so). The row's path is resolved under the subject
  /// of the moment (ReportSubject).
  void tableRow(const TableLayout& table, const std::vector<std::string>& cells) override;
  void tableRow(const TableLayout& table, const std::vector<std::string>& cells,
                const std::vector<CellBytes>& bytes) override;
  void tabbedHeader(const TableLayout& table, std::string_view printed) override;
  void tabbedRow(const TableLayout& table, const std::vector<std::string>& cells,
                 std::string_view printed) override;
  void attribute(const std::string& path, const Attribute& attribute,
                 const AttributeValue& value) override;
  /// The line is the pending text of the action; its change goes with
  /// the outcome that follows.
  void actionBegun(std::string_view line, const ActionChange& change) override;
  /// The action is the text since the last line end, or else the last
  /// line collected.
  void outcome(Outcome outcome, std::string_view word, std::string_view after) override;
  /// The question is kept out of the action line that follows a "yes";
  /// its message is a line, or a declined action after a "no".
  void question(std::string_view message, std::string_view prompt) override;
  void answer(bool goOn) override;
  void created(const std::string& path) override;
  void flush() override {}

  /// After a command failed: an action line still waiting for its outcome
  /// (the command failed before it could print one) becomes a failed
  /// action.
  void closeFailedAction();

  /// What was collected so far; the collector starts empty again.
  CollectedReport take();

 private:
  void startTable(const TableLayout& table);

  CollectedReport report_;
  /// Text after the last newline, waiting for the rest of its line.
  std::string pending_;
  /// The report's subject when the pending line began.
  std::string pendingSubject_;
  /// The message of the question waiting for its answer.
  std::string question_;
  /// What the action waiting for its outcome changes.
  ActionChange pendingChange_;
};
