#include "mgmt/parameter_operations.h"

#include <array>

#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

constexpr auto Ctl = Subject::kController;
constexpr auto Drv = Subject::kDrive;
constexpr auto Unt = Subject::kUnit;
constexpr auto R = Access::kRead;
constexpr auto W = Access::kWrite;
constexpr auto F = Access::kWriteFixed;
constexpr auto None = Precondition::kNone;
constexpr auto Bbu = Precondition::kBattery;
constexpr auto L36 = Precondition::kLevelAbove36;
constexpr bool Lock = true;
constexpr bool NoLock = false;

constexpr ParameterOperation kMainOperations[] = {
#define MGMT_OPERATION(name, row)
#define MGMT_PARAMETER(name, row, ...) {OperationId::name, __VA_ARGS__},
#include "mgmt/operation_list.def"
};

constexpr ParameterOperation kExtendedOperations[] = {
#define MGMT_OPERATION(name, row)
#define MGMT_EXTENDED_PARAMETER(name, ...) {OperationId::name, __VA_ARGS__},
#include "mgmt/operation_list.def"
};

/// Rows by id; null for operations that are not one parameter.
using OperationIndex = std::array<const ParameterOperation*, kOperationCount>;

template <size_t N>
OperationIndex indexOf(const ParameterOperation (&rows)[N]) {
  OperationIndex index{};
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
