// Helpers that write a routed mgmt_ operation in one line: they forward the
// operation to the back end its routing row names and convert the answer
// to the operation's out-parameter.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/api_dispatcher.h"
#include "mgmt/back_end.h"
#include "mgmt/back_end_support.h"

namespace zt {

/// A null out-parameter is the caller's mistake, reported as API error 0x7A
/// before anything is routed.
template <class... Pointers>
bool missingOutput(const Pointers*... pointers) {
  return ((pointers == nullptr) || ...);
}

/// The operation's row with every back-end cell answering "not supported":
/// for operations whose back end is not part of this build yet.
int routeWithoutBackEnd(OperationId operation, ObjectId id);

/// A plain parameter read (parameter_operations.h), converted to T.
template <class T>
int routeReadValue(OperationId operation, ObjectId id, T* out) {
  if (missingOutput(out)) return failWith(kApiInvalidArgument);
  uint64_t value = 0;
  const int result = apiDispatcher().forward(
      operation, id, [&](BackEnd& backEnd) { return backEnd.readValue(operation, id, &value); });
  if (result == 0) *out = static_cast<T>(value);
  return result;
}

int routeReadText(OperationId operation, ObjectId id, char* text, size_t size);
int routeReadBytes(OperationId operation, ObjectId id, void* data, size_t size);
int routeWriteValue(OperationId operation, ObjectId id, uint64_t value);
/// A write of the value the operation's row fixes (operation_list.def).
int routeWriteFixed(OperationId operation, ObjectId id);
int routeWriteText(OperationId operation, ObjectId id, const char* text);

}  // namespace zt
