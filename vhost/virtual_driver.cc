/*
 * Answers an ioctl on a virtual controller's device node in one of two buffer layouts,
 * command-queue or legacy, picked by the controller's driver flag. Each path copies the header and
 * packet out of the caller's buffer and builds a trace line. Building that line also fills the
 * FaultSite with table, index and access, so a fault can target one parameter. An injected fault
 * then either ends the call with an errno or rewrites the status; otherwise the firmware runs the
 * request. Results go back into the buffer: errno values are returned, driver and firmware status
 * travel in the buffer.
 */
#include "vhost/virtual_driver.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "mgmt/legacy_packet.h"
#include "vhost/firmware/scsi_pass_through.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

std::string hex2(unsigned value) {
  return hexText(value, 2);
}

/// What a request was, for the trace: "0x108 read 0x0402:14".
std::string describeCommand(uint32_t request, const CommandPacket& packet, const uint8_t* data,
                            uint32_t length, FaultSite* site) {
  std::string text = hexText(request, 3);
  if (request == kRequestFirmwareCommand) {
    const bool parameter =
        packet.opcode == kCommandReadParameter || packet.opcode == kCommandWriteParameter;
    // A parameter request with less data than its header is not decoded and falls through to the
    // generic "packet" text.
    if (parameter && length >= sizeof(ParameterBlockHeader)) {
      ParameterBlockHeader head;
      std::memcpy(&head, data, sizeof head);
      // The site and the trace both get the table as mapped by tableOfRequest, not the raw header
      // value.
      site->table = tableOfRequest(head.table);
      site->index = head.index;
      site->access = packet.opcode == kCommandReadParameter ? "read" : "write";
      text += (packet.opcode == kCommandReadParameter ? " read " : " write ") +
              hexText(static_cast<uint64_t>(site->table)) + ":" + std::to_string(site->index);
    } else if (packet.opcode == kCommandScsiPassThrough) {
      text += " " + describeScsiRequest(decodeScsiRequest(packet), data, length);
    } else {
      text += " packet " + hex2(packet.opcode);
      if (length > 0) text += " " + std::to_string(length) + " bytes";
    }
  } else if (request == kRequestTakeLock && length >= sizeof(LockRequestData)) {
    LockRequestData lock;
    std::memcpy(&lock, data, sizeof lock);
    text += " timeout " + std::to_string(lock.timeout);
  } else if ((request == kRequestNextEvent || request == kRequestPreviousEvent) && length >= 4) {
    uint32_t sequence = 0;
    std::memcpy(&sequence, data, sizeof sequence);
    text += " seq " + std::to_string(sequence);
  }
  return text;
}

// Turns a fault's "firmwareError" into a firmware error: the code defaults to 0, non-string
// details count as empty, and errorDetail gets detail1, a NUL, then detail2, cut to the field's
// size. For example, details ["a","bc"] give the bytes 'a', 0, 'b', 'c', with the rest zeroed by
// the memset. Status byte 1 makes outcome report the error.
void applyFirmwareFault(const nlohmann::json& fault, CommandArea& area) {
  const uint16_t code = static_cast<uint16_t>(numberAt(fault, "firmwareError", 0));
  FirmwareAnswer answer;
  const nlohmann::json details = fault.value("details", nlohmann::json::array());
  if (details.size() > 0 && details[0].is_string()) answer.detail1 = details[0].get<std::string>();
  if (details.size() > 1 && details[1].is_string()) answer.detail2 = details[1].get<std::string>();
  area.firmwareErrorCode = code;
  std::memset(area.errorDetail, 0, sizeof area.errorDetail);
  const std::string both = answer.detail1 + '\0' + answer.detail2;
  std::memcpy(area.errorDetail, both.data(), std::min(both.size(), sizeof area.errorDetail));
  area.packet[kPacketStatusByte] = 1;
}

// A driver status other than OK is reported first; the firmware status byte is read only when the
// driver succeeded.
std::string outcome(uint32_t status, const CommandArea& area) {
  if (status != kDriverStatusOk) return "status " + hexText(status);
  if (area.packet[kPacketStatusByte] != 0)
    return "firmware error " + hexText(area.firmwareErrorCode);
  return "ok";
}

