// "show" of the battery unit.
#include "objects/enclosure/bbu.h"
#include "objects/object_help.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

void BBU::showCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) {
    if (present_ == 0) throw ZT_Exception(CliError::kBbuAbsent);
    return printBatteryTable();
  }
  if (isHelpWord(word)) return showObjectHelp("/cx/bbu", "show");
  if (present_ == 0) throw ZT_Exception(CliError::kBbuAbsent);
  // The attribute reports come with the battery unit's own commands.
  throw ZT_Exception(CliError::kInvalidBbuCommand);
}
