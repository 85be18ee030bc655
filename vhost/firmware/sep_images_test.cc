#include "vhost/firmware/sep_images.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "mgmt/expander_image.h"
#include "vhost/firmware/drive_images.h"
#include "vhost/image_writer.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

json esmEnclosure(const char* boardText = "Orrin ESM services") {
  return {{"position", 0},           {"kind", 2},
          {"vendor", "VELDT"},       {"revision", "0210"},
          {"vendorText", boardText}, {"subEnclosures", {json::object()}}};
}

ScsiRequest piece(uint8_t mode, uint32_t offset, uint32_t length, uint8_t buffer = 0) {
  ScsiRequest request;
  request.target = 64;
  request.cdb = {kScsiWriteBuffer, mode, buffer};
  for (int i = 0; i < 3; ++i) {
    request.cdb[3 + i] = static_cast<uint8_t>(offset >> (16 - 8 * i));
    request.cdb[6 + i] = static_cast<uint8_t>(length >> (16 - 8 * i));
  }
  return request;
}

/// Sends the image in pieces of 1024 bytes: the firmware error of the first
/// piece refused (0 when none is), and the number of the pieces sent.
std::pair<uint16_t, size_t> download(json& enclosure, const std::string& image,
                                     uint8_t mode = kModeMicrocodeDeferred, uint8_t buffer = 0) {
  std::string received;
  size_t sent = 0;
  for (size_t offset = 0; offset < image.size(); offset += kWriteBufferPieceBytes) {
    const uint32_t length =
        static_cast<uint32_t>(std::min<size_t>(kWriteBufferPieceBytes, image.size() - offset));
    const ScsiAnswer answer = answerSepImagePiece(
        enclosure, piece(mode, static_cast<uint32_t>(offset), length, buffer),
        reinterpret_cast<const uint8_t*>(image.data()) + offset, length, received);
    ++sent;
    if (answer.firmwareError != 0) return {answer.firmwareError, sent};
  }
  return {0, sent};
}

std::string imageOf(std::vector<std::string> words) {
  return makeImage(imageRecipeFromWords("enclosure", words));
}

TEST(SepImages, ABoardTakesASoundImageAndRunsItAfterARestart) {
  json controller{{"enclosures", {esmEnclosure()}}};
  json& enclosure = controller["enclosures"][0];
  EXPECT_EQ(download(enclosure, imageOf({"version=3.00.01.07"})),
            std::make_pair(uint16_t{0}, size_t{3}));
  EXPECT_EQ(enclosure["subEnclosures"][0]["stagedFirmware"], "3.00.01.07");
  EXPECT_EQ(sepFirmware(enclosure, 0), nullptr) << "staged, not running";

  restartSeps(controller);
  ASSERT_NE(sepFirmware(enclosure, 0), nullptr);
  EXPECT_EQ(*sepFirmware(enclosure, 0), "3.00.01.07");
  const std::vector<uint8_t> inquiry = sesInquiry(enclosure, 0);
  const std::optional<ExpanderVersion> running =
      runningExpanderVersion(inquiry.data(), inquiry.size());
  ASSERT_TRUE(running);
  EXPECT_EQ(expanderVersionText(*running), "3.00.01.07");
}

TEST(SepImages, RefusalsStageNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    const char* boardText;
    uint8_t mode;
    size_t refusedAt;  ///< the piece the board refuses (1-based)
  };
  const Case cases[] = {
      {"checksum", {"corrupt=checksum"}, "Orrin ESM services", kModeMicrocodeDeferred, 3},
      {"size line short", {"corrupt=size"}, "Orrin ESM services", kModeMicrocodeDeferred, 3},
      {"no signature", {"corrupt=family"}, "Orrin ESM services", kModeMicrocodeDeferred, 1},
      {"another board", {"model=Tallis"}, "Orrin ESM services", kModeMicrocodeDeferred, 3},
      {"not an ESM board", {}, "VELDT shelf services", kModeMicrocodeDeferred, 1},
      {"another mode", {}, "Orrin ESM services", 7, 1},
  };
  for (const Case& c : cases) {
    json enclosure = esmEnclosure(c.boardText);
    const auto [error, sent] = download(enclosure, imageOf(c.words), c.mode);
    EXPECT_EQ(error, kTargetSenseData) << c.name;
    EXPECT_EQ(sent, c.refusedAt) << c.name;
    EXPECT_FALSE(enclosure["subEnclosures"][0].contains("stagedFirmware")) << c.name;
  }
}