int answerCommandQueue(const DriverCall& call, unsigned long request, uint8_t* buffer) {
  // Only codes in the range from compatibility info to firmware command are answered; codes in the
  // range with no case of their own are treated as event requests.
  if (request < kRequestCompatibilityInfo || request > kRequestFirmwareCommand) return ENOTTY;
  RequestHeader header;
  std::memcpy(&header, buffer + offsetof(DriverRequest, header), sizeof header);
  // The header must repeat the ioctl number, otherwise EINVAL is returned before anything is
  // traced.
  if (header.requestCode != request) return EINVAL;
  CommandArea area;
  std::memcpy(&area, buffer + offsetof(DriverRequest, area), sizeof area);
  // The payload starts right after the fixed DriverRequest part, and its length is taken from the
  // header.
  uint8_t* data = buffer + sizeof(DriverRequest);
  const uint32_t length = header.dataLength;
  CommandPacket packet;
  std::memcpy(&packet, area.packet, sizeof packet);

  // Built before describeCommand, which may add the parameter's table, index and access for fault
  // matching.
  FaultSite site{"ioctl", call.node, static_cast<long>(request)};
  const std::string what =
      "ioctl " + call.node + " " + describeCommand(header.requestCode, packet, data, length, &site);
  if (const auto fault = call.faults.take(site)) {
    // An errno fault returns early, leaving the buffer exactly as the caller sent it.
    if (const int error = faultErrno(*fault)) {
      call.trace.add(what + " -> errno " + errnoName(error) + " (injected)");
      return error;
    }
    // Without "driverStatus", header.status keeps whatever value the caller put in the buffer.
    if (fault->contains("driverStatus"))
      header.status = static_cast<uint32_t>(numberAt(*fault, "driverStatus"));
    if (fault->contains("firmwareError")) applyFirmwareFault(*fault, area);
    call.trace.add(what + " -> " + outcome(header.status, area) + " (injected)");
  } else {
    header.status = kDriverStatusOk;
    // The firmware learns the caller and time before any of the calls below, for the management
    // lock.
    call.firmware.setCaller(call.client, call.now);
    uint32_t word = 0;
    // The first four payload bytes are the lock timeout or the event sequence; they are 0 when
    // fewer are sent.
    if (length >= sizeof word) std::memcpy(&word, data, sizeof word);
    switch (request) {
      case kRequestCompatibilityInfo: {
        const CompatibilityInfo info = call.firmware.compatibilityInfo();
        // Copies at most the caller's length, so a short buffer gets a truncated structure.
        std::memcpy(data, &info, std::min<size_t>(length, sizeof info));
        break;
      }
      case kRequestTakeLock:
        header.status = call.firmware.takeLock(word, call.client, call.now);
        break;
      case kRequestReleaseLock:
        header.status = call.firmware.releaseLock(call.client, call.now);
        break;
      case kRequestFirmwareCommand:
        header.status = call.firmware.execute(area, data, length);
        break;
      default: {
        ControllerEvent event{};
        header.status = call.firmware.readEvent(static_cast<uint32_t>(request), word, &event);
        // The event is copied only on success, so a failed lookup leaves the payload untouched.
        if (header.status == kDriverStatusOk)
          std::memcpy(data, &event, std::min<size_t>(length, sizeof event));
      }
    }
    call.trace.add(what + " -> " + outcome(header.status, area));
  }
  // The fault and firmware paths both write the header and area back; the payload was already
  // written in place.
  std::memcpy(buffer + offsetof(DriverRequest, header), &header, sizeof header);
  std::memcpy(buffer + offsetof(DriverRequest, area), &area, sizeof area);
  return 0;
}

