/*
 * Names each routed operation id by expanding operation_list.def into a string array, in the same
 * order as the OperationId enum.
 */
#include "mgmt/operation_id.h"

namespace zt {
namespace {

constexpr const char* kOperationNames[] = {
#define MGMT_OPERATION(name, row) #name,
#include "mgmt/operation_list.def"
};
// The array and the enum come from the same list, so their counts must match.
static_assert(sizeof kOperationNames / sizeof kOperationNames[0] == kOperationCount);

}  // namespace

const char* operationName(OperationId operation) {
  const auto index = static_cast<size_t>(operation);
  // An id outside the list gives an empty string instead of indexing past the array.
  return index < kOperationCount ? kOperationNames[index] : "";
}

}  // namespace zt
