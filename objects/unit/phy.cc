#include "objects/unit/phy.h"

#include <iostream>
#include <optional>

#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/unit/port_texts.h"
#include "shell/zt_exception.h"

namespace {

constexpr const char* kHelpTopic = "/cx/phyx";

enum : int {
  kErrorHelpArgument = 13,
  kErrorInvalidOperation = 24,
  kErrorPhyCommand = 137,
  kErrorPhyShow = 138,
};

bool isHelpWord(const std::string& word) {
  return word == "help" || word == "?";
}

std::optional<int> readOptional(int (*read)(std::uint64_t, int*), std::uint64_t id) {
  int value = 0;
  if (read(id, &value) != 0) return std::nullopt;
  return value;
}

}  // namespace

Phy::Phy(Controller* controller, int number, std::uint64_t phyId)
    : controller_(controller),
      name_("phy" + std::to_string(number)),
      number_(number),
      phyId_(phyId),
      path_("/" + controller->name() + "/" + name_) {}

Phy::~Phy() = default;

void Phy::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kErrorPhyCommand);
  if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "all");
  if (word == "show") return showCommand(words);
  if (word == "set") return setCommand(words);
  throw ZT_Exception(kErrorPhyCommand);
}

void Phy::showCommand(std::istream& words) {
  std::string word;
  std::string extra;
  if (!(words >> word)) return printPhyRow(true);
  if (word == "all") {
    if (words >> extra) throw ZT_Exception(kErrorPhyShow);
    return printPhyRow(true);
  }
  if (isHelpWord(word)) {
    if (words >> extra) throw ZT_Exception(kErrorHelpArgument);
    return showObjectHelp(kHelpTopic, "show");
  }
  throw ZT_Exception(kErrorPhyShow);
}

void Phy::setCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(kErrorPhyCommand);
  if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "set");
  do {
    if (word.compare(0, 5, "link=") != 0) throw ZT_Exception(kErrorPhyCommand);
    setLinkLimit(word.substr(5));
  } while (words >> word);
}

void Phy::setLinkLimit(const std::string& value) {
  if (value == "6.0" && controller_->architecture() <= 9) throw ZT_Exception(kErrorInvalidOperation);
  const int limit = phyLinkLimitCode(value);
  if (limit < 0) throw ZT_Exception(kErrorPhyCommand);
  std::cout << "Setting Link Speed Control on " << path_ << " to [" << value << "] Gbps ... "
            << std::flush;
  mgmtCheck(mgmt_log_set_phy_link_limit(phyId_, limit));
  std::cout << "Done.\nThe link speed change will take effect after system reboot." << '\n';
}

PhyTableRow Phy::tableRow() const {
  PhyTableRow row;
  row.name = name_;
  // A phy carries the number of the port it serves, so its link is read
  // through the drive id of that port.
  std::uint64_t driveId = 0;
  int controller = 0;
  int port = 0;
  if (mgmt_decode_phy_id(phyId_, &controller, &port) != 0 ||
      mgmt_make_drive_id(controller, port, &driveId) != 0)
    return row;
  std::uint64_t address = 0;
  if (mgmt_get_drive_wwn(driveId, &address) == 0 && (address >> 56) != 0)
    row.sasAddress = hexWord(address);
  const int type = phyTypeOfInterface(readOptional(mgmt_get_drive_interface, driveId));
  row.type = phyTypeText(type);
  if (type == phy_type::kEnclosure) row.device = "N/A";
  if (type == phy_type::kSata || type == phy_type::kSas)
    row.device = "/" + controller_->name() + "/p" + std::to_string(port);
  row.supported = phySupportedText(readOptional(mgmt_get_drive_link_speed_supported, driveId));
  row.enabled = phyEnabledText(readOptional(mgmt_get_drive_link_speed, driveId));
  row.control = phyControlText(readOptional(mgmt_get_phy_link_limit, phyId_));
  return row;
}

void Phy::printPhyRow(bool withHeader) {
  if (withHeader) std::cout << phyTableHeader();
  std::cout << formatPhyTableRow(tableRow()) << std::flush;
}
