// An SES enclosure processor: INQUIRY, the configuration and enclosure
// status pages, and the enclosure control page.
#include <algorithm>
#include <cstring>

#include "mgmt/expander_image.h"
#include "vhost/firmware/enclosure_processor.h"
#include "vhost/firmware/sep_images.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;
using ElementBytes = std::array<uint8_t, 4>;

constexpr size_t kInquiryBytes = 96;
constexpr size_t kPageHeaderBytes = 8;
// Four fixed bytes plus the 36 that kDescriptorLengthAfterByte3 announces: logical id in bytes
// 4–11, vendor 12–19, product 20–35, revision 36–39.
constexpr size_t kEnclosureDescriptorBytes = 40;
constexpr size_t kTypeHeaderBytes = 4;
constexpr size_t kElementBytes = 4;
constexpr uint8_t kDescriptorLengthAfterByte3 = 36;
/// Relative processor id 1 of 1 processor.
constexpr uint8_t kOneProcessor = 0x11;
// Bit 7 of byte 0 of a control element; applySesControlPage only changes elements that set it.
constexpr uint8_t kSelect = 0x80;

/// Fan speed field: 11 bits of tens of revolutions per minute.
constexpr int64_t kMaxSpeedField = 0x7FF;
// Steps run 0–7 and controlFan scales the speed linearly: step 3 of the default 7000 rpm gives
// 7000 * 3 / 7 = 3000 rpm.
constexpr int kHighestStep = 7;
constexpr int64_t kDefaultMaxRpm = 7000;
/// Temperatures travel as degrees C + 20; 0 means no reading.
constexpr int kTemperatureOffset = 20;

// Byte 1 bit 7 of most status elements; slots report identify elsewhere.
uint8_t identifyBit(const json& element) {
  return flagAt(element, "identify", false) ? 0x80 : 0x00;
}

// The fallback stands in for an element with no "status" field, so an element that says nothing
// reports the "ok" code.
uint8_t statusCode(const json& element, const char* fallback = "ok") {
  return statusWord(textAt(element, "status", fallback)).sesCode;
}

/// Byte 3 bits of fans and power supplies: failed (bit 6), off (bit 4).
uint8_t failedOffBits(const json& element) {
  const std::string status = textAt(element, "status", "ok");
  // Any status other than "failed" or "off" sets neither bit.
  return static_cast<uint8_t>((status == "failed" ? 0x40 : 0) | (status == "off" ? 0x10 : 0));
}

/// Threshold flags: bit 3 over failure, 2 over warning, 1 under failure, 0 under warning.
uint8_t thresholdFlags(const json& sensor) {
  return static_cast<uint8_t>((flagAt(sensor, "overFailure", false) ? 0x08 : 0) |
                              (flagAt(sensor, "overWarning", false) ? 0x04 : 0) |
                              (flagAt(sensor, "underFailure", false) ? 0x02 : 0) |
                              (flagAt(sensor, "underWarning", false) ? 0x01 : 0));
}

struct ConditionBit {
  const char* text;
  uint8_t bits;
};
constexpr ConditionBit kPowerConditions[] = {
    {"ok", 0x00}, {"under voltage", 0x02}, {"over voltage", 0x04}, {"over current", 0x08}};

// A condition text not in the table reports 0, the same bits as "ok".
uint8_t conditionBits(const json& supply) {
  const std::string condition = textAt(supply, "condition", "ok");
  for (const ConditionBit& row : kPowerConditions)
    if (condition == row.text) return row.bits;
  return 0;
}

ElementBytes slotStatus(const json& slot, bool occupied) {
  // SES code 1 (OK) when a drive sits in the slot and 5 (not installed) when none does; identify
  // sits in byte 2 bit 1 here.
  return {static_cast<uint8_t>(occupied ? 1 : 5), 0,
          static_cast<uint8_t>(flagAt(slot, "identify", false) ? 0x02 : 0), 0};
}

