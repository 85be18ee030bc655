/*
 * Answers the management requests of one virtual controller by reading and changing that
 * controller's JSON object. It covers compatibility data with default firmware levels, an event
 * ring rebuilt from the stored events, and a management lock with an expiry time. Command packets
 * go through execute() to the handler rows of kFirmwareCommands. Parameter commands check their
 * header against the buffer before the ParameterStore sees them, and writes to the lock time or
 * battery status word take the lock or start battery tests. Legacy packets take their own path,
 * trying the legacy tables before the store; lock writes and recorded events use the client and
 * time last given to setCaller.
 */
#include "vhost/firmware/virtual_firmware.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "mgmt/controller_image.h"
#include "mgmt/firmware_command.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_operations.h"
#include "vhost/firmware/battery_testing.h"
#include "vhost/firmware/drive_images.h"
#include "vhost/firmware/legacy_commands.h"
#include "vhost/firmware/legacy_tables.h"
#include "vhost/firmware/scsi_pass_through.h"
#include "vhost/firmware/sep_images.h"
#include "vhost/host_inventory.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

/// Packet status byte of a command the firmware failed.
constexpr uint8_t kFailedPacketStatus = 0x01;

/// Legacy firmware codes (flags << 8 | status) of parameter failures.
constexpr uint16_t kLegacyNoSuchTable = 0x15C1;
// executeLegacy splits each code: the low byte goes to the packet's status and the high byte to
// its flags, so 0x16C1 gives status 0xC1 and flags 0x16.
constexpr uint16_t kLegacyIndexUnknown = 0x16C1;
constexpr uint16_t kLegacySglSizeMismatch = 0x10C1;

constexpr const char* kDefaultDriverVersion = "3.26.02.018";

/// The controller's enclosure protocol: 0 SAF-TE, 1 SES.
constexpr uint8_t kEnclosureProtocolSes = 1;

// Only an array of exactly three entries replaces the fallback; a missing key, another type or
// another length keeps it, and each entry is narrowed to 16 bits.
FirmwareLevel levelFrom(const nlohmann::json& compat, const char* key, FirmwareLevel fallback) {
  const auto found = compat.find(key);
  if (found == compat.end() || !found->is_array() || found->size() != 3) return fallback;
  return FirmwareLevel{static_cast<uint16_t>(numberValue((*found)[0])),
                       static_cast<uint16_t>(numberValue((*found)[1])),
                       static_cast<uint16_t>(numberValue((*found)[2]))};
}

// The field is zeroed and at most size - 1 bytes are copied, so the text always ends in a NUL: a
// 10-byte field keeps 9 characters. Size must not be 0.
void copyText(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// Only the exact name zw-xxxx counts; it turns off the lock-time path in writeParameter and passes
// false as the ParameterStore's second argument.
bool isLegacyDriver(const nlohmann::json& controller) {
  return textAt(controller, "driver") == "zw-xxxx";
}

bool isVirtualMachineDriver(const nlohmann::json& controller) {
  return textAt(controller, "driver").find("_vm") != std::string::npos;
}

/// Writes the two detail texts into the 98-byte field, each NUL-terminated
/// as long as room is left.
void fillErrorDetail(CommandArea& area, const FirmwareAnswer& answer) {
  std::memset(area.errorDetail, 0, sizeof area.errorDetail);
  // Appending the char '\0' puts a real NUL inside the string: detail1 "abc" and detail2 "de" give
  // abc, NUL, de, and the memset leaves the bytes after them zero.
  const std::string both = answer.detail1 + '\0' + answer.detail2;
  std::memcpy(area.errorDetail, both.data(), std::min(both.size(), sizeof area.errorDetail));
}

}  // namespace

