/*
 * Completes the common enclosure construction with the controller number, the capability row of
 * the controller's architecture code and the controller count. Its summary row uses the "Encls"
 * table, which has no alarm column and no discovery-failure line.
 */
#include "objects/enclosure/enclosure_5300.h"

#include "objects/capabilities.h"
#include "objects/output_sink.h"
#include "shell/zt_exception.h"

Enclosure5300::Enclosure5300(const std::string& name, int index, std::uint64_t id,
                             int controllerNumber, int architecture, int controllerCount)
    : Enclosure(name, index, id) {
  setControllerNumber(controllerNumber);
  // Only the codes whose controllers keep shell-level enclosures come here,
  // and each has a row.
  const Capabilities* caps = findCapabilities(architecture);
  // An architecture code without a row ends construction after the base class has already
  // discovered the elements.
  if (caps == nullptr) throw ZT_Exception(CliError::kInstantiateFailed);
  setCapabilities(*caps);
  setControllerCount(controllerCount);
}

Enclosure5300::~Enclosure5300() = default;

void Enclosure5300::printSummaryRow(bool withHeader) {
  if (withHeader) outputSink().tableHeader(kEnclsSummaryTable);
  outputSink().tableRow(kEnclsSummaryTable, enclsSummaryCells(counts()));
}
