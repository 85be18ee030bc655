/*
 * Tests the dry-run guard through os(), as the program reaches it. In a dry run every call that
 * could change something must end the process with kDryRunBreachStatus and a message naming it,
 * while reads pass; outside a dry run every call reaches the OS. Death tests run in a child, so
 * their setDryRun(true) leaves the parent outside a dry run.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/dry_run.h"
#include "driver/os.h"
#include "driver/request_layout.h"
#include "mgmt/command_packet.h"

namespace zt {
namespace {

/// A parameter write of table 0x0301, index 13, as drv_command lays it out.
std::vector<uint8_t> parameterWrite() {
  // Room for the fixed request, one parameter block header and one byte of data.
  std::vector<uint8_t> buffer(sizeof(DriverRequest) + sizeof(ParameterBlockHeader) + 1);
  RequestHeader header{};
  header.requestCode = kRequestFirmwareCommand;
  // dataLength counts only what follows the fixed part, which is where the guard looks for the
  // parameter block.
  header.dataLength = sizeof(ParameterBlockHeader) + 1;
  std::memcpy(buffer.data(), &header, sizeof header);
  const CommandPacket packet = makeParameterPacket(kCommandWriteParameter, "x86_64");
  std::memcpy(buffer.data() + offsetof(DriverRequest, area) + offsetof(CommandArea, packet),
              &packet, sizeof packet);
  const ParameterBlockHeader head = makeParameterBlockHeader(0x0301, 13, 1);
  std::memcpy(buffer.data() + sizeof(DriverRequest), &head, sizeof head);
  return buffer;
}

const auto kBreach = ::testing::ExitedWithCode(kDryRunBreachStatus);

// Each refusal ends the process: the statements run in a child.
TEST(DryRunGuardDeathTest, ChangesAreRefusedLoudlyBeforeTheyLeaveTheProcess) {
  // The anchored pattern pins all of standard error, table and index detail included.
  EXPECT_EXIT(
      {
        setDryRun(true);
        std::vector<uint8_t> request = parameterWrite();
        os().ioctl(-1, kRequestFirmwareCommand, request.data());
      },
      kBreach,
      "^internal error: a dry run tried to send a parameter write \\(table 0x0301, index 13\\)\n$");
  EXPECT_EXIT(
      {
        setDryRun(true);
        os().mknod("/dev/zta9", S_IFCHR | 0600, makedev(245, 9));
      },
      kBreach, "a dry run tried to send a device-node creation \\(/dev/zta9\\)");
  EXPECT_EXIT(
      {
        setDryRun(true);
        os().unlink("/dev/zta9");
      },
      kBreach, "a dry run tried to send a removal of /dev/zta9");
  EXPECT_EXIT(
      {
        setDryRun(true);
        os().open("/var/log/zt_mgmt.log", O_WRONLY | O_APPEND | O_CREAT, 0644);
      },
      kBreach, "a dry run tried to send an open for writing of /var/log/zt_mgmt.log");
  // Write-only access alone is refused, even without create, truncate or append flags.
  EXPECT_EXIT(
      {
        setDryRun(true);
        os().open("/proc/scsi/scsi", O_WRONLY);
      },
      kBreach, "an open for writing of /proc/scsi/scsi");
  // Made in the parent, outside a dry run, so the child has a file to open.
  char path[] = "/tmp/dry_run_guard_XXXXXX";
  const int made = mkstemp(path);
  ASSERT_GE(made, 0);
  close(made);
  // A read/write open passes the guard and records the path, so the refused write can name the
  // file.
  EXPECT_EXIT(
      {
        setDryRun(true);
        const int fd = os().open(path, O_RDWR);
        os().write(fd, "1", 1);
      },
      kBreach, std::string("a dry run tried to send a write to ") + path);
  // Back in the parent: the file is still empty, so the write never reached it.
  struct stat status {};
  EXPECT_EQ(stat(path, &status), 0);
  EXPECT_EQ(status.st_size, 0);
  unlink(path);
}

// Ends the dry run on scope exit so later tests in this process run outside it.
struct DryRunScope {
  DryRunScope() { setDryRun(true); }
  ~DryRunScope() { setDryRun(false); }
};

TEST(DryRunGuard, ReadsPassInADryRun) {
  const DryRunScope dryRun;
  const int fd = os().open("/proc/devices", O_RDONLY);
  ASSERT_GE(fd, 0);
  char text[16] = {};
  EXPECT_GT(os().read(fd, text, sizeof text - 1), 0);
  EXPECT_EQ(os().close(fd), 0);
  std::vector<uint8_t> request(sizeof(DriverRequest) + kCompatibilityRequestBytes);
  RequestHeader header{};
  header.requestCode = kRequestCompatibilityInfo;
  std::memcpy(request.data(), &header, sizeof header);
  // No such descriptor: the OS answers, the guard lets it through.
  EXPECT_EQ(os().ioctl(-1, kRequestCompatibilityInfo, request.data()), -1);
}

// Not a dry run here: the same parameter write and an unlink reach the OS and fail there with -1
// instead of ending the process.
TEST(DryRunGuard, OutsideADryRunEveryCallGoesThrough) {
  std::vector<uint8_t> request = parameterWrite();
  EXPECT_EQ(os().ioctl(-1, kRequestFirmwareCommand, request.data()), -1);
  EXPECT_EQ(os().unlink("/no/such/file/anywhere"), -1);
}

}  // namespace
}  // namespace zt
