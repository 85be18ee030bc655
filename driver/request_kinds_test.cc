/*
 * Checks the request table of request_kinds.h against hand-built request buffers. Each case builds
 * the exact bytes a driver call would carry, then checks two things: whether the request counts as
 * a read, and the text a dry-run refusal uses for it. The builders place the header, the firmware
 * command packet and any parameter block at the offsets request_layout.h fixes, which are the
 * offsets findRequestKind inspects. Two further tests tie the table to lists kept elsewhere: every
 * firmware command the virtual firmware knows, and each listed legacy opcode, must have a row.
 * SCSI pass-through reads must also agree with scsiCommandOnlyReads.
 */
#include "driver/request_kinds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "driver/request_layout.h"
#include "mgmt/command_packet.h"
#include "mgmt/firmware_command.h"
#include "mgmt/legacy_packet.h"
#include "mgmt/scsi_pass_through.h"
#include "vhost/firmware/virtual_firmware.h"

namespace zt {
namespace {

/// A command-queue request buffer as drv_command builds it.
std::vector<uint8_t> queueRequest(uint32_t code, const CommandPacket& packet = {},
                                  const std::vector<uint8_t>& data = {}) {
  // The buffer is the fixed 1536-byte part plus the data, and the data starts at
  // sizeof(DriverRequest); a 4-byte parameter block gives 1540 bytes. The vector starts
  // zero-filled, so the status and reserved bytes stay 0.
  std::vector<uint8_t> buffer(sizeof(DriverRequest) + data.size());
  RequestHeader header{};
  header.requestCode = code;
  // dataLength always equals the bytes appended after the fixed part, as a real caller would set
  // it.
  header.dataLength = static_cast<uint32_t>(data.size());
  std::memcpy(buffer.data(), &header, sizeof header);
  // The packet lands at 512 + 128 = 640, where CommandArea::packet sits inside DriverRequest; its
  // byte 0 is what the table's packetByte0 column matches.
  std::memcpy(buffer.data() + offsetof(DriverRequest, area) + offsetof(CommandArea, packet),
              &packet, sizeof packet);
  if (!data.empty()) std::memcpy(buffer.data() + sizeof(DriverRequest), data.data(), data.size());
  return buffer;
}

/// A legacy request buffer as drv_legacy_command builds it.
std::vector<uint8_t> legacyRequest(const LegacyPacket& packet,
                                   const std::vector<uint8_t>& data = {}) {
  // Legacy buffers have a 1024-byte fixed part. The length word is at offset 0, the 512-byte
  // packet at 512 and the data at 1024.
  std::vector<uint8_t> buffer(sizeof(LegacyRequest) + data.size());
  const uint32_t length = static_cast<uint32_t>(data.size());
  std::memcpy(buffer.data(), &length, sizeof length);
  std::memcpy(buffer.data() + offsetof(LegacyRequest, packet), &packet, sizeof packet);
  if (!data.empty()) std::memcpy(buffer.data() + sizeof(LegacyRequest), data.data(), data.size());
  return buffer;
}

// The header names the table and index, and 4 zero bytes of value follow it. describeRequest takes
// the "(table 0x0402, index 14)" part of its text from this header.
std::vector<uint8_t> parameterBlock(uint16_t table, uint16_t index) {
  std::vector<uint8_t> data(sizeof(ParameterBlockHeader) + 4);
  const ParameterBlockHeader head = makeParameterBlockHeader(table, index, 4);
  std::memcpy(data.data(), &head, sizeof head);
  return data;
}

// Same shape as parameterBlock, but the legacy header takes a one-byte index.
std::vector<uint8_t> legacyParameterBlock(uint16_t table, uint8_t index) {
  std::vector<uint8_t> data(sizeof(LegacyParameterHeader) + 4);
  const LegacyParameterHeader head = makeLegacyParameterHeader(table, index, 4);
  std::memcpy(data.data(), &head, sizeof head);
  return data;
}

// Only byte 0 of the CDB is set, because that byte is all the table's cdbByte0 column looks at.
CommandPacket passThrough(uint8_t scsiOperation) {
  Cdb cdb{};
  cdb.bytes[0] = scsiOperation;
  return makeScsiPassThroughPacket(kEnclosureTargetBase, 0, cdb);
}

// One expectation: the request number, its buffer, whether a dry run lets it through, and the
// exact text a refusal would show.
struct Case {
  unsigned long request;
  std::vector<uint8_t> buffer;
  bool reads;
  const char* description;
};

// Unknown requests must count as changes. Their description falls back to the raw request number
// in hex, plus packet byte 0 or the SCSI operation when the buffer has one.
TEST(RequestKinds, ReadsPassAndEveryOtherRequestIsAChangeNamedForItsRefusal) {
  const Case cases[] = {
      {kRequestCompatibilityInfo, queueRequest(kRequestCompatibilityInfo), true,
       "a compatibility read"},
      {kRequestNextEvent, queueRequest(kRequestNextEvent), true, "an event read"},
      {kRequestTakeLock, queueRequest(kRequestTakeLock), false, "a management lock request"},
      {kRequestReleaseLock, queueRequest(kRequestReleaseLock), false, "a management lock release"},
      {kRequestFirmwareCommand,
       queueRequest(kRequestFirmwareCommand, makeParameterPacket(kCommandReadParameter, "x86_64"),
                    parameterBlock(0x0402, 14)),
       true, "a parameter read (table 0x0402, index 14)"},
      {kRequestFirmwareCommand,
       queueRequest(kRequestFirmwareCommand, makeParameterPacket(kCommandWriteParameter, "x86_64"),
                    parameterBlock(0x0301, 13)),
       false, "a parameter write (table 0x0301, index 13)"},
      {kRequestFirmwareCommand,
       queueRequest(kRequestFirmwareCommand, makeDataCommandPacket(kCommandCreateUnit, 0)), false,
       "a unit creation"},
      {kRequestFirmwareCommand, queueRequest(kRequestFirmwareCommand, passThrough(kScsiInquiry)),
       true, "a SCSI inquiry"},
      {kRequestFirmwareCommand,
       queueRequest(kRequestFirmwareCommand, passThrough(kScsiReceiveDiagnosticResults)), true,
       "a diagnostic page read"},
      {kRequestFirmwareCommand,
       queueRequest(kRequestFirmwareCommand, passThrough(kScsiSendDiagnostic)), false,
       "a diagnostic page write"},
      {kRequestFirmwareCommand,
       queueRequest(kRequestFirmwareCommand, passThrough(kScsiWriteBuffer)), false,
       "a buffer or microcode write"},
      // Unknown: a SCSI operation and a firmware command no row names, and
      // a request number of neither family.
      {kRequestFirmwareCommand, queueRequest(kRequestFirmwareCommand, passThrough(0x2A)), false,
       "request 0x108 with SCSI operation 0x2A"},
      {kRequestFirmwareCommand,
       queueRequest(kRequestFirmwareCommand, makeConfigurationPacket(0x2A, 0, 0, 0)), false,
       "request 0x108 with packet byte 0x2A"},
      {0x999, queueRequest(0x999), false, "request 0x999"},
      // The oldest series.
      {kLegacyRequestEvent, legacyRequest(makeLegacyCommandPacket(kLegacyFetchEvent, 4, 0, 0, 0)),
       true, "an event fetch"},
      {kLegacyRequestCommand,
       legacyRequest(makeLegacyParameterPacket(kLegacyReadParameter, 0),
                     legacyParameterBlock(0x0402, 3)),
       true, "a parameter read (table 0x0402, index 3)"},
      {kLegacyRequestCommand,
       legacyRequest(makeLegacyParameterPacket(kLegacyWriteParameter, 1),
                     legacyParameterBlock(0x0301, 7)),
       false, "a parameter write (table 0x0301, index 7)"},
      {kLegacyRequestCommand, legacyRequest(makeLegacyTaskPacket(1, kLegacyTaskPause, 0, 0)), false,
       "a task control"},
  };
  // SCOPED_TRACE tags any failure with the case's expected description, since several cases share
  // one request number.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(requestOnlyReads(c.request, c.buffer.data()), c.reads);
    EXPECT_EQ(describeRequest(c.request, c.buffer.data()), c.description);
  }
}

// A command the firmware knows but the table does not would be refused in
// every dry run that reads with it, or pass unnoticed if it were taken for
// a read: each must have a row of its own.
TEST(RequestKinds, EveryCommandOfTheFirmwareHasARow) {
  // Only packet byte 0 is set in each built request.
  for (size_t i = 0; i < vhost::kFirmwareCommandCount; ++i) {
    const uint8_t byte0 = vhost::kFirmwareCommands[i].byte0;
    // The pass-through command is skipped because its rows are keyed on CDB byte 0; the next test
    // checks those rows.
    if (byte0 == kCommandScsiPassThrough) continue;  // its CDBs have rows, below
    CommandPacket packet{};
    packet.opcode = byte0;
    const std::vector<uint8_t> buffer = queueRequest(kRequestFirmwareCommand, packet);
    EXPECT_NE(findRequestKind(kRequestFirmwareCommand, buffer.data()), nullptr)
        << "packet byte 0x" << std::hex << unsigned{byte0};
  }
  // The legacy opcodes come from this hand-kept list, not from the virtual firmware's command
  // table, and each is sent as request 0x1F.
  for (const uint8_t opcode :
       {kLegacyVerify, kLegacyRescanPorts, kLegacyImport, kLegacyRebuild, kLegacyRemoveDrive,
        kLegacyFlush, kLegacyDeleteUnit, kLegacyTaskControl, kLegacyReadParameter,
        kLegacyWriteParameter, kLegacyCreateUnit, kLegacyDownload}) {
    LegacyPacket packet{};
    packet.opcode = opcode;
    const std::vector<uint8_t> buffer = legacyRequest(packet);
    EXPECT_NE(findRequestKind(kLegacyRequestCommand, buffer.data()), nullptr)
        << "legacy opcode 0x" << std::hex << unsigned{opcode};
  }
}

// The answers cache keeps the answers of the SCSI operations it takes for
// reads; a dry run must let exactly those through.
TEST(RequestKinds, PassThroughReadsAreTheOnesTheAnswerCacheKeeps) {
  // kScsiReadBuffer has no case in the first test. Here it only has to agree with
  // scsiCommandOnlyReads, whichever way that function judges it.
  for (const uint8_t operation : {kScsiInquiry, kScsiReceiveDiagnosticResults, kScsiSendDiagnostic,
                                  kScsiWriteBuffer, kScsiReadBuffer}) {
    // This CDB matches the one passThrough builds, with byte 0 set and the rest zero, so both
    // functions judge the same operation.
    Cdb cdb{};
    cdb.bytes[0] = operation;
    const std::vector<uint8_t> buffer =
        queueRequest(kRequestFirmwareCommand, passThrough(operation));
    // The dry-run verdict must equal the answer cache's verdict for each operation; a mismatch
    // would let a write through or refuse a read the cache relies on.
    EXPECT_EQ(requestOnlyReads(kRequestFirmwareCommand, buffer.data()), scsiCommandOnlyReads(cdb))
        << "SCSI operation 0x" << std::hex << unsigned{operation};
  }
}

}  // namespace
}  // namespace zt
