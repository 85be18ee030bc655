// The management interface's last-error record: one per process, filled by
// every failing operation of the management interface and the driver access
// layer, read by the command layer through mgmt_get_last_error_text.
//
// A failing path clears the record once, immediately before it records; a
// successful call leaves it alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/api_errors.h"

namespace zt {

/// Sources (which layer failed) and driver family, ORed into LastError::sources.
enum ErrorSource : uint32_t {
  kSourceApi = 0x1,
  kSourceOs = 0x2,
  kSourceDriver = 0x4,
  kSourceFirmware = 0x8,
  kFamilyLegacy = 0x10000,        ///< driver `zw-xxxx`
  kFamilyCommandQueue = 0x20000,  ///< drivers `zw-5xxx`, `zw-sas`, `zw-nv` and their VM variants
};

constexpr size_t kErrorDetailTextBytes = 128;
constexpr size_t kErrorMessageBytes = 1024;

struct LastError {
  uint32_t sources;
  uint32_t apiCode;
  uint32_t osCode;  ///< errno
  uint32_t driverCode;
  uint32_t firmwareCode;
  char detail[kErrorDetailTextBytes];  ///< first firmware detail text
  uint32_t messageLength;
  /// One line per recorded source, joined by newlines; always NUL-terminated.
  char message[kErrorMessageBytes];
};
static_assert(sizeof(LastError) == 1176);
static_assert(offsetof(LastError, sources) == 0);
static_assert(offsetof(LastError, apiCode) == 4);
static_assert(offsetof(LastError, osCode) == 8);
static_assert(offsetof(LastError, driverCode) == 12);
static_assert(offsetof(LastError, firmwareCode) == 16);
static_assert(offsetof(LastError, detail) == 20);
static_assert(offsetof(LastError, messageLength) == 148);
static_assert(offsetof(LastError, message) == 152);

/// The process's record.
LastError& lastError();

/// Zeroes all 1176 bytes.
void clearLastError();

/// ORs `sources` into the record, stores the code of every source given,
/// appends one message line per source (API, operating system, driver,
/// firmware, in that order) and copies `detail1` into the detail field.
/// The driver family bit in `sources` picks the driver and firmware tables.
/// Detail texts may be null.
void recordError(uint32_t sources, uint32_t apiCode, uint32_t osCode, uint32_t driverCode,
                 uint32_t firmwareCode, const char* detail1, const char* detail2);

/// Clear, then record an API error.
void failWithApiError(uint32_t apiCode);
/// Clear, then record an operating-system error (an errno value).
void failWithOsError(int errnoValue);

}  // namespace zt
