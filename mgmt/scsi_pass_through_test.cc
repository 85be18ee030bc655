/*
 * Checks the pure builders against fixed byte layouts: the first ten bytes of each CDB builder,
 * the header, LUN placement and copied CDB of a pass-through packet, and how imagePieces cuts an
 * image into offsets and lengths.
 */
#include "mgmt/scsi_pass_through.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace zt {
namespace {

// Widens the bytes to int, so they compare with the expected lists as numbers and gtest prints a
// failure as numbers, not characters.
std::vector<int> firstBytes(const Cdb& cdb, size_t count) {
  return std::vector<int>(cdb.bytes, cdb.bytes + count);
}

// Lengths go most significant byte first: 2048 reads 0x08, 0x00 and 0x1234 reads 0x12, 0x34.
TEST(ScsiPassThrough, CommandDescriptorBlocks) {
  const struct {
    const char* name;
    Cdb cdb;
    std::vector<int> bytes;  // the first ten; the rest stay 0
  } cases[] = {
      {"inquiry", makeInquiryCdb(), {0x12, 0, 0, 0, 255, 0, 0, 0, 0, 0}},
      {"configuration page", makeReceiveDiagnosticCdb(1, 2048), {0x1C, 1, 1, 0x08, 0x00, 0, 0, 0, 0, 0}},
      {"status page", makeReceiveDiagnosticCdb(2, 0x1234), {0x1C, 1, 2, 0x12, 0x34, 0, 0, 0, 0, 0}},
      {"control page", makeSendDiagnosticCdb(0x0124), {0x1D, 0x10, 0, 0x01, 0x24, 0, 0, 0, 0, 0}},
      {"read buffer 4", makeReadBufferCdb(4, 2048), {0x3C, 1, 4, 0, 0, 0, 0, 0x08, 0x00, 0}},
      {"read buffer 0", makeReadBufferCdb(0, 64), {0x3C, 1, 0, 0, 0, 0, 0, 0x00, 0x40, 0}},
      {"write buffer", makeWriteBufferCdb(2048), {0x3B, 1, 0, 0, 0, 0, 0, 0x08, 0x00, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(firstBytes(c.cdb, 10), c.bytes);
    for (size_t i = 10; i < kCdbBytes; ++i) EXPECT_EQ(c.cdb.bytes[i], 0);
  }
}

TEST(ScsiPassThrough, PacketCarriesTargetLunAndCdb) {
  // LUN 3 in bits 12..15 of the LUN field shows as byte2 0x00, byte3 0x30; for target 66, CDB byte
  // 1 becomes 3 << 5 = 0x60 ORed with the page code valid bit, giving 0x61.
  const struct {
    int target, lun;
    int byte2, byte3;
    int cdbByte1;  // the CDB's byte 1 as sent
  } cases[] = {
      // Enclosure targets carry the LUN in the packet and in CDB byte 1 bits 5..7.
      {64, 0, 0x00, 0x00, 0x01},
      {66, 3, 0x00, 0x30, 0x61},
      {79, 7, 0x00, 0x70, 0xE1},
      // A drive's port carries it in the packet only.
      {5, 3, 0x00, 0x30, 0x01},
  };
  const Cdb cdb = makeReceiveDiagnosticCdb(2, 2048);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const CommandPacket packet = makeScsiPassThroughPacket(c.target, c.lun, cdb);
    uint8_t bytes[sizeof packet];
    std::memcpy(bytes, &packet, sizeof packet);
    EXPECT_EQ(bytes[0], 0x10);
    EXPECT_EQ(bytes[1], c.target);
    EXPECT_EQ(bytes[2], c.byte2);
    EXPECT_EQ(bytes[3], c.byte3);
    EXPECT_EQ(bytes[4], 0) << "status is the firmware's";
    EXPECT_EQ(bytes[5], 16);
    EXPECT_EQ(bytes[8], 0x1C);
    EXPECT_EQ(bytes[9], c.cdbByte1);
    EXPECT_EQ(bytes[10], 2);
    EXPECT_EQ(bytes[11], 0x08);
    // Bytes from 24 on lie past the pass-through layout and stay zero to the packet's end.
    for (size_t i = 24; i < sizeof bytes; ++i) ASSERT_EQ(bytes[i], 0) << i;
  }
}

TEST(ImagePieces, FullPiecesThenTheRest) {
  struct Case {
    size_t size;
    uint32_t pieceBytes;
    std::vector<std::pair<uint32_t, uint32_t>> expected;  ///< offset, length
  };
  // 2000 in pieces of 768 gives two full pieces up to 1536, then 2000 - 1536 = 464; an exact
  // multiple adds no empty piece.
  const Case cases[] = {
      {2000, 768, {{0, 768}, {768, 768}, {1536, 464}}},
      {2500, 1024, {{0, 1024}, {1024, 1024}, {2048, 452}}},
      {2048, 1024, {{0, 1024}, {1024, 1024}}},
      {501, 768, {{0, 501}}},
      {0, 1024, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<uint32_t, uint32_t>> got;
    for (const ImagePiece& piece : imagePieces(c.size, c.pieceBytes))
      got.emplace_back(piece.offset, piece.length);
    EXPECT_EQ(got, c.expected) << c.size << " in pieces of " << c.pieceBytes;
  }
}

}  // namespace
}  // namespace zt