ElementBytes fanStatus(const json& fan, bool) {
  // The speed is kept in tens of rpm and clamped to 11 bits: 7000 rpm gives 700 = 0x2BC, so byte 1
  // carries 0x02 in its low three bits and byte 2 carries 0xBC.
  const int64_t speed = std::clamp<int64_t>(numberAt(fan, "rpm", 0) / 10, 0, kMaxSpeedField);
  return {statusCode(fan), static_cast<uint8_t>(identifyBit(fan) | ((speed >> 8) & 0x07)),
          static_cast<uint8_t>(speed & 0xFF),
          static_cast<uint8_t>((numberAt(fan, "step", 0) & 0x07) | failedOffBits(fan))};
}

ElementBytes temperatureStatus(const json& sensor, bool) {
  const uint8_t flags = thresholdFlags(sensor);
  // An explicit status wins; otherwise the over- or under-failure flags (mask 0x0A) give code 2
  // and the warning flags (0x05) code 3, with no flag leaving code 1.
  uint8_t code = 1;
  if (sensor.contains("status"))
    code = statusCode(sensor);
  else if (flags & 0x0A)
    code = 2;
  else if (flags & 0x05)
    code = 3;
  // Code 5 reports no reading (0); otherwise the default 25 degrees travels as 45, and the clamp
  // to 1–255 keeps a real reading from becoming 0.
  const uint8_t reading =
      code == 5 ? 0
                : static_cast<uint8_t>(std::clamp<int64_t>(
                      numberAt(sensor, "degrees", 25) + kTemperatureOffset, 1, 255));
  return {code, identifyBit(sensor), reading, flags};
}

ElementBytes powerSupplyStatus(const json& supply, bool) {
  return {statusCode(supply), identifyBit(supply), conditionBits(supply), failedOffBits(supply)};
}

ElementBytes doorLockStatus(const json& lock, bool) {
  return {statusCode(lock), identifyBit(lock), 0,
          static_cast<uint8_t>(flagAt(lock, "locked", true) ? 0 : 1)};
}

ElementBytes alarmStatus(const json& alarm, bool) {
  const bool failed = textAt(alarm, "status", "ok") == "failed";
  // A failed alarm also sets byte 1 bit 6; byte 3 carries the mute flag in bit 6 and the tone in
  // its low four bits.
  return {statusCode(alarm), static_cast<uint8_t>(identifyBit(alarm) | (failed ? 0x40 : 0)), 0,
          static_cast<uint8_t>((flagAt(alarm, "muted", false) ? 0x40 : 0) |
                               (numberAt(alarm, "tone", 0) & 0x0F))};
}

ElementBytes enclosureStatus(const json& sub, bool) {
  const std::string status = textAt(sub, "status", "ok");
  return {statusCode(sub), identifyBit(sub),
          static_cast<uint8_t>((status == "failure" ? 0x02 : 0) | (status == "warning" ? 0x01 : 0)),
          0};
}

ElementBytes plainStatus(const json& element, bool) {
  return {statusCode(element), identifyBit(element), 0, 0};
}

void setIdentify(json& element, bool on) {
  element["identify"] = on;
}

/// A control element of a selected element: identify in byte 1 bit 7.
void controlIdentify(json& element, const uint8_t* control) {
  setIdentify(element, (control[1] & 0x80) != 0);
}

void controlSlot(json& slot, const uint8_t* control) {
  // Reads identify from byte 2 bit 1, where slotStatus reports it, rather than the byte 1 bit 7
  // other elements use.
  setIdentify(slot, (control[2] & 0x02) != 0);
}

