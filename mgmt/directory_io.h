// Parameter reads and writes sized by the parameter directory: the value
// size sent is always the one the firmware's layout gives the parameter,
// whatever the caller's buffer holds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/object_id.h"
#include "mgmt/parameter_directory.h"

namespace zt {

/// Reads a fixed-size parameter into `buffer` (cleared first); at most
/// bufferSize bytes of the value are kept.
int readDirectoryParameter(ObjectId controller, uint16_t table, uint16_t index, void* buffer,
                           size_t bufferSize);
/// Reads `valueSize` bytes of a parameter whose size the caller decides
/// (node arrays, traces, captured data); refused beyond the directory's
/// capacity for it.
int readSizedParameter(ObjectId controller, uint16_t table, uint16_t index, size_t valueSize,
                       void* buffer, size_t bufferSize);
/// A 1- to 8-byte little-endian parameter as a number.
int readNumberParameter(ObjectId controller, uint16_t table, uint16_t index, uint64_t* value);
int writeNumberParameter(ObjectId controller, uint16_t table, uint16_t index, uint64_t value);
/// Writes `length` bytes of `value`, zero-padded (or cut) to the size of
/// the parameter; for variable-size parameters exactly `length` bytes.
int writeDirectoryParameter(ObjectId controller, uint16_t table, uint16_t index, const void* value,
                            size_t length);

// The same by the parameter's name: param::kFeatureLevel, or
// param::kDriveUnit.at(port) for a per-object parameter.
inline int readDirectoryParameter(ObjectId controller, ParameterAddress at, void* buffer,
                                  size_t bufferSize) {
  return readDirectoryParameter(controller, at.table, at.index, buffer, bufferSize);
}
inline int readSizedParameter(ObjectId controller, ParameterAddress at, size_t valueSize,
                              void* buffer, size_t bufferSize) {
  return readSizedParameter(controller, at.table, at.index, valueSize, buffer, bufferSize);
}
inline int readNumberParameter(ObjectId controller, ParameterAddress at, uint64_t* value) {
  return readNumberParameter(controller, at.table, at.index, value);
}
inline int writeNumberParameter(ObjectId controller, ParameterAddress at, uint64_t value) {
  return writeNumberParameter(controller, at.table, at.index, value);
}
inline int writeDirectoryParameter(ObjectId controller, ParameterAddress at, const void* value,
                                   size_t length) {
  return writeDirectoryParameter(controller, at.table, at.index, value, length);
}

}  // namespace zt
