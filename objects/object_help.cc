#include "objects/object_help.h"

#include "shell/help.h"
#include "shell/shell.h"

void showObjectHelp(const std::string& topic, const std::string& subtopic) {
  if (Help* help = shell().help()) {
    help->showPage(topic, subtopic);
    return;
  }
  // The shell owns one provider once it is part of the program; until then
  // a provider of our own prints the same pages.
  Help().showPage(topic, subtopic);
}
