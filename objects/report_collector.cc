#include "objects/report_collector.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

/// The path of the object a bare name ("u0", "c0", "bbu") names under
/// `subject`; empty for a name that is none.
std::string objectUnder(const std::string& subject, const std::string& name) {
  if (name.empty()) return {};
  if (name[0] == '/') return name;
  std::size_t letters = 0;
  while (letters < name.size() && std::islower(static_cast<unsigned char>(name[letters])) != 0)
    ++letters;
  if (letters == 0 || name.find_first_not_of("0123456789", letters) != std::string::npos) return {};
  // Outside any subject a bare name names a controller or an enclosure
  // addressed from the shell level ("c0", "e0"), nothing else.
  const std::string kind = name.substr(0, letters);
  if (subject.empty() && ((kind != "c" && kind != "e") || letters == name.size())) return {};
  const std::size_t slash = subject.rfind('/');
  if (slash != std::string::npos && subject.substr(slash + 1) == name) return subject;
  return subject + "/" + name;
}

std::vector<std::string> keysOf(const TableLayout& table) {
  std::vector<std::string> keys;
  for (const Column& column : table.columns) keys.push_back(columnKey(column));
  return keys;
}

/// The path of the object a row names: the cell of its path column when
/// the table has one, else its first cell's object under `subject`; empty
/// when it names none (a subunit's "u0-1").
std::string rowPath(const std::string& subject, const std::vector<Column>& columns,
                    const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i)
    if (columns[i].kind == ValueKind::kPath) return cells[i];
  return objectUnder(subject, cells.empty() ? std::string() : cells.front());
}

}  // namespace

std::string CollectedTable::cell(std::size_t row, std::string_view key) const {
  if (row >= rows.size()) return {};
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return i < rows[row].size() ? rows[row][i] : std::string();
  return {};
}

bool CollectedReport::empty() const {
  for (const CollectedTable& table : tables)
    if (!table.rows.empty()) return false;
  return attributes.empty() && actions.empty() && lines.empty();
}

const CollectedTable* CollectedReport::findTable(std::string_view key) const {
  const std::vector<const CollectedTable*> found = findTables(key);
  return found.empty() ? nullptr : found.front();
}

std::vector<const CollectedTable*> CollectedReport::findTables(std::string_view key) const {
  std::vector<const CollectedTable*> found;
  for (const CollectedTable& table : tables)
    if (!table.keys.empty() && table.keys.front() == key) found.push_back(&table);
  return found;
}

void ReportCollector::text(std::string_view text) {
  if (pending_.find_first_not_of(' ') == std::string::npos)
    pendingSubject_ = ReportSubject::current();
  pending_ += text;
  std::size_t start = 0;
  for (std::size_t end = pending_.find('\n'); end != std::string::npos;
       end = pending_.find('\n', start)) {
    const std::string line = pending_.substr(start, end - start);
    if (line.find_first_not_of(' ') != std::string::npos) report_.lines.push_back(line);
    start = end + 1;
  }
  pending_.erase(0, start);
}

void ReportCollector::tableHeader(const TableLayout& table) {
  // A header repeated over a table of the same columns that has no rows
  // yet ("show alarms reverse": the shell's header, then each
  // controller's) is layout: the rows join the one table.
  if (!report_.tables.empty() && report_.tables.back().rows.empty() &&
      report_.tables.back().keys == keysOf(table))
    return;
  startTable(table);
}

void ReportCollector::tableRow(const TableLayout& table, const std::vector<std::string>& cells) {
  tableRow(table, cells, {});
}

void ReportCollector::tableRow(const TableLayout& table, const std::vector<std::string>& cells,
                               const std::vector<CellBytes>& bytes) {
  if (report_.tables.empty() || report_.tables.back().keys != keysOf(table)) startTable(table);
  // Some rows pad their own cells; the padding is layout, not data.
  std::vector<std::string> trimmed;
  for (const std::string& cell : cells) {
    const std::size_t first = cell.find_first_not_of(' ');
    trimmed.push_back(first == std::string::npos
                          ? std::string()
                          : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
  }
  report_.tables.back().paths.push_back(rowPath(ReportSubject::current(), table.columns, trimmed));
  report_.tables.back().rows.push_back(std::move(trimmed));
  report_.tables.back().bytes.push_back(bytes);
}

void ReportCollector::tabbedHeader(const TableLayout& table, std::string_view) {
  tableHeader(table);
}

void ReportCollector::tabbedRow(const TableLayout& table, const std::vector<std::string>& cells,
                                std::string_view) {
  tableRow(table, cells);
}

void ReportCollector::attribute(const std::string& path, const Attribute& attribute,
                                const AttributeValue& value) {
  report_.attributes.push_back({path, attribute.key, attributeTitle(attribute), attribute.kind,
                                attribute.unit == nullptr ? "" : attribute.unit, value});
}

void ReportCollector::outcome(Outcome outcome, std::string_view, std::string_view after) {
  std::string action = pending_;
  pending_.clear();
  if (action.find_first_not_of(' ') == std::string::npos && !report_.lines.empty()) {
    action = report_.lines.back();
    report_.lines.pop_back();
  }
  const std::size_t first = action.find_first_not_of(' ');
  action = first == std::string::npos
               ? std::string()
               : action.substr(first, action.find_last_not_of(' ') - first + 1);
  report_.actions.push_back({action, outcome, ReportSubject::current()});
  // What follows the outcome ("The new image will take effect after
  // reboot.") is text of its own; the blanks that part it from "Done." are
  // layout.
  after.remove_prefix(std::min(after.find_first_not_of(' '), after.size()));
  text(after);
}

void ReportCollector::startTable(const TableLayout& table) {
  CollectedTable collected;
  for (const Column& column : table.columns) {
    collected.keys.push_back(columnKey(column));
    collected.kinds.push_back(column.kind);
  }
  report_.tables.push_back(std::move(collected));
}

void ReportCollector::closeFailedAction() {
  if (pending_.find_first_not_of(' ') == std::string::npos) return;
  // The command's subject has ended with it; the line keeps the one it
  // was printed under.
  const std::string subject = pendingSubject_;
  outcome(Outcome::kFailed, "", "\n");
  report_.actions.back().path = subject;
}

CollectedReport ReportCollector::take() {
  text("\n");
  pending_.clear();
  return std::exchange(report_, CollectedReport{});
}
