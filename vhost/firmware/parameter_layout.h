// Where the virtual firmware keeps each parameter of the directory
// (mgmt/parameter_list.def, by name): most are one field of the controller, its
// battery unit, a drive or a unit in the system file, with the value a
// controller fresh from the factory would report. The parameter store
// takes sizes and access from the directory and fields from here; the
// parameters that are computed (lists, descriptors, status words,
// schedules, statistics) are the store's own code.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "mgmt/parameter_directory.h"

namespace zt::vhost {

/// The object of the system file that holds a field.
enum class FieldOwner : uint8_t {
  kController,  ///< the controller object
  kBattery,     ///< the controller's "bbu" object
  kDrive,       ///< the drive object of the table's port
  kUnit,        ///< the unit object of the table's unit number
};

struct FieldRow {
  const ParameterRow* parameter = nullptr;  ///< by its name in parameter_list.def
  FieldOwner owner = FieldOwner::kController;
  const char* field = "";
  /// Value when the field is absent: a number, or a text ("" for an
  /// empty text).
  nlohmann::json::number_integer_t number = 0;
  const char* text = nullptr;  ///< non-null: the field is a text
};

/// The row of a parameter kept in a field (table resolved per object); null
/// for computed parameters.
const FieldRow* fieldRowFor(uint16_t table, uint16_t index);

/// The field's default as a JSON value.
nlohmann::json fieldDefault(const FieldRow& row);

}  // namespace zt::vhost
