/*
 * Handles a controller port's commands and prints its drive's attributes and table rows.
 * handleCommand reads the drive status into status_, then sends the first word through kCommands
 * to show, remove/export, set or update. The show path prints the port row, a capability-chosen
 * list of attributes, statistics, or named attributes found in a table of member-function
 * pointers. Each attribute printer checks status_ and the controller's capabilities, reads from
 * the management interface, and passes a value to printAttribute under path_. Unit membership
 * comes from decoding the drive's unit id and querying the whole unit. Removal asks for
 * confirmation unless quiet.
 */
#include "objects/unit/port.h"

#include <cstdio>

#include "mgmt/back_end_support.h"
#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/port_texts.h"
#include "objects/unit/unit_texts.h"
#include "objects/unit/unit_value_words.h"
#include "shell/command_words.h"
#include "shell/management_error.h"
#include "shell/zt_exception.h"

namespace {

/// Drive text fields are at most 64 bytes; one more keeps a terminator.
constexpr std::size_t kDriveTextSize = 65;

// Reads into a zeroed buffer but passes one byte less than its size, so the last byte stays a
// terminator even when the read fills all 64 bytes. A failed read goes through mgmtCheck rather
// than returning partial text.
template <typename Read>
std::string readText(Read read, std::uint64_t id) {
  char text[kDriveTextSize] = {};
  mgmtCheck(read(id, text, sizeof text - 1));
  return text;
}

}  // namespace

// The name and path come only from the number and the controller's name. For example, number 3
// under a controller named "c0" gives name_ "p3" and path_ "/c0/p3".
Port::Port(Controller* controller, int number, std::uint64_t driveId)
    : controller_(controller),
      name_("p" + std::to_string(number)),
      number_(number),
      driveId_(driveId),
      path_("/" + controller->name() + "/" + name_) {}

Port::~Port() = default;

int Port::driveStatus() const {
  int status = 0;
  // A failed read returns 0 rather than raising, so callers that refresh status_ from here never
  // fail on the status read itself.
  if (mgmt_get_drive_status(driveId_, &status) != 0) return 0;
  return status;
}

// ---------------------------------------------------------------- commands

// Every word but "show" changes the drive, so it needs one.
const CommandRow<Port> Port::kCommands[] = {
    {"show", [](Port& port, const std::string&, std::istream& rest) { port.showCommand(rest); }},
    {"export", removeWord},
    {"remove", removeWord},
    {"set", [](Port& port, const std::string&, std::istream& rest) {
       // The drive check runs before setCommand reads any words, so without a drive even a help
       // request after "set" is refused.
       port.requirePresentDrive();
       port.setCommand(rest);
     }},
    {"update", [](Port& port, const std::string&, std::istream& rest) {
       port.requirePresentDrive();
       port.updateCommand(rest);
     }},
};

// "export" and "remove" share this handler: it checks for a present drive first, then parses the
// removal options.
void Port::removeWord(Port& port, const std::string&, std::istream& rest) {
  port.requirePresentDrive();
  port.removeCommand(rest);
}

std::vector<std::string> Port::commandWords() {
  return commandRowWords(kCommands);
}

void Port::handleCommand(std::istream& words) {
  // status_ is refreshed at the start of every command, so all the checks made during one command
  // use the same reading.
  status_ = driveStatus();
  std::string word;
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidPortSyntax);
  // A help word as the first word shows the whole topic and ends the command without dispatching.
  if (isHelpWord(word)) return showObjectHelp(kHelpTopic, "all");
  if (!runCommandRow(kCommands, *this, word, words))
    throw ZT_Exception(CliError::kInvalidPortCommand);
}

void Port::requirePresentDrive() const {
  // This differs from requireDrive only in the error raised. Commands that change the drive report
  // kDriveMissing, while attribute lines report kInvalidPortState.
  if (status_ == drive_status::kNotPresent) throw ZT_Exception(CliError::kDriveMissing);
}

