/*
 * Implements one phy of the controller: it dispatches the "show" and "set" commands and builds the
 * phy's table row from controller reads. `tableRow` decodes the phy id into controller and port,
 * turns that port into a drive id, and reads the address, interface and link speeds through it.
 * The link limit is read through the phy id itself. A read that fails leaves that column at the
 * `PhyTableRow` default, so one missing value does not stop the row.
 */
#include "objects/unit/phy.h"

#include <optional>

#include "mgmt/operations.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/unit/port_texts.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

// Maps a nonzero return from `read` to `std::nullopt`. The phy table's text functions then show
// "Unknown" for it.
std::optional<int> readOptional(int (*read)(std::uint64_t, int*), std::uint64_t id) {
  int value = 0;
  if (read(id, &value) != 0) return std::nullopt;
  return value;
}

}  // namespace

// The path is fixed at construction from the controller's name, so `controller` must not be null:
// controller "c0" and number 3 give "/c0/phy3".
Phy::Phy(Controller* controller, int number, std::uint64_t phyId)
    : controller_(controller),
      name_("phy" + std::to_string(number)),
      number_(number),
      phyId_(phyId),
      path_("/" + controller->name() + "/" + name_) {}

Phy::~Phy() = default;

const CommandRow<Phy> Phy::kCommands[] = {
    {"show", [](Phy& phy, const std::string&, std::istream& rest) { phy.showCommand(rest); }},
    {"set", [](Phy& phy, const std::string&, std::istream& rest) { phy.setCommand(rest); }},
};

std::vector<std::string> Phy::commandWords() {
  return commandRowWords(kCommands);
}

// A missing command word or an unknown one both raise `kInvalidPhyCommand`. A help word shows the
// "all" help topic instead.
void Phy::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidPhyCommand);
  if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "all");
  if (!runCommandRow(kCommands, *this, word, words)) throw ZT_Exception(CliError::kInvalidPhyCommand);
}

// Both report callbacks print the same header and row. The third callback raises `kInvalidPhyShow`
// for any word it gets.
void Phy::showCommand(std::istream& words) {
  // A phy has one report: its row.
  const ShowCommand show{kHelpTopic, CliError::kInvalidPhyShow, [this] { printPhyRow(true); },
                         [this] { printPhyRow(true); },
                         [](const std::string&, std::istream&) {
                           throw ZT_Exception(CliError::kInvalidPhyShow);
                         }};
  runShowCommand(show, words);
}

PhyTableRow Phy::tableRow() const {
  PhyTableRow row;
  row.name = name_;
  // A phy carries the number of the port it serves, so its link is read
  // through the drive id of that port.
  std::uint64_t driveId = 0;
  int controller = 0;
  int port = 0;
  // If the phy id cannot be decoded or turned into a drive id, the row keeps only its name and
  // every default.
  if (mgmt_decode_phy_id(phyId_, &controller, &port) != 0 ||
      mgmt_make_drive_id(controller, port, &driveId) != 0)
    return row;
  std::uint64_t address = 0;
  // The address is shown only when the read succeeds and its top byte is nonzero. For example,
  // 0x500a0bcdef012345 has top byte 0x50.
  if (mgmt_get_drive_wwn(driveId, &address) == 0 && (address >> 56) != 0)
    row.sasAddress = hexWord(address);
  const int type = phyTypeOfInterface(readOptional(mgmt_get_drive_interface, driveId));
  row.type = phyTypeText(type);
  // Only enclosures get "N/A" and only direct SATA or SAS drives get a device path, such as
  // "/c0/p5" for port 5. Anything else keeps "-".
  if (type == phy_type::kEnclosure) row.device = "N/A";
  if (type == phy_type::kSata || type == phy_type::kSas)
    row.device = "/" + controller_->name() + "/p" + std::to_string(port);
  row.supported = phySupportedText(readOptional(mgmt_get_drive_link_speed_supported, driveId));
  row.enabled = phyEnabledText(readOptional(mgmt_get_drive_link_speed, driveId));
  row.control = phyControlText(readOptional(mgmt_get_phy_link_limit, phyId_));
  return row;
}

void Phy::printPhyRow(bool withHeader) {
  if (withHeader) outputSink().tableHeader(phyTable());
  outputSink().tableRow(phyTable(), phyTableCells(tableRow()));
  outputSink().flush();
}
