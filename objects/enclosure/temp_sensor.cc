/*
 * Reads a temperature sensor's status, threshold flags, temperature and identify state through the
 * management interface and prints them as one row of the plain table or the SES sensor table.
 * statusText reads the status first and reads the threshold flags only for a non-SAF-TE enclosure
 * whose sensor is installed. printRow reuses that status text to build the temperature cell.
 */
#include "objects/enclosure/temp_sensor.h"

#include <optional>

#include "mgmt/operations.h"
#include "objects/enclosure/element_rows.h"
#include "objects/enclosure/element_texts.h"
#include "objects/enclosure/enclosure.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"

namespace {

// The status of an absent sensor, which has no threshold flags to read.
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
  // Unlike the status reads, a failed temperature read does not throw: the cell is built from no
  // value and the status text.
  const bool read = mgmt_get_temp_value(id_, &celsius) == 0;
  row.temperature = temperatureText(read ? std::optional<int>(celsius) : std::nullopt, row.status);
  if (!ses()) {
    if (withHeader) outputSink().tableHeader(kPlainTempSensorTable);
    outputSink().tableRow(kPlainTempSensorTable, plainTempSensorCells(row));
    return;
  }
  row.identify = identifyColumn(mgmt_get_temp_identify);
  if (withHeader) outputSink().tableHeader(kTempSensorTable);
  outputSink().tableRow(kTempSensorTable, tempSensorCells(row));
}

void TempSensor::showIdentify() {
  writeIdentifyLine(identifyColumn(mgmt_get_temp_identify));
}
