/*
 * Checks the microcode pages against the management side's builder and against fixed bytes. The
 * first test round-trips a control page, the second corrupts one byte or the size per case and
 * expects a refusal, and the third compares a status page byte for byte.
 */
#include "vhost/firmware/microcode_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt::vhost {
namespace {

TEST(MicrocodePages, TheProcessorReadsWhatTheManagementSideBuilds) {
  const std::string piece(501, 'p');
  // A 501-byte piece at offset 1536 of a 2037-byte image is the image's last piece, since 1536 +
  // 501 = 2037.
  const std::vector<uint8_t> page = makeMicrocodeControlPage(
      7, 3, 1536, 2037, reinterpret_cast<const uint8_t*>(piece.data()), 501);
  const std::optional<MicrocodePiece> read = parseMicrocodeControlPage(page.data(), page.size());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->mode, 7);
  EXPECT_EQ(read->bufferId, 3);
  EXPECT_EQ(read->offset, 1536u);
  EXPECT_EQ(read->imageLength, 2037u);
  // The builder may pad the page, but the parsed length must stay the piece's own 501 bytes.
  EXPECT_EQ(read->length, 501u) << "the padding is not the piece's";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(read->data), read->length), piece);
}

TEST(MicrocodePages, PagesThatAreNotWholeAreRefused) {
  const std::string piece(64, 'p');
  const std::vector<uint8_t> sound =
      makeMicrocodeControlPage(7, 2, 0, 64, reinterpret_cast<const uint8_t*>(piece.data()), 64);
  // Each case rewrites a single byte of a copy of the sound page and may also send fewer bytes
  // than the page holds.
  struct Case {
    const char* name;
    size_t at;  ///< the byte changed
    uint8_t value;
    size_t size;  ///< the bytes sent
  };
  const Case cases[] = {
      {"another page code", 0, 0x02, sound.size()},
      {"a page length longer than sent", 3, static_cast<uint8_t>(sound[3] + 4), sound.size()},
      {"fewer bytes sent than the page", 0, 0x0E, sound.size() - 4},
      {"a piece longer than the page", 23, 65, sound.size()},
      {"no room for the head", 0, 0x0E, 20},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> page = sound;
    // Cases that only shrink the size rewrite byte 0 with the page code it already holds, so the
    // size is the only difference.
    page[c.at] = c.value;
    EXPECT_FALSE(parseMicrocodeControlPage(page.data(), c.size)) << c.name;
  }
  // The unmodified page must still parse, which shows each refusal comes from its mutation alone.
  EXPECT_TRUE(parseMicrocodeControlPage(sound.data(), sound.size()));
}

TEST(MicrocodePages, TheStatusPageCarriesThePrimaryStatusWhereItIsRead) {
  MicrocodeState state;
  state.status = MicrocodeStatus::kInProgress;
  state.maximumSize = 4096;
  state.expectedBuffer = 3;
  state.expectedOffset = 1536;
  const std::vector<uint8_t> page = makeMicrocodeStatusPage(state);
  // Page length 20 is 24 bytes minus four. Status sits at byte 10, 4096 is 00 00 10 00 at bytes 12
  // to 15, the buffer is at byte 19, and 1536 is 00 00 06 00 at bytes 20 to 23.
  const std::vector<uint8_t> expected = {0x0E, 0, 0, 20, 0, 0, 0,    0,      // head
                                         0,    0, 1, 0,  0, 0, 0x10, 0,      // status, size
                                         0,    0, 0, 3,  0, 0, 0x06, 0x00};  // buffer, offset
  EXPECT_EQ(page, expected);
  state.status = MicrocodeStatus::kRefused;
  // A refused download must read as the error code at the status byte.
  EXPECT_EQ(makeMicrocodeStatusPage(state)[kMicrocodeStatusByte], kMicrocodeStatusError);
}

}  // namespace
}  // namespace zt::vhost
