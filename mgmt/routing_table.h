// Routing of management-interface operations by architecture code: every
// operation has one routing row (named by its entry in operation_list.def)
// that says, per code, which back end serves it, or that it is not
// supported, or that it fails silently.
#pragma once

#include <cstddef>

#include "mgmt/operation_id.h"

namespace zt {

enum class Route : unsigned char {
  kLegacy,        ///< LegacyBackEnd ("O")
  kMain,          ///< MainBackEnd ("N")
  kExtended,      ///< ExtendedBackEnd ("S")
  kNotSupported,  ///< clear the record, API error 2 "Feature not supported", -1
  kSilent,        ///< -1, record untouched
  kOwn,           ///< a routine of the operation's own decides (named in the row's comment)
};

/// Architecture codes in the order of a row's columns.
constexpr int kRoutedCodes[] = {3, 4, 6, 7, 8, 9, 10};
constexpr size_t kRoutedCodeCount = sizeof kRoutedCodes / sizeof kRoutedCodes[0];

struct RoutingRow {
  const char* name;                 ///< "A".."Q", or the first operation of a row of its own
  Route columns[kRoutedCodeCount];  ///< codes 3, 4, 6, 7, 8, 9, 10
  Route otherCodes;                 ///< codes outside 3..10, and code 5 (never produced)
};

/// The row of an operation.
const RoutingRow& routingRowFor(OperationId operation);

/// The cell of a row for an architecture code.
Route routeFor(const RoutingRow& row, int architectureCode);

}  // namespace zt
