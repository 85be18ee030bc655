/*
 * Drives the virtual SEP's image handling end to end: images built from recipe words are cut into
 * WRITE BUFFER pieces or SES download microcode control pages and fed to answerSepImagePiece or
 * answerMicrocodePage. The sub-enclosure's JSON is then checked for a staged version, and
 * restartSeps followed by sesInquiry shows what runs. Each case builds a fresh enclosure, because
 * staging writes into the JSON object the test owns. The page tests carry one SepDownload across
 * the pages and the status read, so that record links the SEND DIAGNOSTIC calls to the RECEIVE
 * DIAGNOSTIC RESULTS that follows them.
 */
#include "vhost/firmware/sep_images.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "mgmt/expander_image.h"
#include "mgmt/scsi_pass_through.h"
#include "vhost/firmware/drive_images.h"
#include "vhost/firmware/raw_sep_image.h"
#include "vhost/image_writer.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// An ESM-family enclosure with one empty sub-enclosure; the board text is what the refusal cases
// change to make the SEP something other than an ESM board, and the other-family helpers pass an
// empty text.
json esmEnclosure(const char* boardText = "Orrin ESM services") {
  return {{"position", 0},           {"kind", 2},
          {"vendor", "VELDT"},       {"revision", "0210"},
          {"vendorText", boardText}, {"subEnclosures", {json::object()}}};
}

// Builds a WRITE BUFFER CDB with the mode in byte 1, the buffer id in byte 2, and offset and
// length as 24-bit big-endian fields in bytes 3–5 and 6–8; offset 2048 gives 0x00, 0x08, 0x00.
// Bits above 24 are dropped by the byte casts.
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
  // Plays the role of the `image` argument across all pieces; the processor appends to it and
  // empties it once its answer is final.
  std::string received;
  size_t sent = 0;
  // Every piece but the last is full size; with 1024-byte pieces a 2500-byte image goes as 1024,
  // 1024 and 452 bytes.
  for (size_t offset = 0; offset < image.size(); offset += kWriteBufferPieceBytes) {
    const uint32_t length =
        static_cast<uint32_t>(std::min<size_t>(kWriteBufferPieceBytes, image.size() - offset));
    const ScsiAnswer answer = answerSepImagePiece(
        enclosure, piece(mode, static_cast<uint32_t>(offset), length, buffer),
        reinterpret_cast<const uint8_t*>(image.data()) + offset, length, received);
    ++sent;
    // Stopping at the first refusal makes `sent` the 1-based number of the refused piece, which
    // the refusal tables compare against.
    if (answer.firmwareError != 0) return {answer.firmwareError, sent};
  }
  return {0, sent};
}

std::string imageOf(std::vector<std::string> words) {
  return makeImage(imageRecipeFromWords("enclosure", words));
}

// A sound three-piece ESM image is staged, not running: sepFirmware stays null until restartSeps,
// after which the INQUIRY data carry the four-part version that runningExpanderVersion reads back.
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
  // The refusal piece shows when each check happens: a missing signature, a board that is not an
  // ESM board or a mode other than the deferred one is refused at the first piece, while checksum,
  // size and board mismatches only show at the third, once the whole image is in.
  const Case cases[] = {
      {"checksum", {"corrupt=checksum"}, "Orrin ESM services", kModeMicrocodeDeferred, 3},
      {"size line short", {"corrupt=size"}, "Orrin ESM services", kModeMicrocodeDeferred, 3},
      {"no signature", {"corrupt=family"}, "Orrin ESM services", kModeMicrocodeDeferred, 1},
      {"another board", {"model=Tallis"}, "Orrin ESM services", kModeMicrocodeDeferred, 3},
      {"not an ESM board", {}, "VELDT shelf services", kModeMicrocodeDeferred, 1},
      {"another mode", {}, "Orrin ESM services", 7, 1},
  };
  for (const Case& c : cases) {
    // A fresh enclosure per case, so one case's staged version or refusal cannot leak into the
    // next.
    json enclosure = esmEnclosure(c.boardText);
    const auto [error, sent] = download(enclosure, imageOf(c.words), c.mode);
    EXPECT_EQ(error, kTargetSenseData) << c.name;
    EXPECT_EQ(sent, c.refusedAt) << c.name;
    EXPECT_FALSE(enclosure["subEnclosures"][0].contains("stagedFirmware")) << c.name;
  }
}