/// The requested speed step sets the speed; a fan that failed or is not
/// there turns no faster for being asked.
void controlFan(json& fan, const uint8_t* control) {
  controlIdentify(fan, control);
  const std::string status = textAt(fan, "status", "ok");
  // Identify still changes for a fan in any other status, but its step, speed and status stay as
  // they are.
  if (status != "ok" && status != "off") return;
  const int step = control[3] & 0x07;
  const int64_t maxRpm = numberAt(fan, "maxRpm", kDefaultMaxRpm);
  fan["step"] = step;
  fan["rpm"] = maxRpm * step / kHighestStep;
  // Step 0 turns the fan off and any other step sets it "ok", so an "off" fan can be started
  // again.
  fan["status"] = step == 0 ? "off" : "ok";
}

void controlAlarm(json& alarm, const uint8_t* control) {
  controlIdentify(alarm, control);
  alarm["muted"] = (control[3] & 0x40) != 0;
  alarm["tone"] = control[3] & 0x0F;
}

// Pairs, for each element kind, the builder of its four status bytes with the function that
// applies its control element.
struct SesElementRow {
  ElementKind kind;
  ElementBytes (*status)(const json& element, bool occupied);
  void (*control)(json& element, const uint8_t* control);
};
// clang-format off
constexpr SesElementRow kSesElements[] = {
  {ElementKind::kSlot,              slotStatus,        controlSlot},
  {ElementKind::kFan,               fanStatus,         controlFan},
  {ElementKind::kTemperatureSensor, temperatureStatus, controlIdentify},
  {ElementKind::kPowerSupply,       powerSupplyStatus, controlIdentify},
  {ElementKind::kDoorLock,          doorLockStatus,    controlIdentify},
  {ElementKind::kAlarm,             alarmStatus,       controlAlarm},
  {ElementKind::kEnclosure,         enclosureStatus,   controlIdentify},
  {ElementKind::kVoltageSensor,     plainStatus,       controlIdentify},
  {ElementKind::kExpander,          plainStatus,       controlIdentify},
};
// clang-format on

const SesElementRow& sesRow(ElementKind kind) {
  for (const SesElementRow& row : kSesElements)
    if (row.kind == kind) return row;
  // A kind missing from the table gets the slot row.
  return kSesElements[0];
}

/// The element type of a kind in this sub-enclosure: slots may be array device slots (23).
uint8_t sesTypeOf(const json& enclosure, int subEnclosure, const ElementKindRow& kind) {
  // Only slots change type, and only when the sub-enclosure's "arraySlots" flag is set.
  if (kind.kind != ElementKind::kSlot) return kind.sesType;
  const json& sub = enclosure["subEnclosures"][static_cast<size_t>(subEnclosure)];
  return flagAt(sub, "arraySlots", false) ? 23 : kind.sesType;
}

/// The kinds a sub-enclosure has elements of, in page order.
std::vector<ElementKindRow> presentKinds(const json& enclosure, int subEnclosure) {
  std::vector<ElementKindRow> kinds;
  for (const ElementKindRow& kind : elementKinds())
    if (!elementsOf(enclosure, subEnclosure, kind.kind).empty()) kinds.push_back(kind);
  return kinds;
}

void putBig16(uint8_t* bytes, size_t value) {
  bytes[0] = static_cast<uint8_t>(value >> 8);
  bytes[1] = static_cast<uint8_t>(value);
}

void putBig32(uint8_t* bytes, uint64_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}  // namespace

