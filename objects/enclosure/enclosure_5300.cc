#include "objects/enclosure/enclosure_5300.h"

#include <iostream>

Enclosure5300::Enclosure5300(const std::string& name, int index, std::uint64_t id,
                             int controllerNumber, int architecture, int controllerCount)
    : Enclosure(name, index, id) {
  setControllerNumber(controllerNumber);
  setArchitecture(architecture);
  setControllerCount(controllerCount);
}

Enclosure5300::~Enclosure5300() = default;

void Enclosure5300::printSummaryRow(bool withHeader) {
  if (withHeader) std::cout << enclsSummaryHeader();
  std::cout << formatEnclsSummaryRow(counts());
}
