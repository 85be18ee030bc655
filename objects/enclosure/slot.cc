/*
 * Prints and sets a drive slot. The row combines the slot's status, the port of the drive in it
 * and its identify state, and setIdentify changes the identify indicator through runAction. A
 * failed status read or drive lookup becomes fallback text rather than an error.
 */
#include "objects/enclosure/slot.h"

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/enclosure/element_rows.h"
#include "objects/enclosure/element_texts.h"
#include "objects/enclosure/enclosure.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/switch_words.h"
#include "shell/zt_exception.h"

Slot::Slot(Enclosure* enclosure, int number, std::uint64_t id)
    : EnclosureElement(enclosure, "slot", number, id) {}

Slot::~Slot() = default;

const char* Slot::helpTopic() const {
  return ses() ? "/cx/ex/slotx" : "/ex/slotx";
}

std::string Slot::statusText() const {
  int flags = 0;
  // A failed read passes nothing to slotStatusText, which then chooses the text for an unknown
  // status.
  if (mgmt_get_slot_status(id_, &flags) != 0) return slotStatusText(std::nullopt);
  return slotStatusText(flags);
}

std::string Slot::portText(const std::string& status) const {
  // An empty slot skips the drive lookup. Otherwise the drive id is decoded, and only its port is
  // used, after this element's controller path; port 3, for example, gives controllerPath() +
  // "/p3".
  if (status == "NO-DEVICE") return "-";
  std::uint64_t drive = 0;
  int controller = 0;
  int port = 0;
  if (mgmt_get_slot_drive(id_, &drive) != 0) return "-";
  if (mgmt_decode_drive_id(drive, &controller, &port) != 0) return "-";
  return controllerPath() + "/p" + std::to_string(port);
}

void Slot::printRow(bool withHeader) {
  SlotRow row;
  row.name = name_;
  row.status = statusText();
  row.port = portText(row.status);
  row.identify = identifyColumn(mgmt_get_slot_identify);
  if (withHeader) outputSink().tableHeader(kSlotTable);
  outputSink().tableRow(kSlotTable, slotCells(row));
}

void Slot::showIdentify() {
  writeIdentifyLine(identifyColumn(mgmt_get_slot_identify));
}

void Slot::setIdentify(const std::string& value) {
  const int support = identifySupport();
  // An unknown support level only prints a warning and the set goes ahead; only
  // kIdentifyUnsupported stops it.
  if (support == kIdentifyUnknown) print() << "Set Identify check is not supported by API.\n";
  if (support == kIdentifyUnsupported) {
    print() << "Slot Identify is not supported.\n";
    return;
  }
  const std::optional<int> on = codeOf(kOnOffWords, value);
  // Unlike the fan, a word outside kOnOffWords raises the slot's syntax error.
  if (!on) throw ZT_Exception(syntaxError());
  runAction({.text = "Setting Slot Identify on " + controllerPath() + path_ + " to [" + value +
                     "] ... ",
             .change = {"identify", AttributeValue::flag(value, *on != 0)},
             .failureLeavesLineOpen = true},
            [&] { return mgmt_set_slot_identify(id_, *on); });
}
