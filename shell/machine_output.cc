#include "shell/machine_output.h"

#include <unistd.h>

#include <cctype>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/os.h"
#include "objects/report_attribute.h"
#include "objects/report_collector.h"
#include "shell/cli_version.h"
#include "shell/check_timeout.h"
#include "shell/health_check.h"
#include "shell/json_values.h"
#include "shell/line_preparation.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

/// The version every JSON document names; a consumer checks it before it
/// reads anything else.
const char* const kSchemaVersion = "zt_cli/1";

bool allDigits(const std::string& text, std::size_t from, std::size_t to) {
  if (from >= to) return false;
  for (std::size_t i = from; i < to; ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  return true;
}

/// A cell that is a plain number: digits, at most one decimal point, no
/// leading zero (serials and revisions like "0210" stay text).
bool isNumber(const std::string& cell) {
  if (cell.empty()) return false;
  const std::size_t point = cell.find('.');
  const std::size_t whole = point == std::string::npos ? cell.size() : point;
  if (!allDigits(cell, 0, whole)) return false;
  if (whole > 1 && cell[0] == '0') return false;
  // Longer digit strings are identifiers (addresses, serials), and a JSON
  // reader's double would round them.
  if (whole > 15) return false;
  return point == std::string::npos || allDigits(cell, point + 1, cell.size());
}

/// A cell of a number column as a JSON number; empty when the cell holds
/// no number (a "N/A" in a number column).
std::string numberCell(const std::string& cell, ValueKind kind) {
  std::string digits = cell;
  if (kind == ValueKind::kPercent && !digits.empty() && digits.back() == '%') digits.pop_back();
  return isNumber(digits) ? digits : std::string();
}

/// The machine key of a status text: "VERIFY-PAUSED" -> "verify_paused".
std::string statusKey(const std::string& text) {
  std::string key;
  for (const char c : text)
    key += std::isalnum(static_cast<unsigned char>(c)) != 0
               ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
               : '_';
  return key;
}

/// A value of `kind` as JSON: null for an empty text or "-", else as the
/// kind declares (numbers from `figure` when the report hands one over).
std::string typedValue(ValueKind kind, const std::string& text, const std::string& figure) {
  if (text.empty() || text == "-") return "null";
  switch (kind) {
    case ValueKind::kNumber:
    case ValueKind::kPercent: {
      const std::string number = figure.empty() ? numberCell(text, kind) : figure;
      return number.empty() ? "null" : number;
    }
    case ValueKind::kSize:
      if (!figure.empty()) return figure;
      return isNumber(text) ? text : jsonString(text);
    case ValueKind::kSwitch: {
      if (!figure.empty()) return figure;
      const std::string value = switchValue(text);
      return value.empty() ? jsonString(text) : value;
    }
    case ValueKind::kHex: {
      // The dump's blanks and line breaks are layout, not data.
      std::string digits;
      for (const char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)) != 0) digits += c;
      return jsonString(digits);
    }
    case ValueKind::kText:
    case ValueKind::kPath:
    case ValueKind::kStatus:
    case ValueKind::kReference:
    case ValueKind::kStripe:
    case ValueKind::kCache:
    case ValueKind::kFlagText:
    case ValueKind::kTemperature:
    case ValueKind::kDate:
    case ValueKind::kLinkSpeed:
    case ValueKind::kQuantity:
      break;
  }
  return jsonString(text);
}

