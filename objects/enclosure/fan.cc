#include "objects/enclosure/fan.h"

#include <iostream>
#include <optional>

#include "mgmt/operations.h"
#include "objects/enclosure/element_rows.h"
#include "objects/enclosure/element_texts.h"
#include "objects/enclosure/enclosure.h"
#include "objects/output_helpers.h"
#include "shell/zt_exception.h"

namespace {

std::optional<int> readOptional(int (*read)(std::uint64_t, int*), std::uint64_t id) {
  int value = 0;
  if (read(id, &value) != 0) return std::nullopt;
  return value;
}

/// A speed step 0..7 as typed; -1 for anything else.
int speedStep(const std::string& text) {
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
  if (identifySupport() == kIdentifyUnsupported) return "N/A";
  int on = 0;
  if (mgmt_get_fan_identify(id_, &on) != 0) {
    std::cout << "Identify fan is not supported.\n";
    return "-";
  }
  return identifyText(on);
}

void Fan::printRow(bool withHeader) {
  const Enclosure& enclosure = *enclosure_;
  if (!enclosure.isSes() && !enclosure.isSafte()) return;
  FanRow row;
  row.name = name_;
  row.status = fanStatusText(readOptional(mgmt_get_fan_status, id_));
  if (enclosure.isSafte()) {
    if (withHeader) std::cout << safteFanTableHeader();
    std::cout << formatSafteFanRow(row);
    return;
  }
  row.step = fanStepText(readOptional(mgmt_get_fan_state, id_));
  row.state = fanStateText(row.step, row.status);
  const std::optional<int> rpm = readOptional(mgmt_get_fan_speed, id_);
  row.rpm = rpm ? padNumber(static_cast<std::int32_t>(*rpm), 8) : "N/A";
  row.identify = identifyValue();
  if (withHeader) std::cout << fanTableHeader();
  std::cout << formatFanRow(row);
}

void Fan::showIdentify() {
  const std::string value = identifyValue();
  std::cout << controllerPath() << path_ << " Identify status = " << value << '\n';
}

bool Fan::setWord(const std::string& word, std::istream&) {
  if (!ses()) return false;
  const std::string value = word.substr(word.find('=') + 1);
  if (word.find("identify=") != std::string::npos) {
    setIdentify(value);
    return true;
  }
  if (word.find("speed=") != std::string::npos) {
    setSpeed(value);
    return true;
  }
  return false;
}

void Fan::setIdentify(const std::string& value) {
  if (value != "on" && value != "off") throw ZT_Exception(syntaxError());
  if (identifySupport() == kIdentifyUnsupported) {
    std::cout << "Fan Identify is not supported.\n";
    return;
  }
  std::cout << "Setting Fan Identify on " << controllerPath() << path_ << " to [" << value
            << "] ... " << std::flush;
  // The fan's refusal closes the action line instead of failing the command.
  if (mgmt_set_fan_identify(id_, value == "on" ? 1 : 0) != 0)
    std::cout << "Identify fan is not supported in API";
  else
    std::cout << "Done.\n";
}

void Fan::setSpeed(const std::string& value) {
  const int step = speedStep(value);
  if (step < 0) {
    std::cout << " Fan speed must be in range of {0..7}\n";
    return;
  }
  if (mgmt_set_fan_speed(id_, step) != 0) {
    std::cout << "Setting of fan speed not supported.\n";
    return;
  }
  std::cout << " Setting fan speed on /" << enclosure_->controllerNumber() << path_ << "to ["
            << value << "]\n";
}
