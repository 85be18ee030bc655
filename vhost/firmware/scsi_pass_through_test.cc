/*
 * Tests the pass-through both as pure functions on a hand-built packet and end to end through the
 * virtual host. In the end-to-end tests, PassThrough installs a one-controller system on /dev/ztl0
 * and sends firmware-command ioctls carrying a pass-through packet followed by its data. Results
 * are read back from that same request buffer: the firmware error, the packet status byte, the
 * data area and 18 sense bytes from the command area. Most tests use sesController, whose
 * processors sit at positions 5 and 9, so only targets 69 and 73 answer as enclosures.
 */
#include "vhost/firmware/scsi_pass_through.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vhost/firmware/drive_images.h"
#include "vhost/firmware/parameter_store.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"
#include "vhost/virtual_host.h"

namespace zt::vhost {
namespace {

using nlohmann::json;
using Bytes = std::vector<uint8_t>;
using Cdb = std::array<uint8_t, 16>;

// Position 5 has two slots with drive port 2 in slot 1; position 9 has one fan. Their kinds 2 and
// 1 are what the kind-bytes test expects.
json sesController() {
  json c = testing::controller("zw-sas", 0, 10);
  c["enclosureProtocol"] = 1;
  c["drives"] = {{{"port", 2}, {"enclosure", 5}, {"slot", 1}}};
  c["enclosures"] = {{{"position", 5},
                      {"kind", 2},
                      {"vendor", "VELDT"},
                      {"product", "SB-0404"},
                      {"subEnclosures", {{{"slots", {json::object(), json::object()}}}}}},
                     {{"position", 9},
                      {"kind", 1},
                      {"subEnclosures", {{{"fans", {{{"rpm", 2000}, {"step", 2}}}}}}}}};
  return c;
}

/// Sends pass-through requests through the node of controller 0, as the driver would get them.
class PassThrough {
 public:
  struct Result {
    uint16_t firmwareError = 0;
    uint8_t packetStatus = 0;
    Bytes data;
    Bytes sense;
  };

  // Clearing the trace after open leaves each test only the lines of its own requests.
  explicit PassThrough(const json& controller) {
    json system = testing::systemWith({controller});
    system["dev"] = {{"ztl0", "c 248:0"}};
    testing::install(system);
    fd_ = virtualHost().open("/dev/ztl0", O_RDWR, 0);
    virtualHost().trace().clear();
  }
  ~PassThrough() { virtualHost().close(fd_); }

  // One buffer holds the DriverRequest header followed by the data, with dataLength equal to the
  // data size. The ioctl rewrites both in place.
  Result send(int target, int lun, const Cdb& cdb, Bytes data) {
    Bytes request(sizeof(DriverRequest) + data.size(), 0);
    DriverRequest head{};
    head.header.requestCode = kRequestFirmwareCommand;
    head.header.dataLength = static_cast<uint32_t>(data.size());
    head.area.headerSize = kCommandHeaderSize;
    ScsiPassThroughPacket packet{};
    packet.opcode = kCommandScsiPassThrough;
    packet.target = static_cast<uint8_t>(target);
    // The LUN goes in the top four bits, the reverse of decodeScsiRequest.
    packet.lunField = static_cast<uint16_t>(lun << 12);
    packet.cdbLength = 16;
    std::memcpy(packet.cdb, cdb.data(), cdb.size());
    std::memcpy(head.area.packet, &packet, sizeof packet);
    std::memcpy(request.data(), &head, sizeof head);
    std::memcpy(request.data() + sizeof head, data.data(), data.size());
    EXPECT_EQ(virtualHost().ioctl(fd_, kRequestFirmwareCommand, request.data()), 0);
    std::memcpy(&head, request.data(), sizeof head);
    Result result;
    result.firmwareError = head.area.firmwareErrorCode;
    result.packetStatus = head.area.packet[kPacketStatusByte];
    result.data.assign(request.begin() + sizeof head, request.end());
    // The sense data sits in the first 18 bytes of reserved0.
    result.sense.assign(head.area.reserved0, head.area.reserved0 + 18);
    return result;
  }