// For the other family, type, checksum and signature are all checked only when the whole header
// image has arrived (third piece); sending to buffer 0xE3, the raw-image buffer, is refused at the
// first piece because the image is not raw.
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
    // "family=other" selects the 84-byte header layout; its four-part version ends in a
    // three-digit part, so it is read back with norvikVersionText rather than expanderVersionText.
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

/// A processor of the other family; "2x" products are type 2.
json norvikEnclosure(const char* product) {
  // The logical id is a "0x"-prefixed string; logicalIdOf parses strings with base 0, so the
  // prefix is accepted.
  json enclosure = esmEnclosure("");
  enclosure["vendor"] = "Norvik";
  enclosure["product"] = product;
  enclosure["logicalId"] = "0x5000E1C500000A00";
  return enclosure;
}
// Names the same id as norvikEnclosure's logicalId, without the prefix, so a raw image carrying
// this word is addressed to this processor.
constexpr char kOwnName[] = "target=5000E1C500000A00";

ScsiRequest withCdb(const Cdb& cdb) {
  ScsiRequest request;
  request.target = 64;
  std::copy(std::begin(cdb.bytes), std::end(cdb.bytes), request.cdb.begin());
  return request;
}

/// How an SES page download ended: the page refused (1-based, 0 for none)
/// and the status the status page read afterwards reports.
struct PagesOutcome {
  size_t refusedAt = 0;
  uint8_t status = 0;
  bool operator==(const PagesOutcome& other) const {
    return refusedAt == other.refusedAt && status == other.status;
  }
};
std::ostream& operator<<(std::ostream& out, const PagesOutcome& outcome) {
  return out << "refused at " << outcome.refusedAt << ", status " << int{outcome.status};
}

/// Sends the image in download microcode pages of 768 bytes, as the
/// management side does, then reads the status page.
PagesOutcome sesDownload(json& enclosure, const std::string& image, uint8_t buffer,
                         SepDownload& state, uint8_t mode = 7) {
  PagesOutcome outcome;
  size_t sent = 0;
  // Every page carries the whole image size alongside its own offset and length, which is how the
  // processor knows when the last page has come.
  for (const ImagePiece& piece : imagePieces(image.size(), kSesPagePieceBytes)) {
    ++sent;
    std::vector<uint8_t> page = makeMicrocodeControlPage(
        mode, buffer, piece.offset, static_cast<uint32_t>(image.size()),
        reinterpret_cast<const uint8_t*>(image.data()) + piece.offset, piece.length);
    const std::optional<ScsiAnswer> answer = answerMicrocodePage(
        enclosure, withCdb(makeSendDiagnosticCdb(static_cast<uint16_t>(page.size()))), page.data(),
        page.size(), state);
    // A missing answer would mean the processor left the page to other handling, which a type 1
    // processor must not do.
    EXPECT_TRUE(answer) << "a type 1 processor takes the pages";
    if (answer && answer->firmwareError != 0) {
      EXPECT_EQ(answer->firmwareError, kTargetSenseData);
      outcome.refusedAt = sent;
      break;
    }
  }
  // Filled with 0xFF so a status byte the processor failed to write cannot pass for a zero it
  // reported.
  std::vector<uint8_t> status(1024, 0xFF);
  const std::optional<ScsiAnswer> answer =
      answerMicrocodePage(enclosure, withCdb(makeReceiveDiagnosticCdb(kSesMicrocodePage, 1024)),
                          status.data(), status.size(), state);
  EXPECT_TRUE(answer && answer->firmwareError == 0);
  outcome.status = status[kMicrocodeStatusByte];
  return outcome;
}

// Restarts every SEP of the controller and reads the version back from the first enclosure's
// INQUIRY data; "none" when no four-part version is reported.
std::string runningAfterRestart(json& controller) {
  restartSeps(controller);
  const std::vector<uint8_t> inquiry = sesInquiry(controller["enclosures"][0], 0);
  const std::optional<ExpanderVersion> running =
      runningExpanderVersion(inquiry.data(), inquiry.size());
  return running ? norvikVersionText(*running) : "none";
}

