/*
 * Unit tests that pin the controller-image helpers' expected results on fixed inputs. The helpers
 * cover splitting a download into pieces and its lock time, the interface and driver verdicts, fit
 * to a controller, the report record, the piece packet, the checksum and header decoding. Two
 * fixtures build a driver's compatibility info and image headers that set only SRL, second SRL,
 * branch and build.
 */
#include "mgmt/controller_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zt {
namespace {

/// The driver of the presets: SRLs 33..36 supported, firmware 35.1.12 running.
CompatibilityInfo presetDriver() {
  // Value-initialised, so every field the preset does not set is zero.
  CompatibilityInfo info{};
  std::strcpy(info.driverVersion, "3.26.02.018");
  info.highest = {36, 1, 40};
  info.lowest = {33, 1, 1};
  info.firmware = {35, 1, 12};
  return info;
}

// The default branch 1 and build 12 match the preset's running firmware 35.1.12, so imageOf(35, 0)
// is the running image itself.
ControllerImageHeader imageOf(uint16_t srl, uint16_t secondSrl, uint16_t branch = 1,
                              uint16_t build = 12) {
  ControllerImageHeader header{};
  header.srl = srl;
  header.secondSrl = secondSrl;
  header.branch = branch;
  header.build = build;
  return header;
}

// 26000 bytes split into three full 8192-byte pieces and a remainder of 26000 - 24576 = 1424. The
// expected timeouts all equal 1000 per whole 2048 bytes: 26000 / 2048 = 12 gives 12000, and 100
// gives 0.
TEST(ControllerImage, PiecesAndLockTime) {
  const struct {
    uint32_t size;
    std::vector<uint32_t> pieces;
    uint32_t timeout;
  } cases[] = {
      {26000, {8192, 8192, 8192, 1424}, 12000},
      {8192, {8192}, 4000},
      {16384, {8192, 8192}, 8000},
      {100, {100}, 0},
      {2048, {2048}, 1000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(imagePieceLengths(c.size), c.pieces) << c.size;
    EXPECT_EQ(downloadLockTimeout(c.size), c.timeout) << c.size;
  }
}

TEST(ControllerImage, InterfaceVerdict) {
  const struct {
    uint16_t srl, secondSrl;
    uint8_t verdict;
  } cases[] = {{25, 0, 1}, {30, 31, 0}, {36, 28, 1}, {24, 0, 1}, {29, 0, 1}, {23, 30, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(interfaceVerdict(imageOf(c.srl, c.secondSrl)), c.verdict)
        << c.srl << "/" << c.secondSrl;
}

// The image is compared with the running firmware by SRL, then branch, then build. That is why
// 35.2.1 is newer than 35.1.12 although its build is lower, and why SRL 40 is newer even beyond
// the highest supported 36. An image that is not newer is suited when either of its SRLs lies in
// 33..36; 20/33 passes on its second SRL.
TEST(ControllerImage, DriverVerdict) {
  const struct {
    const char* what;
    ControllerImageHeader image;
    uint8_t verdict;
  } cases[] = {
      {"greater SRL", imageOf(36, 28), kImageNewer},
      {"beyond the driver, newer all the same", imageOf(40, 0), kImageNewer},
      {"greater build", imageOf(35, 0, 1, 13), kImageNewer},
      {"greater branch", imageOf(35, 0, 2, 1), kImageNewer},
      {"the running one", imageOf(35, 0, 1, 12), kDriverSuited},
      {"older, supported", imageOf(34, 0), kDriverSuited},
      {"second SRL supported", imageOf(20, 33), kDriverSuited},
      {"older, unsupported", imageOf(30, 28), kDriverUnsuited},
  };
  for (const auto& c : cases)
    EXPECT_EQ(driverVerdict(c.image, presetDriver()), c.verdict) << c.what;
}

// Against the 0x300 bits named in the message: 0x1100 & 0x300 = 0x100 and 0x0200 & 0x300 = 0x200
// pass, while 0x0084 & 0x300 = 0 fails. Once SRL 35 needs no feature word, a word of 0 passes.
TEST(ControllerImage, ControllerFit) {
  ControllerImageHeader image = imageOf(36, 28);
  image.architectureId = 8;
  EXPECT_TRUE(imageSuitsController(image, 8, 0x1100));
  EXPECT_TRUE(imageSuitsController(image, 8, 0x0200));
  EXPECT_FALSE(imageSuitsController(image, 8, 0x0084)) << "SRL 36 needs a bit of 0x300";
  EXPECT_FALSE(imageSuitsController(image, 10, 0x4200)) << "another architecture";
  image.srl = 35;
  EXPECT_FALSE(imageNeedsFeatureWord(image));
  EXPECT_TRUE(imageSuitsController(image, 8, 0));
}

TEST(ControllerImage, RecordForTheReport) {
  ControllerImageHeader image = imageOf(36, 28);
  // Without a NUL inside the field, the expected newFirmware string shows that makeImageCheck
  // reads at most the field's 16 bytes.
  std::memcpy(image.version, "FE9X 4.10.00.030", 16);  // fills the field: no NUL of its own
  const FirmwareImageCheck check = makeImageCheck(image, presetDriver(), "FE9X 4.10.00.027");
  EXPECT_EQ(check.apiCompatible, 1);
  EXPECT_STREQ(check.apiVersion, "2.08.00.027");
  EXPECT_EQ(check.driverVerdict, kImageNewer);
  EXPECT_STREQ(check.driverVersion, "3.26.02.018");
  EXPECT_EQ(check.filled, 1);
  EXPECT_STREQ(check.currentFirmware, "FE9X 4.10.00.027");
  EXPECT_STREQ(check.newFirmware, "FE9X 4.10.00.030");
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&check)[211], 0);
}

TEST(ControllerImage, PiecePacket) {
  const CommandPacket wide = makeDownloadPiecePacket("x86_64");
  const auto* bytes = reinterpret_cast<const uint8_t*>(&wide);
  EXPECT_EQ(bytes[0], 0x56);
  EXPECT_EQ(bytes[1], 5);
  EXPECT_EQ(bytes[6], 8);
  EXPECT_EQ(bytes[7], 0);
  EXPECT_EQ(makeDownloadPiecePacket("i686").sizeInWords, 4);
}

// A 100-byte image of ones sums to 96, so four bytes are left out. Changing byte 8 leaves the sum
// as it was, while byte 12 counts, so the excluded field ends before byte 12.
TEST(ControllerImage, ChecksumLeavesItsOwnFieldOut) {
  std::string image(100, '\1');
  const uint32_t sum = imageChecksum(image.data(), image.size());
  EXPECT_EQ(sum, 96u);
  image[8] = '\x7F';
  EXPECT_EQ(imageChecksum(image.data(), image.size()), sum);
  image[12] = '\2';
  EXPECT_EQ(imageChecksum(image.data(), image.size()), sum + 1);
}

// 63 bytes are refused. 64 zero bytes with only the magic placed at byte 28 decode, and the magic
// is read back from there.
TEST(ControllerImage, HeaderNeedsItsBytes) {
  ControllerImageHeader header{};
  const std::string short_(63, '\0');
  EXPECT_FALSE(decodeImageHeader(short_.data(), short_.size(), &header));
  std::string image(64, '\0');
  const uint32_t magic = kImageMagic;
  std::memcpy(&image[28], &magic, sizeof magic);
  ASSERT_TRUE(decodeImageHeader(image.data(), image.size(), &header));
  EXPECT_EQ(header.magic, kImageMagic);
}

}  // namespace
}  // namespace zt
