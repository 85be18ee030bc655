/*
 * Turns the 4-byte SES status element into readings and control elements. sesReaderFor scans the
 * kReaders table for a kind and reading and returns a reader function, which decodes the element
 * into a value or an API error. The control builders copy a status element read from the
 * enclosure, set the select bit and change the bits of one setting. placeControlElement then
 * writes that element into the page that goes back.
 */
#include "mgmt/ses_element_readers.h"

#include <cstring>

#include "mgmt/api_errors.h"
#include "mgmt/last_error.h"

namespace zt {
namespace {

/// Status values shared by fans, power supplies and temperature sensors.
constexpr int kValueOk = 0;
constexpr int kValueFailed = 1;
constexpr int kValueNotInstalled = 2;
constexpr int kValueOff = 3;
// Returned when the element status code is neither OK nor one of the cases caught earlier.
constexpr int kValueNotReportable = 128;

constexpr uint8_t kFailedBit = 0x40;  // byte 3
constexpr uint8_t kOffBit = 0x10;     // byte 3
// Low four bits of byte 3, read as a temperature sensor's threshold state.
constexpr uint8_t kThresholdBits = 0x0F;
// Low three bits of byte 3: a fan's speed step, read by fanStep and written by withFanStep.
constexpr uint8_t kStepBits = 0x07;
// Subtracted from byte 2 of a temperature element: 60 reads as 40 and 10 as -10.
constexpr int kTemperatureOffset = 20;

// apiError 0 marks a value; error() leaves value 0, so callers must test apiError first.
constexpr ReaderAnswer value(int v) {
  return ReaderAnswer{v, 0};
}
constexpr ReaderAnswer error(uint32_t code) {
  return ReaderAnswer{0, code};
}
bool notInstalled(const ElementStatus& s) {
  return sesStatusCode(s) == kSesNotInstalled;
}

/// Fans and power supplies read the same way.
ReaderAnswer deviceStatus(const ElementStatus& s) {
  // Order matters: not installed beats the failed bit, and failed beats off, so code 1 with byte 3
  // = 0x50 reads as failed.
  if (notInstalled(s)) return value(kValueNotInstalled);
  if (s.bytes[3] & kFailedBit) return value(kValueFailed);
  if (s.bytes[3] & kOffBit) return value(kValueOff);
  if (sesStatusCode(s) == kSesOk) return value(kValueOk);
  return value(kValueNotReportable);
}

ReaderAnswer fanStep(const ElementStatus& s) {
  if (notInstalled(s)) return error(kApiFanMissing);
  return value(s.bytes[3] & kStepBits);
}

ReaderAnswer fanSpeed(const ElementStatus& s) {
  if (notInstalled(s)) return error(kApiFanMissing);
  // Eleven bits, byte 1 bits 0..2 then byte 2, scaled by 10: bytes 0x02, 0x10 give 528 * 10 =
  // 5280. A stopped fan (step 0) or a status code other than OK still reads 0.
  const int speed = (s.bytes[1] & 0x07) * 256 + s.bytes[2];
  // A running fan that reports no speed has no usable reading.
  if (speed == 0 && (s.bytes[3] & kStepBits) != 0 && sesStatusCode(s) == kSesOk)
    return error(kApiNotSupported);
  return value(speed * 10);
}

ReaderAnswer slotStatus(const ElementStatus& s) {
  // OK ignores byte 2 entirely; otherwise bit 3 is tested before bit 2, so 0x0C reads as 2.
  if (sesStatusCode(s) == kSesOk) return value(0x09);
  if (s.bytes[2] & 0x08) return value(0x02);
  if (s.bytes[2] & 0x04) return value(0x04);
  return value(0);
}

ReaderAnswer temperatureStatus(const ElementStatus& s) {
  const int code = sesStatusCode(s);
  if (code == kSesNotInstalled) return value(kValueNotInstalled);
  // OK wins over set threshold bits, so code 1 with byte 3 = 0x08 still reads 0.
  if (code == kSesOk) return value(kValueOk);
  if (code == kSesCritical || (s.bytes[3] & kThresholdBits) != 0) return value(kValueFailed);
  return value(kValueNotReportable);
}

ReaderAnswer temperatureThresholds(const ElementStatus& s) {
  if (notInstalled(s)) return error(kApiSensorMissing);
  return value(s.bytes[3] & kThresholdBits);
}

ReaderAnswer temperatureValue(const ElementStatus& s) {
  const int code = sesStatusCode(s);
  // Codes 1..4 (OK through unrecoverable) carry a reading, and byte 2 = 0 among them is refused.
  // Codes 0, 6 and 7 give the unknown-temperature error.
  if (code >= kSesOk && code <= kSesUnrecoverable) {
    if (s.bytes[2] == 0) return error(kApiInvalidTemperature);
    return value(s.bytes[2] - kTemperatureOffset);
  }
  if (code == kSesNotInstalled) return error(kApiSensorMissing);
  return error(kApiTemperatureUnknown);
}

ReaderAnswer powerSupplyCondition(const ElementStatus& s) {
  if (notInstalled(s)) return error(kApiPowerSupplyMissing);
  // Bits 1..3 of byte 2 are kept in place, not shifted, so the answers are 2, 4 or 8 or their
  // sums.
  return value(s.bytes[2] & 0x0E);
}

ReaderAnswer alarmStatus(const ElementStatus& s) {
  const int code = sesStatusCode(s);
  // Not installed first, then the failure bit in byte 1. When muted, it reads 5 if critical,
  // unrecoverable or sounding, else 3. When not muted, it reads 1 if any tone bit is set, else 0.
  if (code == kSesNotInstalled) return value(2);
  if (s.bytes[1] & 0x40) return value(4);
  const bool toneOn = (s.bytes[3] & kAlarmToneBits) != 0;
  if (s.bytes[3] & kAlarmMuted)
    return value(code == kSesCritical || code == kSesUnrecoverable || toneOn ? 5 : 3);
  return value(toneOn ? 1 : 0);
}

ReaderAnswer alarmAudibility(const ElementStatus& s) {
  if (notInstalled(s)) return error(kApiAlarmMissing);
  return value((s.bytes[3] & kAlarmMuted) ? 1 : 0);
}

ReaderAnswer alarmSounding(const ElementStatus& s) {
  if (notInstalled(s)) return error(kApiAlarmMissing);
  return value((s.bytes[3] & kAlarmToneBits) ? 1 : 0);
}

/// The enclosure element (type 14): its failure and warning bits win over
/// the status code.
ReaderAnswer enclosureStatus(const ElementStatus& s) {
  const int code = sesStatusCode(s);
  // Returns the code itself (5), not kValueNotInstalled. Byte 2 bit 1 is checked before bit 0, so
  // 0x03 on an installed element reads 2.
  if (code == kSesNotInstalled) return value(code);
  if (s.bytes[2] & 0x02) return value(2);
  if (s.bytes[2] & 0x01) return value(3);
  switch (code) {
    case kSesUnsupported:
    case kSesNotAvailable:
      return value(0);
    case kSesOk:
      return value(1);
    case kSesCritical:
    case kSesNoncritical:
      return value(3);
    case kSesUnrecoverable:
      return value(2);
    default:
      return value(6);
  }
}

// Each kind gets its own instantiation, so a plain function with the SesReader signature can sit
// in the table.
template <ElementKind kKind>
ReaderAnswer identifyState(const ElementStatus& s) {
  const IdentifyBit bit = identifyBitOf(kKind);
  return value((s.bytes[bit.byte] & bit.mask) ? 1 : 0);
}

struct ReaderRow {
  ElementKind kind;
  ElementReading reading;
  SesReader reader;
};
using R = ElementReading;
// Looked up linearly and the first match wins; pairs not listed, such as door lock state, have no
// reader.
constexpr ReaderRow kReaders[] = {
    {kKindFan, R::kStatus, deviceStatus},
    {kKindFan, R::kState, fanStep},
    {kKindFan, R::kSpeed, fanSpeed},
    {kKindSlot, R::kStatus, slotStatus},
    {kKindTemperatureSensor, R::kStatus, temperatureStatus},
    {kKindTemperatureSensor, R::kState, temperatureThresholds},
    {kKindTemperatureSensor, R::kValue, temperatureValue},
    {kKindPowerSupply, R::kStatus, deviceStatus},
    {kKindPowerSupply, R::kState, powerSupplyCondition},
    {kKindAlarm, R::kStatus, alarmStatus},
    {kKindAlarm, R::kState, alarmSounding},
    {kKindAlarm, R::kAudibility, alarmAudibility},
    {kKindEnclosure, R::kStatus, enclosureStatus},
    {kKindSlot, R::kIdentify, identifyState<kKindSlot>},
    {kKindFan, R::kIdentify, identifyState<kKindFan>},
    {kKindTemperatureSensor, R::kIdentify, identifyState<kKindTemperatureSensor>},
    {kKindPowerSupply, R::kIdentify, identifyState<kKindPowerSupply>},
    {kKindDoorLock, R::kIdentify, identifyState<kKindDoorLock>},
    {kKindAlarm, R::kIdentify, identifyState<kKindAlarm>},
    {kKindEnclosure, R::kIdentify, identifyState<kKindEnclosure>},
};

// Byte 0 bit 7 of a control element asks the enclosure to act on it.
constexpr uint8_t kSelectBit = 0x80;
constexpr uint8_t kReservedControlBits = 0x30;

}  // namespace

SesReader sesReaderFor(ElementKind kind, ElementReading reading) {
  for (const ReaderRow& row : kReaders)
    if (row.kind == kind && row.reading == reading) return row.reader;
  return nullptr;
}

IdentifyBit identifyBitOf(ElementKind kind) {
  return kind == kKindSlot ? IdentifyBit{2, 0x02} : IdentifyBit{1, 0x80};
}

// Everything else from the status element is kept. Slot 0x31 becomes 0x81 with bits 4 and 5
// dropped, while a fan's 0x31 becomes 0xB1.
ElementStatus selectedForControl(const ElementStatus& status, ElementKind kind) {
  ElementStatus control = status;
  control.bytes[0] |= kSelectBit;
  if (kind == kKindSlot || kind == kKindAlarm) control.bytes[0] &= ~kReservedControlBits;
  return control;
}

ElementStatus withIdentify(const ElementStatus& status, ElementKind kind, bool on) {
  ElementStatus control = selectedForControl(status, kind);
  const IdentifyBit bit = identifyBitOf(kind);
  if (on)
    control.bytes[bit.byte] |= bit.mask;
  else
    control.bytes[bit.byte] &= ~bit.mask;
  return control;
}

ElementStatus withMute(const ElementStatus& status, bool muted) {
  ElementStatus control = selectedForControl(status, kKindAlarm);
  if (muted)
    control.bytes[3] |= kAlarmMuted;
  else
    control.bytes[3] &= ~kAlarmMuted;
  return control;
}

// A nonzero tone only adds bits, so 0x48 with tone 2 gives 0x4A and an earlier tone keeps
// sounding; tone 0 clears all four tone bits and keeps the mute bit.
ElementStatus withTone(const ElementStatus& status, int tone) {
  ElementStatus control = selectedForControl(status, kKindAlarm);
  if (tone == 0)
    control.bytes[3] &= ~kAlarmToneBits;
  else
    control.bytes[3] |= static_cast<uint8_t>(tone & kAlarmToneBits);
  return control;
}

ElementStatus withFanStep(const ElementStatus& status, int step) {
  ElementStatus control = selectedForControl(status, kKindFan);
  // Replaces only bits 0..2 of byte 3, and the step is masked to 0..7, so step 9 writes 1.
  control.bytes[3] = static_cast<uint8_t>((control.bytes[3] & ~kStepBits) | (step & kStepBits));
  return control;
}

void placeControlElement(uint8_t* page, size_t pageBytes, size_t offset,
                         const ElementStatus& control, bool clearOthers) {
  // Clears everything after the header. Byte 0 and the skipped write below still happen whatever
  // the offset.
  if (clearOthers && pageBytes > kSesPageHeaderBytes)
    std::memset(page + kSesPageHeaderBytes, 0, pageBytes - kSesPageHeaderBytes);
  page[0] = kSesStatusPage;
  // An element that would run past the page is skipped without any error: offset 22 on a 24-byte
  // page needs 26 bytes.
  if (offset + kSesElementBytes <= pageBytes)
    std::memcpy(page + offset, control.bytes, kSesElementBytes);
}

}  // namespace zt