void Port::showCommand(std::istream& words) {
  const ShowCommand show{
      kHelpTopic, CliError::kInvalidPortShow, [this] { printPortRow(true); }, [this] { showAll(); },
      [this](const std::string& first, std::istream& rest) {
        // "pmstat" or "dpmstat" hands the rest of the line to showStatistics. Any other word
        // starts a list in which each word is printed as its own attribute, so "show model serial"
        // prints two lines in that order.
        if (first == "pmstat" || first == "dpmstat") return showStatistics(rest);
        std::string word = first;
        do {
          showAttribute(word);
        } while (rest >> word);
      }};
  runShowCommand(show, words);
}

// For example, with driveDetails and driveWwn but not driveHealthInShowAll, the list is status,
// model, firmware, serial, capacity, wwn, drvintf, ports, connections, lspeed, ncq, identify,
// unit. "smart" is added to that list for a present SATA drive.
void Port::showAll() {
  const UnitCapabilities& caps = controller_->caps().unit;
  std::vector<std::string> words = {"status", "model", "firmware", "serial", "capacity"};
  if (caps.driveDetails) {
    if (caps.driveWwn) words.insert(words.end(), {"wwn", "drvintf", "ports", "connections"});
    if (caps.driveHealthInShowAll) words.insert(words.end(), {"rasect", "pohrs", "temperature", "spindlespd"});
    words.insert(words.end(), {"lspeed", "ncq", "identify"});
  }
  words.push_back("unit");
  // Older controllers only take SATA drives. Without a drive the first line
  // refuses anyway, so the drive is not asked.
  if (!caps.driveDetails || (status_ != drive_status::kNotPresent && driveTypeText(interfaceCode()) == "SATA"))
    words.push_back("smart");
  // Each word is printed through showAttribute. A refusal thrown by one printer stops the
  // remaining words.
  for (const std::string& word : words) showAttribute(word);
}

void Port::showAttribute(const std::string& word) {
  struct AttributeRow {
    const char* word;
    void (Port::*print)();
  };
  static const AttributeRow kAttributes[] = {
      {"status", &Port::printStatus},
      {"model", &Port::printModel},
      {"serial", &Port::printSerial},
      {"firmware", &Port::printFirmware},
      {"capacity", &Port::printCapacity},
      {"unit", &Port::printUnit},
      {"smart", &Port::printSmart},
      {"drvintf", &Port::printDriveInterface},
      {"ports", &Port::printDrivePorts},
      {"connections", &Port::printConnections},
      {"rasect", &Port::printReallocatedSectors},
      {"pohrs", &Port::printPowerOnHours},
      {"temperature", &Port::printTemperature},
      {"spindlespd", &Port::printSpindleSpeed},
      {"wwn", &Port::printWwn},
      {"lspeed", &Port::printLinkSpeed},
      {"ncq", &Port::printQueuing},
      {"identify", &Port::printIdentify},
      {"iostat", &Port::printPendingIo},
      {"driveinfo", &Port::printDriveInfo},
  };
  // The lookup is linear and the first matching row wins.
  for (const AttributeRow& row : kAttributes)
    if (word == row.word) return (this->*row.print)();
  // An unknown word prints a message instead of throwing, so the other words of a "show" line
  // still print.
  print() << "'" << word << "'" << " is not a valid port parameter of the show command.\n";
}

// --------------------------------------------------------- attribute lines

void Port::requireDrive() const {
  if (status_ == drive_status::kNotPresent) throw ZT_Exception(CliError::kInvalidPortState);
}

void Port::requireDriveDetails() const {
  // The capability is checked before drive presence. A controller without drive details therefore
  // reports kInvalidControllerPortCommand even when no drive is attached.
  if (!controller_->caps().unit.driveDetails)
    throw ZT_Exception(CliError::kInvalidControllerPortCommand);
  requireDrive();
}