// execute() scans every row and keeps the last match, so a later row with the same byte0 would
// shadow an earlier one.
const VirtualFirmware::Command kFirmwareCommands[] = {
    {kCommandReadParameter, &VirtualFirmware::readParameter},
    {kCommandWriteParameter, &VirtualFirmware::writeParameter},
    {kCommandCreateUnit, &VirtualFirmware::createUnit},
    {kCommandReconfigureUnit, &VirtualFirmware::reconfigureUnit},
    {kCommandDeleteUnit, &VirtualFirmware::deleteUnit},
    {kCommandVerifyUnit, &VirtualFirmware::verifyUnit},
    {kCommandRebuildJoin, &VirtualFirmware::rebuildJoin},
    {kCommandRebuildStart, &VirtualFirmware::rebuildStart},
    {kCommandFlushUnit, &VirtualFirmware::flushUnit},
    {kCommandRescanPorts, &VirtualFirmware::rescanPorts},
    {kCommandImportUnits, &VirtualFirmware::importUnits},
    {kCommandRemoveDrive, &VirtualFirmware::removeDrive},
    {kCommandScsiPassThrough, &VirtualFirmware::scsiPassThrough},
    {kCommandDownloadPiece, &VirtualFirmware::downloadPiece},
};
const size_t kFirmwareCommandCount = sizeof kFirmwareCommands / sizeof kFirmwareCommands[0];

// Only a reference is kept, so the controller object must outlive the firmware; the parameter
// store works over the same object.
VirtualFirmware::VirtualFirmware(nlohmann::json& controller)
    : controller_(controller), parameters_(controller, !isLegacyDriver(controller)) {}

// The compat object is copied, or an empty one used, so each absent field takes its default; an
// explicit driverVersion never gets the "v" that a VM driver's default does.
CompatibilityInfo VirtualFirmware::compatibilityInfo() const {
  const nlohmann::json compat = controller_.value("compat", nlohmann::json::object());
  CompatibilityInfo info{};
  std::string version = textAt(compat, "driverVersion", kDefaultDriverVersion);
  if (!compat.contains("driverVersion") && isVirtualMachineDriver(controller_)) version += "v";
  copyText(info.driverVersion, sizeof info.driverVersion, version);
  info.working = levelFrom(compat, "working", {35, 1, 12});
  info.highest = levelFrom(compat, "highest", {36, 1, 40});
  info.lowest = levelFrom(compat, "lowest", {33, 1, 1});
  info.firmware = levelFrom(compat, "firmware", {35, 1, 12});
  return info;
}

size_t VirtualFirmware::compatibilityFileSize() const {
  const nlohmann::json compat = controller_.value("compat", nlohmann::json::object());
  const int64_t size = numberAt(compat, "fileSize", sizeof(CompatibilityInfo));
  // A fileSize of -5 gives 0, and one larger than the structure gives the full structure size.
  return static_cast<size_t>(std::clamp<int64_t>(size, 0, sizeof(CompatibilityInfo)));
}

// Missing fields read as 0, except severity, which defaults to 3; each number is narrowed to its
// field's width.
ControllerEvent eventFromJson(const nlohmann::json& event) {
  ControllerEvent out{};
  out.sequence = static_cast<uint32_t>(numberAt(event, "seq", 0));
  out.timeStamp = static_cast<uint32_t>(numberAt(event, "time", 0));
  out.code = static_cast<uint16_t>(numberAt(event, "code", 0));
  out.severity = static_cast<uint8_t>(numberAt(event, "severity", 3));
  out.retrieved = static_cast<uint8_t>(numberAt(event, "retrieved", 0));
  out.repeatCount = static_cast<uint8_t>(numberAt(event, "repeat", 0));
  // Parameter text, NUL, description, NUL: cut to fit the 98 bytes.
  const std::string parameter = textAt(event, "param");
  const std::string both = parameter + '\0' + textAt(event, "description") + '\0';
  std::memcpy(out.parameterData, both.data(), std::min(both.size(), sizeof out.parameterData));
  // The length counts only the parameter text: param "p1" with description "x" stores p1, NUL, x,
  // NUL and gives length 2.
  out.parameterLength = static_cast<uint8_t>(std::min(parameter.size(), sizeof out.parameterData));
  return out;
}