/// The key of a size's bytes beside its column: "size_gb" and "size" give
/// "size_bytes".
std::string bytesKey(const std::string& key) {
  const std::string gigabytes = "_gb";
  if (key.size() > gigabytes.size() &&
      key.compare(key.size() - gigabytes.size(), gigabytes.size(), gigabytes) == 0)
    return key.substr(0, key.size() - gigabytes.size()) + "_bytes";
  return key + "_bytes";
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The object path a command names, without the "//host" of a completed
/// line; empty for a shell-level command.
std::string commandPath(const std::string& line) {
  std::string path = line.substr(0, line.find(' '));
  if (path.empty() || path[0] != '/') return {};
  if (path.compare(0, 2, "//") == 0) {
    const std::size_t next = path.find('/', 2);
    path = next == std::string::npos ? std::string() : path.substr(next);
  }
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

std::string tableJson(const CollectedTable& table) {
  // Keys made from titles could repeat; later ones get a number.
  std::vector<std::string> keys;
  std::map<std::string, int> seen;
  for (const std::string& title : table.keys) {
    const std::string key = title.empty() ? "column_" + std::to_string(keys.size() + 1) : title;
    const int count = ++seen[key];
    keys.push_back(count == 1 ? key : key + "_" + std::to_string(count));
  }
  // A path column is the rows' "path", not a column of its own.
  std::string columns;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (i >= table.kinds.size() || table.kinds[i] != ValueKind::kPath)
      columns += (columns.empty() ? "" : ",") + jsonString(keys[i]);
  std::string out =
      "{\"name\":" + jsonString(table.name) + ",\"columns\":[" + columns + "],\"rows\":[";
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const std::vector<std::string>& cells = table.rows[row];
    out += row ? ",{" : "{";
    const std::string path = row < table.paths.size() ? table.paths[row] : std::string();
    out += "\"path\":" + (path.empty() ? std::string("null") : jsonString(path));
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string cell = i < cells.size() ? cells[i] : std::string();
      const ValueKind kind = i < table.kinds.size() ? table.kinds[i] : ValueKind::kText;
      if (kind == ValueKind::kPath) continue;  // it is the row's path
      out += "," + jsonString(keys[i]) + ":" + typedValue(kind, cell, std::string());
      if (kind == ValueKind::kStatus && !cell.empty() && cell != "-")
        out += "," + jsonString(keys[i] + "_key") + ":" + jsonString(statusKey(cell));
      if (kind == ValueKind::kReference && row < table.referencePaths.size() &&
          i < table.referencePaths[row].size() && !table.referencePaths[row][i].empty())
        out += "," + jsonString(table.references[i] + "_path") + ":" +
               jsonString(table.referencePaths[row][i]);
      for (const TypedMember& member : typedMembers(kind, cell))
        out += "," + jsonString(keys[i] + "_" + member.suffix) + ":" + member.json;
      if (kind != ValueKind::kSize || row >= table.bytes.size()) continue;
      for (const CellBytes& size : table.bytes[row])
        if (size.key == table.keys[i] && cell != "-" && !cell.empty())
          out += "," + jsonString(bytesKey(keys[i])) + ":" + std::to_string(size.bytes);
    }
    out += "}";
  }
  return out + "]}";
}

/// A list value's items as a JSON array of strings.
std::string listJson(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + jsonString(items[i]);
  return out + "]";
}

std::string attributeJson(const CollectedAttribute& line) {
  const AttributeValue& value = line.value;
  const std::string text = trimmed(value.text);
  std::string out =
      "{\"path\":" + (line.path.empty() ? std::string("null") : jsonString(line.path)) +
      ",\"key\":" + jsonString(line.key) + ",\"title\":" + jsonString(line.title);
  if (value.partIndex >= 0) out += ",\"index\":" + std::to_string(value.partIndex);
  out += ",\"value\":" +
         (value.listed ? listJson(value.items) : typedValue(line.kind, text, value.figure));
  if (line.kind == ValueKind::kStatus && !text.empty() && text != "-")
    out += ",\"value_key\":" + jsonString(statusKey(text));
  if (!value.maximum.empty()) out += ",\"maximum\":" + value.maximum;
  if (!line.unit.empty()) out += ",\"unit\":" + jsonString(line.unit);
  for (const TypedMember& member : typedMembers(line.kind, text))
    out += ",\"value_" + member.suffix + "\":" + member.json;
  return out + ",\"text\":" + jsonString(value.text) + "}";
}

const char* outcomeWord(Outcome outcome) {
  switch (outcome) {
    case Outcome::kDone:
      return "done";
    case Outcome::kFailed:
      return "failed";
    case Outcome::kDeclined:
      return "declined";
    case Outcome::kDryRun:
      return "dry-run";
  }
  return "failed";
}

