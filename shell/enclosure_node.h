// What the shell needs of an enclosure object: its elements by path and its
// row of the enclosure summary.
#pragma once

#include <string>

#include "objects/object.h"

/// The kinds of element a path can name below an enclosure.
enum class ElementKind { kSlot, kFan, kTempSensor, kPowerSupply, kAlarm, kDoorLock };

/// Base of the enclosure classes, so that the controller manager and the
/// controllers can keep them and paths can reach their elements without
/// knowing the enclosure family.
class EnclosureNode : public Object {
 public:
  ~EnclosureNode() override;

  /// The element of `kind` whose name is exactly `name`; when there is none,
  /// ZT_Exception with the kind's code: slot 113, fan 114, temperature
  /// sensor 127, power supply 129, alarm and door lock 111.
  virtual Object& findElement(ElementKind kind, const std::string& name) = 0;

  /// This enclosure's row of the enclosure summary; `withHeader` asks for
  /// the header of its table first (only the very first row of a listing).
  virtual void printSummaryRow(bool withHeader) = 0;
};