namespace {

// The drive's attribute lines.
const Attribute kDriveStatus{"status", " Status = ", ValueKind::kStatus};
// Each attribute takes a key, the label for the text form, an optional value kind and an optional
// unit word.
const Attribute kModel{"model", " Model = "};
const Attribute kSerial{"serial_number", " Serial = "};
const Attribute kFirmware{"firmware_version", " Firmware Version = "};
const Attribute kCapacity{"capacity", " Capacity = ", ValueKind::kSize, "bytes"};
const Attribute kUnit{"unit", " Belongs to Unit = "};
const Attribute kDriveType{"drive_type", " Drive Type = "};
const Attribute kInterfaceType{"interface_type", " Interface Type = "};
const Attribute kDrivePorts{"drive_ports", " Drive Ports = ", ValueKind::kNumber};
const Attribute kConnections{"drive_connections", " Drive Connections = ", ValueKind::kNumber};
const Attribute kReallocated{"reallocated_sectors", " Reallocated Sectors = ", ValueKind::kNumber};
const Attribute kPowerOnHours{"power_on_hours", " Power On Hours = ", ValueKind::kNumber, "hours"};
const Attribute kTemperature{"temperature", " Temperature = ", ValueKind::kNumber, "celsius"};
const Attribute kSpindleSpeed{"spindle_speed", " Spindle Speed = ", ValueKind::kNumber, "rpm"};
const Attribute kWwn{"wwn", " WWN = "};
const Attribute kLinkSpeedSupported{"link_speed_supported",
                                    " Link Speed Supported = ", ValueKind::kLinkSpeed};
const Attribute kLinkSpeed{"link_speed", " Link Speed = ", ValueKind::kLinkSpeed};
const Attribute kQueuingSupported{"queuing_supported", " Queuing Supported = ", ValueKind::kSwitch};
// The NCQ and queuing variants share their keys, so keyed output is the same whichever label the
// controller's generation selects.
const Attribute kNcqSupported{"queuing_supported", " NCQ Supported = ", ValueKind::kSwitch};
const Attribute kQueuingEnabled{"queuing_enabled", " Queuing Enabled = ", ValueKind::kSwitch};
const Attribute kNcqEnabled{"queuing_enabled", " NCQ Enabled = ", ValueKind::kSwitch};
const Attribute kIdentify{"identify", " Identify Status = ", ValueKind::kSwitch};
/// The dump follows on the lines below the label; a machine form gets the
/// bytes as one string of hex digits.
const Attribute kSmartData{"smart_data", " Drive SMART Data:\n", ValueKind::kHex};

}  // namespace

void Port::printStatus() {
  // The status line refuses a missing drive with kDriveMissing, not the kInvalidPortState that the
  // other lines raise.
  if (status_ == drive_status::kNotPresent) throw ZT_Exception(CliError::kDriveMissing);
  printAttribute(path_, kDriveStatus, driveStatusText(status_));
}

void Port::printModel() {
  requireDrive();
  // The read runs inside the lambda that printReadAttribute calls, not before that call.
  printReadAttribute(path_, kModel, [this] { return readText(mgmt_get_drive_model, driveId_); });
}

void Port::printSerial() {
  requireDrive();
  printReadAttribute(path_, kSerial, [this] { return readText(mgmt_get_drive_serial, driveId_); });
}

void Port::printFirmware() {
  requireDrive();
  printReadAttribute(path_, kFirmware,
                     [this] { return readText(mgmt_get_drive_firmware_version, driveId_); });
}

void Port::printCapacity() {
  requireDrive();
  std::uint64_t blocks = 0;
  mgmtCheck(mgmt_get_drive_capacity(driveId_, &blocks));
  // The value carries two forms: the formatted size followed by the raw block count in
  // parentheses, and a byte count of blocks times kSectorBytes.
  printAttribute(
      path_, kCapacity,
      AttributeValue::bytes(formatCapacity(blocks) + " (" + std::to_string(blocks) + " Blocks)",
                            blocks * kSectorBytes));
}