std::vector<ControllerEvent> VirtualFirmware::eventRing() const {
  std::vector<ControllerEvent> ring(kEventRingSlots, ControllerEvent{});
  const nlohmann::json events = controller_.value("events", nlohmann::json::array());
  for (size_t i = 0; i < events.size(); ++i) {
    // An event without a slot uses its array index; a slot outside the ring drops the event, and a
    // later event with the same slot overwrites an earlier one.
    const int64_t slot = numberAt(events[i], "slot", static_cast<int64_t>(i));
    if (slot >= 0 && slot < static_cast<int64_t>(kEventRingSlots))
      ring[static_cast<size_t>(slot)] = eventFromJson(events[i]);
  }
  return ring;
}

uint32_t VirtualFirmware::readEvent(uint32_t request, uint32_t sequence,
                                    ControllerEvent* event) const {
  const std::vector<ControllerEvent> ring = eventRing();
  const ControllerEvent* chosen = nullptr;
  for (const ControllerEvent& slot : ring) {
    if (slot.sequence == 0) continue;
    bool better = false;
    switch (request) {
      case kRequestNewestEvent:
        better = chosen == nullptr || slot.sequence > chosen->sequence;
        break;
      case kRequestOldestEvent:
        better = chosen == nullptr || slot.sequence < chosen->sequence;
        break;
      case kRequestNextEvent:
        // Sequence 0 marks an empty slot and is skipped above. Next and previous need an exact
        // neighbour and keep the first one found: after sequence 5, next wants 6 and previous
        // wants 4.
        better = chosen == nullptr && slot.sequence == sequence + 1;
        break;
      case kRequestPreviousEvent:
        better = chosen == nullptr && slot.sequence == sequence - 1;
        break;
      default:
        break;
    }
    if (better) chosen = &slot;
  }
  // An unknown request chooses nothing and so reports no more events; event is written only when
  // one is found.
  if (chosen == nullptr) return kDriverStatusNoMoreEvents;
  *event = *chosen;
  return kDriverStatusOk;
}

uint32_t VirtualFirmware::takeLock(uint32_t timeout, const std::string& client, time_t now) {
  const auto held = controller_.find("lock");
  if (held != controller_.end() && held->is_object()) {
    const int64_t expires = numberAt(*held, "expires", -1);
    // A lock with no expires, or a negative one, never runs out, and any unexpired lock refuses
    // every client, its own holder included.
    if (expires < 0 || expires > now) return kDriverStatusAlreadyLocked;
  }
  nlohmann::json lock{{"holder", client}};
  // Milliseconds round up to whole seconds: 1500 gives now + 2, while 0 stores no expiry at all.
  if (timeout != 0) lock["expires"] = static_cast<int64_t>(now) + (timeout + 999) / 1000;
  controller_["lock"] = lock;
  image_.clear();
  return kDriverStatusOk;
}

uint32_t VirtualFirmware::releaseLock(const std::string& client, time_t now) {
  const auto held = controller_.find("lock");
  if (held == controller_.end() || !held->is_object()) return kDriverStatusNotLocked;
  const int64_t expires = numberAt(*held, "expires", -1);
  // Anyone's release clears an expired lock, but only the holder releasing an unexpired lock gets
  // OK; an expired lock released by its holder is erased and image_ cleared, yet it still reports
  // not locked.
  const bool expired = expires >= 0 && expires <= now;
  const bool mine = textAt(*held, "holder") == client;
  if (expired || mine) controller_.erase("lock");
  if (mine) image_.clear();
  return mine && !expired ? kDriverStatusOk : kDriverStatusNotLocked;
}