/// What a legacy packet asks for: a parameter's table and index, the unit
/// and bytes 6..7 of a unit command, the port bits of a rescan, the length
/// of a descriptor or image.
std::string describeLegacy(const LegacyPacket& packet, const uint8_t* data, uint32_t length,
                           FaultSite* site) {
  std::string text = " packet " + hex2(packet.opcode);
  switch (packet.opcode) {
    case kLegacyReadParameter:
    case kLegacyWriteParameter:
      // A short parameter packet is described only by its opcode, and the site stays without table
      // or index.
      if (length >= sizeof(LegacyParameterHeader)) {
        LegacyParameterHeader head;
        std::memcpy(&head, data, sizeof head);
        const bool read = packet.opcode == kLegacyReadParameter;
        text += (read ? " read " : " write ") + hexText(head.table) + ":" +
                std::to_string(head.index);
        site->table = head.table;
        site->index = head.index;
        site->access = read ? "read" : "write";
        if (packet.unit != 0) text += " unit " + std::to_string(packet.unit);
      }
      return text;
    case kLegacyRescanPorts:
    case kLegacyImport: {
      uint32_t word = 0;
      // The rescan and import word is read from fields bytes 2 to 5.
      std::memcpy(&word, packet.fields + 2, sizeof word);
      return text + " word " + hexText(word, 8);
    }
    case kLegacyDeleteUnit:
    case kLegacyRebuild:
    case kLegacyTaskControl:
    case kLegacyVerify:
    case kLegacyFlush:
    case kLegacyRemoveDrive:
      return text + " unit " + std::to_string(packet.unit) + " " + hex2(packet.fields[0]) + " " +
             hex2(packet.fields[1]);
    default:
      // The fetch-event packet never shows a length; other unlisted opcodes show it when it is
      // non-zero.
      return length > 0 && packet.opcode != kLegacyFetchEvent
                 ? text + " " + std::to_string(length) + " bytes"
                 : text;
  }
}

int answerLegacy(const DriverCall& call, unsigned long request, uint8_t* buffer) {
  // The legacy family accepts only its command and event requests; anything else is ENOTTY.
  if (request != kLegacyRequestCommand && request != kLegacyRequestEvent) return ENOTTY;
  uint32_t length = 0;
  std::memcpy(&length, buffer + offsetof(LegacyRequest, dataLength), sizeof length);
  LegacyPacket packet;
  std::memcpy(&packet, buffer + offsetof(LegacyRequest, packet), sizeof packet);
  uint8_t* data = buffer + sizeof(LegacyRequest);

  FaultSite site{"ioctl", call.node, static_cast<long>(request)};
  const std::string what = "ioctl " + call.node + " " + hex2(static_cast<unsigned>(request)) +
                           describeLegacy(packet, data, length, &site);
  std::string suffix;
  if (const auto fault = call.faults.take(site)) {
    if (const int error = faultErrno(*fault)) {
      call.trace.add(what + " -> errno " + errnoName(error) + " (injected)");
      return error;
    }
    // A fault with no errno and no "legacyStatus" leaves status 0, so the call is traced as ok
    // although the firmware never ran.
    packet.status = static_cast<uint8_t>(numberAt(*fault, "legacyStatus", 0));
    packet.flags = static_cast<uint8_t>(numberAt(*fault, "legacyFlags", 0));
    suffix = " (injected)";
  } else if (request == kLegacyRequestCommand) {
    call.firmware.executeLegacy(packet, data, length);
  } else {
    call.firmware.nextLegacyEvent(data, length);
  }
  call.trace.add(what + " -> " +
                 (packet.status == 0
                      ? std::string("ok")
                      : "status " + hex2(packet.status) + " flags " + hex2(packet.flags)) +
                 suffix);
  // Only the packet is written back: the length field stays as sent, and the firmware wrote the
  // payload directly into the buffer.
  std::memcpy(buffer + offsetof(LegacyRequest, packet), &packet, sizeof packet);
  return 0;
}

}  // namespace

// The controller's driver flag decides which layout the buffer is read as.
int answerIoctl(const DriverCall& call, unsigned long request, void* argument) {
  if (argument == nullptr) return EFAULT;
  auto* buffer = static_cast<uint8_t*>(argument);
  return call.controller.driver->legacy ? answerLegacy(call, request, buffer)
                                        : answerCommandQueue(call, request, buffer);
}

}  // namespace zt::vhost
