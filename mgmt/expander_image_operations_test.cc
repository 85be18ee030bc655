// Expander images against the virtual host: the SEP list, the comparison
// with the version a SEP runs, and the refusals before anything is sent.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "mgmt/enclosure_cache.h"
#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "vhost/firmware/raw_sep_image.h"
#include "vhost/image_writer.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

namespace vt = vhost::testing;
using nlohmann::json;

// Fixture for the expander image operations: install() builds a preset system on the virtual host,
// and the helpers write image files into a per-test temporary folder, find the first enclosure and
// count trace lines.
class ExpanderImages : public ::testing::Test {
 protected:
  /// The arch8 preset's shelf as an ESM board with two SEPs: SEP 0 runs the
  /// two-byte version of its revision, SEP 1 a four-byte version.
  void install(const char* preset = "arch8") {
    // build() returns the preset's whole system as JSON; only the first controller's first
    // enclosure is edited below.
    json system = vhost::findPreset(preset)->build();
    json& enclosure = system["controllers"][0]["enclosures"][0];
    // Only arch8 is edited, so any other preset, such as arch7 in the last test, is installed
    // exactly as it is built.
    if (std::string(preset) == "arch8") {
      enclosure["kind"] = 1;
      enclosure["vendorText"] = "Orrin ESM services";
      system["controllers"][0].erase("enclosureKinds");
      enclosure["subEnclosures"].push_back({{"firmware", "1.02.03.05"}});
    }
    vt::install(system);
    // The cache belongs to the process, so without this clear a test would reuse what an earlier
    // test's system listed.
    enclosureCache().clear();
  }
  // EXPECT is used instead of ASSERT because gtest's ASSERT macros only work in functions that
  // return void.
  static ObjectId enclosure() {
    ObjectId controller = 0;
    EXPECT_EQ(makeControllerId(0, &controller), 0);
    IdList enclosures;
    EXPECT_EQ(mgmt_get_encl_id_list(controller, &enclosures), 0) << lastError().message;
    EXPECT_GE(enclosures.count, 1u);
    return enclosures.ids[0];
  }
  // Binary mode writes NUL and high bytes unchanged. The default open mode truncates, so the loops
  // can reuse one file name for every case.
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = folder_.file(name);
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::string image(const std::string& name, std::vector<std::string> words) {
    return file(name, vhost::makeImage(vhost::imageRecipeFromWords("enclosure", words)));
  }
  /// The live shelf as a processor of the other family.
  static json& norvikShelf() {
    // const_cast edits the running host's system in place, so the change applies after install()
    // without reinstalling. The returned reference lets a test change more fields.
    json& shelf =
        const_cast<json&>(vhost::virtualHost().system())["controllers"][0]["enclosures"][0];
    shelf["vendor"] = "Norvik";
    shelf["vendorText"] = "";
    return shelf;
  }
  // Counts every trace line that contains the text anywhere, so "WRITE BUFFER" matches that
  // command whatever its parameters.
  static size_t traced(const std::string& part) {
    size_t count = 0;
    for (const std::string& line : vhost::virtualHost().trace().lines())
      if (line.find(part) != std::string::npos) ++count;
    return count;
  }

  vt::TemporaryFolder folder_;
};

TEST_F(ExpanderImages, TheListHasEverySep) {
  install();
  SepFirmwareList list{};
  // Each entry's first byte is the SEP number and the text after it is that SEP's version. SEP 0
  // shows its two-byte form.
  ASSERT_EQ(mgmt_get_encl_sep_firmware_list(enclosure(), &list), 0) << lastError().message;
  ASSERT_EQ(list.count, 2u);
  EXPECT_EQ(list.versions[0][0], 0);
  EXPECT_STREQ(list.versions[0] + 1, "2.10");
  EXPECT_EQ(list.versions[1][0], 1);
  EXPECT_STREQ(list.versions[1] + 1, "1.02.03.05");
}

