/*
 * Sends a show command's first word to the summary, the full report, the help page or the object's
 * own word handler.
 */
#include "objects/command_table.h"

#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

void runShowCommand(const ShowCommand& show, std::istream& words) {
  std::string word;
  if (!(words >> word)) return show.summary();
  std::string extra;
  if (word == "all") {
    // A word after "all" raises the object's own error, not a shared one.
    if (words >> extra) throw ZT_Exception(show.extraAfterAll);
    return show.all();
  }
  if (isHelpWord(word)) {
    if (words >> extra) throw ZT_Exception(CliError::kInvalidHelpArgument);
    return showObjectHelp(show.helpTopic, "show");
  }
  show.words(word, words);
}
