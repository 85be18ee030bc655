/*
 * Reads and writes controller parameters at a size taken from the parameter directory, not from
 * the caller. Each function first looks the parameter up with parameterSize or findParameter. It
 * refuses with kApiInvalidArgument when the directory has no entry or the requested size does not
 * fit, and only then hands a byte count to readParameter or writeParameter. Numbers travel as 1 to
 * 8 little-endian bytes, and fixed-size writes are zero-padded or cut to the directory's size.
 */
#include "mgmt/directory_io.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "mgmt/last_error.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_io.h"

namespace zt {
namespace {

// Widest number parameter in bytes, since a uint64_t holds 8; anything wider is refused by the
// number functions.
constexpr size_t kLargestNumber = 8;

// Records kApiInvalidArgument and gives the -1 that every function here returns on failure.
int refuse() {
  failWithApiError(kApiInvalidArgument);
  return -1;
}

}  // namespace

int readDirectoryParameter(ObjectId controller, uint16_t table, uint16_t index, void* buffer,
                           size_t bufferSize) {
  const size_t size = parameterSize(table, index);
  // A size of 0 means the directory has no such parameter; the buffer is not touched then.
  if (size == 0) return refuse();
  return readParameter(controller, table, index, size, buffer, bufferSize);
}

int readSizedParameter(ObjectId controller, uint16_t table, uint16_t index, size_t valueSize,
                       void* buffer, size_t bufferSize) {
  const ParameterRow* row = findParameter(table, index);
  // valueSize comes from the caller but is capped by the directory's capacity for the row, so a
  // capacity of 512 refuses 513.
  if (row == nullptr || valueSize > parameterCapacity(*row)) return refuse();
  return readParameter(controller, table, index, valueSize, buffer, bufferSize);
}

int readNumberParameter(ObjectId controller, uint16_t table, uint16_t index, uint64_t* value) {
  const size_t size = parameterSize(table, index);
  if (size == 0 || size > kLargestNumber) return refuse();
  uint8_t bytes[kLargestNumber] = {};
  if (readParameter(controller, table, index, size, bytes, sizeof bytes) != 0) return -1;
  uint64_t number = 0;
  // Rebuilds the value from little-endian bytes, highest byte first: bytes 34 12 with size 2 give
  // 0x12, then 0x1234.
  for (size_t i = size; i-- > 0;) number = (number << 8) | bytes[i];
  *value = number;
  return 0;
}

int writeNumberParameter(ObjectId controller, uint16_t table, uint16_t index, uint64_t value) {
  const size_t size = parameterSize(table, index);
  if (size == 0 || size > kLargestNumber) return refuse();
  uint8_t bytes[kLargestNumber] = {};
  // Writes the low size bytes, least significant first. Bits above 8 × size are dropped, so
  // 0x12345 with size 2 goes out as 45 23.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return writeParameter(controller, table, index, size, bytes);
}

int writeDirectoryParameter(ObjectId controller, uint16_t table, uint16_t index, const void* value,
                            size_t length) {
  const ParameterRow* row = findParameter(table, index);
  if (row == nullptr) return refuse();
  // Variable-size parameters are sent at the caller's length, up to the capacity; only fixed-size
  // ones are padded.
  if (row->sizeKind != ParameterSizeKind::kFixed) {
    if (length > parameterCapacity(*row)) return refuse();
    return writeParameter(controller, table, index, length, value);
  }
  // A 16-byte parameter given 5 bytes sends those 5 and 11 zeros; given 20 bytes, it sends the
  // first 16.
  std::vector<uint8_t> padded(row->size, 0);
  std::memcpy(padded.data(), value, std::min<size_t>(length, padded.size()));
  return writeParameter(controller, table, index, padded.size(), padded.data());
}

}  // namespace zt
