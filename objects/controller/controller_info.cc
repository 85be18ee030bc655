// The older "info" command of a controller and its plain reports.
#include <cctype>
#include <sstream>
#include <string>

#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/port.h"
#include "objects/unit/port_texts.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

// True only for the letter followed by one or more digits and nothing else, so "p" gives false and
// so does "p3x".
bool isNumberAfter(const std::string& word, char letter) {
  if (word.size() < 2 || word[0] != letter) return false;
  for (std::size_t i = 1; i < word.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
  return true;
}

}  // namespace

// Dispatches on the first word. With no word it prints either the summary or the plain report,
// depending on the shell's output style. A "u" followed by a digit goes to that unit with the
// remaining words. A "p" followed by a digit goes to the port report. Any other word is a
// controller attribute and must be the last word.
void Controller::legacyInfo(std::istream& words) {
  std::string word;
  // An empty line ends here, so the indexing of `word` below never meets an empty word.
  if (!(words >> word)) {
    if (shell().newOutputStyle)
      showSummary();
    else
      showLegacyReport();
    return;
  }
  if (word.size() >= 2 && word[0] == 'u' && std::isdigit(static_cast<unsigned char>(word[1]))) {
    findUnit(word).legacyShow(words);
    return;
  }
  if (word[0] == 'p' && word.size() >= 2 && std::isdigit(static_cast<unsigned char>(word[1]))) {
    // "p3x" passes the test above but fails this one, so it is refused as a missing port rather
    // than as an unknown attribute.
    if (!isNumberAfter(word, 'p')) throw ZT_Exception(CliError::kPortMissing);
    showLegacyPortInfo(std::stoi(word.substr(1)), words);
    return;
  }
  std::string extra;
  // One attribute only: "info c0 model foo" is refused before anything is printed.
  if (words >> extra) throw ZT_Exception(CliError::kInvalidInfoArgument);
  showAttribute(word);
}

// Driver, model and every row of `lines` are read before the first line is printed. The labels are
// padded to ten characters so the values line up.
void Controller::showLegacyReport() {
  const std::string driver = getDriverVersion();
  const std::string model = getModel();
  const struct {
    const char* label;
    std::string value;
  } lines[] = {
      {"FW:       ", getFirmwareVersion()}, {"BIOS:     ", getBiosVersion()},
      {"Monitor:  ", getMonitorVersion()},  {"Serial #: ", getSerialNumber()},
      {"PCB:      ", getPcbVersion()},      {"PCHIP:    ", getPchipVersion()},
      {"ACHIP:    ", getAchipVersion()},
  };
  print() << "Controller: c" << number() << "\n-------------\nDriver:   " << driver
          << "\nModel:    " << model;
  for (const auto& line : lines) print() << '\n' << line.label << line.value;
  print() << "\n\n";
  showLegacyUnitList();
  print() << '\n';
  showLegacyPortList();
}

// The port is refused when its number is at or past the drive-port count, or when there is no "pN"
// entry for it.
void Controller::showLegacyPortInfo(int number, std::istream& words) {
  if (number >= drivePortCount()) throw ZT_Exception(CliError::kPortMissing);
  auto found = ports().find("p" + std::to_string(number));
  if (found == ports().end()) throw ZT_Exception(CliError::kPortMissing);
  Port& port = *found->second;
  std::string word;
  if (words >> word) {
    static const char* const kWords[] = {"status", "model",    "serial",
                                         "capacity", "smart", "firmware"};
    // Each word is checked and replayed as "show <word>" in turn. An unknown later word therefore
    // raises only after the earlier ones have already printed.
    do {
      bool known = false;
      for (const char* attribute : kWords) known = known || word == attribute;
      if (!known) throw ZT_Exception(CliError::kInvalidInfoArgument);
      std::istringstream show("show " + word);
      port.handleCommand(show);
    } while (words >> word);
    return;
  }
  if (shell().newOutputStyle) {
    port.printPortRow(true);
    return;
  }
  // Only the plain form refuses a port whose drive status is 0.
  const int status = port.driveStatus();
  if (status == 0) throw ZT_Exception(CliError::kInvalidPortState);
  char firmware[64] = {};
  mgmtCheck(mgmt_get_drive_firmware_version(port.driveId(), firmware, sizeof firmware));
  const Port::Membership membership = port.unitMembership();
  const std::uint64_t blocks = port.blocks();
  print() << "Controller " << this->number() << ", Port " << number << '\n'
          << "----------------------\n"
          << "Status:    " << driveStatusText(status) << '\n'
          << "Model:     " << port.model() << '\n'
          << "Size:      " << formatCapacity(blocks) << " (" << blocks << " blocks)\n"
          << "Serial #:  " << port.serial() << '\n'
          << "FW:        " << firmware << '\n'
          << "Unit:      "
          << (membership.unit == "-" ? std::string("NO UNIT")
                                     : std::to_string(membership.unitNumber))
          << '\n';
}