void Port::printUnit() {
  requireDrive();
  const Membership membership = portUnit();
  // portUnit swallows failures and returns "-", so a failed membership lookup also prints N/A.
  printAttribute(path_, kUnit, membership.unit == "-" ? "N/A" : membership.unit);
}

void Port::printSmart() {
  // SAS drives are refused only on controllers with drive details and only when a drive is
  // present. Other controllers never ask for the interface.
  if (controller_->caps().unit.driveDetails && status_ != drive_status::kNotPresent &&
      isSasDrive(interfaceCode()))
    throw ZT_Exception(CliError::kSmartUnsupported);
  print() << '\n';
  // Without a drive, the label is printed first, so the refusal appears after "Drive SMART Data:".
  if (status_ == drive_status::kNotPresent) {
    printAttributeLabel(path_, kSmartData);
    throw ZT_Exception(CliError::kInvalidPortState);
  }
  // The attribute line's own newline is the blank line after the dump.
  printReadAttribute(path_, kSmartData, [&] {
    // The 512-byte log is dumped as "XX " triples with a newline after every 16 bytes, which gives
    // 32 lines.
    std::uint8_t data[512] = {};
    mgmtCheck(mgmt_log_get_smart(driveId_, data));
    std::string dump;
    for (std::size_t i = 0; i < sizeof data; ++i) {
      char byte[4];
      std::snprintf(byte, sizeof byte, "%02X ", data[i]);
      dump += byte;
      if ((i + 1) % 16 == 0) dump += '\n';
    }
    return AttributeValue(dump);
  });
}

void Port::printDriveInterface() {
  requireDriveDetails();
  // A single interface read feeds both the drive type line and the interface type line.
  const int code = interfaceCode();
  printAttribute(path_, kDriveType, driveTypeText(code));
  printAttribute(path_, kInterfaceType, driveInterfaceText(code));
}

namespace {

/// A number that is not worth failing the report for.
template <typename Number>
std::string reportable(int (*read)(std::uint64_t, Number*), std::uint64_t id) {
  Number value = 0;
  // A failed read becomes the text "Not Reportable." instead of an exception, so the line still
  // prints.
  if (read(id, &value) != 0) return "Not Reportable.";
  return std::to_string(value);
}

}  // namespace

void Port::printDrivePorts() {
  requireDriveDetails();
  printAttribute(path_, kDrivePorts, reportable(mgmt_get_drive_num_ports, driveId_));
}

void Port::printConnections() {
  requireDriveDetails();
  printAttribute(path_, kConnections, reportable(mgmt_get_drive_connections, driveId_));
}

void Port::printReallocatedSectors() {
  requireDriveDetails();
  printAttribute(path_, kReallocated, reportable(mgmt_get_drive_realloc_sectors, driveId_));
}

void Port::printPowerOnHours() {
  requireDriveDetails();
  std::uint32_t hours = 0;
  AttributeValue value("Not Reportable.");
  if (mgmt_get_drive_power_on_hours(driveId_, &hours) == 0)
    value = hours == 0xFFFF ? AttributeValue("N/A") : AttributeValue::number(hours);
  printAttribute(path_, kPowerOnHours, value);
}

void Port::printTemperature() {
  requireDriveDetails();
  int degrees = 0;
  AttributeValue value("Not Reportable.");
  if (mgmt_get_drive_temperature(driveId_, &degrees) == 0)
    value = degrees == -1 ? AttributeValue("Not available")
                          : AttributeValue::number(std::to_string(degrees) + " deg C", degrees);
  printAttribute(path_, kTemperature, value);
}

void Port::printSpindleSpeed() {
  requireDriveDetails();
  std::uint32_t rpm = 0;
  AttributeValue value("Not Reportable.");
  if (mgmt_get_drive_spindle_speed(driveId_, &rpm) == 0)
    value = AttributeValue::number(std::to_string(rpm) + " RPM", rpm);
  printAttribute(path_, kSpindleSpeed, value);
}

