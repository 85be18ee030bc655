// The operations that are one parameter read or write, as data: which
// parameter serves the operation, for which kind of object, which bits of
// the value it concerns, and what must hold before it may run. The rows come
// from the MGMT_PARAMETER entries of operation_list.def, which name their
// parameters as parameter_list.def does; the main and
// extended back ends look them up by id. Operations with more to them have
// code of their own.
#pragma once

#include <cstdint>

#include "mgmt/operation_id.h"
#include "mgmt/parameter_directory.h"

namespace zt {

/// The object an operation's id names, which also picks the per-object table.
enum class Subject : uint8_t {
  kController,
  kDrive,  ///< tag 3; the table is base + port
  kUnit,   ///< tag 2, an existing unit; the table is base + unit number
};

/// What is checked before the parameter is touched.
enum class Precondition : uint8_t {
  kNone,
  kBattery,       ///< the controller has a battery unit (API error 0x4A)
  kLevelAbove35,  ///< feature level above 35 (API error 2)
  kLevelAbove36,  ///< feature level above 36 (API error 2)
};

enum class Access : uint8_t {
  kRead,
  kWrite,       ///< the caller's value, into the field
  kWriteFixed,  ///< `fixed`, into the field
};

/// What an operation row of operation_list.def says beside its parameter;
/// the defaults are a plain read.
struct ParameterOptions {
  Access access = Access::kRead;
  uint32_t fixed = 0;  ///< kWriteFixed: the value written, stated only here
  Precondition precondition = Precondition::kNone;
  /// The read-modify-write holds the controller's management lock.
  bool locked = false;
};

/// An operation's row as the back ends use it: the parameter's address and
/// the field's bits are taken from the parameter list, the subject from the
/// parameter's scope.
struct ParameterOperation {
  OperationId operation;
  const ParameterRow* parameter;
  uint16_t table;  ///< the table, or the base of a per-object table
  uint16_t index;
  Subject subject;
  Access access;
  /// The field: (value >> shift) & mask; a mask of 0 means the whole value.
  /// Writing a field is a read-modify-write.
  uint32_t mask;
  uint8_t shift;
  uint32_t fixed;
  Precondition precondition;
  bool locked;
};

constexpr Subject subjectOf(ParameterScope scope) {
  switch (scope) {
    case ParameterScope::kPort:
      return Subject::kDrive;
    case ParameterScope::kUnit:
      return Subject::kUnit;
    default:
      return Subject::kController;
  }
}

constexpr ParameterOperation parameterOperation(OperationId operation, const ParameterField& field,
                                                ParameterOptions options) {
  const ParameterRow& parameter = *field.parameter;
  return {operation,      &parameter, parameter.table, parameter.index, subjectOf(parameter.scope),
          options.access, field.mask, field.shift,     options.fixed,   options.precondition,
          options.locked};
}

constexpr ParameterOperation parameterOperation(OperationId operation,
                                                const ParameterRow& parameter,
                                                ParameterOptions options) {
  return parameterOperation(operation, ParameterField{.parameter = &parameter}, options);
}

/// The row of an operation served by the main back end; null when it is
/// not a plain parameter operation there.
const ParameterOperation* mainParameterOperation(OperationId operation);
/// The extended back end's row: its own, else the main back end's.
const ParameterOperation* extendedParameterOperation(OperationId operation);

/// Lock time asked for around settings' read-modify-writes.
constexpr uint32_t kSettingLockTimeout = 5000;

}  // namespace zt