TEST_F(ExpanderImages, ComparisonWithTheRunningVersion) {
  install();
  struct Case {
    int sep;
    const char* version;
    int comparison;
    const char* running;
  };
  // The SEP 1 rows fix the codes: 1 when the image is newer than the running version, 2 when it is
  // older, 3 when they are equal.
  const Case cases[] = {
      {1, "1.02.03.04", 2, "1.02.03.05"},
      {1, "1.02.03.05", 3, "1.02.03.05"},
      {1, "1.02.04.00", 1, "1.02.03.05"},
      {0, "2.10.00.01", 3, "2.10"},  // a two-byte version compares two bytes
      {0, "2.11.00.00", 1, "2.10"},
  };
  for (const Case& c : cases) {
    // Every case overwrites esm.img, and the check reads the file again each time.
    const std::string path = image("esm.img", {std::string("version=") + c.version});
    ExpanderImageCheck check{};
    ASSERT_EQ(mgmt_check_expander_image(enclosure(), c.sep, path.c_str(), &check), 0)
        << lastError().message;
    EXPECT_EQ(check.comparison, c.comparison) << c.version;
    EXPECT_STREQ(check.running, c.running) << c.version;
    EXPECT_STREQ(check.image, c.version);
  }
}

TEST_F(ExpanderImages, ImagesTheCheckRefuses) {
  install();
  struct Case {
    const char* name;
    std::string bytes;
  };
  // noVersion has the signature and is padded past a full header, but it holds no version line.
  const std::string noVersion = "ESMFWHDR\n" + std::string(600, ' ');
  // The 512 bytes read end four characters into the version; the file goes
  // on with the rest, which the check must not take.
  const std::string cut = "ESMFWHDR" + std::string(512 - 8 - 21, ' ') + "ESM_FILE_VERSION=0102";
  // The last case holds a complete version line but fewer bytes than a header, and it is still
  // refused.
  const Case cases[] = {
      {"no signature",
       vhost::makeImage(vhost::imageRecipeFromWords("enclosure", {"corrupt=family"}))},
      {"no version line", noVersion},
      {"version cut at the edge", cut + "0304\n" + std::string(100, ' ')},
      {"shorter than a header", "ESMFWHDR\nESM_FILE_VERSION=01020304\n"},
  };
  for (const Case& c : cases) {
    const std::string path = file("bad.img", c.bytes);
    ExpanderImageCheck check{};
    // Every refusal returns -1 with API code 0x8B, and check.image reads "UNKNOWN" rather than any
    // partial version.
    EXPECT_EQ(mgmt_check_expander_image(enclosure(), 0, path.c_str(), &check), -1) << c.name;
    EXPECT_EQ(lastError().apiCode, 0x8Bu) << c.name;
    EXPECT_STREQ(check.image, "UNKNOWN") << c.name;
  }
}

TEST_F(ExpanderImages, DownloadsRefusedBeforeAnythingIsSent) {
  install();
  const ObjectId shelf = enclosure();
  // size=16777216 is the 16 MiB case. It is refused with the OS code EFBIG and no API code.
  const std::string huge = image("huge.img", {"size=16777216"});
  const std::string missing = folder_.file("missing.img");
  const std::string empty = file("empty.img", "");
  struct Case {
    const char* name;
    std::string path;
    int sep;
    uint32_t apiCode;
    uint32_t osCode;
  };
  // SEP 2 does not exist on a shelf whose SEPs are 0 and 1, which gives 0x82.
  const Case cases[] = {
      {"16 MiB", huge, 0, 0, 27 /* EFBIG */},
      {"missing", missing, 0, 0x92, 0},
      {"empty", empty, 0, 0x8C, 0},
      {"no such SEP", image("new.img", {}), 2, 0x82, 0},
  };
  for (const Case& c : cases) {
    // The trace is cleared for each case so the count below sees only that case's download.
    vhost::virtualHost().trace().clear();
    EXPECT_EQ(mgmt_download_expander_firmware(shelf, c.sep, c.path.c_str(), 1), -1) << c.name;
    EXPECT_EQ(lastError().apiCode, c.apiCode) << c.name;
    EXPECT_EQ(lastError().osCode, c.osCode) << c.name;
    // No WRITE BUFFER line shows that each refusal happens before any image data reaches the
    // processor.
    EXPECT_EQ(traced("WRITE BUFFER"), 0u) << c.name;
  }
}