// Every case uses a type 1 product (no "2x"). Refusal at a page (refusedAt 1) comes from mode,
// buffer or a size larger than the target region; image checks (type, target, checksum, size, raw
// or not, buffer matching the image kind) take every page and report kRefused only on the status
// page.
TEST(SepImages, ATypeOneProcessorTakesDownloadPagesAndReportsTheOutcome) {
  constexpr uint8_t kDone = 0x11;  // complete, runs after the next reset
  constexpr uint8_t kRefused = 0x80;
  struct Case {
    const char* name;
    std::vector<std::string> words;
    uint8_t buffer;
    uint8_t mode;
    PagesOutcome outcome;
  };
  const Case cases[] = {
      {"header, type 1", {"family=other", "type=1"}, 2, 7, {0, kDone}},
      {"header, type 2", {"family=other", "type=2"}, 2, 7, {0, kRefused}},
      {"raw, naming it", {"family=raw", kOwnName}, 3, 7, {0, kDone}},
      {"raw, naming none", {"family=raw"}, 3, 7, {0, kDone}},
      {"raw, naming another", {"family=raw", "target=5000E1C500000B00"}, 3, 7, {0, kRefused}},
      {"raw, checksum", {"family=raw", "corrupt=checksum"}, 3, 7, {0, kRefused}},
      {"raw, one byte short", {"family=raw", "corrupt=size"}, 3, 7, {0, kRefused}},
      {"raw, not one", {"family=raw", "corrupt=family"}, 3, 7, {0, kRefused}},
      {"raw to the header buffer", {"family=raw"}, 2, 7, {0, kRefused}},
      {"header to the raw buffer: larger than the region",
       {"family=other", "type=1", "size=5000"},
       3,
       7,
       {1, kRefused}},
      {"another mode", {"family=other", "type=1"}, 2, 6, {1, kRefused}},
      {"another buffer", {"family=other", "type=1"}, 0, 7, {1, kRefused}},
  };
  for (const Case& c : cases) {
    json controller{{"enclosures", {norvikEnclosure("NV-1200 SHELF")}}};
    json& enclosure = controller["enclosures"][0];
    std::vector<std::string> words = c.words;
    words.push_back("version=4.01.00.120");
    SepDownload state;
    EXPECT_EQ(sesDownload(enclosure, imageOf(words), c.buffer, state, c.mode), c.outcome) << c.name;
    const bool staged = enclosure["subEnclosures"][0].contains("stagedFirmware");
    // A version is staged exactly when the status page reports completion, never after a refusal.
    EXPECT_EQ(staged, c.outcome.status == kDone) << c.name;
    // Whether done or refused, no pieces are left behind in the download state.
    EXPECT_TRUE(state.image.empty()) << c.name;
    if (staged) {
      EXPECT_EQ(runningAfterRestart(controller), "4.01.00.120") << c.name;
    }
  }
}

// The status lambda keeps page bytes 8–23: index 2 is the download status (0 idle, 1 under way,
// 0x80 after a refusal), index 11 the buffer of the next expected piece and indexes 12–15 its
// big-endian offset, so after one 768-byte piece it reads 0, 0, 3, 0 = 768.
TEST(SepImages, ThePageStatusFollowsTheDownload) {
  json enclosure = norvikEnclosure("NV-1200 SHELF");
  SepDownload state;
  const auto status = [&] {
    std::vector<uint8_t> page(1024);
    answerMicrocodePage(enclosure, withCdb(makeReceiveDiagnosticCdb(kSesMicrocodePage, 1024)),
                        page.data(), page.size(), state);
    return std::vector<uint8_t>(page.begin() + 8, page.begin() + 24);
  };
  EXPECT_EQ(status()[2], 0x00) << "nothing under way";
  const std::string image = imageOf({"family=raw"});
  const auto send = [&](uint32_t offset, uint32_t length) {
    std::vector<uint8_t> page =
        makeMicrocodeControlPage(7, 3, offset, static_cast<uint32_t>(image.size()),
                                 reinterpret_cast<const uint8_t*>(image.data()) + offset, length);
    return answerMicrocodePage(enclosure,
                               withCdb(makeSendDiagnosticCdb(static_cast<uint16_t>(page.size()))),
                               page.data(), page.size(), state)
        ->firmwareError;
  };
  EXPECT_EQ(send(0, 768), 0);
  const std::vector<uint8_t> underWay = status();
  EXPECT_EQ(underWay[2], 0x01);
  EXPECT_EQ(underWay[11], 3) << "the buffer of the next piece";
  EXPECT_EQ(std::vector<uint8_t>(underWay.begin() + 12, underWay.end()),
            (std::vector<uint8_t>{0, 0, 3, 0}))
      << "and its offset";
  // The processor expects offset 768 next, so a page at 1536 is refused and the status turns to
  // 0x80.
  EXPECT_EQ(send(1536, 768), kTargetSenseData) << "out of order";
  EXPECT_EQ(status()[2], 0x80);
  // The refusal dropped the download, so even the offset that was due is refused; only an offset-0
  // piece begins again.
  EXPECT_EQ(send(768, 768), kTargetSenseData) << "the download started over";
  EXPECT_EQ(send(0, 768), 0) << "a first piece starts a new one";
  EXPECT_EQ(status()[2], 0x01);
}

