// What the 4-byte status element of an SES enclosure processor means to
// each reader, and how a control element is made from it. Pure functions
// over the element bytes; the back end fetches and sends the pages.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/element_reading.h"
#include "mgmt/enclosure_cache.h"

namespace zt {

/// One element of the status page (byte 0 bits 0..3: the element status code).
struct ElementStatus {
  uint8_t bytes[4];
};
static_assert(sizeof(ElementStatus) == kSesElementBytes);

/// SES element status codes.
enum SesStatusCode : int {
  kSesUnsupported = 0,
  kSesOk = 1,
  kSesCritical = 2,
  kSesNoncritical = 3,
  kSesUnrecoverable = 4,
  kSesNotInstalled = 5,
  kSesUnknown = 6,
  kSesNotAvailable = 7,
};

inline int sesStatusCode(const ElementStatus& status) {
  return status.bytes[0] & 0x0F;
}

/// A reader's answer: the value, or an API error (apiError != 0).
struct ReaderAnswer {
  int value;
  uint32_t apiError;
};

using SesReader = ReaderAnswer (*)(const ElementStatus&);

/// The reader of a kind and reading; null when SES offers none.
SesReader sesReaderFor(ElementKind kind, ElementReading reading);

/// The identify bit: byte 2 bit 1 for a slot, byte 1 bit 7 for every other kind.
struct IdentifyBit {
  int byte;
  uint8_t mask;
};
IdentifyBit identifyBitOf(ElementKind kind);

// Controls: each returns the control element made from the status element
// read, with select set and the setting's bits changed.

/// Select bit, and for slots and alarms bits 4 and 5 cleared.
ElementStatus selectedForControl(const ElementStatus& status, ElementKind kind);
ElementStatus withIdentify(const ElementStatus& status, ElementKind kind, bool on);
ElementStatus withMute(const ElementStatus& status, bool muted);
/// A nonzero tone is ORed into the tone bits; tone 0 clears them.
ElementStatus withTone(const ElementStatus& status, int tone);
/// Requested speed step 0..7 in byte 3 bits 0..2.
ElementStatus withFanStep(const ElementStatus& status, int step);

constexpr uint8_t kAlarmMuted = 0x40;
constexpr uint8_t kAlarmToneBits = 0x0F;

/// The enclosure page to send: `page` (as read, `pageBytes` long) with byte
/// 0 set to the control page code and `control` at `offset`; with
/// `clearOthers` every byte after the header is zeroed first.
void placeControlElement(uint8_t* page, size_t pageBytes, size_t offset,
                         const ElementStatus& control, bool clearOthers);

}  // namespace zt
