#include "objects/enclosure/temp_sensor.h"

#include <iostream>
#include <optional>

#include "mgmt/operations.h"
#include "objects/enclosure/element_rows.h"
#include "objects/enclosure/element_texts.h"
#include "objects/enclosure/enclosure.h"
#include "objects/mgmt_failure.h"

namespace {

constexpr int kNotInstalled = 2;

}  // namespace

TempSensor::TempSensor(Enclosure* enclosure, int number, std::uint64_t id)
    : EnclosureElement(enclosure, "temp", number, id) {}

TempSensor::~TempSensor() = default;

const char* TempSensor::helpTopic() const {
  return ses() ? "/cx/ex/tempx" : "/ex/tempx";
}

std::string TempSensor::statusText() const {
  int status = 0;
  mgmtCheck(mgmt_get_temp_status(id_, &status));
  if (enclosure_->isSafte() || status == kNotInstalled) return tempStatusText(status);
  int thresholds = 0;
  mgmtCheck(mgmt_get_temp_state(id_, &thresholds));
  return tempStatusText(status, thresholds);
}

void TempSensor::printRow(bool withHeader) {
  TempSensorRow row;
  row.name = name_;
  row.status = statusText();
  int celsius = 0;
  const bool read = mgmt_get_temp_value(id_, &celsius) == 0;
  row.temperature = temperatureText(read ? std::optional<int>(celsius) : std::nullopt, row.status);
  if (!ses()) {
    if (withHeader) std::cout << plainTempSensorTableHeader();
    std::cout << formatPlainTempSensorRow(row);
    return;
  }
  row.identify = identifyColumn(mgmt_get_temp_identify);
  if (withHeader) std::cout << tempSensorTableHeader();
  std::cout << formatTempSensorRow(row);
}

void TempSensor::showIdentify() {
  writeIdentifyLine(identifyColumn(mgmt_get_temp_identify));
}

bool TempSensor::setWord(const std::string& word, std::istream&) {
  if (!ses() || word.find("identify=") == std::string::npos) return false;
  setIdentifyTo(word.substr(word.find('=') + 1), "Temp Sensor", mgmt_set_temp_identify);
  return true;
}