TEST_F(ExpanderImages, RawImagesOfTheOtherFamilyCarryNoVersion) {
  install();
  // With vendor Norvik and empty board text, the shelf falls in the Norvik family, as
  // FamiliesFromInquiry in expander_image_test.cc shows.
  norvikShelf();
  const std::string raw = file("sep.bin", std::string(3000, 'x'));
  // The stale failure must not survive: the check succeeds and leaves the error message empty.
  failWithApiError(1);  // an earlier request's failure
  ExpanderImageCheck check{};
  ASSERT_EQ(mgmt_check_expander_image(enclosure(), 0, raw.c_str(), &check), 0)
      << lastError().message;
  // A raw image carries no version, so the comparison is 0 and both texts are "UNKNOWN".
  EXPECT_EQ(check.comparison, 0);
  EXPECT_STREQ(check.running, "UNKNOWN");
  EXPECT_STREQ(check.image, "UNKNOWN");
  EXPECT_STREQ(lastError().message, "") << "no stale reason for the report";
}

TEST_F(ExpanderImages, HeaderImagesOfTheOtherFamilyCompareTheirVersion) {
  install();
  norvikShelf()["vendorText"] = "NV expander board rev C";  // a type 1 processor
  struct Case {
    std::vector<std::string> words;
    int result;
    uint32_t apiCode;
    int comparison;
    const char* running;
    const char* image;
  };
  const Case cases[] = {
      {{"type=1", "version=1.02.03.010"}, 0, 0, 1, "1.02.03.005", "1.02.03.010"},
      {{"type=1", "version=1.02.03.005"}, 0, 0, 3, "1.02.03.005", "1.02.03.005"},
      {{"type=1", "version=1.01.99.200"}, 0, 0, 2, "1.02.03.005", "1.01.99.200"},
      {{"type=2"}, -1, 0x87, 0, "UNKNOWN", "UNKNOWN"},
      // A refused header: the image text gets 20 bytes of the board text.
      {{"type=1", "corrupt=checksum"}, -1, 0x8B, 0, "UNKNOWN", "NV expander board re"},
      {{"type=1", "corrupt=family"}, -1, 0x8B, 0, "UNKNOWN", "NV expander board re"},
      {{"family=esm"}, -1, 0x8B, 0, "UNKNOWN", "NV expander board re"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = c.words;
    // Every recipe begins with family=other, so the header is the other family's, and the case's
    // own words follow.
    words.insert(words.begin(), "family=other");
    const std::string path = image("sep.img", words);
    ExpanderImageCheck check{};
    ASSERT_EQ(mgmt_check_expander_image(enclosure(), 1, path.c_str(), &check), c.result)
        << c.words.back();
    // Only failing cases name an API code; successful cases are judged by their comparison and
    // texts.
    if (c.apiCode != 0) {
      EXPECT_EQ(lastError().apiCode, c.apiCode) << c.words.back();
    }
    EXPECT_EQ(check.comparison, c.comparison) << c.words.back();
    EXPECT_STREQ(check.running, c.running) << c.words.back();
    EXPECT_STREQ(check.image, c.image) << c.words.back();
  }
}

TEST_F(ExpanderImages, HeaderImagesOfTheOtherFamilyGoToTheirOwnBuffers) {
  install();
  json& shelf = norvikShelf();
  const ObjectId enclosure = this->enclosure();
  // corrupt=size gives a header whose size does not match the file, and this is refused before any
  // command is sent.
  const std::string bad = image("sep.img", {"family=other", "corrupt=size"});
  vhost::virtualHost().trace().clear();
  EXPECT_EQ(mgmt_download_expander_firmware(enclosure, 0, bad.c_str(), 1), -1);
  EXPECT_EQ(lastError().apiCode, 0x8Bu);
  EXPECT_EQ(traced("WRITE BUFFER") + traced("SEND DIAGNOSTIC"), 0u) << "nothing sent";

  // A "2x" processor: WRITE BUFFER mode 2 to buffer 0xE2, taken whole.
  shelf["product"] = "NV-2X24 SEP";
  const std::string good = image("sep.img", {"family=other", "type=2", "version=4.01.00.120"});
  vhost::virtualHost().trace().clear();
  ASSERT_EQ(mgmt_download_expander_firmware(enclosure, 0, good.c_str(), 0), 0)
      << lastError().message;
  // A single download produces exactly three WRITE BUFFER lines and no SEND DIAGNOSTIC line for
  // this product.
  EXPECT_EQ(traced("WRITE BUFFER"), 3u);
  EXPECT_EQ(traced("SEND DIAGNOSTIC"), 0u);
}

TEST_F(ExpanderImages, RawImagesForAnotherProcessorAreRefused) {
  install();
  json& shelf = norvikShelf();
  // The logical id's bytes are 50 00 E1 C5 00 00 0A 00, so only rawFor(0x0A) carries this
  // processor's identifier.
  shelf["logicalId"] = "0x5000E1C500000A00";
  const auto rawFor = [](uint8_t last) {
    return vhost::makeRawSepImage(
        *parseExpanderVersionText("4.01.00.78"),
        ExpanderIdentifier{0x50, 0x00, 0xE1, 0xC5, 0x00, 0x00, last, 0x00});
  };
  const ObjectId enclosure = this->enclosure();
  struct Case {
    const char* name;
    std::string image;
    int force;
    int result;
    uint32_t apiCode;
    size_t pagesSent;
  };
  // A type 1 processor takes the region's 4096 bytes in six pages and
  // reports on the status page how the download ended.
  const Case cases[] = {
      {"its own", rawFor(0x0A), 0, 0, 0, 6},
      {"another", rawFor(0x0B), 0, -1, 0x87, 0},
      {"another, forced: the processor refuses it", rawFor(0x0B), 1, -1, 0x89, 6},
  };
  // An unforced mismatch is refused with 0x87 and sends nothing. Forcing sends all six pages, and
  // the processor's refusal then comes back as 0x89.
  for (const Case& c : cases) {
    const std::string path = file("sep.bin", c.image);
    vhost::virtualHost().trace().clear();
    EXPECT_EQ(mgmt_download_expander_firmware(enclosure, 0, path.c_str(), c.force), c.result)
        << c.name;
    if (c.apiCode != 0) {
      EXPECT_EQ(lastError().apiCode, c.apiCode) << c.name;
    }
    EXPECT_EQ(traced("SEND DIAGNOSTIC page 14"), c.pagesSent) << c.name;
    // Exactly one status-page read follows whenever pages were sent.
    EXPECT_EQ(traced("RECEIVE DIAGNOSTIC page 14"), c.pagesSent != 0 ? 1u : 0u) << c.name;
  }
}

TEST_F(ExpanderImages, OnlyTheLatestArchitecturesUpdateExpanders) {
  install("arch7");
  const ObjectId shelf = enclosure();
  vhost::virtualHost().trace().clear();
  // The image path does not exist. A missing file would otherwise give 0x92, so 0x8A proves that
  // the architecture is refused first.
  EXPECT_EQ(mgmt_download_expander_firmware(shelf, 0, "/nonexistent/fw.img", 1), -1);
  EXPECT_EQ(lastError().apiCode, 0x8Au) << "before the image file is looked at";
  // No trace line mentions scsi, so no command reaches the controller at all.
  EXPECT_EQ(traced("scsi"), 0u);
}

}  // namespace
}  // namespace zt