void Port::printWwn() {
  // Only the driveWwn capability is checked here. A failed read raises through mgmtCheck.
  if (!controller_->caps().unit.driveWwn) throw ZT_Exception(CliError::kInvalidControllerPortCommand);
  std::uint64_t wwn = 0;
  mgmtCheck(mgmt_get_drive_wwn(driveId_, &wwn));
  printAttribute(path_, kWwn, hexWord(wwn));
}

void Port::printLinkSpeed() {
  requireDriveDetails();
  int supported = 0;
  // Both speeds are read before either line prints, so a failure in either read prints neither
  // line.
  mgmtCheck(mgmt_get_drive_link_speed_supported(driveId_, &supported));
  int current = 0;
  mgmtCheck(mgmt_get_drive_link_speed(driveId_, &current));
  printAttribute(path_, kLinkSpeedSupported, linkSpeedSupportedText(supported));
  printAttribute(path_, kLinkSpeed, linkSpeedText(current));
}

void Port::printQueuing() {
  requireDriveDetails();
  // The flag selects the "Queuing" labels over the "NCQ" labels. It also decides whether a failed
  // "supported" read is prefixed with "Error" or shows only the interface's error text.
  const bool newer = controller_->caps().unit.queuingNotNcq;
  struct QueuingLine {
    const Attribute& attribute;
    /// What a failed read prints before the interface's error text.
    const char* failed;
    int (*read)(std::uint64_t, int*);
  };
  const QueuingLine lines[] = {
      {newer ? kQueuingSupported : kNcqSupported, newer ? "Error" : "",
       mgmt_get_drive_queuing_supported},
      {newer ? kQueuingEnabled : kNcqEnabled, "Error", mgmt_get_drive_queuing_enabled},
  };
  for (const QueuingLine& line : lines) {
    int value = 0;
    // A failed read prints an error line rather than raising, so the second line is still
    // attempted.
    if (line.read(driveId_, &value) != 0)
      printAttribute(path_, line.attribute, line.failed + managementErrorText());
    else
      printAttribute(path_, line.attribute, value != 0 ? "Yes" : "No");
  }
}

void Port::printIdentify() {
  requireDriveDetails();
  // A drive that is not in an enclosure slot prints N/A without asking for the identify state.
  if (!inEnclosureSlot()) return printAttribute(path_, kIdentify, "N/A");
  int state = 0;
  if (mgmt_get_drive_identify(driveId_, &state) != 0) {
    printAttributeLabel(path_, kIdentify);
    // The label and "Error! " are flushed before throwing, so that partial line is visible ahead
    // of the error text.
    print() << "Error! " << std::flush;
    throw mgmtError();
  }
  printAttribute(path_, kIdentify, wordOf(kUnitOnOff, state == 1, ""));
}

void Port::printPendingIo() {
  requireDriveDetails();
  // The header is printed and flushed before the read, so "Failed." appears under it.
  outputSink().tableHeader(pendingIoTable());
  outputSink().flush();
  std::uint16_t count = 0;
  if (mgmt_get_drive_pending_io(driveId_, &count) != 0) {
    print() << "Failed.\n";
    throw mgmtError();
  }
  printPendingIoRow(count);
}

void Port::printPendingIoRow(std::uint32_t count) {
  // This reads the status fresh rather than using status_, because the row is also printed for the
  // controller's table. Below kUsableFloor the absent-drive cells are used.
  const int status = driveStatus();
  if (status < drive_status::kUsableFloor) {
    outputSink().tableRow(pendingIoTable(), absentPendingIoCells(path_, driveStatusText(status)));
    return;
  }
  const Membership membership = portUnit();
  // The unit's status replaces the drive's only when the drive is OK and belongs to a unit.
  const bool inUnit = status == drive_status::kOk && membership.unit != "-";
  outputSink().tableRow(pendingIoTable(),
                        pendingIoCells(path_, inUnit ? membership.unitStatus : driveStatusText(status),
                                       membership.unit, count));
}

