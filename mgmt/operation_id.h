// The ids of the routed management operations, one per row of
// operation_list.def. Operations are routed and served by id; the name text
// is only for traces and messages.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zt {

enum class OperationId : uint16_t {
#define MGMT_OPERATION(name, row) name,
#include "mgmt/operation_list.def"
};

constexpr size_t kOperationCount = 0
#define MGMT_OPERATION(name, row) +1
#include "mgmt/operation_list.def"
    ;

/// The operation's mgmt_ function name, e.g. "mgmt_get_ctl_model".
const char* operationName(OperationId operation);

}  // namespace zt
