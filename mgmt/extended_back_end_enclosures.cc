// ExtendedBackEnd: enclosure services. Enclosure processors sit behind the
// controller at targets 64 + position and are reached by SCSI pass-through;
// SES processors are read through diagnostic pages, SAF-TE processors
// through their buffers. What the listing learns is kept in the process's
// enclosure cache (enclosure_cache.h).
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "mgmt/back_end_support.h"
#include "mgmt/directory_io.h"
#include "mgmt/api_errors.h"
#include "mgmt/enclosure_cache.h"
#include "mgmt/follow_up_warnings.h"
#include "mgmt/enclosure_probe.h"
#include "mgmt/enclosure_target.h"
#include "mgmt/last_error.h"
#include "mgmt/main_back_end.h"
#include "mgmt/management_lock.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/safte_readers.h"
#include "mgmt/scsi_pass_through.h"
#include "mgmt/ses_element_readers.h"

namespace zt {
namespace {

// One kind byte per position; readEnclosureSupport fills it and fillPosition indexes it by
// position.
constexpr size_t kKindBytes = param::kEnclosureKinds.size;

// In standard INQUIRY data, the vendor starts at byte 8 and is followed by the 16-byte product and
// the 4-byte revision, 28 bytes in all.
constexpr size_t kInquiryVendor = 8;
constexpr size_t kInquiryIdentityBytes = 28;  // vendor, product, revision

/// Fan ids above this never name a fan.
constexpr int kFanIndexLimit = 16;
// SAF-TE alarm indexes of 16 or more are refused when muting, whatever the configuration counts.
constexpr int kAlarmIndexLimit = 16;
// Accepted tones are 0 to 4; accepted fan steps are 0 to 7.
constexpr int kHighestTone = 4;
constexpr int kHighestFanStep = 7;
// This timeout is passed to withManagementLock for both SAF-TE writes.
constexpr uint32_t kSafteLockTimeout = 5000;

/// An enclosure found in the cache.
struct Enclosure {
  ObjectId controller;
  int position;
  // block points at the cache's own block, not a copy, so a later listing that refills this
  // position changes what it shows.
  const EnclosureCacheBlock* block;