uint32_t VirtualFirmware::execute(CommandArea& area, uint8_t* data, uint32_t length) {
  CommandPacket packet;
  // The handler works on a copy of the packet, which is written back afterwards, so changes such
  // as a unit number in byte 3 reach the caller.
  std::memcpy(&packet, area.packet, sizeof packet);
  FirmwareAnswer answer;
  const Command* command = nullptr;
  for (size_t i = 0; i < kFirmwareCommandCount; ++i)
    if (kFirmwareCommands[i].byte0 == packet.opcode) command = &kFirmwareCommands[i];
  if (command == nullptr)
    answer.errorCode = kFirmwareInvalidOpcode;
  else
    (this->*command->handler)(packet, data, length, answer);
  // Any nonzero error code marks the packet failed, and only then is error detail written; the
  // returned status stays 0 unless a handler such as writeLockTime set driverStatus.
  packet.status = answer.errorCode != 0 ? kFailedPacketStatus : 0;
  std::memcpy(area.packet, &packet, sizeof packet);
  area.firmwareErrorCode = answer.errorCode;
  if (answer.errorCode != 0) fillErrorDetail(area, answer);
  if (answer.hasSense) std::memcpy(area.reserved0, answer.sense.data(), answer.sense.size());
  return answer.driverStatus;
}

void VirtualFirmware::scsiPassThrough(CommandPacket& packet, uint8_t* data, uint32_t length,
                                      FirmwareAnswer& answer) {
  const ScsiRequest request = decodeScsiRequest(packet);
  // driveImages_[target] creates an empty entry on first use and keeps the pieces of a drive
  // download from one command to the next.
  if (request.target < kEnclosureTargetBase) {
    const ScsiAnswer scsi = answerDriveRequest(parameters_.index().drive(request.target), request,
                                               data, length, driveImages_[request.target]);
    answer.errorCode = scsi.firmwareError;
    answer.hasSense = scsi.hasSense;
    answer.sense = scsi.sense;
    return;
  }
  uint8_t protocol = 0;
  // A store that cannot give the enclosure protocol means the controller has no enclosure
  // processors, so the command fails before any target lookup.
  if (parameters_.read(param::kEnclosureProtocol.table, param::kEnclosureProtocol.index, &protocol,
                       sizeof protocol) != kParameterOk) {
    answer.errorCode = kEnclosureNotPresent;
    return;
  }
  nlohmann::json* enclosure = parameters_.index().enclosure(request.target - kEnclosureTargetBase);
  // Image downloads go to the SEP's download state; what a processor does
  // not take as one its page handling answers.
  std::optional<ScsiAnswer> download;
  if (protocol == kEnclosureProtocolSes && enclosure != nullptr) {
    // Download state is keyed by target and logical unit and is created on first use, so an image
    // sent in several commands builds up in one place.
    SepDownload& state = sepDownloads_[{request.target, request.lun}];
    if (isMicrocodeWrite(request))
      download = answerSepImagePiece(*enclosure, request, data, length, state.image);
    else if (isMicrocodePageRequest(request, data, length))
      download = answerMicrocodePage(*enclosure, request, data, length, state);
  }
  const ScsiAnswer scsi =
      download ? *download
               : answerScsiRequest(parameters_.index(), protocol, request, data, length);
  answer.errorCode = scsi.firmwareError;
  answer.hasSense = scsi.hasSense;
  answer.sense = scsi.sense;
}

void VirtualFirmware::readParameter(CommandPacket&, uint8_t* data, uint32_t length,
                                    FirmwareAnswer& answer) {
  ParameterBlockHeader head{};
  // The length is checked against the header before being reduced by it, so the subtraction cannot
  // wrap; the value must fit in the bytes after the header.
  if (data == nullptr || length < sizeof head) {
    answer.errorCode = kFirmwareSglSizeMismatch;
    return;
  }
  std::memcpy(&head, data, sizeof head);
  if (head.valueSize > length - sizeof head) {
    answer.errorCode = kFirmwareSglSizeMismatch;
    return;
  }
  const uint16_t table = tableOfRequest(head.table);
  answer.errorCode = parameters_.read(table, head.index, data + sizeof head, head.valueSize);
}

