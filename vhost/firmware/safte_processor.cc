// A SAF-TE enclosure processor: INQUIRY, the configuration, enclosure
// status, slot status and global flag buffers, and the slot identify and
// global flag commands. It serves the elements of its first sub-enclosure.
#include <algorithm>
#include <cstring>

#include "vhost/firmware/enclosure_processor.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// 96 bytes, so the INQUIRY additional length below is 91.
constexpr size_t kInquiryBytes = 96;
constexpr size_t kGlobalFlagBytes = 16;
// Only the elements of sub-enclosure 0 are served.
constexpr int kSubEnclosure = 0;
constexpr uint8_t kCelsiusFlag = 0x80;
/// Temperatures travel with 10 added, in the scale the configuration names.
constexpr int kTemperatureOffset = 10;
/// A slot status word: bit 0 a device is inserted, bit 2 it is activated.
constexpr uint8_t kSlotOccupied = 0x05;
constexpr uint8_t kIdentifyRequest = 0x04;
constexpr uint8_t kAlarmAudible = 0x01;
constexpr uint8_t kUnknownState = 0x80;
// READ and WRITE BUFFER are taken only in this mode, the low five bits of CDB byte 1.
constexpr uint8_t kReadWriteBufferMode = 1;

std::vector<const json*> elements(const json& enclosure, ElementKind kind) {
  return elementsOf(enclosure, kSubEnclosure, kind);
}

uint8_t count(const json& enclosure, ElementKind kind) {
  // Saturated at 255 since each count travels in a single byte.
  return static_cast<uint8_t>(std::min<size_t>(elements(enclosure, kind).size(), 0xFF));
}

bool celsius(const json& enclosure) {
  // An enclosure without "celsius" reports Celsius.
  return flagAt(enclosure, "celsius", true);
}

uint8_t temperatureByte(const json& enclosure, const json& sensor) {
  // A sensor without "degrees" reads 25.
  int64_t degrees = numberAt(sensor, "degrees", 25);
  // Fahrenheit rounded away from zero: the host's conversion back, which
  // truncates, then gives the same degrees C.
  if (!celsius(enclosure)) {
    const int64_t ninths = degrees * 9;
    // Example: 25 C gives 225 ninths, (225 + 4) / 5 = 45, plus 32 is 77 F; the host's (77 - 32) *
    // 5 / 9 = 25 again.
    degrees = (ninths >= 0 ? (ninths + 4) / 5 : -((-ninths + 4) / 5)) + 32;
  }
  // Below -10 degrees the byte clamps to 0, above 245 to 255.
  return static_cast<uint8_t>(std::clamp<int64_t>(degrees + kTemperatureOffset, 0, 255));
}

bool outOfRange(const json& sensor) {
  return flagAt(sensor, "overFailure", false) || flagAt(sensor, "overWarning", false) ||
         flagAt(sensor, "underFailure", false) || flagAt(sensor, "underWarning", false);
}

/// The alarm byte: 4 failed, 2 not installed, 1 sounding, 0 quiet.
uint8_t alarmByte(const json& alarm) {
  // "failed" outranks "not installed", and either outranks a sounding tone.
  const std::string status = textAt(alarm, "status", "ok");
  if (status == "failed") return 4;
  if (status == "not installed") return 2;
  return numberAt(alarm, "tone", 0) != 0 ? 1 : 0;
}

std::array<uint8_t, 3> globalFlags(const json& enclosure) {
  std::array<uint8_t, 3> flags{};
  // Up to three stored bytes; missing ones stay 0.
  const json stored = enclosure.value("globalFlags", json::array());
  for (size_t i = 0; i < flags.size() && i < stored.size(); ++i)
    flags[i] = static_cast<uint8_t>(numberValue(stored[i]));
  const std::vector<const json*> alarms = elements(enclosure, ElementKind::kAlarm);
  if (!alarms.empty()) {
    // With an alarm present, bit 0 of the first flag follows the first alarm's "muted" instead of
    // the stored bit.
    flags[0] &= static_cast<uint8_t>(~kAlarmAudible);
    if (!flagAt(*alarms[0], "muted", false)) flags[0] |= kAlarmAudible;
  }
  return flags;
}

uint32_t length24(const uint8_t* bytes) {
  // A 24-bit big-endian length, as CDB bytes 6..8 carry it.
  return static_cast<uint32_t>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
}