  bool ses() const { return block->protocol == kProtocolSes; }
  int target() const { return kEnclosureTargetBase + position; }
  /// Kind 1 answers each sub-enclosure at its own LUN; kind 2 at LUN 0.
  int lunOf(int subEnclosure) const {
    return block->kind == kKindLunPerSubEnclosure ? subEnclosure : 0;
  }
};

// Returns sendScsiCommand's result, so 0 means the kInquiryLength bytes were read into data.
int inquiry(ObjectId controller, int target, int lun, uint8_t* data) {
  return sendScsiCommand(controller, target, lun, makeInquiryCdb(), data, kInquiryLength);
}

/// Sub-enclosures a position answers for; 0 when nothing is there.
int probePosition(ObjectId controller, int protocol, uint8_t kind, int position) {
  // SAF-TE answers for one sub-enclosure when LUN 0 replies and looks like a SAF-TE processor. SES
  // lets countSesSubEnclosures query LUNs according to the kind. Any other protocol counts as
  // empty.
  const int target = kEnclosureTargetBase + position;
  if (protocol == kProtocolSafTe) {
    uint8_t data[kInquiryLength] = {};
    return inquiry(controller, target, 0, data) == 0 && isSafteProcessor(data) ? 1 : 0;
  }
  if (protocol != kProtocolSes) return 0;
  return countSesSubEnclosures(kind, [&](int lun, uint8_t* data) {
    return inquiry(controller, target, lun, data) == 0;
  });
}

int readSesPage(const Enclosure& e, int subEnclosure, uint8_t page, std::vector<uint8_t>* data) {
  // The buffer is zeroed to full length first, so a short reply leaves zeros rather than data from
  // an earlier page.
  data->assign(kDiagnosticPageLength, 0);
  if (sendScsiCommand(e.controller, e.target(), e.lunOf(subEnclosure),
                      makeReceiveDiagnosticCdb(page, kDiagnosticPageLength), data->data(),
                      kDiagnosticPageLength) != 0)
    return -1;
  // A reply with another page code is refused, so callers can rely on the page they asked for.
  if ((*data)[0] != page) return failWith(kApiNotRequestedPage);
  return 0;
}

/// Bytes of a page as its header gives them, bounded by what was read.
size_t pageBytes(const std::vector<uint8_t>& page) {
  // Bytes 2–3 hold the length after the 4-byte header. For example, 0x01 0x00 states 256 + 4 =
  // 260, capped at the bytes actually held.
  const size_t stated = ((size_t{page[2]} << 8) | page[3]) + 4;
  return stated < page.size() ? stated : page.size();
}

int readSafteBuffer(const Enclosure& e, uint8_t buffer, uint16_t length,
                    std::vector<uint8_t>* data) {
  data->assign(length, 0);
  return sendScsiCommand(e.controller, e.target(), 0, makeReadBufferCdb(buffer, length),
                         data->data(), length);
}

// The transfer length is the command's own size.
int writeSafteBuffer(const Enclosure& e, std::vector<uint8_t> command) {
  return sendScsiCommand(e.controller, e.target(), 0,
                         makeWriteBufferCdb(static_cast<uint16_t>(command.size())),
                         command.data(), static_cast<uint32_t>(command.size()));
}

int readSafteConfiguration(const Enclosure& e, SafteConfiguration* configuration) {
  std::vector<uint8_t> data;
  if (readSafteBuffer(e, kSafteConfiguration, kSafteConfigurationBytes, &data) != 0) return -1;
  *configuration = parseSafteConfiguration(data.data());
  return 0;
}

/// The controller's enclosure protocol and the kind byte of every position.
int readEnclosureSupport(ObjectId controller, uint64_t* protocol, uint8_t (&kinds)[kKindBytes]) {
  // The protocol is required. A failed kinds read is tolerated and leaves every position at kind
  // 0.
  if (readNumberParameter(controller, param::kEnclosureProtocol, protocol) != 0) return -1;
  if (readDirectoryParameter(controller, param::kEnclosureKinds, kinds, sizeof kinds) != 0)
    std::memset(kinds, 0, sizeof kinds);
  return 0;
}

/// Probes one position and fills its cache block; the enclosure's id when
/// one is there (0 when none is).
int fillPosition(ObjectId controller, uint64_t protocol, const uint8_t (&kinds)[kKindBytes],
                 int position, ObjectId* id) {
  *id = 0;
  const int number = idController(controller);
  // The cache is indexed by controller number and position.
  EnclosureCacheBlock& block = enclosureCache().block(number, position);
  block = EnclosureCacheBlock{};
  // The position is marked probed before probing, so findEnclosure does not probe it again even
  // when nothing answers there.
  enclosureCache().markProbed(number, position);
  const int subEnclosures =
      probePosition(controller, static_cast<int>(protocol), kinds[position], position);
  if (subEnclosures == 0) return 0;
  // Example: with controller number 1 and position 3, the number is kEnclosurePositions + 3.
  block.number = static_cast<uint32_t>(number * kEnclosurePositions + position);
  block.flags = kEnclosurePresent;
  block.kind = kinds[position];
  block.protocol = static_cast<uint8_t>(protocol);
  block.subEnclosureCount = static_cast<uint8_t>(subEnclosures);
  // The enclosure byte is the target, 64 + position. findEnclosure subtracts the base to recover
  // the position from an id.
  const uint8_t enclosureByte = static_cast<uint8_t>(kEnclosureTargetBase + position);
  if (protocol == kProtocolSes) {
    const Enclosure enclosure{controller, position, &block};
    // One configuration page per sub-enclosure, each read at the LUN given by lunOf for this kind.
    for (int s = 0; s < subEnclosures; ++s) {
      std::vector<uint8_t> page;
      if (readSesPage(enclosure, s, kSesConfigurationPage, &page) != 0) return -1;
      const uint32_t error = fillSubEnclosureRecord(page.data(), page.size(), enclosureByte, s,
                                                    &block.subEnclosures[s]);
      if (error != 0) return failWith(error);
    }
  }
  // The id carries the enclosure byte, kind and protocol, so callers can read them without the
  // cache.
  ObjectId made = blankIdFor(kTagEnclosure, number);
  made = withIdByte(made, kIdEnclosure, enclosureByte);
  made = withIdByte(made, kIdEnclosureKind, block.kind);
  made = withIdByte(made, kIdEnclosureProtocol, block.protocol);
  *id = made;
  return 0;
}

/// Reads the protocol and kinds, probes every position and fills the
/// controller's cache blocks.
int listEnclosures(ObjectId controller, IdList* list) {
  // On a failure partway through, the list keeps only the ids appended before it.
  emptyIdList(list);
  uint64_t protocol = 0;
  uint8_t kinds[kKindBytes] = {};
  if (readEnclosureSupport(controller, &protocol, kinds) != 0) return -1;
  for (int position = 0; position < kEnclosurePositions; ++position) {
    ObjectId id = 0;
    if (fillPosition(controller, protocol, kinds, position, &id) != 0) return -1;
    if (id != 0) appendId(list, id);
  }
  // The controller counts as listed only after every position has been filled without error.
  enclosureCache().markListed(idController(controller));
  return 0;
}

/// The enclosure an id names, listing its controller first when this
/// process has not done so; API error 0x82 when it is not there.
int findEnclosure(ObjectId id, Enclosure* enclosure) {
  const int number = idController(id);
  const int byte = idByte(id, kIdEnclosure);
  // Bytes outside 64 up to 64 + positions are refused without any command being sent.
  if (byte < kEnclosureTargetBase || byte >= kEnclosureTargetBase + kEnclosurePositions)
    return failWith(kApiEnclosureMissing);
  const ObjectId controller = controllerOf(id);
  const int position = byte - kEnclosureTargetBase;
  // Only this one position is probed, not the whole controller. A position probed earlier is
  // answered from the cache.
  if (!enclosureCache().probed(number, position)) {
    uint64_t protocol = 0;
    uint8_t kinds[kKindBytes] = {};
    ObjectId found = 0;
    if (readEnclosureSupport(controller, &protocol, kinds) != 0 ||
        fillPosition(controller, protocol, kinds, position, &found) != 0)
      return -1;
  }
  const EnclosureCacheBlock& block = enclosureCache().block(number, position);
  if ((block.flags & kEnclosurePresent) == 0) return failWith(kApiEnclosureMissing);
  *enclosure = Enclosure{controller, position, &block};
  return 0;
}

}  // namespace

// Same rule as Enclosure::lunOf: kind 1 uses the sub-enclosure number as the LUN, and every other
// kind uses LUN 0.
int EnclosureTarget::lunOf(int subEnclosure) const {
  return kind == kKindLunPerSubEnclosure ? subEnclosure : 0;
}

int findEnclosureTarget(ObjectId enclosure, EnclosureTarget* found) {
  if (idTag(enclosure) != kTagEnclosure) return failWith(kApiInvalidElementId);
  Enclosure e{};
  if (findEnclosure(enclosure, &e) != 0) return -1;
  *found = EnclosureTarget{e.controller, e.target(), e.block->kind, e.block->subEnclosureCount};
  return 0;
}

namespace {

/// An element id checked against its tag, with its enclosure and index.
struct Element {
  Enclosure enclosure;
  const ElementTagInfo* info;
  int index;  ///< over the whole enclosure; 0 for the enclosure itself
};

// Checks run from cheapest to costliest: tag lookup, the id's own tag, the fan index limit, then
// the enclosure lookup, which may probe hardware.
int resolveElement(ObjectId id, uint8_t tag, Element* element) {
  const ElementTagInfo* info = elementTagInfo(tag);
  if (info == nullptr) return failWith(kApiInvalidElementId);
  if (idTag(id) != tag) return failWith(info->invalidIdError);
  // The enclosure element itself always uses index 0; other elements take their index from the id.
  const int index = tag == kTagEnclosure ? 0 : idByte(id, kIdElement);
  if (tag == kTagFan && (index == kNoId || index >= kFanIndexLimit))
    return failWith(kApiFanMissing);
  element->info = info;
  element->index = index;
  return findEnclosure(id, &element->enclosure);
}

// ---------------------------------------------------------------- SES

/// An SES element located in its sub-enclosure's status page.
struct SesElement {
  int subEnclosure;
  size_t offset;
};

int locateSes(const Element& element, SesElement* located) {
  ElementLocation location{};
  // locateElement maps the enclosure-wide index to a sub-enclosure and a local index. statusOffset
  // turns those into a byte offset in that sub-enclosure's status page.
  const uint32_t error =
      locateElement(*element.enclosure.block, element.info->kind, element.index, &location);
  if (error != 0) return failWith(error);
  const SubEnclosureRecord& record = element.enclosure.block->subEnclosures[location.subEnclosure];
  *located = SesElement{location.subEnclosure,
                        statusOffset(record, element.info->kind, location.local)};
  return 0;
}

int readSesElement(const Element& element, const SesElement& located, ElementStatus* status,
                   std::vector<uint8_t>* page) {
  if (readSesPage(element.enclosure, located.subEnclosure, kSesStatusPage, page) != 0) return -1;
  // The whole element must lie within the length the page header states, not just within the
  // buffer that was read.
  if (located.offset + kSesElementBytes > pageBytes(*page))
    return failWith(kApiNotRequestedPage);
  std::memcpy(status->bytes, page->data() + located.offset, kSesElementBytes);
  return 0;
}

int readSesStatus(const Element& element, ElementStatus* status) {
  SesElement located{};
  std::vector<uint8_t> page;
  if (locateSes(element, &located) != 0) return -1;
  return readSesElement(element, located, status, &page);
}

/// Read the status page, turn the element into its control element, send
/// the page back (for the alarm settings with every other element zeroed).
int writeSesControl(const Element& element,
                    const std::function<ElementStatus(const ElementStatus&)>& change,
                    bool clearOthers) {
  SesElement located{};
  std::vector<uint8_t> page;
  ElementStatus status{};
  if (locateSes(element, &located) != 0 || readSesElement(element, located, &status, &page) != 0)
    return -1;
  // The length the header states is also the SEND DIAGNOSTIC length, so the control page sent back
  // is exactly as long as the status page read.
  const size_t length = pageBytes(page);
  placeControlElement(page.data(), length, located.offset, change(status), clearOthers);
  const Enclosure& e = element.enclosure;
  return sendScsiCommand(e.controller, e.target(), e.lunOf(located.subEnclosure),
                         makeSendDiagnosticCdb(static_cast<uint16_t>(length)), page.data(),
                         static_cast<uint32_t>(length));
}

int answer(const ReaderAnswer& result, int* value) {
  // A reader reports failure through apiError, which becomes the last error; value is written only
  // on success.
  if (result.apiError != 0) return failWith(result.apiError);
  *value = result.value;
  return 0;
}

int readSes(const Element& element, ElementReading reading, int* value) {
  // An unsupported kind and reading pair is refused before any SCSI command.
  const SesReader reader = sesReaderFor(element.info->kind, reading);
  if (reader == nullptr) return failWith(kApiNotSupported);
  ElementStatus status{};
  if (readSesStatus(element, &status) != 0) return -1;
  return answer(reader(status), value);
}

/// The alarm writer: an alarm that is not installed cannot be set.
/// `after` is the status read back, none when that read failed: the change
/// was sent and stands, so that is a follow-up warning, not a failure.
int writeSesAlarm(const Element& alarm,
                  const std::function<ElementStatus(const ElementStatus&)>& change,
                  std::optional<ElementStatus>* after) {
  ElementStatus status{};
  if (readSesStatus(alarm, &status) != 0) return -1;
  // Installation is checked on a status read made before writeSesControl does its own read and
  // write.
  if (sesStatusCode(status) == kSesNotInstalled) return failWith(kApiAlarmMissing);
  if (writeSesControl(alarm, change, true) != 0) return -1;
  ElementStatus read{};
  if (readSesStatus(alarm, &read) != 0) {
    noteFollowUpFailure("The alarm's new state could not be read back");
    // Clearing after tells the caller no verification is possible, while the return of 0 keeps the
    // sent change as a success.
    after->reset();
    return 0;
  }
  *after = read;
  return 0;
}

// ---------------------------------------------------------------- SAF-TE

/// One byte of buffer 1 after the index check.
int readSafteStatusByte(const Element& element,
                        uint32_t (*check)(const SafteConfiguration&, int),
                        size_t (*offset)(const SafteConfiguration&, int), uint8_t* byte) {
  SafteConfiguration c{};
  // The configuration comes first because both the index check and the byte offset depend on it.
  if (readSafteConfiguration(element.enclosure, &c) != 0) return -1;
  // The offset is taken only for an index the check accepts.
  if (const uint32_t error = check(c, element.index)) return failWith(error);
  std::vector<uint8_t> status;
  if (readSafteBuffer(element.enclosure, kSafteEnclosureStatus, kSafteBufferBytes, &status) != 0)
    return -1;
  *byte = status[offset(c, element.index)];
  return 0;
}

// These adapters ignore the index because the offset depends only on the configuration.
size_t doorLockOffset(const SafteConfiguration& c, int) {
  return safteDoorLockOffset(c);
}
size_t alarmOffset(const SafteConfiguration& c, int) {
  return safteAlarmOffset(c);
}

int safteFanStatus(const Element& e, int* value) {
  uint8_t byte = 0;
  if (readSafteStatusByte(e, checkSafteFan, safteFanOffset, &byte) != 0) return -1;
  *value = byte;
  return 0;
}
int safteAlarmStatus(const Element& e, int* value) {
  uint8_t byte = 0;
  if (readSafteStatusByte(e, checkSafteAlarm, alarmOffset, &byte) != 0) return -1;
  *value = byte;
  return 0;
}
int safteDoorState(const Element& e, int* value) {
  uint8_t byte = 0;
  if (readSafteStatusByte(e, checkSafteDoorLock, doorLockOffset, &byte) != 0) return -1;
  *value = byte;
  return 0;
}
int safteTemperature(const Element& e, int* value) {
  SafteConfiguration c{};
  if (readSafteConfiguration(e.enclosure, &c) != 0) return -1;
  if (const uint32_t error = checkSafteTemperatureSensor(c, e.index)) return failWith(error);
  std::vector<uint8_t> status;
  if (readSafteBuffer(e.enclosure, kSafteEnclosureStatus, kSafteBufferBytes, &status) != 0)
    return -1;
  *value = safteTemperatureCelsius(status[safteTemperatureOffset(c, e.index)], c.celsius);
  return 0;
}
/// Processors of this protocol report no such status: always good.
int safteNoStatus(const Element&, int* value) {
  *value = 0;
  return 0;
}

/// Buffer 4 after the slot check.
int readSafteSlots(const Element& e, SafteConfiguration* c, std::vector<uint8_t>* slots) {
  // The slot index is checked against the configuration before buffer 4 is read.
  if (readSafteConfiguration(e.enclosure, c) != 0) return -1;
  if (const uint32_t error = checkSafteSlot(*c, e.index)) return failWith(error);
  return readSafteBuffer(e.enclosure, kSafteSlotStatus, kSafteBufferBytes, slots);
}
int safteSlotStatus(const Element& e, int* value) {
  SafteConfiguration c{};
  std::vector<uint8_t> slots;
  if (readSafteSlots(e, &c, &slots) != 0) return -1;
  *value = safteSlotState(safteSlotStatusWord(slots.data(), e.index));
  return 0;
}
int safteSlotIdentifyState(const Element& e, int* value) {
  SafteConfiguration c{};
  std::vector<uint8_t> slots;
  if (readSafteSlots(e, &c, &slots) != 0) return -1;
  *value = safteSlotIdentify(slots.data(), slots.size(), c.slots, e.index);
  return 0;
}
int safteAlarmAudibility(const Element& e, int* value) {
  SafteConfiguration c{};
  if (readSafteConfiguration(e.enclosure, &c) != 0) return -1;
  if (const uint32_t error = checkSafteAlarm(c, e.index)) return failWith(error);
  std::vector<uint8_t> flags;
  if (readSafteBuffer(e.enclosure, kSafteGlobalFlags, kSafteBufferBytes, &flags) != 0) return -1;
  *value = (flags[0] & kSafteAlarmAudible) ? 0 : 1;
  return 0;
}

struct SafteReaderRow {
  ElementKind kind;
  ElementReading reading;
  int (*read)(const Element&, int*);
};
using R = ElementReading;
// readSafte takes the first row matching both kind and reading. Any pair not listed here fails
// with kApiNotSupported.
constexpr SafteReaderRow kSafteReaders[] = {
    {kKindFan, R::kStatus, safteFanStatus},
    {kKindAlarm, R::kStatus, safteAlarmStatus},
    {kKindAlarm, R::kAudibility, safteAlarmAudibility},
    {kKindDoorLock, R::kState, safteDoorState},
    {kKindTemperatureSensor, R::kValue, safteTemperature},
    {kKindTemperatureSensor, R::kStatus, safteNoStatus},
    {kKindPowerSupply, R::kStatus, safteNoStatus},
    {kKindSlot, R::kStatus, safteSlotStatus},
    {kKindSlot, R::kIdentify, safteSlotIdentifyState},
};

int readSafte(const Element& element, ElementReading reading, int* value) {
  for (const SafteReaderRow& row : kSafteReaders)
    if (row.kind == element.info->kind && row.reading == reading) return row.read(element, value);
  return failWith(kApiNotSupported);
}

int setSafteSlotIdentify(const Element& slot, bool on) {
  // The read of the slot word and the command built from it happen under one lock.
  return withManagementLock(slot.enclosure.controller, kSafteLockTimeout, [&] {
    SafteConfiguration c{};
    std::vector<uint8_t> slots;
    if (readSafteSlots(slot, &c, &slots) != 0) return -1;
    const uint32_t word = safteSlotStatusWord(slots.data(), slot.index);
    return writeSafteBuffer(slot.enclosure, makeSafteSlotIdentifyCommand(slot.index, word, on));
  });
}

int setSafteAlarmMute(const Element& alarm, bool muted) {
  SafteConfiguration c{};
  if (readSafteConfiguration(alarm.enclosure, &c) != 0) return -1;
  // The index must pass both the configuration's alarm count and the fixed limit of 16.
  if (alarm.index >= safteElementCount(c, kKindAlarm) || alarm.index >= kAlarmIndexLimit)
    return failWith(kApiAlarmMissing);
  return withManagementLock(alarm.enclosure.controller, kSafteLockTimeout, [&] {
    std::vector<uint8_t> flags;
    if (readSafteBuffer(alarm.enclosure, kSafteGlobalFlags, kSafteBufferBytes, &flags) != 0)
      return -1;
    // The command is built from the flags just read, which reflect the state when the lock was
    // taken.
    return writeSafteBuffer(alarm.enclosure, makeSafteGlobalFlagsCommand(flags.data(), muted));
  });
}

}  // namespace

// -------------------------------------------------------------- back end

int ExtendedBackEnd::getEnclIdList(ObjectId controller, IdList* enclosures) {
  // controllerOf reduces the given id to its controller id before listing.
  return listEnclosures(controllerOf(controller), enclosures);
}

int ExtendedBackEnd::getEnclProtocol(ObjectId enclosure, int* protocol) {
  Element element{};
  if (resolveElement(enclosure, kTagEnclosure, &element) != 0) return -1;
  *protocol = element.enclosure.block->protocol;
  return 0;
}

int ExtendedBackEnd::getEnclStatus(ObjectId enclosure, int* status) {
  Element element{};
  if (resolveElement(enclosure, kTagEnclosure, &element) != 0) return -1;
  // SAF-TE enclosures report a fixed status of 1.
  if (!element.enclosure.ses()) {
    *status = 1;
    return 0;
  }
  SesElement located{};
  if (locateSes(element, &located) != 0) {
    // Without an enclosure element there is nothing to report.
    if (lastError().apiCode != kApiElementMissing) return -1;
    *status = 0;
    return 0;
  }
  return readSes(element, ElementReading::kStatus, status);
}

int ExtendedBackEnd::getEnclVendor(ObjectId enclosure, char* text, size_t size) {
  Element element{};
  if (resolveElement(enclosure, kTagEnclosure, &element) != 0) return -1;
  if (!element.enclosure.ses()) {
    if (size > 0) text[0] = '\0';
    return 0;
  }
  // SES vendor text comes from the cached record of the first sub-enclosure. SAF-TE gives an empty
  // string when size allows.
  const SubEnclosureRecord& first = element.enclosure.block->subEnclosures[0];
  copyText(first.vendor, sizeof first.vendor, text, size);
  return 0;
}

int ExtendedBackEnd::getEnclInquiry(ObjectId enclosure, char* text, size_t size) {
  Element element{};
  if (resolveElement(enclosure, kTagEnclosure, &element) != 0) return -1;
  uint8_t data[kInquiryLength] = {};
  // The text comes from a live INQUIRY at LUN 0, not from the cache.
  if (inquiry(element.enclosure.controller, element.enclosure.target(), 0, data) != 0) return -1;
  copyText(reinterpret_cast<const char*>(data + kInquiryVendor), kInquiryIdentityBytes, text,
           size);
  return 0;
}

int ExtendedBackEnd::getElementIdList(ObjectId enclosure, uint8_t tag, IdList* elements) {
  emptyIdList(elements);
  Element owner{};
  if (resolveElement(enclosure, kTagEnclosure, &owner) != 0) return -1;
  const ElementTagInfo* info = elementTagInfo(tag);
  // The enclosure tag is refused here because the enclosure is the owner, not one of its elements.
  if (info == nullptr || tag == kTagEnclosure) return failWith(kApiInvalidElementId);
  const ObjectId base = withIdByte(enclosure, kIdTag, tag);
  auto add = [&](int index, int subEnclosure, int local) {
    // Indexes that reach kNoId are dropped, so no id carries that reserved byte.
    if (index >= kNoId) return;
    ObjectId id = withIdByte(base, kIdElement, static_cast<uint8_t>(index));
    id = withIdByte(id, kIdLocalElement, static_cast<uint8_t>(local));
    id = withIdByte(id, kIdSubEnclosure, static_cast<uint8_t>(subEnclosure));
    appendId(elements, id);
  };
  const EnclosureCacheBlock& block = *owner.enclosure.block;
  if (owner.enclosure.ses()) {
    int index = 0;
    // The index runs on across sub-enclosures. For example, 3 and 2 fans give indexes 0–2 with
    // locals 0–2, then 3–4 with locals 0–1.
    for (int s = 0; s < block.subEnclosureCount && s < static_cast<int>(kMaxSubEnclosures); ++s)
      for (int local = 0; local < block.subEnclosures[s].counts[info->kind]; ++local)
        add(index++, s, local);
    return 0;
  }
  SafteConfiguration c{};
  if (readSafteConfiguration(owner.enclosure, &c) != 0) return -1;
  const int count = safteElementCount(c, info->kind);
  // SAF-TE places every element in sub-enclosure 0, with the local index equal to the index.
  for (int i = 0; i < count; ++i) add(i, 0, i);
  return 0;
}

int ExtendedBackEnd::readElement(ObjectId id, uint8_t tag, ElementReading reading, int* value) {
  Element element{};
  if (resolveElement(id, tag, &element) != 0) return -1;
  return element.enclosure.ses() ? readSes(element, reading, value)
                                 : readSafte(element, reading, value);
}

int ExtendedBackEnd::setElementIdentify(ObjectId id, uint8_t tag, int on) {
  Element element{};
  if (resolveElement(id, tag, &element) != 0) return -1;
  if (!element.enclosure.ses()) {
    // SAF-TE supports identify only for drive slots.
    if (tag != kTagDriveSlot) return failWith(kApiNotSupported);
    return setSafteSlotIdentify(element, on != 0);
  }
  const ElementKind kind = element.info->kind;
  // clearOthers is false, so the page is sent back with the other elements as read.
  return writeSesControl(
      element, [&](const ElementStatus& s) { return withIdentify(s, kind, on != 0); }, false);
}

int ExtendedBackEnd::getEnclIdentifySupport(ObjectId enclosure, int* supported) {
  Element element{};
  if (resolveElement(enclosure, kTagEnclosure, &element) != 0) return -1;
  *supported = 0;
  if (!element.enclosure.ses()) return 0;
  SesElement located{};
  if (locateSes(element, &located) != 0) {
    // No enclosure element, nothing to switch.
    return lastError().apiCode == kApiElementMissing ? 0 : -1;
  }
  // Support is tested by turning identify on, reading it back, then restoring the earlier value.
  // It counts as supported only when the read-back is 1.
  int before = 0;
  int after = 0;
  if (readSes(element, ElementReading::kIdentify, &before) != 0 ||
      setElementIdentify(enclosure, kTagEnclosure, 1) != 0 ||
      readSes(element, ElementReading::kIdentify, &after) != 0)
    return -1;
  *supported = after == 1 ? 1 : 0;
  return setElementIdentify(enclosure, kTagEnclosure, before);
}

int ExtendedBackEnd::setAlarmMute(ObjectId alarm, int muted) {
  Element element{};
  if (resolveElement(alarm, kTagAlarm, &element) != 0) return -1;
  if (!element.enclosure.ses()) return setSafteAlarmMute(element, muted != 0);
  std::optional<ElementStatus> after;
  if (writeSesAlarm(
          element, [&](const ElementStatus& s) { return withMute(s, muted != 0); }, &after) != 0)
    return -1;
  // When the read-back failed, the mute stands unverified and succeeds with the follow-up warning
  // already noted.
  if (!after) return 0;
  const bool nowMuted = (after->bytes[3] & kAlarmMuted) != 0;
  if (nowMuted != (muted != 0)) return failWith(kApiNotSupported);
  return 0;
}

int ExtendedBackEnd::setAlarmTone(ObjectId alarm, int tone) {
  Element element{};
  if (resolveElement(alarm, kTagAlarm, &element) != 0) return -1;
  // The tone range is checked before the protocol, so an out-of-range tone on SAF-TE still gets
  // kApiToneNotSupported.
  if (tone < 0 || tone > kHighestTone) return failWith(kApiToneNotSupported);
  if (!element.enclosure.ses()) return failWith(kApiNotSupported);
  std::optional<ElementStatus> after;
  if (writeSesAlarm(
          element, [&](const ElementStatus& s) { return withTone(s, tone); }, &after) != 0)
    return -1;
  // Every requested tone bit must appear in the read-back. For example, tone 3 needs both low bits
  // of byte 3 set.
  if (after && (after->bytes[3] & tone) != tone) return failWith(kApiToneNotSupported);
  return 0;
}

int ExtendedBackEnd::setFanSpeed(ObjectId fan, int step) {
  Element element{};
  if (resolveElement(fan, kTagFan, &element) != 0) return -1;
  // The step is checked before the protocol, so a bad step on SAF-TE gets kApiInvalidArgument.
  if (step < 0 || step > kHighestFanStep) return failWith(kApiInvalidArgument);
  if (!element.enclosure.ses()) return failWith(kApiNotSupported);
  return writeSesControl(
      element, [&](const ElementStatus& s) { return withFanStep(s, step); }, false);
}

int ExtendedBackEnd::getSlotDrive(ObjectId slot, ObjectId* drive) {
  Element element{};
  if (resolveElement(slot, kTagDriveSlot, &element) != 0) return -1;
  const Enclosure& e = element.enclosure;
  const int controller = idController(e.controller);
  if (!e.ses()) {
    uint8_t port = 0;
    // For SAF-TE, the slot's id byte is the drive's port, and kNoId means the slot is empty.
    if (readSafteStatusByte(element, checkSafteSlot, safteSlotIdOffset, &port) != 0) return -1;
    if (port == kNoId) return failWith(kApiDriveNotPresent);
    return mgmt_make_drive_id(controller, port, drive);
  }
  SesElement located{};
  if (locateSes(element, &located) != 0) return -1;
  // The firmware keeps each drive's enclosure position and slot element;
  // ports without a drive have neither.
  int ports = 0;
  if (mgmt_get_ctl_num_ports(e.controller, &ports) != 0) return -1;
  uint8_t statuses[kParameterPorts] = {};
  if (readDirectoryParameter(e.controller, param::kPortStatus, statuses, sizeof statuses) != 0)
    return -1;
  // Ports are scanned up to the smaller of the controller's count and kParameterPorts, skipping
  // ports with no drive present. The first port whose recorded position and slot match wins.
  for (int port = 0; port < ports && port < kParameterPorts; ++port) {
    if ((statuses[port] & kDrivePresent) == 0) continue;
    uint64_t position = kNoId;
    uint64_t slotIndex = kNoId;
    if (readNumberParameter(e.controller, param::kDriveEnclosure.at(port), &position) != 0 ||
        readNumberParameter(e.controller, param::kDriveSlot.at(port), &slotIndex) != 0)
      return -1;
    // Values of kNoId do not match any real position or slot index, so ports without these records
    // fall through.
    if (static_cast<int>(position) == e.position && static_cast<int>(slotIndex) == element.index)
      return mgmt_make_drive_id(controller, port, drive);
  }
  return failWith(kApiDriveNotPresent);
}

}  // namespace zt