TEST(SepImages, TheOtherFamilyTakesHeaderImagesOfItsType) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    const char* product;  ///< "2x": a type 2 processor
    uint8_t buffer;
    size_t refusedAt;  ///< the piece refused (1-based), 0 for none
  };
  const Case cases[] = {
      {"type 2", {"type=2"}, "NV-2x12 SHELF", 0xE2, 0},
      {"type 1", {"type=1"}, "NV-1200 SHELF", 0xE2, 0},
      {"another type", {"type=1"}, "NV-2x12 SHELF", 0xE2, 3},
      {"checksum", {"corrupt=checksum"}, "NV-2x12 SHELF", 0xE2, 3},
      {"no signature", {"corrupt=family"}, "NV-2x12 SHELF", 0xE2, 3},
      {"raw image buffer", {}, "NV-2x12 SHELF", 0xE3, 1},
  };
  for (const Case& c : cases) {
    json controller{{"enclosures", {esmEnclosure("")}}};
    json& enclosure = controller["enclosures"][0];
    enclosure["vendor"] = "Norvik";
    enclosure["product"] = c.product;
    std::vector<std::string> words = c.words;
    words.push_back("family=other");
    words.push_back("version=4.01.00.120");
    const auto [error, sent] = download(enclosure, imageOf(words), 2, c.buffer);
    if (c.refusedAt != 0) {
      EXPECT_EQ(error, kTargetSenseData) << c.name;
      EXPECT_EQ(sent, c.refusedAt) << c.name;
      EXPECT_FALSE(enclosure["subEnclosures"][0].contains("stagedFirmware")) << c.name;
      continue;
    }
    ASSERT_EQ(error, 0) << c.name;
    restartSeps(controller);
    const std::vector<uint8_t> inquiry = sesInquiry(enclosure, 0);
    const std::optional<ExpanderVersion> running =
        runningExpanderVersion(inquiry.data(), inquiry.size());
    ASSERT_TRUE(running) << c.name;
    EXPECT_EQ(norvikVersionText(*running), "4.01.00.120") << c.name;
  }
}

TEST(SepImages, TheWriterRefusesWordsOfTheWrongFamily) {
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"family=other", "version=4.01.00"},
           {"family=other", "version=4.01.00.256"},
           {"family=other", "version=4.0a.00.001"},
           {"family=other", "type=3"},
           {"family=third"},
           {"version=4.01.00.120"},  // an ESM version's parts are two hex digits
       })
    EXPECT_THROW(imageRecipeFromWords("enclosure", words), std::invalid_argument) << words.back();
  EXPECT_NO_THROW(imageRecipeFromWords("enclosure", {"version=4.01.00.120", "family=other"}));
}

TEST(SepImages, PiecesOutOfOrderStartOver) {
  json enclosure = esmEnclosure();
  const std::string image = imageOf({});
  std::string received;
  const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
  EXPECT_EQ(
      answerSepImagePiece(enclosure, piece(kModeMicrocodeDeferred, 0, 1024), bytes, 1024, received)
          .firmwareError,
      0);
  EXPECT_EQ(answerSepImagePiece(enclosure, piece(kModeMicrocodeDeferred, 2048, 452), bytes + 2048,
                                452, received)
                .firmwareError,
            kTargetSenseData);
  EXPECT_TRUE(received.empty());
}

}  // namespace
}  // namespace zt::vhost
