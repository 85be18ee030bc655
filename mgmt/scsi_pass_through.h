// SCSI commands passed through the controller firmware to an enclosure
// processor (or a drive) behind the controller's ports: request 0x108 with
// a pass-through packet that carries a 16-byte command descriptor block.
// The CDB and packet builders are pure; sendScsiCommand ships them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mgmt/command_packet.h"
#include "mgmt/object_id.h"
#include "mgmt/scsi_pass_through_packet.h"

namespace zt {

struct Cdb {
  uint8_t bytes[kCdbBytes];
};
static_assert(sizeof(Cdb) == kCdbBytes);

/// Logical units 0..7 are addressable (3 bits in the CDB).
constexpr int kLogicalUnitLimit = 8;

/// Allocation length of every INQUIRY.
constexpr uint8_t kInquiryLength = 255;
/// Allocation length of every diagnostic page read, and the biggest page sent.
constexpr uint16_t kDiagnosticPageLength = 2048;

/// Allocation length MSB first at bytes 3..4.
Cdb makeInquiryCdb(uint16_t allocationLength = kInquiryLength);
/// A vital product data page (EVPD set, the page, allocation length).
Cdb makeVpdInquiryCdb(uint8_t page, uint16_t allocationLength);
/// Page code valid, the page, allocation length MSB first.
Cdb makeReceiveDiagnosticCdb(uint8_t page, uint16_t allocationLength);
/// Page format set, parameter list length MSB first.
Cdb makeSendDiagnosticCdb(uint16_t parameterLength);
/// Mode 1, the buffer id, allocation length MSB first at bytes 7..8.
Cdb makeReadBufferCdb(uint8_t bufferId, uint16_t allocationLength);
/// Mode 1, parameter list length MSB first at bytes 7..8.
Cdb makeWriteBufferCdb(uint16_t parameterLength);

/// Largest offset + 1 the 24-bit fields of a microcode WRITE BUFFER reach:
/// images of 16 MiB or more cannot be described.
constexpr uint32_t kMicrocodeOffsetLimit = 1u << 24;
/// WRITE BUFFER carrying one piece of a firmware image: `mode` in the low 5
/// bits of byte 1, the buffer id, the piece's offset (bytes 3..5) and
/// length (bytes 6..8), both 24-bit, most significant byte first. Offsets
/// and lengths of kMicrocodeOffsetLimit or more are the caller's to refuse.
Cdb makeMicrocodeWriteBufferCdb(uint8_t mode, uint8_t bufferId, uint32_t offset, uint32_t length);

/// Where each piece of an image of `size` bytes starts and how long it is:
/// pieces of `pieceBytes`, the last one shorter.
struct ImagePiece {
  uint32_t offset;
  uint32_t length;
};
std::vector<ImagePiece> imagePieces(size_t size, uint32_t pieceBytes);

/// The whole firmware packet for `cdb` to `target`/`lun`; for a target of
/// 64 or more the LUN is written into CDB byte 1 bits 5..7 as well.
CommandPacket makeScsiPassThroughPacket(int target, int lun, const Cdb& cdb);

/// True for the commands that only fetch what the target holds (INQUIRY,
/// RECEIVE DIAGNOSTIC RESULTS, READ BUFFER); their answers are kept for the
/// rest of the command.
bool scsiCommandOnlyReads(const Cdb& cdb);

/// Sends the command with `length` bytes of data in or out; the data buffer
/// comes back with what the target returned. 0, or -1 with the driver or
/// firmware error in the last-error record.
int sendScsiCommand(ObjectId controller, int target, int lun, const Cdb& cdb, void* data,
                    uint32_t length);

/// Sends a firmware image in microcode WRITE BUFFER pieces (mode, buffer
/// id, offset and length in each CDB); the first failure ends it. Images of
/// kMicrocodeOffsetLimit bytes or more are the caller's to refuse.
int sendMicrocodePieces(ObjectId controller, int target, int lun, uint8_t mode, uint8_t bufferId,
                        const std::string& image, uint32_t pieceBytes);

}  // namespace zt
