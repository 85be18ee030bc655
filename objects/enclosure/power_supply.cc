/*
 * Prints a power supply's row on SES enclosures only, turning its status code into text and, when
 * the status is "OK", adding its measured voltage and current. Unlike the fan's reads, each read
 * here is checked, so a failure raises through mgmtCheck.
 */
#include "objects/enclosure/power_supply.h"

#include "mgmt/operations.h"
#include "objects/enclosure/element_rows.h"
#include "objects/enclosure/element_texts.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"

PowerSupply::PowerSupply(Enclosure* enclosure, int number, std::uint64_t id)
    : EnclosureElement(enclosure, "pwrs", number, id) {}

PowerSupply::~PowerSupply() = default;

void PowerSupply::printRow(bool withHeader) {
  if (!ses()) return;
  int status = 0;
  mgmtCheck(mgmt_get_psu_status(id_, &status));
  const PowerSupplyStatus texts = powerSupplyStatus(status);
  PowerSupplyRow row;
  row.name = name_;
  row.status = texts.status;
  row.state = texts.state;
  row.voltage = "-";
  row.current = "-";
  // Voltage and current stay "-" unless the status is "OK", and the second read is made only then.
  if (row.status == "OK") {
    int condition = 0;
    mgmtCheck(mgmt_get_psu_state(id_, &condition));
    const PowerSupplyCondition measured = powerSupplyCondition(condition);
    row.voltage = measured.voltage;
    row.current = measured.current;
  }
  row.identify = identifyColumn(mgmt_get_psu_identify);
  if (withHeader) outputSink().tableHeader(kPowerSupplyTable);
  outputSink().tableRow(kPowerSupplyTable, powerSupplyCells(row));
}

void PowerSupply::showIdentify() {
  writeIdentifyLine(identifyColumn(mgmt_get_psu_identify));
}