// Looks first at the sub-enclosure's "logicalId", then at the enclosure's, and falls back to a
// built id otherwise. The fallback puts the low byte of the position in bits 8–15 and ORs in the
// sub-enclosure: position 2, sub-enclosure 1 gives 0x5000E1C500000201.
uint64_t logicalIdOf(const json& enclosure, int subEnclosure) {
  const json* value = nullptr;
  const json& subs = enclosure.value("subEnclosures", json::array());
  if (subEnclosure < static_cast<int>(subs.size()) &&
      subs[static_cast<size_t>(subEnclosure)].contains("logicalId"))
    value = &subs[static_cast<size_t>(subEnclosure)]["logicalId"];
  else if (enclosure.contains("logicalId"))
    value = &enclosure["logicalId"];
  // An invented company id under the NAA 5 format, the position and the sub-enclosure.
  const uint64_t fallback = 0x5000E1C500000000ULL |
                            static_cast<uint64_t>(enclosurePosition(enclosure) & 0xFF) << 8 |
                            static_cast<uint64_t>(subEnclosure);
  if (value == nullptr) return fallback;
  if (value->is_number_unsigned()) return value->get<uint64_t>();
  if (value->is_number_integer()) return static_cast<uint64_t>(value->get<int64_t>());
  // Strings parse with base 0, so "0x" hex, decimal and leading-zero octal all work; empty text or
  // trailing characters fall back.
  if (value->is_string()) {
    const std::string text = value->get<std::string>();
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);
    if (!text.empty() && end != nullptr && *end == '\0') return parsed;
  }
  return fallback;
}

