#include "shell/line_reader.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "objects/output_sink.h"

namespace {

class StreamLineReader : public LineReader {
 public:
  bool readLine(const std::string& prompt, std::string& line) override {
    print() << prompt << std::flush;
    return static_cast<bool>(std::getline(std::cin, line));
  }
};

std::string historyPath() {
  const char* home = std::getenv("HOME");
  return home == nullptr || *home == '\0' ? std::string() : std::string(home) + "/.zt_cli_history";
}

}  // namespace

std::unique_ptr<LineReader> makeLineReader() {
  if (::isatty(STDIN_FILENO) == 1) {
    if (std::unique_ptr<LineReader> editing = makeEditingLineReader(historyPath())) return editing;
  }
  return std::make_unique<StreamLineReader>();
}
