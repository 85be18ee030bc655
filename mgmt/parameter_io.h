// Reading and writing one firmware parameter of a command-queue controller:
// open the controller, send request 0x108 with a parameter packet and the
// parameter data block, close the controller on every path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "mgmt/object_id.h"

namespace zt {

/// The machine name uname reports ("x86_64"): it sets the size of the
/// scatter-gather entries a packet with data announces.
std::string machineName();

/// Clears `buffer` (valueSize bytes), then reads the value of table/index
/// into it; valueSize is the size the firmware's layout gives the
/// parameter. 0, or -1 with the last-error record filled by the failing layer.
int readParameter(ObjectId controller, uint16_t table, uint16_t index, size_t valueSize,
                  void* buffer);

/// As above into a caller buffer of `bufferSize` bytes, which may be smaller
/// than the parameter: the whole buffer is cleared first and at most
/// bufferSize bytes of the value are copied into it.
int readParameter(ObjectId controller, uint16_t table, uint16_t index, size_t valueSize,
                  void* buffer, size_t bufferSize);

/// Writes valueSize bytes of `value` to table/index. 0 or -1.
int writeParameter(ObjectId controller, uint16_t table, uint16_t index, size_t valueSize,
                   const void* value);

/// The machine name uname reports; it fixes the scatter-gather entry size.
std::string machineName();

}  // namespace zt
