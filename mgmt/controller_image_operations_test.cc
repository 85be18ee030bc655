// The controller image check and download against the virtual host: what
// goes to the controller, what is refused before anything is sent, and that
// only a download the firmware took whole counts as done.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "mgmt/logged_requests.h"
#include "mgmt/operations.h"
#include "vhost/image_writer.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

namespace vt = vhost::testing;
using nlohmann::json;

// Each test starts from a single virtual controller and judges the code by counting lines of the
// virtual host's trace.
class ControllerImageDownload : public ::testing::Test {
 protected:
  void SetUp() override { vt::install(vt::systemWith({vt::controller("zw-sas", 0, 8, 0x1100)})); }

  /// Writes an image of the recipe's words and returns its path.
  std::string image(const std::string& name, const std::vector<std::string>& words) {
    // Every image is stamped arch=8 ahead of the test's own recipe words.
    std::vector<std::string> all{"arch=8"};
    all.insert(all.end(), words.begin(), words.end());
    const std::string bytes = vhost::makeImage(vhost::imageRecipeFromWords("controller", all));
    const std::string path = folder_.file(name);
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Matches by substring, so a bare "0x106" counts every lock request, whatever its outcome.
  static size_t traced(const std::string& part) {
    size_t count = 0;
    for (const std::string& line : vhost::virtualHost().trace().lines())
      if (line.find(part) != std::string::npos) ++count;
    return count;
  }
  static std::string message() { return lastError().message; }

  vt::TemporaryFolder folder_;
};

TEST_F(ControllerImageDownload, SoundImageIsStagedInPiecesUnderTheLock) {
  const std::string path = image("good.img", {"version=FE9X 4.10.00.030"});
  ASSERT_EQ(mgmt_download_ctl_firmware(vt::controllerId(0), path.c_str()), 0) << message();
  // There is one lock request with a timeout of 26000 / 2048 = 12 seconds. Then come three full
  // pieces answered with 0x0231 and a last piece of 1424 bytes, which is taken, and 0x107 lets the
  // lock go.
  EXPECT_EQ(traced("0x106 timeout 12000 -> ok"), 1u);
  EXPECT_EQ(traced("packet 0x56 8192 bytes -> firmware error 0x0231"), 3u);
  EXPECT_EQ(traced("packet 0x56 1424 bytes -> ok"), 1u);
  EXPECT_EQ(traced("0x107 -> ok"), 1u);
  EXPECT_EQ(vhost::virtualHost().system()["controllers"][0]["stagedFirmware"]["version"],
            "FE9X 4.10.00.030");
}

TEST_F(ControllerImageDownload, LastPieceStillExpectingMoreIsAFailure) {
  // The header promises one byte more than the file holds.
  const std::string path = image("short.img", {"corrupt=size"});
  // A last piece still answered with 0x0231 fails, because sendPieces only tolerates that code
  // before the last piece.
  EXPECT_EQ(mgmt_download_ctl_firmware(vt::controllerId(0), path.c_str()), -1);
  EXPECT_EQ(lastError().firmwareCode, 0x0231u);
  EXPECT_FALSE(vhost::virtualHost().system()["controllers"][0].contains("stagedFirmware"));
  EXPECT_EQ(traced("0x107 -> ok"), 1u) << "the lock is let go";
}

TEST_F(ControllerImageDownload, ChecksumErrorIsSentOnceMore) {
  const std::string path = image("bad.img", {"corrupt=checksum"});
  // A checksum error gets exactly one retry: two lock requests, two passes of four pieces each,
  // and the lock released after each pass.
  EXPECT_EQ(mgmt_download_ctl_firmware(vt::controllerId(0), path.c_str()), -1);
  EXPECT_EQ(lastError().firmwareCode, 0x0234u);
  EXPECT_EQ(traced("0x106"), 2u);
  EXPECT_EQ(traced("packet 0x56"), 8u);
  EXPECT_EQ(traced("0x107 -> ok"), 2u);
}

TEST_F(ControllerImageDownload, ChecksumErrorOnceThenTaken) {
  // The fault hits a single 0x108 request, so the second attempt succeeds and the image is staged.
  vhost::virtualHost().injectFault({{"request", 0x108}, {"firmwareError", 0x0234}, {"times", 1}});
  const std::string path = image("good.img", {});
  EXPECT_EQ(mgmt_download_ctl_firmware(vt::controllerId(0), path.c_str()), 0) << message();
  EXPECT_EQ(traced("0x106"), 2u);
  EXPECT_TRUE(vhost::virtualHost().system()["controllers"][0].contains("stagedFirmware"));
}

TEST_F(ControllerImageDownload, HeldLockFailsAfterTenAttemptsOneSecondApart) {
  vhost::VirtualHost& host = vhost::virtualHost();
  json system = host.system();
  system["controllers"][0]["lock"] = {{"holder", "another client"}};
  vt::install(system);
  const std::string path = image("good.img", {});
  // The lock request goes out ten times with nine one-second sleeps between them, and not one
  // piece is sent.
  EXPECT_EQ(mgmt_download_ctl_firmware(vt::controllerId(0), path.c_str()), -1);
  EXPECT_EQ(lastError().driverCode, 0x1002u);
  EXPECT_EQ(traced("0x106"), 10u);
  EXPECT_EQ(traced("packet 0x56"), 0u);
  EXPECT_EQ(host.sleptMicroseconds(), 9'000'000u);
}

TEST_F(ControllerImageDownload, NewerImagesNeedTheFeatureBits) {
  // This controller's feature word has neither bit of 0x300, so an SRL 36 image is refused with
  // 0x68, while SRL 35, below the threshold, is still accepted.
  vt::install(vt::systemWith({vt::controller("zw-sas", 0, 8, 0x0084)}));
  FirmwareImageCheck check{};
  const std::string srl36 = image("srl36.img", {"srl=36"});
  EXPECT_EQ(mgmt_check_firmware_image(vt::controllerId(0), srl36.c_str(), &check), -1);
  EXPECT_EQ(lastError().apiCode, 0x68u);
  const std::string srl35 = image("srl35.img", {"srl=35"});
  EXPECT_EQ(mgmt_check_firmware_image(vt::controllerId(0), srl35.c_str(), &check), 0) << message();
}

TEST_F(ControllerImageDownload, FileFailuresKeepTheFixedTextAndSendNothing) {
  const std::string empty = folder_.file("empty.img");
  std::ofstream(empty).close();
  const std::string longName(256, 'a');
  // The name is padded so the whole path is 255 characters. It passes the length check and fails
  // only on lookup with ENOENT, while 256 characters fail with ENAMETOOLONG.
  const std::string longestName = folder_.file(std::string(255 - folder_.file("").size(), 'b'));
  const struct {
    std::string path;
    uint32_t osCode;
    uint32_t apiCode;
  } cases[] = {
      {folder_.file("missing.img"), ENOENT, 0},
      {folder_.file(""), EISDIR, 0},
      {empty, 0, 0x66},
      {longName, ENAMETOOLONG, 0},
      {longestName, ENOENT, 0},
  };
  // An empty file is too short for a header, so it fails with API code 0x66 and no OS code.
  for (const auto& c : cases) {
    vhost::virtualHost().trace().clear();
    EXPECT_EQ(mgmt_log_download_firmware(vt::controllerId(0), c.path.c_str()), -1) << c.path;
    EXPECT_EQ(lastError().osCode, c.osCode) << c.path;
    EXPECT_EQ(lastError().apiCode, c.apiCode) << c.path;
    // The message keeps its fixed text; the operation log names the file.
    if (c.osCode != 0) {
      EXPECT_EQ(message().find(c.path), std::string::npos) << message();
    }
    // No ioctl in the trace means each case was refused before the driver was reached.
    EXPECT_EQ(traced("ioctl"), 0u) << c.path;
  }
}

TEST_F(ControllerImageDownload, CheckRefusesBeforeAskingTheController) {
  const struct {
    const char* what;
    std::vector<std::string> words;
    uint32_t apiCode;
    size_t requests;  ///< reads that went out before the refusal
  } cases[] = {
      {"size field one byte off", {"corrupt=size"}, 0x66, 0},
      {"another architecture", {"arch=10"}, 0x68, 1},
      {"sound", {}, 0, 0},
      {"not this family's signature", {"corrupt=family"}, 0x67, 2},
  };
  // The expected request counts fix the order of the checks: the size is compared before any read,
  // the architecture after one read, and the signature only after two.
  for (const auto& c : cases) {
    vhost::virtualHost().trace().clear();
    FirmwareImageCheck check{};
    const std::string path = image("check.img", c.words);
    const int result = mgmt_check_firmware_image(vt::controllerId(0), path.c_str(), &check);
    if (c.apiCode == 0) {
      EXPECT_EQ(result, 0) << c.what << ": " << message();
      EXPECT_EQ(check.filled, 1) << c.what;
    } else {
      EXPECT_EQ(result, -1) << c.what;
      EXPECT_EQ(lastError().apiCode, c.apiCode) << c.what;
      EXPECT_EQ(check.filled, 0) << c.what;
      EXPECT_EQ(traced("ioctl"), c.requests) << c.what;
    }
    // No case asks for the management lock, since the check only reads.
    EXPECT_EQ(traced("0x106"), 0u) << c.what;
  }
}

}  // namespace
}  // namespace zt
