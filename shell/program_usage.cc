/*
 * Prints the program's usage table or its version line. printProgramUsage strips any directory
 * from the name the program was started as, then either writes the version or prints every row.
 * Each row's words are padded to the longest words plus two blanks, so the meanings line up in one
 * column under a first line that starts with "Usage:".
 */
#include "shell/program_usage.h"

#include <algorithm>

#include "shell/cli_version.h"

namespace {

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A name with no slash stays whole; "/opt/bin/tool" gives "tool".
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One row per run mode: the words after the program's name, what they do.
struct UsageRow {
  const char* words;
  const char* meaning;
};

constexpr UsageRow kUsageRows[] = {
    {"", "an interactive shell"},
    {"COMMAND [WORD...]", "runs one command (\"help\" lists them)"},
    {"-f FILE", "runs the commands of FILE, one a line"},
    {"--json COMMAND [WORD...]", "the report as one JSON document"},
    {"--json -f FILE", "the reports of FILE as one JSON document"},
    {"--dry-run COMMAND [WORD...]", "makes every check of a change and changes nothing"},
    {"--dry-run -f FILE", "the same for every command of FILE"},
    {"--check", "one health line and status for a monitoring system"},
    {"--metrics", "the health as Prometheus metrics"},
    {"--help", "this usage"},
    {"--version", "the version"},
};

}  // namespace

bool isProgramUsageOption(const std::string& word) {
  return word == "--help" || word == "--version";
}

void printProgramUsage(const std::string& option, const std::string& program, std::ostream& out) {
  const std::string name = baseName(program);
  if (option == "--version") {
    out << name << " version " << kCliVersion << '\n';
    return;
  }
  size_t width = 0;
  // The widest words are "--dry-run COMMAND [WORD...]", 27 characters, so width is 27 and "--help"
  // gets 27 - 6 + 2 = 23 blanks before its meaning.
  for (const UsageRow& row : kUsageRows) width = std::max(width, std::string(row.words).size());
  bool first = true;
  for (const UsageRow& row : kUsageRows) {
    // Later lines start with seven blanks, the width of "Usage: ", so the program names line up.
    out << (first ? "Usage: " : "       ") << name << ' ' << row.words
        << std::string(width - std::string(row.words).size() + 2, ' ') << row.meaning << '\n';
    first = false;
  }
  out << "\nCommands and changes need root. Manual: zt_cli(8).\n";
}