ScsiAnswer invalidCdb() {
  return failedAnswer(kSafteInvalidPage, kSenseIllegalRequest, kInvalidFieldInCdb);
}

ScsiAnswer servicesFailure() {
  return failedAnswer(kEnclosureNotPresent, kSenseHardwareError, kEnclosureServicesFailure);
}

}  // namespace

std::vector<uint8_t> safteInquiry(const json& enclosure, int lun) {
  std::vector<uint8_t> data(kInquiryBytes, 0);
  // A nonzero LUN gets only the peripheral byte saying no unit is there; the rest stays zero.
  if (lun != 0) {
    data[0] = kNoLogicalUnit;
    return data;
  }
  data[0] = kDeviceTypeProcessor;
  data[2] = 2;  // version
  data[3] = 2;  // response data format
  data[4] = static_cast<uint8_t>(kInquiryBytes - 5);
  // Vendor, product and revision come from the sub-enclosure's identity; bytes 36..53 carry the
  // vendor text and the SAF-TE name and version.
  putPaddedText(&data[8], 8, identityText(enclosure, kSubEnclosure, "vendor"));
  putPaddedText(&data[16], 16, identityText(enclosure, kSubEnclosure, "product"));
  putPaddedText(&data[32], 4, identityText(enclosure, kSubEnclosure, "revision"));
  putPaddedText(&data[36], 8, textAt(enclosure, "vendorText"));
  putPaddedText(&data[44], 6, "SAF-TE");
  putPaddedText(&data[50], 4, "1.00");
  return data;
}

std::vector<uint8_t> safteBuffer(const json& enclosure, int buffer, const DriveSlots& seated) {
  const uint8_t fans = count(enclosure, ElementKind::kFan);
  const uint8_t supplies = count(enclosure, ElementKind::kPowerSupply);
  const uint8_t slots = count(enclosure, ElementKind::kSlot);
  const uint8_t sensors = count(enclosure, ElementKind::kTemperatureSensor);
  const std::vector<const json*> doors = elements(enclosure, ElementKind::kDoorLock);
  const std::vector<const json*> alarms = elements(enclosure, ElementKind::kAlarm);
  // The enclosure's position is how the seated drives are found for each slot.
  const int position = enclosurePosition(enclosure);
  std::vector<uint8_t> data;
  switch (buffer) {
    case kSafteConfiguration:
      data.assign(kSafteConfigurationBytes, 0);
      data[0] = fans;
      data[1] = supplies;
      data[2] = slots;
      // The configuration reports at most one door lock and one alarm.
      data[3] = doors.empty() ? 0 : 1;
      data[4] = sensors;
      data[5] = alarms.empty() ? 0 : 1;
      data[6] = celsius(enclosure) ? kCelsiusFlag : 0;
      return data;
    case kSafteEnclosureStatus: {
      for (const json* fan : elements(enclosure, ElementKind::kFan))
        data.push_back(statusWord(textAt(*fan, "status", "ok")).safteFan);
      for (const json* supply : elements(enclosure, ElementKind::kPowerSupply))
        data.push_back(statusWord(textAt(*supply, "status", "ok")).saftePowerSupply);
      for (int slot = 0; slot < slots; ++slot) {
        const json* drive = seated.drive(position, slot);
        // A seated drive's port number, 0xFF for an empty slot.
        data.push_back(drive == nullptr ? 0xFF : static_cast<uint8_t>(numberAt(*drive, "port")));
      }
      // Door byte: 0 locked, 1 unlocked, 0x80 when there is no door lock; a door without "locked"
      // counts as locked.
      data.push_back(doors.empty() ? kUnknownState : flagAt(*doors[0], "locked", true) ? 0 : 1);
      data.push_back(alarms.empty() ? 0 : alarmByte(*alarms[0]));
      uint16_t outOfRangeBits = 0;
      int sensor = 0;
      for (const json* item : elements(enclosure, ElementKind::kTemperatureSensor)) {
        data.push_back(temperatureByte(enclosure, *item));
        // Only the first 16 sensors get an out-of-range bit, sent big-endian after the
        // temperatures.
        if (sensor < 16 && outOfRange(*item)) outOfRangeBits |= static_cast<uint16_t>(1u << sensor);
        ++sensor;
      }
      data.push_back(static_cast<uint8_t>(outOfRangeBits >> 8));
      data.push_back(static_cast<uint8_t>(outOfRangeBits));
      return data;
    }
    case kSafteSlotStatus: {
      // Four bytes per slot, one byte, then an identify byte per slot: four slots make 21 bytes,
      // slot 2's status at byte 11 and its identify flag at 17 + 2 = 19.
      data.assign(4u * slots + 1 + slots, 0);
      const std::vector<const json*> slotElements = elements(enclosure, ElementKind::kSlot);
      for (int slot = 0; slot < slots; ++slot) {
        if (seated.drive(position, slot) != nullptr) data[4u * slot + 3] = kSlotOccupied;
        if (flagAt(*slotElements[static_cast<size_t>(slot)], "identify", false))
          data[4u * slots + 1 + slot] = 1;
      }
      return data;
    }
    case kSafteGlobalFlags: {
      data.assign(kGlobalFlagBytes, 0);
      const std::array<uint8_t, 3> flags = globalFlags(enclosure);
      std::copy(flags.begin(), flags.end(), data.begin());
      return data;
    }
    default:
      // An unknown buffer yields no bytes, which answerSafte turns into an invalid-CDB answer.
      return data;
  }
}

