#include "shell/machine_output.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/os.h"
#include "objects/report_collector.h"
#include "shell/health_check.h"
#include "shell/line_preparation.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

/// The version every JSON document names; a consumer checks it before it
/// reads anything else.
const char* const kSchemaVersion = "zt_cli/1";

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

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

/// A report's size ("1.82 TB", "931.51 GB") in bytes, rounded from the
/// digits the report shows; -1 when the cell is no size.
double sizeInBytes(const std::string& cell, const std::string& unit) {
  static const std::map<std::string, int> kPowers = {{"KB", 1}, {"MB", 2}, {"GB", 3}, {"TB", 4}};
  const auto power = kPowers.find(unit);
  if (power == kPowers.end()) return -1;
  return std::round(std::stod(cell) * std::pow(1024.0, power->second));
}

std::string numberText(double value) {
  std::ostringstream out;
  out.precision(15);
  out << value;
  return out.str();
}

/// The value of a cell: null for an empty cell or "-", a number for a
/// plain number or a percentage, else the text.
std::string cellValue(const std::string& cell) {
  if (cell.empty() || cell == "-") return "null";
  if (isNumber(cell)) return cell;
  if (cell.back() == '%' && isNumber(cell.substr(0, cell.size() - 1)))
    return cell.substr(0, cell.size() - 1);
  return jsonString(cell);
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

/// The path of the object a row's first cell names ("u0" under "/c0" is
/// "/c0/u0"); empty when the cell names no object (subunit rows "u0-1").
std::string rowPath(const std::string& base, const std::string& name) {
  if (name.empty()) return {};
  if (name[0] == '/') return name;
  std::size_t letters = 0;
  while (letters < name.size() && std::islower(static_cast<unsigned char>(name[letters])) != 0)
    ++letters;
  if (letters == 0 || (letters < name.size() && !allDigits(name, letters, name.size()))) return {};
  const std::size_t slash = base.rfind('/');
  if (slash != std::string::npos && base.substr(slash + 1) == name) return base;
  return base + "/" + name;
}

std::string tableJson(const CollectedTable& table, const std::string& base) {
  // Keys made from titles could repeat; later ones get a number.
  std::vector<std::string> keys;
  std::map<std::string, int> seen;
  for (const std::string& title : table.keys) {
    const std::string key = title.empty() ? "column_" + std::to_string(keys.size() + 1) : title;
    const int count = ++seen[key];
    keys.push_back(count == 1 ? key : key + "_" + std::to_string(count));
  }
  std::string out = "{\"columns\":[";
  for (std::size_t i = 0; i < keys.size(); ++i) out += (i ? "," : "") + jsonString(keys[i]);
  out += "],\"rows\":[";
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const std::vector<std::string>& cells = table.rows[row];
    out += row ? ",{" : "{";
    const std::string path = rowPath(base, cells.empty() ? std::string() : cells[0]);
    out += "\"path\":" + (path.empty() ? std::string("null") : jsonString(path));
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string cell = i < cells.size() ? cells[i] : std::string();
      out += "," + jsonString(keys[i]) + ":" + cellValue(cell);
      if (keys[i] == "status" && !cell.empty() && cell != "-")
        out += ",\"status_key\":" + jsonString(statusKey(cell));
      const std::size_t space = cell.rfind(' ');
      if (space != std::string::npos && isNumber(cell.substr(0, space))) {
        const double bytes = sizeInBytes(cell.substr(0, space), cell.substr(space + 1));
        if (bytes >= 0) out += "," + jsonString(keys[i] + "_bytes") + ":" + numberText(bytes);
      }
      const std::string gigabytes = "_gb";
      if (keys[i].size() > gigabytes.size() &&
          keys[i].compare(keys[i].size() - gigabytes.size(), gigabytes.size(), gigabytes) == 0 &&
          isNumber(cell))
        out += "," + jsonString(keys[i].substr(0, keys[i].size() - gigabytes.size()) + "_bytes") +
               ":" + numberText(sizeInBytes(cell, "GB"));
    }
    out += "}";
  }
  return out + "]}";
}

/// One command's report: its line, its tables and its free-text lines
/// (attribute lines and the outcome of change commands). `base` is the path
/// the line names, completed with the focus it ran under.
std::string commandJson(const std::string& line, const std::string& base,
                        const CollectedReport& report) {
  std::string out = "{\"command\":" + jsonString(line) + ",\"tables\":[";
  for (std::size_t i = 0; i < report.tables.size(); ++i)
    out += (i ? "," : "") + tableJson(report.tables[i], base);
  out += "],\"lines\":[";
  for (std::size_t i = 0; i < report.lines.size(); ++i)
    out += (i ? "," : "") + jsonString(report.lines[i]);
  return out + "]}";
}

std::string errorJson(const char* source, int code, const std::string& message) {
  std::string text = message;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return "\"error\":{\"source\":" + jsonString(source) + ",\"code\":" + std::to_string(code) +
         ",\"message\":" + jsonString(text) + "}";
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
        while (goOn && std::getline(file, line)) {
          const std::string prepared = prepareLine(line);
          if (prepared.empty()) continue;
          const std::string base = commandPath(shell->applyFocus(prepared));
          goOn = shell->dispatch(prepared);
          commands.push_back(commandJson(prepared, base, collector.take()));
        }
      } else if (!words.empty()) {
        std::string line;
        for (const std::string& word : words) line += word + ' ';
        const std::string prepared = prepareTypedLine(line);
        const std::string base = commandPath(shell->applyFocus(prepared));
        shell->dispatch(prepared);
        commands.push_back(commandJson(prepared, base, collector.take()));
      } else {
        throw ZT_Exception("Error: --json needs a command or -f and a command file.");
      }
    } catch (const ZT_Exception& failure) {
      error = errorJson(failure.fromManagement() ? "API" : "CLI", failure.code(),
                        failure.message());
    } catch (const std::exception& failure) {
      error = errorJson("CLI", 0, std::string("std::exception: ") + failure.what());
    }
  }
  std::string out = "{\"schema\":" + jsonString(kSchemaVersion);
  if (commands.size() == 1 && !(words.size() == 2 && words[0].compare(0, 2, "-f") == 0)) {
    out += ",\"command\":" + commands.front();
  } else if (!commands.empty() || error.empty()) {
    out += ",\"commands\":[";
    for (std::size_t i = 0; i < commands.size(); ++i) out += (i ? "," : "") + commands[i];
    out += "]";
  }
  if (!error.empty()) out += "," + error;
  std::cout << out << "}\n";
  return error.empty() ? 0 : 1;
}

int runCheck(const std::vector<std::string>& words) {
  try {
    if (!words.empty()) throw ZT_Exception("--check takes no further words");
    const std::unique_ptr<Shell> shell = machineShell();
    const HealthSnapshot snapshot = readHealth(*shell);
    std::cout << checkLine(snapshot);
    return static_cast<int>(overallState(snapshot));
  } catch (const ZT_Exception& failure) {
    std::cout << unknownCheckLine(failure.message());
  } catch (const std::exception& failure) {
    std::cout << unknownCheckLine(failure.what());
  }
  return static_cast<int>(HealthState::kUnknown);
}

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
  return snapshot.controllers.empty() && !snapshot.failures.empty() ? 1 : 0;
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

int runMachineOutput(const std::vector<std::string>& words) {
  for (const MachineMode& mode : kMachineModes)
    if (words.front() == mode.option)
      return mode.run(std::vector<std::string>(words.begin() + 1, words.end()));
  return 1;
}