void VirtualFirmware::writeParameter(CommandPacket&, uint8_t* data, uint32_t length,
                                     FirmwareAnswer& answer) {
  ParameterBlockHeader head{};
  if (data == nullptr || length < sizeof head) {
    answer.errorCode = kFirmwareSglSizeMismatch;
    return;
  }
  std::memcpy(&head, data, sizeof head);
  if (head.valueSize > length - sizeof head) {
    answer.errorCode = kFirmwareSglSizeMismatch;
    return;
  }
  const uint16_t table = tableOfRequest(head.table);
  const uint8_t* value = data + sizeof head;
  // Only non-legacy drivers take the lock through this parameter; for the legacy driver it is an
  // ordinary store write.
  if (table == param::kLockTime.table && head.index == param::kLockTime.index &&
      !isLegacyDriver(controller_)) {
    writeLockTime(value, head.valueSize, answer);
    return;
  }
  answer.errorCode = parameters_.write(table, head.index, value, head.valueSize);
  if (answer.errorCode == kParameterOk) afterWrite(table, head.index, value, head.valueSize);
}

void VirtualFirmware::writeLockTime(const uint8_t* value, size_t size, FirmwareAnswer& answer) {
  uint32_t time = 0;
  // Exactly four bytes are accepted; any other size fails before the lock is touched.
  if (size != sizeof time) {
    answer.errorCode = kSizeMismatch;
    return;
  }
  std::memcpy(&time, value, sizeof time);
  if (time == 0) {
    answer.driverStatus = releaseLock(client_, now_);
    return;
  }
  // The value counts 10 ms steps: 150 gives 1500 ms, so the lock expires at now + 2 seconds. A
  // refused lock leaves errorCode 0 and is reported only through driverStatus.
  answer.driverStatus = takeLock(time * 10, client_, now_);
  if (answer.driverStatus == kDriverStatusOk) controller_["lock"]["time"] = time;
}

void VirtualFirmware::afterWrite(uint16_t table, uint16_t index, const uint8_t* value,
                                 size_t size) {
  uint32_t word = 0;
  // Up to four bytes of the value fill the word; a shorter value leaves the high bytes zero.
  std::memcpy(&word, value, std::min(size, sizeof word));
  if (table != param::kBatteryStatusWord.table || index != param::kBatteryStatusWord.index) return;
  const EventPoster post = [this](uint16_t code, uint8_t severity, const std::string& parameter) {
    recordEvent(code, severity, parameter, "");
  };
  // The three bits are tested independently and in this order, so one word can start a test and
  // also stop it.
  if (param::kBatteryStartTest.of(word) != 0) startBatteryTest(controller_, post);
  if (param::kBatteryStartHighCurrentTest.of(word) != 0) runHighCurrentTest(controller_, post);
  if (param::kBatteryStopTest.of(word) != 0) stopBatteryTest(controller_, post);
}

void VirtualFirmware::recordEvent(uint16_t code, uint8_t severity, const std::string& parameter,
                                  const std::string& description) {
  nlohmann::json& events = controller_["events"];
  if (!events.is_array()) events = nlohmann::json::array();
  const VirtualDriverInfo* driver = virtualDriverNamed(textAt(controller_, "driver", ""));
  if (driver != nullptr && driver->legacy) {
    // The oldest series queues a code and a number, until they are read.
    const nlohmann::json queued = legacyQueueEvent(code, parameter);
    if (!queued.is_null()) events.push_back(queued);
    while (events.size() > kEventRingSlots) events.erase(events.begin());
    return;
  }
  int64_t last = 0;
  // The next number is one more than the largest stored, not the last entry's, so a hand-written
  // list out of order still gets a fresh number; an empty list starts at 1.
  for (const nlohmann::json& event : events) last = std::max(last, numberAt(event, "seq", 0));
  events.push_back({{"seq", last + 1},
                    {"time", static_cast<int64_t>(now_)},
                    {"code", code},
                    {"severity", severity},
                    {"param", parameter},
                    {"description", description}});
  while (events.size() > kEventRingSlots) events.erase(events.begin());
  // The firmware writes event N into slot (N - 1) mod 256 and goes round:
  // once the ring is full, the newest events sit before the oldest. Slots
  // set by hand give way to that order.
  for (nlohmann::json& event : events) {
    const int64_t sequence = numberAt(event, "seq", 0);
    // Example: after event 300 the list holds events 45 to 300, and event 300 sits in slot 43.
    if (sequence > 0) event["slot"] = (sequence - 1) % static_cast<int64_t>(kEventRingSlots);
  }
}

