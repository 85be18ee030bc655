#include "objects/enclosure/enclosure_6000.h"

#include "shell/zt_exception.h"

Enclosure6000::Enclosure6000(Controller* controller, const std::string& name, int index,
                             std::uint64_t id)
    : controller_(controller), name_(name), index_(index), id_(id) {}

Enclosure6000::~Enclosure6000() = default;

void Enclosure6000::handleCommand(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw ZT_Exception(115);
  throw ZT_Exception(116);
}

Object& Enclosure6000::findElement(ElementKind kind, const std::string&) {
  struct Missing {
    ElementKind kind;
    int code;
  };
  static const Missing kMissing[] = {
      {ElementKind::kSlot, 113},        {ElementKind::kFan, 114},   {ElementKind::kTempSensor, 127},
      {ElementKind::kPowerSupply, 129}, {ElementKind::kAlarm, 111}, {ElementKind::kDoorLock, 111},
  };
  for (const Missing& row : kMissing)
    if (row.kind == kind) throw ZT_Exception(row.code);
  throw ZT_Exception(111);
}

void Enclosure6000::printSummaryRow(bool) {
  throw ZT_Exception(24);
}