/// A change command's action and outcome; `error` (a JSON object) goes
/// with a failed outcome.
std::string actionJson(const CollectedAction& action, const std::string& error) {
  std::string out = "{\"action\":" + jsonString(action.action) + ",\"path\":" +
                    (action.path.empty() ? std::string("null") : jsonString(action.path));
  if (!action.change.key.empty()) {
    const AttributeValue& value = action.change.value;
    out += ",\"key\":" + jsonString(action.change.key) + ",\"value\":" +
           (value.figure.empty() ? jsonString(value.text) : value.figure);
  }
  out += ",\"outcome\":" + jsonString(outcomeWord(action.outcome));
  if (action.outcome == Outcome::kFailed && !error.empty()) out += ",\"error\":" + error;
  return out + "}";
}

/// One command's report: its line (and its number in a command file, 0
/// for none), the object it created, its tables, attributes, actions and
/// other free-text lines; `error` the command's error, if any.
std::string commandJson(const std::string& line, int lineNumber, const CollectedReport& report,
                        const std::string& error = {}) {
  std::string out = "{\"command\":" + jsonString(line);
  if (lineNumber > 0) out += ",\"line\":" + std::to_string(lineNumber);
  if (!report.created.empty()) out += ",\"created\":" + jsonString(report.created);
  out += ",\"tables\":[";
  for (std::size_t i = 0; i < report.tables.size(); ++i)
    out += (i ? "," : "") + tableJson(report.tables[i]);
  out += "],\"attributes\":[";
  for (std::size_t i = 0; i < report.attributes.size(); ++i)
    out += (i ? "," : "") + attributeJson(report.attributes[i]);
  out += "],\"actions\":[";
  for (std::size_t i = 0; i < report.actions.size(); ++i)
    out += (i ? "," : "") + actionJson(report.actions[i], error);
  out += "],\"lines\":[";
  for (std::size_t i = 0; i < report.lines.size(); ++i)
    out += (i ? "," : "") + jsonString(report.lines[i]);
  return out + "]}";
}

/// The error object: {"source": ..., "code": ..., "message": ...}, and
/// the number of the command file's line that failed (0: none).
std::string errorJson(const char* source, int code, const std::string& message, int line) {
  std::string text = message;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return "{\"source\":" + jsonString(source) + ",\"code\":" + std::to_string(code) +
         ",\"message\":" + jsonString(text) +
         (line > 0 ? ",\"line\":" + std::to_string(line) : std::string()) + "}";
}

/// A new shell for a machine-readable run: always the report layouts the
/// collectors read, whatever ZT_CLI_STYLE says.
std::unique_ptr<Shell> machineShell() {
  auto shell = std::make_unique<Shell>();
  shell->newOutputStyle = true;
  shell->requireRoot();
  return shell;
}