namespace {

void putPageHeader(std::vector<uint8_t>& page, uint8_t code, const json& enclosure) {
  page[0] = code;
  page[1] = 0;  // no secondary sub-enclosures: each logical unit is its own primary
  // The length field counts the bytes after byte 3, so it is the page size less 4.
  putBig16(&page[2], page.size() - 4);
  // The generation number comes from the enclosure's "generation", 0 when absent.
  putBig32(&page[4], static_cast<uint64_t>(numberAt(enclosure, "generation", 0)));
}

// One overall element per present kind plus one per element, four bytes each after the 8-byte
// header: 12 slots and 2 fans give 8 + 4 * (13 + 3) = 72 bytes.
size_t statusPageSize(const json& enclosure, int subEnclosure) {
  size_t elements = 0;
  for (const ElementKindRow& kind : presentKinds(enclosure, subEnclosure))
    elements += elementsOf(enclosure, subEnclosure, kind.kind).size() + 1;
  return kPageHeaderBytes + kElementBytes * elements;
}

// A unit is served only when lun is 0 up to the sub-enclosure count less one.
bool servesUnit(const json& enclosure, int lun) {
  return lun >= 0 && lun < subEnclosureCount(enclosure);
}

uint16_t big16(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

ScsiAnswer invalidCdb() {
  return failedAnswer(kSesInvalidPage, kSenseIllegalRequest, kInvalidFieldInCdb);
}

}  // namespace

std::vector<uint8_t> sesInquiry(const json& enclosure, int lun) {
  std::vector<uint8_t> data(kInquiryBytes, 0);
  if (!servesUnit(enclosure, lun)) {
    // An unserved unit gets only byte 0 set; the rest stays zero.
    data[0] = kNoLogicalUnit;
    return data;
  }
  data[0] = kDeviceTypeEnclosure;
  data[2] = 5;  // version
  data[3] = 2;  // response data format
  data[4] = static_cast<uint8_t>(kInquiryBytes - 5);
  data[6] = 0x40;  // enclosure services
  putPaddedText(&data[8], 8, identityText(enclosure, lun, "vendor"));
  putPaddedText(&data[16], 16, identityText(enclosure, lun, "product"));
  putPaddedText(&data[32], 4, identityText(enclosure, lun, "revision"));
  putPaddedText(&data[36], 20, textAt(enclosure, "vendorText"));
  // A SEP running a four-byte version (sep_images.h) says so in its
  // revision and gives the version in the vendor-specific bytes.
  const json* firmware = sepFirmware(enclosure, lun);
  const std::optional<ExpanderVersion> version =
      firmware != nullptr ? parseExpanderVersionText(firmware->get<std::string>()) : std::nullopt;
  // Only a four-part version changes the data: the buffer grows past 96 bytes to hold the digits,
  // so the additional length in byte 4 is set again from the new size.
  if (version && version->count == 4) {
    putPaddedText(&data[kInquiryRevisionOffset], 4, kLongVersionRevision);
    const std::string digits = expanderVersionDigits(*version);
    data.resize(kInquiryLongVersionOffset + digits.size());
    data[4] = static_cast<uint8_t>(data.size() - 5);
    putPaddedText(&data[kInquiryLongVersionOffset], digits.size(), digits);
  }
  return data;
}

std::vector<uint8_t> sesConfigurationPage(const json& enclosure, int subEnclosure) {
  const std::vector<ElementKindRow> kinds = presentKinds(enclosure, subEnclosure);
  std::vector<uint8_t> page(kPageHeaderBytes + kEnclosureDescriptorBytes +
                                kTypeHeaderBytes * kinds.size(),
                            0);
  putPageHeader(page, kSesConfigurationPage, enclosure);
  uint8_t* descriptor = &page[kPageHeaderBytes];
  descriptor[0] = kOneProcessor;
  // Byte 1 is the sub-enclosure id and byte 2 the number of type headers that follow the
  // descriptor.
  descriptor[1] = static_cast<uint8_t>(subEnclosure);
  descriptor[2] = static_cast<uint8_t>(kinds.size());
  descriptor[3] = kDescriptorLengthAfterByte3;
  const uint64_t logicalId = logicalIdOf(enclosure, subEnclosure);
  // The logical id goes out big-endian, most significant byte first, in bytes 4–11.
  for (int i = 0; i < 8; ++i) descriptor[4 + i] = static_cast<uint8_t>(logicalId >> (56 - 8 * i));
  putPaddedText(&descriptor[12], 8, identityText(enclosure, subEnclosure, "vendor"));
  putPaddedText(&descriptor[20], 16, identityText(enclosure, subEnclosure, "product"));
  putPaddedText(&descriptor[36], 4, identityText(enclosure, subEnclosure, "revision"));
  uint8_t* header = descriptor + kEnclosureDescriptorBytes;
  for (const ElementKindRow& kind : kinds) {
    header[0] = sesTypeOf(enclosure, subEnclosure, kind);
    header[1] = static_cast<uint8_t>(elementsOf(enclosure, subEnclosure, kind.kind).size());
    // Every type header points back to this sub-enclosure, the only one the page describes.
    header[2] = static_cast<uint8_t>(subEnclosure);
    header[3] = 0;  // no type texts
    header += kTypeHeaderBytes;
  }
  return page;
}

std::vector<uint8_t> sesStatusPage(const json& enclosure, int subEnclosure, const DriveSlots& slots) {
  std::vector<uint8_t> page(statusPageSize(enclosure, subEnclosure), 0);
  putPageHeader(page, kSesStatusPage, enclosure);
  const int position = enclosurePosition(enclosure);
  size_t at = kPageHeaderBytes;
  for (const ElementKindRow& kind : presentKinds(enclosure, subEnclosure)) {
    at += kElementBytes;  // the overall element reports nothing of its own
    const SesElementRow& row = sesRow(kind.kind);
    // Slot indexes start at the sub-enclosure's first slot, so slots.drive sees the enclosure-wide
    // index; the index moves only for slot elements.
    int slotIndex = firstSlotIndex(enclosure, subEnclosure);
    for (const json* element : elementsOf(enclosure, subEnclosure, kind.kind)) {
      const bool occupied =
          kind.kind == ElementKind::kSlot && slots.drive(position, slotIndex++) != nullptr;
      const ElementBytes bytes = row.status(*element, occupied);
      std::memcpy(&page[at], bytes.data(), kElementBytes);
      at += kElementBytes;
    }
  }
  return page;
}

uint16_t applySesControlPage(json& enclosure, int subEnclosure, const uint8_t* page, size_t size) {
  const size_t expected = statusPageSize(enclosure, subEnclosure);
  // The page must carry the status page code, be exactly as large as the status page would be now
  // and declare a matching length; any mismatch refuses it before a single element is changed.
  if (size < kPageHeaderBytes || page[0] != kSesStatusPage || size != expected ||
      static_cast<size_t>(big16(&page[2])) + 4 != expected)
    return kSesInvalidPage;
  size_t at = kPageHeaderBytes;
  // Walks elements in the status page's order, skipping each overall element, so each control
  // element lands on the element reported at the same offset.
  for (const ElementKindRow& kind : presentKinds(enclosure, subEnclosure)) {
    at += kElementBytes;
    const SesElementRow& row = sesRow(kind.kind);
    for (json* element : elementsOf(enclosure, subEnclosure, kind.kind)) {
      if (page[at] & kSelect) row.control(*element, &page[at]);
      at += kElementBytes;
    }
  }
  return 0;
}

ScsiAnswer answerSes(json& enclosure, const DriveSlots& slots, int lun,
                     const std::array<uint8_t, 16>& cdb, const uint8_t* dataOut,
                     size_t dataOutLength) {
  // The logical unit travels in the CDB as well; the two must agree.
  if ((cdb[1] >> 5) != (lun & 0x07)) return invalidCdb();
  ScsiAnswer answer;
  if (cdb[0] == kScsiInquiry) {
    // The EVPD bit asks for a vital product data page instead of the standard data.
    if (cdb[1] & 0x01) {
      // Of the vital product data pages, only the device identification.
      if (cdb[2] != kDeviceIdentificationPage || !servesUnit(enclosure, lun)) return invalidCdb();
      // One designator: binary, NAA, 8 bytes, the processor's logical id.
      answer.data = {
          kDeviceTypeEnclosure, kDeviceIdentificationPage, 0, 12, 0x01, kDesignatorTypeNaa, 0, 8};
      const uint64_t name = logicalIdOf(enclosure, lun);
      for (int i = 0; i < 8; ++i) answer.data.push_back(static_cast<uint8_t>(name >> (56 - 8 * i)));
      return answer;
    }
    answer.data = sesInquiry(enclosure, lun);
    return answer;
  }
  if (cdb[0] != kScsiReceiveDiagnosticResults && cdb[0] != kScsiSendDiagnostic)
    return failedAnswer(kSesInvalidPage, kSenseIllegalRequest, kInvalidOpcode);
  if (!servesUnit(enclosure, lun))
    return failedAnswer(kEnclosureNotPresent, kSenseIllegalRequest, kLogicalUnitNotSupported);

  if (cdb[0] == kScsiReceiveDiagnosticResults) {
    if ((cdb[1] & 0x01) == 0) return invalidCdb();  // page code not valid
    const uint8_t code = cdb[2];
    if (code != kSesConfigurationPage && code != kSesStatusPage) return invalidCdb();
    // A page set to fail answers with a hardware error instead of its data.
    if (pageFails(enclosure, code))
      return failedAnswer(kEnclosureNotPresent, kSenseHardwareError, kEnclosureServicesFailure);
    answer.data = code == kSesConfigurationPage ? sesConfigurationPage(enclosure, lun)
                                                : sesStatusPage(enclosure, lun, slots);
    return answer;
  }
  // SEND DIAGNOSTIC needs the page-format bit (0x10) and a non-empty data-out buffer.
  if ((cdb[1] & 0x10) == 0 || dataOutLength == 0 || dataOut == nullptr) return invalidCdb();
  if (pageFails(enclosure, dataOut[0]))
    return failedAnswer(kEnclosureNotPresent, kSenseHardwareError, kEnclosureServicesFailure);
  // Any refusal by applySesControlPage is reported as an invalid field in the parameter list;
  // success returns an answer with no data.
  if (applySesControlPage(enclosure, lun, dataOut, dataOutLength) != 0)
    return failedAnswer(kSesInvalidPage, kSenseIllegalRequest, kInvalidFieldInParameters);
  return answer;
}

}  // namespace zt::vhost
