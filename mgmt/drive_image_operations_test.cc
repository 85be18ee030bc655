// Drive images against the virtual host: the comparison, the download in
// WRITE BUFFER pieces, and every refusal before anything reaches the drive.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "mgmt/operations.h"
#include "vhost/image_writer.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

namespace vt = vhost::testing;
using nlohmann::json;

// Each test installs a fresh arch8 virtual system, so drive state and trace start empty.
class DriveImages : public ::testing::Test {
 protected:
  void SetUp() override { vt::install(vhost::findPreset("arch8")->build()); }

  std::string image(const std::string& name, std::vector<std::string> words) {
    // This model is put first in every image built here, and the test that downloads without force
    // shows that it fits the drive on port 0; images built without it count as another model.
    words.insert(words.begin(), "model=Brennic BX6T-SAS");
    const std::string bytes = vhost::makeImage(vhost::imageRecipeFromWords("drive", words));
    const std::string path = folder_.file(name);
    // Binary mode writes the image bytes unchanged.
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  static ObjectId drive(int port) {
    ObjectId id = 0;
    mgmt_make_drive_id(0, port, &id);
    return id;
  }
  static const json& port0() {
    return vhost::virtualHost().system()["controllers"][0]["drives"][0];
  }
  static size_t traced(const std::string& part) {
    size_t count = 0;
    for (const std::string& line : vhost::virtualHost().trace().lines())
      if (line.find(part) != std::string::npos) ++count;
    return count;
  }
  int check(const std::string& path, std::string* current, std::string* image) {
    int comparison = -1;
    char currentText[33] = {}, imageText[33] = {};
    const int result =
        mgmt_check_drive_firmware_image(drive(0), path.c_str(), &comparison, currentText,
                                        sizeof currentText, imageText, sizeof imageText);
    *current = currentText;
    *image = imageText;
    // Failure folds into -1, which none of the comparison codes 1, 2 and 3 can equal.
    return result == 0 ? comparison : -1;
  }

  vt::TemporaryFolder folder_;
};

TEST_F(DriveImages, ComparisonWithTheRunningRevision) {
  const struct {
    const char* version;
    int comparison;
  } cases[] = {{"B7C5", 1}, {"B7C3", 2}, {"B7C4", 3}};
  for (const auto& c : cases) {
    std::string current, revision;
    EXPECT_EQ(check(image("d.img", {std::string("version=") + c.version}), &current, &revision),
              c.comparison)
        << c.version;
    EXPECT_EQ(current, "B7C4");
    EXPECT_EQ(revision, c.version);
  }
  // Checking reads the header and the drive's texts only; no WRITE BUFFER reaches the drive.
  EXPECT_EQ(traced("WRITE BUFFER"), 0u);
}

TEST_F(DriveImages, DownloadIsStagedUntilTheRestart) {
  // A 20000-byte image in 8192-byte pieces goes out as offsets 0, 8192 and 16384, the last piece
  // 20000 - 16384 = 3616 bytes.
  const std::string path = image("d.img", {"version=B7C5", "size=20000"});
  ASSERT_EQ(mgmt_download_drive_firmware(drive(0), path.c_str(), 0), 0) << lastError().message;
  EXPECT_EQ(traced("scsi 0:0 WRITE BUFFER mode 7 buffer 0x00 offset 0 length 8192 -> ok"), 1u);
  EXPECT_EQ(traced("offset 8192 length 8192 -> ok"), 1u);
  EXPECT_EQ(traced("offset 16384 length 3616 -> ok"), 1u);
  EXPECT_EQ(traced("0x106 timeout 9000 -> ok"), 1u);
  // Mode 7 saves the image for the next power cycle, so the running firmware stays B7C4.
  EXPECT_EQ(port0()["stagedFirmware"], "B7C5");
  EXPECT_EQ(port0()["firmware"], "B7C4");
}

TEST_F(DriveImages, RefusedBeforeAnythingIsSent) {
  // Exactly 16 MiB is one byte past the limit given to readImageFile, so the download fails with
  // EFBIG even when forced.
  const std::string big = image("big.img", {"size=16777216"});
  const std::string other = folder_.file("other.img");
  {
    // Built without the model word, so its header names a model other than this drive's.
    const std::string bytes = vhost::makeImage(vhost::imageRecipeFromWords("drive", {}));
    std::ofstream(other, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const struct {
    const char* what;
    std::string path;
    int force;
    uint32_t apiCode;
    uint32_t osCode;
  } cases[] = {
      {"16 MiB: beyond the 24-bit offsets", big, 1, 0, EFBIG},
      {"another model", other, 0, 0x8E, 0},
      {"size field one byte off", image("s.img", {"corrupt=size"}), 1, 0x8E, 0},
      {"not a drive image", image("f.img", {"corrupt=family"}), 1, 0x8E, 0},
      {"no file", folder_.file("none.img"), 1, 0, ENOENT},
  };
  // Every case except "another model" is forced, so those refusals come from the file and header
  // checks, which force does not skip.
  for (const auto& c : cases) {
    // Clearing the trace makes each case's counts its own.
    vhost::virtualHost().trace().clear();
    EXPECT_EQ(mgmt_download_drive_firmware(drive(0), c.path.c_str(), c.force), -1) << c.what;
    EXPECT_EQ(lastError().apiCode, c.apiCode) << c.what;
    EXPECT_EQ(lastError().osCode, c.osCode) << c.what;
    EXPECT_EQ(traced("0x106"), 0u) << c.what;
    EXPECT_EQ(traced("WRITE BUFFER"), 0u) << c.what;
  }
  // No case left an image staged on the drive.
  EXPECT_FALSE(port0().contains("stagedFirmware"));
}

TEST_F(DriveImages, ForceSendsAnImageForAnotherModel) {
  const std::string other = folder_.file("other.img");
  const std::string bytes = vhost::makeImage(vhost::imageRecipeFromWords("drive", {}));
  std::ofstream(other, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_EQ(mgmt_download_drive_firmware(drive(0), other.c_str(), 1), 0) << lastError().message;
  // Forced, the other model's image is sent and its revision staged.
  EXPECT_EQ(port0()["stagedFirmware"], "HV2.18");
}

TEST_F(DriveImages, DriveRefusesADamagedImage) {
  // A bad checksum passes every host-side check; only the drive detects it, once the pieces are
  // in.
  const std::string path = image("d.img", {"corrupt=checksum"});
  EXPECT_EQ(mgmt_download_drive_firmware(drive(0), path.c_str(), 0), -1);
  EXPECT_EQ(lastError().firmwareCode, 0x02C2u);
  // The management lock is released even though the transfer failed.
  EXPECT_EQ(traced("0x107 -> ok"), 1u) << "the lock is let go";
  EXPECT_FALSE(port0().contains("stagedFirmware"));
}

// The path is never opened: any.img does not exist, yet the error is the architecture's refusal,
// not ENOENT.
TEST(DriveImageRouting, ArchitecturesWithoutDriveFirmware) {
  const struct {
    const char* preset;
    uint32_t apiCode;
  } cases[] = {{"arch7", 0x8D}, {"arch6", 0x8D}, {"arch4", 0x02}};
  for (const auto& c : cases) {
    vt::install(vhost::findPreset(c.preset)->build());
    ObjectId drive = 0;
    mgmt_make_drive_id(0, 0, &drive);
    EXPECT_EQ(mgmt_download_drive_firmware(drive, "any.img", 1), -1);
    EXPECT_EQ(lastError().apiCode, c.apiCode) << c.preset;
  }
}

}  // namespace
}  // namespace zt
