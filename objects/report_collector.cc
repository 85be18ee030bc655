#include "objects/report_collector.h"

#include <algorithm>
#include <cctype>
#include <sstream>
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

/// The controller part of `subject` ("/c0" of "/c0/u1"); empty outside
/// any controller.
std::string controllerOf(const std::string& subject) {
  if (subject.compare(0, 2, "/c") != 0) return {};
  return subject.substr(0, subject.find('/', 1));
}

/// The path of the object a reference cell names: a path as the commands
/// take it (a slot is "slot", "slt" is how the port tables print it), or a
/// bare port or unit name under the subject's controller; a subunit
/// ("u1-0-0") or volume ("u1/v0") names the unit it belongs to. Empty for
/// "-" and "N/A".
std::string referencePath(const std::string& subject, const std::string& cell) {
  if (cell.empty()) return {};
  if (cell[0] == '/') {
    const std::size_t slot = cell.rfind("/slt");
    if (slot == std::string::npos || cell.find('/', slot + 1) != std::string::npos) return cell;
    return cell.substr(0, slot) + "/slot" + cell.substr(slot + 4);
  }
  const std::string controller = controllerOf(subject);
  if (controller.empty() || cell.size() < 2 || (cell[0] != 'u' && cell[0] != 'p')) return {};
  std::size_t end = cell.find_first_not_of("0123456789", 1);
  if (end == 1) return {};
  if (end != std::string::npos && (cell[0] != 'u' || (cell[end] != '-' && cell[end] != '/')))
    return {};
  return controller + "/" + cell.substr(0, end);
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
  const std::string& subject = ReportSubject::current();
  std::vector<std::string> references(trimmed.size());
  for (std::size_t i = 0; i < trimmed.size() && i < table.columns.size(); ++i)
    if (table.columns[i].kind == ValueKind::kReference)
      references[i] = referencePath(subject, trimmed[i]);
  report_.tables.back().referencePaths.push_back(std::move(references));
  report_.tables.back().paths.push_back(rowPath(subject, table.columns, trimmed));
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

void ReportCollector::actionBegun(std::string_view line, const ActionChange& change) {
  text(line);
  pendingChange_ = change;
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
  report_.actions.push_back({action, outcome, ReportSubject::current(), pendingChange_});
  pendingChange_ = {};
  // What follows the outcome ("The new image will take effect after
  // reboot.") is text of its own; the blanks that part it from "Done." are
  // layout.
  after.remove_prefix(std::min(after.find_first_not_of(' '), after.size()));
  text(after);
}

void ReportCollector::question(std::string_view message, std::string_view) {
  // The message stands on lines of its own; the prompt is not report text.
  question_ = std::string(message);
}

void ReportCollector::answer(bool goOn) {
  if (goOn) {
    text(question_);
    question_.clear();
    return;
  }
  std::string action;
  std::istringstream lines(question_);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    action +=
        (action.empty() ? "" : "\n") + line.substr(first, line.find_last_not_of(' ') - first + 1);
  }
  question_.clear();
  report_.actions.push_back({action, Outcome::kDeclined, ReportSubject::current()});
}

void ReportCollector::created(const std::string& path) {
  report_.created = path;
}

void ReportCollector::startTable(const TableLayout& table) {
  CollectedTable collected;
  if (table.name != nullptr) collected.name = table.name;
  for (const Column& column : table.columns) {
    collected.keys.push_back(columnKey(column));
    collected.kinds.push_back(column.kind);
    collected.references.push_back(column.kind != ValueKind::kReference ? std::string()
                                   : column.reference != nullptr        ? column.reference
                                                                        : columnKey(column));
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
  question_.clear();
  return std::exchange(report_, CollectedReport{});
}