// A type 2 processor and an ESM board both leave the status page unanswered, for their own page
// handling.
TEST(SepImages, OnlyTypeOneProcessorsTakeThePages) {
  std::vector<uint8_t> page(1024);
  for (json enclosure : {norvikEnclosure("NV-2x12 SHELF"), esmEnclosure()}) {
    SepDownload state;
    EXPECT_FALSE(answerMicrocodePage(enclosure,
                                     withCdb(makeReceiveDiagnosticCdb(kSesMicrocodePage, 1024)),
                                     page.data(), page.size(), state));
  }
}

// Raw images to a type 2 processor go in WRITE BUFFER mode 2 to buffer 0xE3; a target naming
// another processor or a bad checksum is refused at the fourth and last piece, a non-raw image at
// the first.
TEST(SepImages, ATypeTwoProcessorTakesRawImagesUntilItsRegionIsFull) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    size_t refusedAt;  ///< the piece refused (1-based), 0 for none
    bool staged;
  };
  const Case cases[] = {
      {"sound", {kOwnName}, 0, true},
      {"for another", {"target=5000E1C500000B00"}, 4, false},
      {"checksum", {"corrupt=checksum"}, 4, false},
      {"not a raw image", {"corrupt=family"}, 1, false},
      // WRITE BUFFER carries no image size: a short image leaves the region
      // waiting for its last byte, and nothing runs.
      {"one byte short", {"corrupt=size"}, 0, false},
  };
  for (const Case& c : cases) {
    json controller{{"enclosures", {norvikEnclosure("NV-2x12 SHELF")}}};
    json& enclosure = controller["enclosures"][0];
    std::vector<std::string> words = c.words;
    words.push_back("family=raw");
    const auto [error, sent] = download(enclosure, imageOf(words), 2, 0xE3);
    EXPECT_EQ(error, c.refusedAt != 0 ? kTargetSenseData : 0) << c.name;
    // Without a refusal all four pieces are sent, even for the short image that never completes.
    EXPECT_EQ(sent, c.refusedAt != 0 ? c.refusedAt : 4) << c.name;
    EXPECT_EQ(enclosure["subEnclosures"][0].contains("stagedFirmware"), c.staged) << c.name;
  }
  // A region that would run over is refused at the piece that overruns it.
  json enclosure = norvikEnclosure("NV-2x12 SHELF");
  // Ten extra bytes make a fifth piece, which runs past the region the image header sets and is
  // refused.
  EXPECT_EQ(download(enclosure, imageOf({"family=raw"}) + std::string(10, 'x'), 2, 0xE3),
            std::make_pair(kTargetSenseData, size_t{5}));
}

// Each word list mixes words the writer rejects; the last word is printed to tell the cases apart.
TEST(SepImages, TheWriterRefusesWordsOfTheWrongFamily) {
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"family=other", "version=4.01.00"},
           {"family=other", "version=4.01.00.256"},
           {"family=other", "version=4.0a.00.001"},
           {"family=other", "type=3"},
           {"family=third"},
           {"version=4.01.00.120"},  // an ESM version's parts are two hex digits
           {"family=raw", "size=4096"},
           {"family=raw", "target=5000E1C5"},
           {"family=other", "target=5000E1C500000A00"},
       })
    EXPECT_THROW(imageRecipeFromWords("enclosure", words), std::invalid_argument) << words.back();
  // The same version that fails alone is accepted once "family=other" appears, even after it, so
  // the writer weighs the family against the version whatever their order.
  EXPECT_NO_THROW(imageRecipeFromWords("enclosure", {"version=4.01.00.120", "family=other"}));
}

// A piece at 2048 after one at 0 skips the piece at 1024, so it is refused and the collected
// pieces are dropped.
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
