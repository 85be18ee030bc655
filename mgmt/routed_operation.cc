/*
 * Implements the non-template routing helpers. Each one checks its pointer argument, then passes
 * apiDispatcher().forward a lambda that calls the matching BackEnd method with the same operation
 * and object. routeWithoutBackEnd gives forward two callbacks, and both of them fail.
 * routeWriteFixed reads the operation's parameter row and then goes through routeWriteValue.
 */
#include "mgmt/routed_operation.h"

#include "mgmt/parameter_operations.h"

namespace zt {
namespace {

// Both of routeWithoutBackEnd's callbacks share this, so they fail with the same kApiNotSupported
// error.
int unavailable() {
  return failWith(kApiNotSupported);
}

}  // namespace

int routeWithoutBackEnd(OperationId operation, ObjectId id) {
  return apiDispatcher().forward(
      operation, id, [](BackEnd&) { return unavailable(); }, [](int) { return unavailable(); });
}

int routeReadText(OperationId operation, ObjectId id, char* text, size_t size) {
  // Size 0 is rejected because the next line writes text[0], which would lie outside an empty
  // buffer.
  if (missingOutput(text) || size == 0) return failWith(kApiInvalidArgument);
  // Starting from an empty string means that, if the back end never writes, the caller gets a
  // terminated empty string instead of whatever the buffer held.
  text[0] = '\0';
  return apiDispatcher().forward(
      operation, id, [&](BackEnd& backEnd) { return backEnd.readText(operation, id, text, size); });
}

int routeReadBytes(OperationId operation, ObjectId id, void* data, size_t size) {
  // Only null is rejected here; a zero size still reaches the back end.
  if (missingOutput(data)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(operation, id, [&](BackEnd& backEnd) {
    return backEnd.readBytes(operation, id, data, size);
  });
}

int routeWriteValue(OperationId operation, ObjectId id, uint64_t value) {
  return apiDispatcher().forward(
      operation, id, [&](BackEnd& backEnd) { return backEnd.writeValue(operation, id, value); });
}

int routeWriteFixed(OperationId operation, ObjectId id) {
  // Every back end writes the value the operation's row fixes.
  const ParameterOperation* row = mainParameterOperation(operation);
  // When the operation has no parameter row, 0 is written.
  return routeWriteValue(operation, id, row != nullptr ? row->fixed : 0);
}

int routeWriteText(OperationId operation, ObjectId id, const char* text) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      operation, id, [&](BackEnd& backEnd) { return backEnd.writeText(operation, id, text); });
}

}  // namespace zt