int runJson(const std::vector<std::string>& words) {
  std::vector<std::string> commands;
  std::string error;
  // The command running when an error came: what it reported before the
  // error stays in the document beside the error (the controllers a
  // shell-wide report had shown), and a failed outcome carries the error.
  std::string running;
  // Its line number in a command file; 0 for a command given as words.
  int runningLine = 0;
  // Runs a prepared line with the path it names, completed with the focus,
  // as the subject of its report.
  const auto dispatch = [&running](Shell& shell, const std::string& line) {
    running = line;
    const ReportSubject subject(commandPath(shell.applyFocus(line)));
    return shell.dispatch(line);
  };
  {
    ReportCollector collector;
    try {
      const std::unique_ptr<Shell> shell = machineShell();
      ScopedOutputSink scope(collector);
      if (words.size() == 2 && words[0].compare(0, 2, "-f") == 0) {
        std::string contents;
        if (!zt::readWholeFile(words[1], &contents))
          throw ZT_Exception("Failed to open input command file");
        std::istringstream file(contents);
        std::string line;
        bool goOn = true;
        int lineNumber = 0;
        while (goOn && std::getline(file, line)) {
          ++lineNumber;
          const std::string prepared = prepareLine(line);
          if (prepared.empty()) continue;
          runningLine = lineNumber;
          goOn = dispatch(*shell, prepared);
          commands.push_back(commandJson(prepared, lineNumber, collector.take()));
          // Saves what the line changed and lets other runs at the system
          // until the next line, as the text command file does.
          zt::os().commandFinished();
        }
      } else if (!words.empty()) {
        std::string line;
        for (const std::string& word : words) line += word + ' ';
        dispatch(*shell, prepareTypedLine(line));
        commands.push_back(commandJson(running, 0, collector.take()));
      } else {
        throw ZT_Exception("Error: --json needs a command or -f and a command file.");
      }
    } catch (const ZT_Exception& failure) {
      error = errorJson(failure.fromManagement() ? "API" : "CLI", failure.code(), failure.message(),
                        runningLine);
    } catch (const std::exception& failure) {
      error = errorJson("CLI", 0, std::string("std::exception: ") + failure.what(), runningLine);
    }
    if (!error.empty()) collector.closeFailedAction();
    const CollectedReport partial = collector.take();
    if (!error.empty() && !partial.empty())
      commands.push_back(commandJson(running, runningLine, partial, error));
  }
  const int status = error.empty() ? 0 : 1;
  std::string out =
      "{\"schema\":" + jsonString(kSchemaVersion) + ",\"version\":" + jsonString(kCliVersion);
  if (commands.size() == 1 && !(words.size() == 2 && words[0].compare(0, 2, "-f") == 0)) {
    out += ",\"command\":" + commands.front();
  } else if (!commands.empty() || error.empty()) {
    out += ",\"commands\":[";
    for (std::size_t i = 0; i < commands.size(); ++i) out += (i ? "," : "") + commands[i];
    out += "]";
  }
  if (!error.empty()) out += ",\"error\":" + error;
  std::cout << out << ",\"exit_status\":" << status << "}\n";
  return status;
}

int runCheck(const std::vector<std::string>& words) {
  try {
    armCheckTimeout(words);
    const std::unique_ptr<Shell> shell = machineShell();
    const HealthSnapshot snapshot = readHealth(*shell);
    disarmCheckTimeout();
    std::cout << checkText(snapshot);
    return static_cast<int>(overallState(snapshot));
  } catch (const ZT_Exception& failure) {
    disarmCheckTimeout();
    std::cout << unknownCheckText(failure.message());
  } catch (const std::exception& failure) {
    disarmCheckTimeout();
    std::cout << unknownCheckText(failure.what());
  }
  return static_cast<int>(HealthState::kUnknown);
}

/// Exit status 0 whenever the exposition was written: the hardware's health
/// is in the series. Only a run that could write nothing fails.
int runMetrics(const std::vector<std::string>& words) {
  HealthSnapshot snapshot;
  try {
    if (!words.empty()) throw ZT_Exception("--metrics takes no further words");
    const std::unique_ptr<Shell> shell = machineShell();
    snapshot = readHealth(*shell);
  } catch (const ZT_Exception& failure) {
    snapshot.failures.push_back(failure.message());
  } catch (const std::exception& failure) {
    snapshot.failures.push_back(failure.what());
  }
  std::cout << metricsText(snapshot);
  std::cout.flush();
  return std::cout.good() ? 0 : 1;
}

struct MachineMode {
  const char* option;
  int (*run)(const std::vector<std::string>& words);
};

const MachineMode kMachineModes[] = {
    {"--json", runJson},
    {"--check", runCheck},
    {"--metrics", runMetrics},
};

}  // namespace

bool isMachineOutputOption(const std::string& word) {
  for (const MachineMode& mode : kMachineModes)
    if (word == mode.option) return true;
  return false;
}

std::vector<std::string> machineOutputOptions() {
  std::vector<std::string> options;
  for (const MachineMode& mode : kMachineModes) options.emplace_back(mode.option);
  return options;
}

int runMachineOutput(const std::vector<std::string>& words) {
  for (const MachineMode& mode : kMachineModes)
    if (words.front() == mode.option)
      return mode.run(std::vector<std::string>(words.begin() + 1, words.end()));
  return 1;
}
