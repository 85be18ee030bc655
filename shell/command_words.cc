/*
 * Fixed lists of quit and help words, membership tests on them, copies as vectors for completion,
 * and lower-casing of a line's words.
 */
#include "shell/command_words.h"

#include <cctype>
#include <cstddef>
#include <iterator>

namespace {

const char* const kQuitWords[] = {"quit", "exit", "q"};
const char* const kHelpWords[] = {"help", "?"};

template <std::size_t N>
bool isOneOf(const std::string& word, const char* const (&words)[N]) {
  for (const char* candidate : words)
    if (word == candidate) return true;
  return false;
}

}  // namespace

bool isQuitWord(const std::string& word) {
  return isOneOf(word, kQuitWords);
}

bool isHelpWord(const std::string& word) {
  return isOneOf(word, kHelpWords);
}

std::vector<std::string> quitWords() {
  return {std::begin(kQuitWords), std::end(kQuitWords)};
}

std::vector<std::string> helpWords() {
  return {std::begin(kHelpWords), std::end(kHelpWords)};
}

std::string lowerCase(std::string text) {
  // The cast keeps negative char values out of std::tolower.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