void Port::printDriveInfo() {
  // Each of the three lines makes its own requireDriveDetails check, and the first refusal stops
  // the ones after it.
  printDriveInterface();
  printDrivePorts();
  printConnections();
}

// ---------------------------------------------------------- unit membership

Port::Membership Port::unitMembership() const {
  Membership membership;
  std::uint64_t unitId = 0;
  // A failure reading or decoding the drive's unit id raises. Only the config-type query below
  // tolerates some errors.
  mgmtCheck(mgmt_get_drive_unit(driveId_, &unitId));
  int controller = 0;
  int unit = 0;
  int subunit = 0;
  mgmtCheck(mgmt_decode_unit_id(unitId, &controller, &unit, &subunit));
  // A drive whose unit number decodes as kNoId keeps the default Membership of "-".
  if (unit == zt::kNoId) return membership;
  std::uint64_t wholeUnitId = 0;
  // An id for the whole unit is built from this controller's number and the decoded unit number.
  // That id is used to query the unit's type and status.
  mgmtCheck(mgmt_make_unit_id(controller_->number(), 0xFF, unit, 0xFF, 0xFF, &wholeUnitId));
  int type = 0;
  if (mgmt_get_unit_config_type(wholeUnitId, &type) != 0) {
    const unsigned code = mgmtErrorApiCode();
    // "Invalid unit id" and "no unit" are read as no membership. Any other error is raised.
    if (code != zt::kApiInvalidUnitId && code != zt::kApiNoUnit) throw mgmtError();
    return membership;
  }
  // A unit of type kUnitDisk also counts as no unit.
  if (type == zt::kUnitDisk) return membership;
  int status = 0;
  mgmtCheck(mgmt_get_unit_status(wholeUnitId, &status));
  // The fields are filled only after every check passes, so a unit of "-" always comes with the
  // default status, number and type.
  membership.unit = "u" + std::to_string(unit);
  membership.unitStatus = portUnitStatusText(status);
  membership.unitNumber = unit;
  membership.unitType = type;
  return membership;
}

Port::Membership Port::portUnit() const {
  try {
    // Only ZT_Exception is caught. Any failure of that kind becomes a default Membership.
    return unitMembership();
  } catch (const ZT_Exception&) {
    return Membership();
  }
}

// ------------------------------------------------------------------ tables

std::string Port::model() const {
  return readText(mgmt_get_drive_model, driveId_);
}

std::string Port::serial() const {
  return readText(mgmt_get_drive_serial, driveId_);
}

std::uint64_t Port::blocks() const {
  std::uint64_t value = 0;
  mgmtCheck(mgmt_get_drive_capacity(driveId_, &value));
  return value;
}

int Port::interfaceCode() const {
  int code = -1;
  // A failed read raises, so the -1 start value is never returned.
  mgmtCheck(mgmt_get_drive_interface(driveId_, &code));
  return code;
}

bool Port::inEnclosureSlot() const {
  return driveInterfaceText(interfaceCode()) == "Enclosure";
}

std::string Port::enclosureSlotText() const {
  std::uint64_t slotId = 0;
  int controller = 0;
  int enclosure = 0;
  int slot = 0;
  if (mgmt_get_drive_encl_slot_id(driveId_, &slotId) != 0 ||
      mgmt_decode_slot_id(slotId, &controller, &enclosure, &slot) != 0 || enclosure == zt::kNoId)
    return kUnknownEnclosureSlot;
  // The enclosure argument combines the decoded controller and enclosure numbers. For example,
  // controller 1 and enclosure 2 give 1*16+2 = 18.
  return ::enclosureSlotText(controller_->caps().unit, controller_->number(),
                             controller * 16 + enclosure, slot);
}

