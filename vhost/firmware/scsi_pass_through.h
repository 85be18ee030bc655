// The firmware's SCSI pass-through command (packet byte 0 = 0x10): a
// command descriptor block for a target behind the controller. Targets 64
// and up are the enclosure processors of positions 0..15
// (enclosure_processor.h); the data buffer of the request carries the data
// in or out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "mgmt/command_packet.h"
#include "mgmt/scsi_pass_through_packet.h"
#include "vhost/firmware/controller_index.h"
#include "vhost/firmware/enclosure_processor.h"

namespace zt::vhost {

/// What a pass-through packet asks.
struct ScsiRequest {
  int target = 0;
  int lun = 0;
  std::array<uint8_t, kCdbBytes> cdb{};
};

ScsiRequest decodeScsiRequest(const CommandPacket& packet);

/// A 24-bit CDB field, most significant byte first (WRITE BUFFER offsets
/// and lengths).
uint32_t bigEndian24(const uint8_t* bytes);

/// Bytes the CDB moves (allocation or parameter list length); 0 for an
/// opcode the processors do not know.
size_t scsiTransferLength(const ScsiRequest& request);

/// The request for the trace: "scsi 64:1 RECEIVE DIAGNOSTIC page 2".
/// `data` is the request's data buffer (SEND DIAGNOSTIC and WRITE BUFFER
/// name their page or command there).
std::string describeScsiRequest(const ScsiRequest& request, const uint8_t* data, size_t length);

/// Runs a request against the processors of a controller (through the
/// index of its object in the system document) whose enclosure protocol is
/// `protocol`; data in is copied to `data` (at most `length` bytes and the
/// CDB's allocation length). Controls change the controller's "enclosures".
ScsiAnswer answerScsiRequest(const ControllerIndex& controller, int protocol,
                             const ScsiRequest& request, uint8_t* data, size_t length);

}  // namespace zt::vhost
