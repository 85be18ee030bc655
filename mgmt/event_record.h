// The uniform event record the management interface hands out for events
// of both driver families, and the pure decoders that build it from what
// the drivers return.
#pragma once

#include <cstddef>
#include <cstdint>

#include "driver/request_layout.h"

namespace zt {

constexpr size_t kEventParameterTextBytes = 98;
constexpr size_t kEventMessageBytes = 256;

/// Severity codes (message table 2 names them).
enum EventSeverity : uint8_t {
  kSeverityError = 1,
  kSeverityWarning = 2,
  kSeverityInfo = 3,
  kSeverityDebug = 4,
};

#pragma pack(push, 1)
struct EventRecord {
  uint32_t sequence;   ///< 0 for legacy events, and when there are no more events
  uint32_t timeStamp;  ///< seconds; 0 for legacy events
  uint16_t code;
  uint8_t severity;
  uint8_t retrieved;    ///< as the driver gave it
  uint8_t repeatCount;  ///< as the driver gave it
  uint8_t parameterLength;
  char parameter[kEventParameterTextBytes];  ///< NUL-terminated
  uint8_t messageLength;
  char message[kEventMessageBytes];  ///< NUL-terminated
};
#pragma pack(pop)
static_assert(sizeof(EventRecord) == 369);
static_assert(offsetof(EventRecord, timeStamp) == 4);
static_assert(offsetof(EventRecord, code) == 8);
static_assert(offsetof(EventRecord, severity) == 10);
static_assert(offsetof(EventRecord, retrieved) == 11);
static_assert(offsetof(EventRecord, repeatCount) == 12);
static_assert(offsetof(EventRecord, parameterLength) == 13);
static_assert(offsetof(EventRecord, parameter) == 14);
static_assert(offsetof(EventRecord, messageLength) == 112);
static_assert(offsetof(EventRecord, message) == 113);

/// Builds the record of a command-queue event. The message is
/// "description: parameter" (the description being the second text of the
/// parameter data, or the controller-event table's line of the code), or
/// the description alone. `utcOffsetSeconds` is added to the time stamp
/// (nonzero only for controllers behind a virtual-machine driver). An
/// all-zero event (no more events) gives sequence 0 and the "AEN queue
/// empty" line.
EventRecord decodeControllerEvent(const ControllerEvent& event, long utcOffsetSeconds);

/// Builds the record of a legacy event word: low byte the code, high byte
/// its parameter. Severity comes from the digit that leads the legacy event
/// table's text; a text ending in "#" gets the parameter appended.
EventRecord decodeLegacyEvent(uint16_t word);

}  // namespace zt
