/*
 * Tests the drive firmware image helpers: how two revision strings compare, decoding an image
 * header (signature, model text, revision text), and building the WRITE BUFFER CDB that sends
 * microcode to a drive.
 */
#include "mgmt/drive_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mgmt/scsi_pass_through.h"

namespace zt {
namespace {

// Each case gives the expected result: 1 when the image revision is newer, 2 when it is older, 3
// when equal; "HV2.9" is older than "HV2.17" and "HV2.017" equals it, so number runs compare by
// value, and outer spaces are ignored.
TEST(DriveImage, Revisions) {
  const struct {
    const char* image;
    const char* current;
    int comparison;
  } cases[] = {
      {"B7C5", "B7C4", 1},       {"B7C4", "B7C5", 2},       {"B7C4", "B7C4", 3},
      {"HV2.18", "HV2.17", 1},   {"HV2.9", "HV2.17", 2},    {"HV2.017", "HV2.17", 3},
      {"Q1.4.2 ", " Q1.4.2", 3}, {"Q1.4.2.1", "Q1.4.2", 1}, {"OR03A", "OR03", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(compareRevisions(c.image, c.current), c.comparison) << c.image << " / " << c.current;
}

TEST(DriveImage, Header) {
  std::string image(100, '\0');
  std::memcpy(image.data(), kDriveImageSignature, sizeof kDriveImageSignature);
  // The model text sits at offset 16 and the revision at 48; the signature fills the start.
  std::memcpy(&image[16], "Halvard HV1000-S2", 17);
  std::memcpy(&image[48], "HV2.18", 6);
  DriveImageHeader header{};
  ASSERT_TRUE(decodeDriveImageHeader(image.data(), image.size(), &header));
  EXPECT_EQ(driveImageRevision(header), "HV2.18");
  // Trailing spaces in the drive's model still match the header's model.
  EXPECT_TRUE(driveImageFitsModel(header, "Halvard HV1000-S2  "));
  EXPECT_FALSE(driveImageFitsModel(header, "Halvard HV2000-S2"));
  EXPECT_FALSE(decodeDriveImageHeader(image.data(), 63, &header)) << "too short";
  image[0] = 'X';
  EXPECT_FALSE(decodeDriveImageHeader(image.data(), image.size(), &header)) << "signature";
}

TEST(DriveImage, MicrocodeWriteBuffer) {
  // SCSI WRITE BUFFER (0x3B) with mode 7, buffer id 0xE3, then a 24-bit big-endian offset and
  // 24-bit length.
  const Cdb cdb = makeMicrocodeWriteBufferCdb(7, 0xE3, 0x012345, 0xFFFFFF);
  const uint8_t expected[16] = {0x3B, 0x07, 0xE3, 0x01, 0x23, 0x45, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(cdb.bytes, expected, sizeof expected), 0);
  // Only the low five bits of the mode are kept: 0x2E & 0x1F = 0x0E.
  EXPECT_EQ(makeMicrocodeWriteBufferCdb(0x2E, 0, 0, 0).bytes[1], 0x0E) << "five bits of mode";
}

}  // namespace
}  // namespace zt