PortTableRow Port::tableRow(PortLayout layout) {
  PortTableRow row;
  row.name = name_;
  const int status = driveStatus();
  row.status = driveStatusText(status);
  // An unusable drive gets only the name and status, with usable left false.
  if (status < drive_status::kUsableFloor) return row;
  row.usable = true;
  const Membership membership = unitMembership();
  int flags = 0;
  // Config flags are read only when the drive is in no unit and the controller reports
  // driveConfigFlags. Otherwise flags stays 0.
  if (membership.unit == "-" && controller_->caps().unit.driveConfigFlags)
    mgmtCheck(mgmt_get_drive_config_flags(driveId_, &flags));
  // Bit 0: the drive belongs to a unit the controller could not put together.
  row.unit = (flags & drive_config::kInUse) != 0 ? "u?" : membership.unit;
  // The drive's status is replaced by its unit's status only for an OK drive in a unit that shows
  // as a number rather than "u?".
  if (status == drive_status::kOk && membership.unit != "-" && row.unit != "u?")
    row.status = membership.unitStatus;
  std::uint64_t blocks = 0;
  mgmtCheck(mgmt_get_drive_capacity(driveId_, &blocks));
  row.capacity = formatCapacity(blocks);
  row.blocks = blocks;
  // The port layout adds only the serial. The other layouts add the drive type, either the
  // enclosure slot or the phy, and the model.
  if (layout == PortLayout::kPort) {
    row.serial = readText(mgmt_get_drive_serial, driveId_);
    return row;
  }
  const int code = interfaceCode();
  row.driveType = driveTypeText(code);
  if (driveInterfaceText(code) == "Enclosure") {
    row.enclosureSlot = enclosureSlotText();
  } else {
    std::uint64_t phyId = 0;
    int controller = 0;
    int phy = -1;
    // A phy that cannot be read or decoded is stored as -1.
    if (mgmt_get_drive_phy_id(driveId_, &phyId) != 0 ||
        mgmt_decode_phy_id(phyId, &controller, &phy) != 0)
      phy = -1;
    row.phy = phy;
  }
  row.model = readText(mgmt_get_drive_model, driveId_);
  return row;
}

void Port::printPortRow(bool withHeader) {
  const PortLayout layout =
      portLayoutFor(controller_->caps().unit, controller_->basicVerifySupported());
  if (withHeader) outputSink().tableHeader(portTable(layout));
  const PortTableRow row = tableRow(layout);
  // In the vport layout without a header, a port with no usable drive prints no row. The row is
  // still built first, so its reads can raise.
  if (!row.usable && layout == PortLayout::kVPort && !withHeader) return;
  outputSink().tableRow(portTable(layout), portTableCells(layout, row), portTableBytes(row));
  outputSink().flush();
}

// ------------------------------------------------------------- changes

void Port::removeCommand(std::istream& words) {
  bool quiet = false;
  std::string word;
  // Only "quiet"/"q" and help words are accepted. Any other word raises before anything is
  // removed, and a help word returns without removing.
  while (words >> word) {
    if (word == "quiet" || word == "q") {
      quiet = true;
    } else if (isHelpWord(word)) {
      return showObjectHelp(kHelpTopic, "remove");
    } else {
      throw ZT_Exception(CliError::kInvalidPortRemove);
    }
  }
  remove(quiet);
}

void Port::removeQuietly() {
  // status_ is read here rather than taken from handleCommand, and the removal skips the
  // confirmation.
  status_ = driveStatus();
  remove(true);
}

void Port::remove(bool quiet) {
  const ReportSubject subject(path_);  // also when the controller's word names it
  // Declining the confirmation returns without printing anything further.
  if (!quiet && !confirm("Removing " + path_ + " will take the disk offline.")) return;
  const ActionLine line{.text = "Removing port " + path_ + " ... ", .after = "\n\n"};
  // A drive whose unit is migrating is refused with kMigratingDriveExport before runAction is
  // reached.
  if (portUnit().unitType == zt::kUnitMigrating) refuseAction(line, CliError::kMigratingDriveExport);
  runAction(line, [this] { return mgmt_log_remove_drive(driveId_); });
}
