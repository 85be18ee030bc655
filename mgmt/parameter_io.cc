/*
 * Reads and writes one firmware parameter. Each call builds a heap block holding a
 * ParameterBlockHeader followed by the value bytes, and sends it with a parameter packet whose
 * form depends on the machine name. Reads pass the block to sendReadPacket and copy the value part
 * back out. Writes copy the caller's value in and pass the block to sendCommandPacket. Both reject
 * sizes the header's 16-bit size field cannot announce before allocating, and allocation failure
 * is recorded as an API error.
 */
#include "mgmt/parameter_io.h"

#include <sys/utsname.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "driver/os.h"
#include "mgmt/command_packet.h"
#include "mgmt/firmware_command.h"
#include "mgmt/last_error.h"
#include "mgmt/request_cache.h"

namespace zt {


namespace {

/// The largest value the 16-bit size field of the data block can announce.
constexpr size_t kLargestParameter = 0xFFFF;


/// A zeroed data block with its header filled; null (API error 7) when memory is short.
std::unique_ptr<uint8_t[]> makeBlock(uint16_t table, uint16_t index, size_t valueSize) {
  // Allocates with nothrow so a failed allocation yields null instead of throwing, and the
  // trailing () zero-fills the value bytes.
  std::unique_ptr<uint8_t[]> block(new (std::nothrow)
                                       uint8_t[sizeof(ParameterBlockHeader) + valueSize]());
  if (!block) {
    failWithApiError(kApiMemoryAllocation);
    return nullptr;
  }
  // Callers have already rejected sizes above 0xFFFF, so the 16-bit cast keeps the size whole.
  const ParameterBlockHeader head =
      makeParameterBlockHeader(table, index, static_cast<uint16_t>(valueSize));
  std::memcpy(block.get(), &head, sizeof head);
  return block;
}

}  // namespace

std::string machineName() {
  struct utsname names {};
  // If uname fails, the machine name is an empty string.
  if (os().uname(&names) != 0) return {};
  return names.machine;
}

int readParameter(ObjectId controller, uint16_t table, uint16_t index, size_t valueSize,
                  void* buffer) {
  // The buffer is exactly the value size, so the whole value is copied.
  return readParameter(controller, table, index, valueSize, buffer, valueSize);
}

int readParameter(ObjectId controller, uint16_t table, uint16_t index, size_t valueSize,
                  void* buffer, size_t bufferSize) {
  // The buffer is cleared before any check, so every failure path below leaves zeros in it. A zero
  // bufferSize leaves the buffer untouched.
  if (bufferSize > 0) std::memset(buffer, 0, bufferSize);
  // Checked before allocating, because the header cannot announce a larger size.
  if (valueSize > kLargestParameter) {
    failWithApiError(kApiInvalidArgument);
    return -1;
  }
  std::unique_ptr<uint8_t[]> block = makeBlock(table, index, valueSize);
  if (!block) return -1;
  const size_t blockSize = sizeof(ParameterBlockHeader) + valueSize;
  // Reads go through the command's cache: reports ask for the same parameter many times.
  if (sendReadPacket(controller, makeParameterPacket(kCommandReadParameter, machineName().c_str()),
                     block.get(), static_cast<uint32_t>(blockSize)) != 0)
    return -1;
  // Copies the smaller of the two sizes. For example, a 64-byte value read into an 8-byte buffer
  // copies 8 bytes, and the rest of the value is dropped.
  const size_t copied = valueSize < bufferSize ? valueSize : bufferSize;
  if (copied > 0) std::memcpy(buffer, block.get() + sizeof(ParameterBlockHeader), copied);
  return 0;
}

int writeParameter(ObjectId controller, uint16_t table, uint16_t index, size_t valueSize,
                   const void* value) {
  if (valueSize > kLargestParameter) {
    failWithApiError(kApiInvalidArgument);
    return -1;
  }
  std::unique_ptr<uint8_t[]> block = makeBlock(table, index, valueSize);
  if (!block) return -1;
  // A zero-size write sends only the header and never reads `value`.
  if (valueSize > 0) std::memcpy(block.get() + sizeof(ParameterBlockHeader), value, valueSize);
  const size_t blockSize = sizeof(ParameterBlockHeader) + valueSize;
  // The result of sendCommandPacket is returned unchanged, so its 0 or -1 and its last-error
  // record reach the caller.
  return sendCommandPacket(controller,
                           makeParameterPacket(kCommandWriteParameter, machineName().c_str()),
                           block.get(), static_cast<uint32_t>(blockSize));
}

}  // namespace zt
