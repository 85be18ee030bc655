/*
 * Builds two constant tables of parameter operations by expanding operation_list.def twice: the
 * MGMT_PARAMETER entries go to the main table and the MGMT_EXTENDED_PARAMETER entries to the
 * extended one. MGMT_OPERATION expands to nothing. Each lookup builds an array indexed by
 * operation id once, on its first call, and returns the row or null. The extended lookup falls
 * back to the main one.
 */
#include "mgmt/parameter_operations.h"

#include <array>

#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

constexpr auto W = Access::kWrite;
constexpr auto F = Access::kWriteFixed;
constexpr auto Bbu = Precondition::kBattery;
constexpr auto L36 = Precondition::kLevelAbove36;

constexpr ParameterOperation kMainOperations[] = {
#define MGMT_OPERATION(name, row)
#define MGMT_PARAMETER(name, row, parameter, ...) \
  parameterOperation(OperationId::name, param::k##parameter, ParameterOptions{__VA_ARGS__}),
#include "mgmt/operation_list.def"
};

constexpr ParameterOperation kExtendedOperations[] = {
#define MGMT_OPERATION(name, row)
#define MGMT_EXTENDED_PARAMETER(name, parameter, ...) \
  parameterOperation(OperationId::name, param::k##parameter, ParameterOptions{__VA_ARGS__}),
#include "mgmt/operation_list.def"
};

/// Rows by id; null for operations that are not one parameter.
using OperationIndex = std::array<const ParameterOperation*, kOperationCount>;

template <size_t N>
OperationIndex indexOf(const ParameterOperation (&rows)[N]) {
  OperationIndex index{};
  // Ids without a row stay null from the value-initialized array. If two rows share an id, the
  // later row wins.
  for (const ParameterOperation& row : rows) index[static_cast<size_t>(row.operation)] = &row;
  return index;
}

}  // namespace

const ParameterOperation* mainParameterOperation(OperationId operation) {
  static const OperationIndex index = indexOf(kMainOperations);
  return index[static_cast<size_t>(operation)];
}

const ParameterOperation* extendedParameterOperation(OperationId operation) {
  static const OperationIndex index = indexOf(kExtendedOperations);
  const ParameterOperation* own = index[static_cast<size_t>(operation)];
  return own != nullptr ? own : mainParameterOperation(operation);
}

}  // namespace zt