void VirtualFirmware::executeLegacy(LegacyPacket& packet, uint8_t* data, uint32_t length) {
  uint16_t code = 0;
  LegacyParameterHeader head{};
  // A port without a usable drive makes takeDriveOffline fail, which is answered with
  // kLegacyNoDriveCode.
  if (packet.opcode == kLegacyRemoveDrive) {
    // Byte 7: the port.
    if (!takeDriveOffline(packet.fields[1])) code = kLegacyNoDriveCode;
  } else if (packet.opcode == kLegacyRescanPorts) {
    uint32_t ports = 0;
    std::memcpy(&ports, packet.fields + 2, sizeof ports);
    // The four bytes from fields + 2 are a port bitmap: 0x5 asks for ports 0 and 2, and ports
    // outside 0..31 are never asked.
    rescanDrives([&](int port) { return port >= 0 && port < 32 && (ports >> port & 1) != 0; });
  } else if (packet.opcode != kCommandReadParameter && packet.opcode != kCommandWriteParameter) {
    code = executeLegacyCommand(controller_, packet, data, length);
    // Another legacy command may change the controller object, so the parameter index is
    // invalidated afterwards.
    parameters_.index().invalidate();
  } else if (data == nullptr || length < sizeof head) {
    code = kLegacySglSizeMismatch;
  } else {
    std::memcpy(&head, data, sizeof head);
    uint16_t error = kParameterOk;
    if (head.valueSize > length - sizeof head)
      code = kLegacySglSizeMismatch;
    else if (packet.opcode == kCommandReadParameter) {
      // The legacy tables are tried first; only when they do not take the request does the
      // parameter store answer it.
      if (!readLegacyTable(controller_, head.table, head.index, data + sizeof head,
                           head.valueSize))
        error = parameters_.read(head.table, head.index, data + sizeof head, head.valueSize);
    } else if (writeLegacyTable(controller_, head.table, head.index, data + sizeof head,
                                head.valueSize)) {
      parameters_.index().invalidate();
    } else {
      error = parameters_.write(head.table, head.index, data + sizeof head, head.valueSize);
    }
    if (error == kNoSuchTable) code = kLegacyNoSuchTable;
    if (error == kNoSuchIndex) code = kLegacyIndexUnknown;
  }
  packet.status = static_cast<uint8_t>(code & 0xFF);
  packet.flags = static_cast<uint8_t>(code >> 8);
}

void VirtualFirmware::nextLegacyEvent(uint8_t* data, uint32_t length) {
  uint8_t answer[2] = {0, 0};
  const auto events = controller_.find("events");
  if (events != controller_.end() && events->is_array() && !events->empty()) {
    answer[0] = static_cast<uint8_t>(numberAt((*events)[0], "code", 0));
    // Code and parameter are each narrowed to a byte, and the entry is removed, so each event is
    // read once.
    answer[1] = static_cast<uint8_t>(numberAt((*events)[0], "param", 0));
    events->erase(events->begin());
  }
  // At most length bytes are copied: a one-byte buffer gets only the code, and an empty queue
  // answers 0, 0.
  if (data != nullptr) std::memcpy(data, answer, std::min<size_t>(length, sizeof answer));
}

int VirtualFirmware::unitVolumes(int unit) const {
  const nlohmann::json* item = parameters_.unit(unit);
  return item == nullptr ? 0 : static_cast<int>(numberAt(*item, "volumes", 1));
}

std::string VirtualFirmware::statsText(const std::string& driver) const {
  // The default names the driver and its reported version, including any "v" suffix, with a zero
  // request count; a statsText field replaces it entirely.
  const std::string fallback =
      driver + " driver " + std::string(compatibilityInfo().driverVersion) + "\nrequests: 0\n";
  return textAt(controller_, "statsText", fallback);
}

}  // namespace zt::vhost
