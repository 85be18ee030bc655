/*
 * Decodes a firmware SCSI pass-through packet into target, LUN and CDB, describes it for the
 * trace, and runs it against the SAF-TE or SES processor of the enclosure at the target's
 * position. Per-opcode facts come only from kScsiCommands: where the CDB's length lives, its
 * width, its direction and what the trace adds. An opcode missing from that table moves 0 bytes
 * and counts as data in. answerScsiRequest checks target, protocol and buffer size before any
 * processor runs, and copies data-in answers into the caller's buffer only after the processor
 * succeeds.
 */
#include "vhost/firmware/scsi_pass_through.h"

#include <algorithm>
#include <cstring>

#include "vhost/firmware/virtual_firmware.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// What the trace adds after a command's name.
enum class Detail { kNone, kPageInCdb, kBufferInCdb, kPageInData, kCommandInData };

// One row per opcode the processors serve; a lookup by opcode returns the first match.
struct ScsiCommandRow {
  uint8_t opcode;
  const char* name;
  size_t lengthOffset;  ///< where the CDB carries its length, most significant byte first
  // 2 for a 16-bit length field (INQUIRY, the diagnostics), 3 for a 24-bit one (the buffers).
  size_t lengthBytes;
  bool dataOut;  ///< the data goes to the target
  Detail detail;
};
// clang-format off
constexpr ScsiCommandRow kScsiCommands[] = {
  {kScsiInquiry,           "INQUIRY",            3, 2, false, Detail::kNone},
  {kScsiReceiveDiagnosticResults, "RECEIVE DIAGNOSTIC", 3, 2, false, Detail::kPageInCdb},
  {kScsiSendDiagnostic,    "SEND DIAGNOSTIC",    3, 2, true,  Detail::kPageInData},
  {kScsiReadBuffer,        "READ BUFFER",        6, 3, false, Detail::kBufferInCdb},
  {kScsiWriteBuffer,       "WRITE BUFFER",       6, 3, true,  Detail::kCommandInData},
};
// clang-format on

/// WRITE BUFFER mode of the processors' commands.
constexpr uint8_t kBufferModeCommand = 0x01;

// Linear search; nullptr means the opcode is not in the table.
const ScsiCommandRow* commandRow(uint8_t opcode) {
  for (const ScsiCommandRow& row : kScsiCommands)
    if (row.opcode == opcode) return &row;
  return nullptr;
}

}  // namespace

// Reads exactly three bytes; the caller must have them.
uint32_t bigEndian24(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 16 | static_cast<uint32_t>(bytes[1]) << 8 | bytes[2];
}

ScsiRequest decodeScsiRequest(const CommandPacket& packet) {
  ScsiPassThroughPacket head;
  // Reads the leading bytes of the generic packet as the pass-through layout.
  std::memcpy(&head, &packet, sizeof head);
  ScsiRequest request;
  request.target = head.target;
  // The LUN is the top four bits: lunField 0x3000 gives LUN 3.
  request.lun = head.lunField >> 12;
  // All kCdbBytes are copied whatever length the packet declares.
  std::memcpy(request.cdb.data(), head.cdb, kCdbBytes);
  return request;
}

size_t scsiTransferLength(const ScsiRequest& request) {
  const ScsiCommandRow* row = commandRow(request.cdb[0]);
  if (row == nullptr) return 0;
  size_t length = 0;
  for (size_t i = 0; i < row->lengthBytes; ++i)
    length = length << 8 | request.cdb[row->lengthOffset + i];
  return length;
}

std::string describeScsiRequest(const ScsiRequest& request, const uint8_t* data, size_t length) {
  std::string text =
      "scsi " + std::to_string(request.target) + ":" + std::to_string(request.lun) + " ";
  const ScsiCommandRow* row = commandRow(request.cdb[0]);
  // Unknown opcodes are traced by hex value alone.
  if (row == nullptr) return text + "opcode " + hexText(request.cdb[0], 2);
  text += row->name;
  const bool hasData = data != nullptr && length > 0;
  switch (row->detail) {
    case Detail::kNone:
      break;
    case Detail::kPageInCdb:
      text += " page " + std::to_string(request.cdb[2]);
      break;
    case Detail::kBufferInCdb:
      // The buffer id prints in decimal, giving "READ BUFFER 4".
      text += " " + std::to_string(request.cdb[2]);
      break;
    case Detail::kPageInData:
      if (hasData) text += " page " + std::to_string(data[0]);
      break;
    case Detail::kCommandInData:
      // Mode 1 carries a processor command in its first byte; the microcode
      // modes carry a piece of an image.
      if ((request.cdb[1] & 0x1F) != kBufferModeCommand)
        text += " mode " + std::to_string(request.cdb[1] & 0x1F) + " buffer " +
                hexText(request.cdb[2], 2) + " offset " +
                std::to_string(bigEndian24(&request.cdb[3])) + " length " +
                std::to_string(bigEndian24(&request.cdb[6]));
      else if (hasData)
        text += " " + hexText(data[0], 2);
      break;
  }
  return text;
}

ScsiAnswer answerScsiRequest(const ControllerIndex& controller, int protocol,
                             const ScsiRequest& request, uint8_t* data, size_t length) {
  // Targets 64 and up map to positions from 0, so target 69 is position 5. Anything below 64 or
  // past the last position finds no enclosure.
  const int position = request.target - kEnclosureTargetBase;
  json* enclosure =
      position >= 0 && position < kEnclosurePositions ? controller.enclosure(position) : nullptr;
  // 0 selects SAF-TE and 1 selects SES, as the call below shows; any other protocol reads as
  // absent.
  if (enclosure == nullptr || (protocol != 0 && protocol != 1)) {
    ScsiAnswer absent;
    absent.firmwareError = kEnclosureNotPresent;
    return absent;
  }
  const size_t transfer = scsiTransferLength(request);
  // Refused before the processor runs: an allocation of 2048 against a 64-byte buffer returns
  // 0x0103 and leaves the buffer as it was.
  if (transfer > length || (transfer > 0 && data == nullptr)) {
    ScsiAnswer mismatch;
    mismatch.firmwareError = kFirmwareSglSizeMismatch;
    return mismatch;
  }
  const ScsiCommandRow* row = commandRow(request.cdb[0]);
  // An unknown opcode counts as data in, so its data pointer is withheld from the processor.
  const bool dataOut = row != nullptr && row->dataOut;
  const DriveSlots& slots = controller.slots();
  // Processors see the caller's buffer only for data-out commands, cut to the CDB's length.
  // Data-in answers come back in answer.data.
  ScsiAnswer answer =
      protocol == 0
          ? answerSafte(*enclosure, slots, request.lun, request.cdb, dataOut ? data : nullptr,
                        dataOut ? transfer : 0)
          : answerSes(*enclosure, slots, request.lun, request.cdb, dataOut ? data : nullptr,
                      dataOut ? transfer : 0);
  if (answer.firmwareError == 0 && !dataOut && transfer > 0) {
    // Zeroing first means a short answer leaves zeros instead of stale bytes; bytes past the
    // transfer length stay untouched.
    std::memset(data, 0, transfer);
    std::memcpy(data, answer.data.data(), std::min(answer.data.size(), transfer));
  }
  return answer;
}

}  // namespace zt::vhost
