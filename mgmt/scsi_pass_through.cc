/*
 * Builds SCSI CDBs into a fixed Cdb array, wraps a CDB in a pass-through firmware command
 * addressed by target and LUN, and sends it. Opcodes listed as read-only go through
 * sendReadPacket; all others go through sendCommandPacket. Microcode downloads split the image
 * into pieces and send one WRITE BUFFER per piece in order, stopping at the first nonzero result.
 */
#include "mgmt/scsi_pass_through.h"

#include <algorithm>
#include <cstring>

#include "mgmt/firmware_command.h"
#include "mgmt/request_cache.h"

namespace zt {
namespace {

constexpr uint8_t kPageCodeValid = 0x01;
constexpr uint8_t kVitalProductData = 0x01;  ///< INQUIRY's EVPD bit
constexpr uint8_t kPageFormat = 0x10;
constexpr uint8_t kBufferModeData = 0x01;
// The LUN goes into the top bits of the 16-bit lunField and, for enclosure targets, into bits 5
// and up of CDB byte 1.
constexpr int kLunShiftInField = 12;
constexpr int kLunShiftInCdb = 5;

/// Commands that only fetch what the target holds.
constexpr uint8_t kScsiReadOpcodes[] = {kScsiInquiry, kScsiReceiveDiagnosticResults,
                                        kScsiReadBuffer};

void putBigEndian16(uint8_t* bytes, uint16_t value) {
  // Most significant byte first: 0x0102 is written as 01, 02.
  bytes[0] = static_cast<uint8_t>(value >> 8);
  bytes[1] = static_cast<uint8_t>(value);
}

}  // namespace

Cdb makeInquiryCdb(uint16_t allocationLength) {
  Cdb cdb{};
  cdb.bytes[0] = kScsiInquiry;
  // INQUIRY carries its allocation length in bytes 3–4.
  putBigEndian16(&cdb.bytes[3], allocationLength);
  return cdb;
}

Cdb makeVpdInquiryCdb(uint8_t page, uint16_t allocationLength) {
  // Starts from a standard INQUIRY, then sets EVPD and names the page.
  Cdb cdb = makeInquiryCdb(allocationLength);
  cdb.bytes[1] = kVitalProductData;
  cdb.bytes[2] = page;
  return cdb;
}

Cdb makeReceiveDiagnosticCdb(uint8_t page, uint16_t allocationLength) {
  Cdb cdb{};
  cdb.bytes[0] = kScsiReceiveDiagnosticResults;
  // The page-code-valid bit makes the requested page code count.
  cdb.bytes[1] = kPageCodeValid;
  cdb.bytes[2] = page;
  putBigEndian16(&cdb.bytes[3], allocationLength);
  return cdb;
}

Cdb makeSendDiagnosticCdb(uint16_t parameterLength) {
  Cdb cdb{};
  cdb.bytes[0] = kScsiSendDiagnostic;
  // Sets the page-format bit.
  cdb.bytes[1] = kPageFormat;
  putBigEndian16(&cdb.bytes[3], parameterLength);
  return cdb;
}

Cdb makeReadBufferCdb(uint8_t bufferId, uint16_t allocationLength) {
  Cdb cdb{};
  cdb.bytes[0] = kScsiReadBuffer;
  cdb.bytes[1] = kBufferModeData;
  cdb.bytes[2] = bufferId;
  // Only bytes 7–8 are written, so byte 6 stays zero and a length cannot exceed 65535.
  putBigEndian16(&cdb.bytes[7], allocationLength);
  return cdb;
}

Cdb makeWriteBufferCdb(uint16_t parameterLength) {
  Cdb cdb{};
  cdb.bytes[0] = kScsiWriteBuffer;
  cdb.bytes[1] = kBufferModeData;
  putBigEndian16(&cdb.bytes[7], parameterLength);
  return cdb;
}

Cdb makeMicrocodeWriteBufferCdb(uint8_t mode, uint8_t bufferId, uint32_t offset, uint32_t length) {
  Cdb cdb{};
  cdb.bytes[0] = kScsiWriteBuffer;
  // The mode is masked to the low five bits so it cannot reach byte 1's upper bits.
  cdb.bytes[1] = mode & 0x1F;
  cdb.bytes[2] = bufferId;
  for (int i = 0; i < 3; ++i) {
    // Offset and length each take three bytes, most significant first (shifts 16, 8, 0). Offset
    // 0x012345 becomes 01 23 45, and any bits above 24 are dropped.
    cdb.bytes[3 + i] = static_cast<uint8_t>(offset >> (16 - 8 * i));
    cdb.bytes[6 + i] = static_cast<uint8_t>(length >> (16 - 8 * i));
  }
  return cdb;
}

CommandPacket makeScsiPassThroughPacket(int target, int lun, const Cdb& cdb) {
  ScsiPassThroughPacket passThrough{};
  passThrough.opcode = kCommandScsiPassThrough;
  passThrough.target = static_cast<uint8_t>(target);
  // lun is cast to unsigned before masking, so only its low bits survive, whatever its sign.
  const unsigned unitNumber = static_cast<unsigned>(lun) & (kLogicalUnitLimit - 1);
  passThrough.lunField = static_cast<uint16_t>(unitNumber << kLunShiftInField);
  passThrough.cdbLength = kCdbBytes;
  std::memcpy(passThrough.cdb, cdb.bytes, kCdbBytes);
  // For enclosure targets, the LUN also replaces bits 5 and up of CDB byte 1, and the CDB's own
  // low five bits are kept.
  if (target >= kEnclosureTargetBase)
    passThrough.cdb[1] = static_cast<uint8_t>((passThrough.cdb[1] & 0x1F) |
                                              (unitNumber << kLunShiftInCdb));
  CommandPacket packet{};
  // Only the pass-through struct's bytes are copied; the rest of the packet stays zero.
  std::memcpy(&packet, &passThrough, sizeof passThrough);
  return packet;
}

bool scsiCommandOnlyReads(const Cdb& cdb) {
  // Only the listed opcodes count as reads. SEND DIAGNOSTIC, WRITE BUFFER and any other opcode go
  // through sendCommandPacket.
  for (const uint8_t opcode : kScsiReadOpcodes)
    if (cdb.bytes[0] == opcode) return true;
  return false;
}

int sendScsiCommand(ObjectId controller, int target, int lun, const Cdb& cdb, void* data,
                    uint32_t length) {
  const CommandPacket packet = makeScsiPassThroughPacket(target, lun, cdb);
  // An enclosure's pages are read once per element otherwise.
  if (scsiCommandOnlyReads(cdb)) return sendReadPacket(controller, packet, data, length);
  return sendCommandPacket(controller, packet, data, length);
}

std::vector<ImagePiece> imagePieces(size_t size, uint32_t pieceBytes) {
  std::vector<ImagePiece> pieces;
  // Size 10 with 4-byte pieces gives (0,4), (4,4), (8,2). Size 0 gives no pieces.
  for (size_t offset = 0; offset < size; offset += pieceBytes)
    pieces.push_back({static_cast<uint32_t>(offset),
                      static_cast<uint32_t>(std::min<size_t>(pieceBytes, size - offset))});
  return pieces;
}

int sendMicrocodePieces(ObjectId controller, int target, int lun, uint8_t mode, uint8_t bufferId,
                        const std::string& image, uint32_t pieceBytes) {
  for (const ImagePiece& piece : imagePieces(image.size(), pieceBytes)) {
    // Each piece is copied into its own buffer, which is passed as the command's data.
    std::vector<uint8_t> data(image.begin() + piece.offset,
                              image.begin() + piece.offset + piece.length);
    const Cdb cdb = makeMicrocodeWriteBufferCdb(mode, bufferId, piece.offset, piece.length);
    // The first nonzero result ends the loop with −1. Pieces already sent stay sent, and later
    // pieces are not sent.
    if (sendScsiCommand(controller, target, lun, cdb, data.data(), piece.length) != 0) return -1;
  }
  // An empty image sends nothing and returns 0.
  return 0;
}

}  // namespace zt