 private:
  // -1 until the constructor opens the node.
  int fd_ = -1;
};

Cdb inquiry(int lun = 0, uint8_t allocation = 255) {
  return {kScsiInquiry, static_cast<uint8_t>(lun << 5), 0, 0, allocation};
}
// Byte 1 sets bit 0 with the LUN in bits 5..7; the page is in byte 2 and a 16-bit allocation
// length in bytes 3..4.
Cdb receive(uint8_t page, size_t allocation, int lun = 0) {
  return {kScsiReceiveDiagnosticResults, static_cast<uint8_t>(lun << 5 | 1), page,
          static_cast<uint8_t>(allocation >> 8), static_cast<uint8_t>(allocation)};
}
// 0x10 in byte 1 is the page-format bit that the microcode page handler requires.
Cdb send(size_t length) {
  return {kScsiSendDiagnostic, 0x10, 0, static_cast<uint8_t>(length >> 8),
          static_cast<uint8_t>(length)};
}

TEST(ScsiPassThrough, DecodesTargetLogicalUnitAndCdb) {
  CommandPacket packet{};
  // Opcode 0x10, target 66, lunField bytes 0x00 0x30 and CDB length 16, then the CDB from byte 8:
  // RECEIVE DIAGNOSTIC with bit 0 set, page 2, allocation 0x0800.
  const uint8_t bytes[24] = {0x10, 66, 0x00, 0x30, 0, 16, 0, 0,
                             0x1C, 0x61, 0x02, 0x08, 0x00};
  std::memcpy(&packet, bytes, sizeof bytes);
  const ScsiRequest request = decodeScsiRequest(packet);
  EXPECT_EQ(request.target, 66);
  EXPECT_EQ(request.lun, 3) << "the high nibble of byte 3";
  EXPECT_EQ(request.cdb[0], 0x1C);
  EXPECT_EQ(scsiTransferLength(request), 2048u);
  EXPECT_EQ(describeScsiRequest(request, nullptr, 0), "scsi 66:3 RECEIVE DIAGNOSTIC page 2");
}

TEST(ScsiPassThrough, RoutesToTheProcessorAtTheTargetsPosition) {
  PassThrough host(sesController());
  struct Case {
    int target;
    int lun;
    uint16_t error;
    uint8_t deviceType;
  };
  // 0x0D is the device type of an enclosure services device, and LUN 1 answers 0x7F. Position 4
  // has no processor, target 2 is a drive, and 64 + 16 is past the last position.
  const std::vector<Case> cases = {
      {64 + 5, 0, 0, 0x0D},  {64 + 5, 1, 0, 0x7F},  {64 + 9, 0, 0, 0x0D},
      {64 + 4, 0, kEnclosureNotPresent, 0},  // no processor at position 4
      {2, 0, kTargetSenseData, 0},           // a drive: it takes firmware images only
      {64 + 16, 0, kEnclosureNotPresent, 0},
  };
  for (const Case& c : cases) {
    const PassThrough::Result result = host.send(c.target, c.lun, inquiry(c.lun), Bytes(255));
    EXPECT_EQ(result.firmwareError, c.error) << c.target << ":" << c.lun;
    // The packet status byte is set exactly when the firmware reports an error.
    EXPECT_EQ(result.packetStatus != 0, c.error != 0);
    if (c.error == 0) {
      EXPECT_EQ(result.data[0], c.deviceType) << c.target << ":" << c.lun;
    }
  }
}

TEST(ScsiPassThrough, DataIsCutToTheAllocationLength) {
  PassThrough host(sesController());
  // Page 2 of position 5 has 8 + 4 * 5 bytes; ask for 12 of a 16-byte buffer.
  Bytes buffer(16, 0xEE);
  PassThrough::Result result = host.send(69, 0, receive(2, 12), buffer);
  ASSERT_EQ(result.firmwareError, 0);
  // Byte 3 is 24, the page length after its 4-byte header. Bytes 12..15 keep 0xEE because only the
  // 12 allocated bytes were zeroed and filled.
  EXPECT_EQ(result.data, (Bytes{2, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE}));
  // An allocation beyond the buffer is the host's mistake.
  result = host.send(69, 0, receive(2, 2048), Bytes(64));
  EXPECT_EQ(result.firmwareError, 0x0103);
}

TEST(ScsiPassThrough, ControlsPersistInTheSystem) {
  PassThrough host(sesController());
  // Slot elements start at byte 12, four bytes each, so slot 1 is at byte 16.
  PassThrough::Result page = host.send(69, 0, receive(2, 28), Bytes(28));
  ASSERT_EQ(page.firmwareError, 0);
  EXPECT_EQ(page.data[12], 5) << "slot 0 is empty";
  EXPECT_EQ(page.data[16], 1) << "p2 sits in slot 1";
  Bytes control = page.data;
  // Setting bit 7 of byte 16 selects slot 1's element, and 0x02 in byte 18 asks for identify; the
  // whole page goes back as SEND DIAGNOSTIC data.
  control[16] = 0x80;
  control[18] = 0x02;
  ASSERT_EQ(host.send(69, 0, send(control.size()), control).firmwareError, 0);
  // The control lands in the installed system document, not in a copy.
  EXPECT_EQ(virtualHost().system()["controllers"][0]["enclosures"][0]["subEnclosures"][0]["slots"]
                                  [1]["identify"],
            true);
  page = host.send(69, 0, receive(2, 28), Bytes(28));
  EXPECT_EQ(page.data[18], 0x02) << "the next command sees the identify";
}

TEST(ScsiPassThrough, SenseDataComesBackInTheCommandArea) {
  PassThrough host(sesController());
  const PassThrough::Result result = host.send(69, 0, receive(7, 64), Bytes(64));
  EXPECT_EQ(result.firmwareError, kSesInvalidPage);
  // Fixed-format current sense: key 5, illegal request, with additional sense code 0x24, invalid
  // field.
  EXPECT_EQ(result.sense[0], 0x70);
  EXPECT_EQ(result.sense[2], 0x05);
  EXPECT_EQ(result.sense[12], 0x24);
}

TEST(ScsiPassThrough, TheTraceNamesTargetUnitAndCommand) {
  json controller = sesController();
  // Protocol 0 turns position 5 into a SAF-TE processor, so the SES page request below is refused.
  controller["enclosureProtocol"] = 0;
  controller["enclosures"][0]["subEnclosures"][0]["alarms"] = {{{"muted", true}}};
  PassThrough host(controller);
  host.send(69, 0, inquiry(), Bytes(255));
  host.send(69, 0, {kScsiReadBuffer, 1, 4, 0, 0, 0, 0, 0x08, 0}, Bytes(2048));
  // The CDB asks for 64 bytes but only 4 are sent, hence the size mismatch in the trace.
  host.send(69, 0, {kScsiWriteBuffer, 1, 0, 0, 0, 0, 0, 0, 64}, Bytes{0x12, 1, 4, 0});
  host.send(69, 0, {kScsiReceiveDiagnosticResults, 1, 2, 0, 64}, Bytes(64));
  // Target 70 is position 6, where there is no processor.
  host.send(70, 0, inquiry(), Bytes(255));
  const std::vector<std::string> expected = {
      "ioctl /dev/ztl0 0x108 scsi 69:0 INQUIRY -> ok",
      "ioctl /dev/ztl0 0x108 scsi 69:0 READ BUFFER 4 -> ok",
      "ioctl /dev/ztl0 0x108 scsi 69:0 WRITE BUFFER 0x12 -> firmware error 0x0103",
      "ioctl /dev/ztl0 0x108 scsi 69:0 RECEIVE DIAGNOSTIC page 2 -> firmware error 0x0405",
      "ioctl /dev/ztl0 0x108 scsi 70:0 INQUIRY -> firmware error 0x0411",
  };
  EXPECT_EQ(virtualHost().trace().lines(), expected);
}

TEST(ScsiPassThrough, KindBytesComeFromTheEnclosures) {
  json controller = sesController();
  ParameterStore store(controller, true);
  uint8_t kinds[32];
  // Parameter 0x0008 gives one kind byte per position: 2 at position 5 and 1 at position 9, zero
  // elsewhere.
  ASSERT_EQ(store.read(0x0008, 4, kinds, sizeof kinds), kParameterOk);
  std::vector<int> expected(32, 0);
  expected[5] = 2;
  expected[9] = 1;
  EXPECT_EQ(std::vector<int>(kinds, kinds + 32), expected);
  // A controller that says otherwise is believed.
  controller["enclosureKinds"] = {1, 1};
  ASSERT_EQ(store.read(0x0008, 4, kinds, sizeof kinds), kParameterOk);
  EXPECT_EQ(kinds[0], 1);
  EXPECT_EQ(kinds[5], 0);
}

}  // namespace
}  // namespace zt::vhost