uint16_t applySafteCommand(json& enclosure, const uint8_t* data, size_t size) {
  // Every refusal here reports kSafteInvalidPage; 0 means taken.
  if (data == nullptr || size < 1) return kSafteInvalidPage;
  if (data[0] == kSafteSlotIdentify) {
    const std::vector<json*> slots = elementsOf(enclosure, kSubEnclosure, ElementKind::kSlot);
    if (size < 3 || data[1] >= slots.size()) return kSafteInvalidPage;
    (*slots[data[1]])["identify"] = (data[2] & kIdentifyRequest) != 0;
    return 0;
  }
  if (data[0] == kSafteSetGlobalFlags) {
    if (size < 4) return kSafteInvalidPage;
    // All three flag bytes are stored, and every alarm of the sub-enclosure is muted when bit 0 of
    // the first is clear.
    enclosure["globalFlags"] = {data[1], data[2], data[3]};
    for (json* alarm : elementsOf(enclosure, kSubEnclosure, ElementKind::kAlarm))
      (*alarm)["muted"] = (data[1] & kAlarmAudible) == 0;
    return 0;
  }
  return kSafteInvalidPage;
}

ScsiAnswer answerSafte(json& enclosure, const DriveSlots& seated, int lun,
                       const std::array<uint8_t, 16>& cdb, const uint8_t* dataOut,
                       size_t dataOutLength) {
  // The LUN field in CDB byte 1 bits 7..5 must match the addressed LUN's low three bits.
  if ((cdb[1] >> 5) != (lun & 0x07)) return invalidCdb();
  ScsiAnswer answer;
  if (cdb[0] == kScsiInquiry) {
    // The vital product data bit is refused; INQUIRY is answered on any LUN.
    if (cdb[1] & 0x01) return invalidCdb();
    answer.data = safteInquiry(enclosure, lun);
    return answer;
  }
  if (cdb[0] != kScsiReadBuffer && cdb[0] != kScsiWriteBuffer)
    return failedAnswer(kSafteInvalidPage, kSenseIllegalRequest, kInvalidOpcode);
  // The buffers are served only on LUN 0.
  if (lun != 0)
    return failedAnswer(kEnclosureNotPresent, kSenseIllegalRequest, kLogicalUnitNotSupported);
  if ((cdb[1] & 0x1F) != kReadWriteBufferMode) return invalidCdb();

  if (cdb[0] == kScsiReadBuffer) {
    // A page set to fail answers an enclosure services failure before any data is built.
    if (pageFails(enclosure, cdb[2])) return servicesFailure();
    answer.data = safteBuffer(enclosure, cdb[2], seated);
    if (answer.data.empty()) return invalidCdb();
    return answer;
  }
  // A failing enclosure takes no commands.
  if (flagAt(enclosure, "failing", false)) return servicesFailure();
  // The length is the CDB's or the data received, whichever is smaller, so no more bytes are read
  // than were sent.
  const size_t length = std::min<size_t>(length24(&cdb[6]), dataOutLength);
  if (applySafteCommand(enclosure, dataOut, length) != 0)
    return failedAnswer(kSafteInvalidPage, kSenseIllegalRequest, kInvalidFieldInParameters);
  // A taken command answers with no data.
  return answer;
}

}  // namespace zt::vhost
