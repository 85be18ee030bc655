// The editing line reader. libedit is loaded at run time, so that the
// program itself needs nothing beyond the C++ runtime and edits lines where
// the library is installed; the build only needs its header for the types.
#include "shell/line_reader.h"

#ifdef ZT_HAVE_LIBEDIT

#include <dlfcn.h>
#include <editline/readline.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "driver/os.h"
#include "objects/output_sink.h"
#include "shell/command_grammar.h"
#include "shell/history_file.h"
#include "shell/object_listing.h"
#include "shell/shell.h"

namespace {

/// libedit's entry points and variables that the reader uses.
struct Editline {
  decltype(&::readline) readline = nullptr;
  decltype(&::add_history) addHistory = nullptr;
  decltype(&::rl_completion_matches) completionMatches = nullptr;
  rl_completion_func_t** attemptedCompletion = nullptr;
  int* attemptedCompletionOver = nullptr;
  char** lineBuffer = nullptr;
  int* appendCharacter = nullptr;
  const char** wordBreaks = nullptr;
  char** completerWordBreaks = nullptr;
  const char** readlineName = nullptr;
};

template <class T>
bool lookUp(void* library, const char* name, T& out) {
  out = reinterpret_cast<T>(::dlsym(library, name));
  return out != nullptr;
}

/// Null when the library or one of its names is missing.
const Editline* loadEditline() {
  static Editline editline;
  static const bool loaded = [] {
    void* library = ::dlopen("libedit.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    Editline& e = editline;
    return lookUp(library, "readline", e.readline) &&
           lookUp(library, "add_history", e.addHistory) &&
           lookUp(library, "rl_completion_matches", e.completionMatches) &&
           lookUp(library, "rl_attempted_completion_function", e.attemptedCompletion) &&
           lookUp(library, "rl_attempted_completion_over", e.attemptedCompletionOver) &&
           lookUp(library, "rl_line_buffer", e.lineBuffer) &&
           lookUp(library, "rl_completion_append_character", e.appendCharacter) &&
           lookUp(library, "rl_basic_word_break_characters", e.wordBreaks) &&
           lookUp(library, "rl_completer_word_break_characters", e.completerWordBreaks) &&
           lookUp(library, "rl_readline_name", e.readlineName);
  }();
  return loaded ? &editline : nullptr;
}

// Words break at blanks only: a "key=value" or a path is one word.
char kWordBreaks[] = " \t";

/// The candidates of the completion in progress, handed out one by one.
std::vector<std::string> candidates;
std::size_t nextCandidate = 0;

char* nextMatch(const char*, int state) {
  if (state == 0) nextCandidate = 0;
  if (nextCandidate >= candidates.size()) return nullptr;
  return ::strdup(candidates[nextCandidate++].c_str());  // libedit frees it
}

/// The objects that exist, read as a command of its own (the system is
/// held only while they are listed); no answer when they cannot be read.
std::optional<std::vector<std::string>> liveObjects(const std::string& parent) {
  try {
    std::vector<std::string> paths = listObjects(shell(), parent);
    zt::os().commandFinished();
    return paths;
  } catch (...) {
    zt::os().commandFinished();
    return std::nullopt;
  }
}

char** completeAt(const char* text, int start, int) {
  const Editline& e = *loadEditline();
  *e.attemptedCompletionOver = 1;  // no file names in place of command words
  std::istringstream line(std::string(*e.lineBuffer, static_cast<std::size_t>(start)));
  std::vector<std::string> before;
  for (std::string word; line >> word;) before.push_back(word);
  Shell& running = shell();
  candidates = completeWord(before, text, running.newInputStyle ? running.focus : std::string(),
                            liveObjects);
  // A path component or a key goes on right after its "/" or "=".
  const bool goesOn = candidates.size() == 1 && !candidates[0].empty() &&
                      (candidates[0].back() == '/' || candidates[0].back() == '=');
  *e.appendCharacter = goesOn ? '\0' : ' ';
  if (candidates.empty()) return nullptr;
  return e.completionMatches(text, nextMatch);
}

class EditingLineReader : public LineReader {
 public:
  EditingLineReader(const Editline& editline, const std::string& historyPath) : e_(editline) {
    *e_.readlineName = "zt_cli";
    *e_.wordBreaks = kWordBreaks;
    *e_.completerWordBreaks = kWordBreaks;
    *e_.attemptedCompletion = completeAt;
    if (historyPath.empty()) return;
    history_ = std::make_unique<HistoryFile>(historyPath);
    for (const std::string& line : history_->lines()) e_.addHistory(line.c_str());
    if (history_->refused())
      std::cerr << "Refusing to keep the command history through " << historyPath
                << ", which is not a plain file.\n";
  }

  bool readLine(const std::string& prompt, std::string& line) override {
    outputSink().flush();
    std::cout.flush();
    for (;;) {
      const PromptInterrupts interrupts;
      char* read = e_.readline(prompt.c_str());
      if (read == nullptr) {
        // Ctrl-C drops the line and prompts again; the end of input
        // (Ctrl-D) leaves the terminal on a line of its own and ends.
        print() << '\n' << std::flush;
        if (interrupts.interrupted()) continue;
        return false;
      }
      line = read;
      std::free(read);
      if (line.find_first_not_of(" \t") != std::string::npos) remember(line);
      return true;
    }
  }

 private:
  /// Adds the line to the history and writes the history file at once, so
  /// that a shell that is killed keeps what was typed.
  void remember(const std::string& line) {
    e_.addHistory(line.c_str());
    if (history_) history_->add(line);
  }

  const Editline& e_;
  std::unique_ptr<HistoryFile> history_;
};

}  // namespace

std::unique_ptr<LineReader> makeEditingLineReader(const std::string& historyPath) {
  const Editline* editline = loadEditline();
  if (editline == nullptr) return nullptr;
  return std::make_unique<EditingLineReader>(*editline, historyPath);
}

#else

std::unique_ptr<LineReader> makeEditingLineReader(const std::string&) {
  return nullptr;
}

#endif
