/*
 * Implements a fan element: printRow builds a FanRow from management reads that may fail and
 * prints it in the SAF-TE or SES fan table, and the two set paths change identify and speed
 * through runAction. A read that fails becomes placeholder text rather than an error. When a set
 * is refused, the reason is printed and the command does not fail. The enclosure pointer given at
 * construction picks the table and builds the paths.
 */
#include "objects/enclosure/fan.h"

#include <optional>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/enclosure/element_rows.h"
#include "objects/enclosure/element_texts.h"
#include "objects/enclosure/enclosure.h"
#include "objects/enclosure/optional_reads.h"
#include "objects/output_helpers.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/switch_words.h"
#include "shell/zt_exception.h"

namespace {

/// A speed step 0..7 as typed; -1 for anything else.
int speedStep(const std::string& text) {
  // Only a single character from '0' to '7' counts, so "07", "8" or " 3" all give -1.
  if (text.size() != 1 || text[0] < '0' || text[0] > '7') return -1;
  return text[0] - '0';
}

}  // namespace

Fan::Fan(Enclosure* enclosure, int number, std::uint64_t id)
    : EnclosureElement(enclosure, "fan", number, id) {}

Fan::~Fan() = default;

const char* Fan::helpTopic() const {
  return ses() ? "/cx/ex/fanx" : "/ex/fanx";
}

std::string Fan::identifyValue() const {
  // Gives "N/A" when the enclosure reports identify as unsupported. When the read itself fails, a
  // notice is printed, before the row when called from printRow, and the value is "-".
  if (identifySupport() == kIdentifyUnsupported) return "N/A";
  int on = 0;
  if (mgmt_get_fan_identify(id_, &on) != 0) {
    print() << "Identify fan is not supported.\n";
    return "-";
  }
  return identifyText(on);
}

void Fan::printRow(bool withHeader) {
  const Enclosure& enclosure = *enclosure_;
  // Fans of enclosures with any other protocol print nothing.
  if (!enclosure.isSes() && !enclosure.isSafte()) return;
  FanRow row;
  row.name = name_;
  row.status = fanStatusText(readOptional(mgmt_get_fan_status, id_));
  // SAF-TE rows hold only the name and status; the step, speed and identify reads are made only
  // for SES.
  if (enclosure.isSafte()) {
    if (withHeader) outputSink().tableHeader(kSafteFanTable);
    outputSink().tableRow(kSafteFanTable, safteFanCells(row));
    return;
  }
  row.step = fanStepText(readOptional(mgmt_get_fan_state, id_));
  row.state = fanStateText(row.step, row.status);
  const std::optional<int> rpm = readOptional(mgmt_get_fan_speed, id_);
  // A speed read that fails shows "N/A"; a speed that was read is padded to 8 characters.
  row.rpm = rpm ? padNumber(static_cast<std::int32_t>(*rpm), 8) : "N/A";
  row.identify = identifyValue();
  if (withHeader) outputSink().tableHeader(kFanTable);
  outputSink().tableRow(kFanTable, fanCells(row));
}

void Fan::showIdentify() {
  writeIdentifyLine(identifyValue(), true);
}

void Fan::setIdentify(const std::string& value) {
  if (identifySupport() == kIdentifyUnsupported) {
    print() << "Fan Identify is not supported.\n";
    return;
  }
  // A word not found in kOnOffWords counts as off (0) rather than being rejected, unlike in
  // Slot::setIdentify.
  const int on = codeOf(kOnOffWords, value).value_or(0);
  // The fan's refusal closes the action line instead of failing the command.
  try {
    runAction({.text = "Setting Fan Identify on " + controllerPath() + path_ + " to [" + value +
                       "] ... ",
               .change = {"identify", AttributeValue::flag(value, on != 0)},
               .failureLeavesLineOpen = true},
              [&] { return mgmt_set_fan_identify(id_, on); });
  } catch (const ZT_Exception&) {
    // The action line was left open on failure, and this text ends it.
    print() << "Identify fan is not supported in API";
  }
}

void Fan::setSpeed(const std::string& value) {
  const int step = speedStep(value);
  // The step is checked before any request is sent.
  if (step < 0) {
    print() << " Fan speed must be in range of {0..7}\n";
    return;
  }
  // The line prints only once the request has answered, and without an
  // outcome word; a refusal is said instead.
  try {
    // Nothing is printed before the request and the done word is empty; afterSend writes the whole
    // line once mgmt_set_fan_speed has answered.
    runAction({.change = {"fan_speed", AttributeValue::number(value, step)},
               .doneWord = "",
               .afterSend = " Setting fan speed on /" +
                            std::to_string(enclosure_->controllerNumber()) + path_ + "to [" +
                            value + "]",
               .failureLeavesLineOpen = true},
              [&] { return mgmt_set_fan_speed(id_, step); });
  } catch (const ZT_Exception&) {
    print() << "Setting of fan speed not supported.\n";
  }
}
