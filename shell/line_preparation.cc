/*
 * Normalises command lines in two passes: prepareLine pads every "=" with blanks, splits on
 * whitespace and rebuilds the words around each "=". prepareTypedLine then folds each word with
 * foldCase and runs prepareLine again, so preparing a typed line twice changes nothing more.
 */
#include "shell/line_preparation.h"

#include <cctype>
#include <sstream>

namespace {

char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isBlankOrTab(char c) {
  return c == ' ' || c == '\t';
}

std::string trimBlanksAndTabs(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlankOrTab(text[begin])) ++begin;
  while (end > begin && isBlankOrTab(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

std::string prepareLine(const std::string& line) {
  std::string spaced;
  spaced.reserve(line.size());
  for (char c : line) spaced += c == '=' ? std::string(" = ") : std::string(1, c);

  std::istringstream words(spaced);
  std::string rebuilt;
  for (std::string word; words >> word;) {
    if (word == "=") {
      // The word after an "=" is glued to it with a trailing blank, and the next word adds its own
      // leading blank, so "type=RAID5 disk=0-3" comes back with two blanks between the pairs.
      rebuilt += '=';
      if (words >> word) rebuilt += word + ' ';
    } else {
      rebuilt += ' ' + word;
    }
  }
  return trimBlanksAndTabs(rebuilt);
}

std::string foldCase(const std::string& word) {
  std::string folded = word;
  // Only the first two characters are folded when the word starts with f and w in any case, so
  // "FWX" gives "fwX".
  const bool firmwareWord = word.size() >= 2 && lower(word[0]) == 'f' && lower(word[1]) == 'w';
  const std::size_t foldedLength = firmwareWord ? 2 : word.size();
  for (std::size_t i = 0; i < foldedLength; ++i) folded[i] = lower(word[i]);
  return folded;
}

std::string prepareTypedLine(const std::string& line) {
  std::istringstream words(prepareLine(line));
  std::string folded;
  for (std::string word; words >> word;) {
    const std::string foldedWord = foldCase(word);
    // The folded word is searched so a key in any case matches, but the value is taken from the
    // unfolded word after its first "=": "username=Bob" becomes "name=Bob".
    if (foldedWord.find("name=") != std::string::npos)
      folded += "name=" + word.substr(word.find('=') + 1);
    else
      folded += foldedWord;
    folded += ' ';
  }
  return prepareLine(folded);
}
