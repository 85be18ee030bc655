/*
 * Chooses how the shell reads lines: on a terminal makeLineReader tries the editing reader with a
 * history path under HOME, and otherwise, or when that gives nothing, reads plain lines from
 * standard input. PromptInterrupts installs a SIGINT handler for the length of one read and
 * restores the previous handler when it goes out of scope; the handler only sets a flag that the
 * reader checks after getline fails.
 */
#include "shell/line_reader.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "objects/output_sink.h"

namespace {

volatile std::sig_atomic_t interruptSeen = 0;

void noteInterrupt(int) {
  interruptSeen = 1;
}

class StreamLineReader : public LineReader {
 public:
  bool readLine(const std::string& prompt, std::string& line) override {
    for (;;) {
      print() << prompt << std::flush;
      const PromptInterrupts interrupts;
      // A getline that fails after Ctrl-C is retried with a fresh prompt; a failure with no
      // interrupt seen, such as end of input, ends reading with false.
      if (std::getline(std::cin, line)) return true;
      if (!interrupts.interrupted()) return false;
      // The terminal has dropped what was typed; the read starts afresh.
      std::cin.clear();
      std::clearerr(stdin);
      print() << '\n';
    }
  }
};

std::string historyPath() {
  const char* home = std::getenv("HOME");
  // A missing or empty HOME gives an empty path.
  return home == nullptr || *home == '\0' ? std::string() : std::string(home) + "/.zt_cli_history";
}

}  // namespace

PromptInterrupts::PromptInterrupts() {
  // The flag is reset on each construction so an interrupt seen at an earlier prompt does not
  // count for this one.
  interruptSeen = 0;
  struct sigaction catching {};
  catching.sa_handler = noteInterrupt;
  sigemptyset(&catching.sa_mask);
  catching.sa_flags = 0;  // no SA_RESTART: the waiting read must return
  ::sigaction(SIGINT, &catching, &previous_);
}

PromptInterrupts::~PromptInterrupts() {
  ::sigaction(SIGINT, &previous_, nullptr);
}

bool PromptInterrupts::interrupted() const {
  return interruptSeen != 0;
}

std::unique_ptr<LineReader> makeLineReader() {
  if (::isatty(STDIN_FILENO) == 1) {
    if (std::unique_ptr<LineReader> editing = makeEditingLineReader(historyPath())) return editing;
  }
  return std::make_unique<StreamLineReader>();
}
