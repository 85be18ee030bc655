/*
 * Tests the virtual host only through its public calls. Each test builds a host from a system made
 * with the test_system helpers, with an empty path, so nothing is saved unless the test gives a
 * real file. It then checks listings, file texts, errno values and saved state against what the
 * kernel would answer. readAll and openErrno each turn an open, read and close sequence into one
 * value that can be compared, so most cases fit in a table looped over with the path as the
 * failure message.
 */
#include "vhost/virtual_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "vhost/system_file.h"
#include "vhost/test_system.h"

namespace zt::vhost {
namespace {

using nlohmann::json;
using testing::controller;
using testing::systemWith;
using testing::TemporaryFolder;

// Reads 512 bytes at a time until read returns 0 or a negative value, joining the chunks, so files
// longer than one chunk come back whole. A failed open returns the errno in angle brackets, which
// no expected text matches.
std::string readAll(VirtualHost& host, const char* path) {
  const int fd = host.open(path, O_RDONLY, 0);
  if (fd < 0) return "<" + std::to_string(errno) + ">";
  std::string text;
  char chunk[512];
  ssize_t got;
  while ((got = host.read(fd, chunk, sizeof chunk)) > 0)
    text.append(chunk, static_cast<size_t>(got));
  host.close(fd);
  return text;
}

// Returns 0 when the open succeeded, closing the descriptor again so no case leaks it. Otherwise
// returns the errno the failed open left.
int openErrno(VirtualHost& host, const char* path, int flags) {
  const int fd = host.open(path, flags, 0);
  if (fd >= 0) {
    host.close(fd);
    return 0;
  }
  return errno;
}

// Both controllers' drivers add their own major to the fixed character devices. The list stays
// sorted by major, with the block devices after a blank line.
TEST(VirtualHost, ProcDevicesListsTheLoadedDriversByMajor) {
  VirtualHost host("", systemWith({controller("zw-5xxx", 1), controller("zw-5xxx_vm40", 0)}));
  EXPECT_EQ(readAll(host, "/proc/devices"),
            "Character devices:\n"
            "  1 mem\n"
            "  4 /dev/vc/0\n"
            "  4 tty\n"
            "  5 /dev/tty\n"
            " 10 misc\n"
            "136 pts\n"
            "230 ztavm0\n"
            "246 zta\n"
            "\n"
            "Block devices:\n"
            "  8 sd\n"
            "259 blkext\n");
}

// Host 0 is zw-sas, host 2 is zw-5xxx and host 1 is a SCSI host with no controller. Only zw-5xxx
// gets a /proc/scsi folder, host0 gets the zw-sas attribute files, host2 gets stats and host1 only
// the two files every host has. Hosts are listed in the inventory's order, not by number.
TEST(VirtualHost, DirectoriesListWhatTheSystemHas) {
  json system = systemWith({controller("zw-sas", 0), controller("zw-5xxx", 2)});
  system["host"]["otherScsiHosts"] = {1};
  system["scsiDevices"] = {"2:0:0:0"};
  VirtualHost host("", system);
  const struct {
    const char* path;
    std::vector<std::string> names;
  } cases[] = {
      {"/proc/scsi", {".", "..", "scsi", "zw-5xxx"}},
      {"/proc/scsi/zw-5xxx", {".", "..", "2"}},
      {"/sys/class/scsi_host", {".", "..", "host0", "host2", "host1"}},
      {"/sys/class/scsi_host/host0",
       {".", "..", "proc_name", "scan", "zelto_stats", "zelto_compat_info", "zelto_aen_read"}},
      {"/sys/class/scsi_host/host2/", {".", "..", "proc_name", "scan", "stats"}},
      {"/sys/class/scsi_host/host1", {".", "..", "proc_name", "scan"}},
      {"/sys/bus/scsi/devices", {".", "..", "2:0:0:0"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    ASSERT_EQ(host.listDirectory(c.path, &names), 0) << c.path;
    EXPECT_EQ(names, c.names) << c.path;
  }
  std::vector<std::string> names;
  EXPECT_EQ(host.listDirectory("/proc/scsi/zw-sas", &names), -1);
  EXPECT_EQ(errno, ENOENT);
  // A host with no controller reports ahci as its driver.
  EXPECT_EQ(readAll(host, "/sys/class/scsi_host/host1/proc_name"), "ahci\n");
}

// zta0 and zta1 share a major, so the minor alone decides whether a controller answers. zta2 has
// zta0's numbers but is a block node, and the link to itself runs out of hops.
TEST(VirtualHost, OpenAnswersLikeTheKernel) {
  json system = systemWith({controller("zw-5xxx", 0)});
  system["dev"] = {
      {"zta0", "c 246:254"}, {"zta1", "c 246:1"}, {"zta2", "b 246:254"}, {"loop", "l /dev/loop"}};
  VirtualHost host("", system);
  const struct {
    const char* path;
    int flags;
    int error;
  } cases[] = {
      {"/dev/zta0", O_RDWR, 0},
      {"/dev/zta1", O_RDWR, ENXIO},  // no controller behind minor 1
      {"/dev/zta2", O_RDWR, ENXIO},  // a block device
      {"/dev/zta3", O_RDWR, ENOENT},
      {"/dev/loop", O_RDWR, ELOOP},
      {"/dev", O_RDONLY, EISDIR},
      {"/proc/devices", O_WRONLY, EACCES},
      {"/proc/scsi/scsi", O_RDWR, 0},
      {"/sys/class/scsi_host/host0/scan", O_RDONLY, EACCES},
      {"/sys/class/scsi_host/host0/scan", O_WRONLY, 0},
      {"/sys/class/scsi_host/host0/zelto_aen_read", O_RDONLY, ENOENT},
      {"/sys/class/scsi_host/host9", O_RDONLY, ENOENT},
  };
  for (const auto& c : cases) EXPECT_EQ(openErrno(host, c.path, c.flags), c.error) << c.path;
}

TEST(VirtualHost, NodesAreMadeAndRemovedByRootOnly) {
  json system = systemWith({});
  VirtualHost host("", system);
  ASSERT_EQ(host.mknod("/dev/zta4", S_IFCHR | 0600, makedev(246, 4)), 0);
  struct stat status {};
  ASSERT_EQ(host.stat("/dev/zta4", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(major(status.st_rdev), 246u);
  EXPECT_EQ(minor(status.st_rdev), 4u);
  // A second mknod of the same name is refused rather than replacing the node.
  EXPECT_EQ(host.mknod("/dev/zta4", S_IFCHR | 0600, makedev(246, 4)), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(host.unlink("/dev/zta4"), 0);
  EXPECT_EQ(host.stat("/dev/zta4", &status), -1);
  // Removing anything outside /dev is refused with EPERM, not ENOENT.
  EXPECT_EQ(host.unlink("/proc/devices"), -1);
  EXPECT_EQ(errno, EPERM);

  // The same system lets mknod succeed above and refuses it once host.uid is non-zero.
  system["host"]["uid"] = 1000;
  VirtualHost user("", system);
  EXPECT_EQ(user.mknod("/dev/zta4", S_IFCHR | 0600, makedev(246, 4)), -1);
  EXPECT_EQ(errno, EPERM);
}

// ztlvm0 is a relative link, taken as a name under /dev, to a char node that the zw-sas_vm40
// controller answers. So open through the link reaches that controller.
TEST(VirtualHost, SymbolicLinksAreSeenByLstatAndFollowedByStat) {
  json system = systemWith({controller("zw-sas_vm40", 0)});
  system["dev"] = {{"ztlvm0", "l /dev/vmhba0"}, {"vmhba0", "c 230:0"}};
  VirtualHost host("", system);
  struct stat status {};
  ASSERT_EQ(host.lstat("/dev/ztlvm0", &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  ASSERT_EQ(host.stat("/dev/ztlvm0", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(openErrno(host, "/dev/ztlvm0", O_RDWR), 0);
}

// The controller sits on host 2 with unit 1 of two volumes, so only luns 0 and 1 of target 1 can
// appear. Afterwards only 2:0:1:0 is left: 2:0:1:1 was added then removed, and the out-of-range
// adds changed nothing.
TEST(VirtualHost, TheControlFileChangesTheDeviceList) {
  json sas = controller("zw-5xxx", 2);
  sas["units"] = {{{"number", 1}, {"volumes", 2}}};
  VirtualHost host("", systemWith({sas}));
  const int fd = host.open("/proc/scsi/scsi", O_WRONLY, 0);
  ASSERT_GE(fd, 0);
  const struct {
    std::string text;
    int error;
  } cases[] = {
      {"scsi add-single-device 2 0 1 0", 0},        {"scsi add-single-device 2 0 1 1\n", 0},
      {"scsi add-single-device 2 0 1 5", 0},  // no such logical unit: nothing appears
      {"scsi add-single-device 2 0 3 0", 0},  // no such unit
      {"scsi add-single-device 7 0 1 0", ENXIO},    {"scsi remove-single-device 2 0 1 1", 0},
      {"scsi remove-single-device 2 0 1 1", ENXIO}, {"scsi frobnicate 2 0 1 1", EINVAL},
      {"scsi add-single-device 2 0 1", EINVAL},
  };
  for (const auto& c : cases) {
    // Cleared so that an errno left by an earlier case cannot make a failing one pass.
    errno = 0;
    const ssize_t written = host.write(fd, c.text.data(), c.text.size());
    EXPECT_EQ(written, c.error == 0 ? static_cast<ssize_t>(c.text.size()) : -1) << c.text;
    EXPECT_EQ(c.error == 0 ? 0 : errno, c.error) << c.text;
  }
  host.close(fd);
  EXPECT_EQ(readAll(host, "/proc/scsi/scsi"),
            "Attached devices:\n"
            "Host: scsi2 Channel: 00 Id: 01 Lun: 00\n"
            "  Vendor: zelto    Model: Logical Disk 1  Rev: 1.00\n"
            "  Type:   Direct-Access                    ANSI  SCSI revision: 05\n");
}

// Holds one event, which read hands back as a raw ControllerEvent. parameterData holds the
// parameter, its terminator, then the description, so "port=3" (6 bytes plus NUL) puts the
// description at offset 7.
TEST(VirtualHost, EventRingFileReadsInChunks) {
  json sas = controller("zw-sas", 0);
  sas["events"] = {
      {{"seq", 4}, {"code", 9}, {"param", "port=3"}, {"description", "Drive timeout"}}};
  VirtualHost host("", systemWith({sas}));
  const int fd = host.open("/sys/class/scsi_host/host0/zelto_aen_read", O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  ControllerEvent first{};
  EXPECT_EQ(host.read(fd, &first, sizeof first), static_cast<ssize_t>(sizeof first));
  EXPECT_EQ(first.sequence, 4u);
  EXPECT_EQ(first.code, 9);
  EXPECT_STREQ(first.parameterData, "port=3");
  EXPECT_STREQ(first.parameterData + 7, "Drive timeout");
  // The file is the whole ring, kEventRingBytes long, however few events it holds, so a read at
  // its end gives 0.
  EXPECT_EQ(host.lseek(fd, 0, SEEK_END), static_cast<off_t>(kEventRingBytes));
  char byte;
  EXPECT_EQ(host.read(fd, &byte, 1), 0);
  host.close(fd);
}

// Each open takes its own real descriptor of /dev/null, so the numbers differ and fstat sees a
// character device. close gives the real number back, so fcntl on it then fails.
TEST(VirtualHost, DescriptorsAreRealOnesOfDevNull) {
  VirtualHost host("", systemWith({controller("zw-5xxx", 0)}));
  const int a = host.open("/proc/devices", O_RDONLY, 0);
  const int b = host.open("/proc/devices", O_RDONLY, 0);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);
  struct stat real {};
  ASSERT_EQ(::fstat(a, &real), 0) << "the number is an open descriptor of this process";
  EXPECT_TRUE(S_ISCHR(real.st_mode));
  EXPECT_EQ(host.close(a), 0);
  EXPECT_EQ(host.close(b), 0);
  EXPECT_EQ(::fcntl(a, F_GETFD), -1);
}

// 3600 s plus 1000 × 1000 µs makes 3601 virtual seconds, yet the whole loop must finish within one
// real second.
TEST(VirtualHost, SleepsCostNoRealTime) {
  VirtualHost host("", systemWith({}));
  const time_t start = host.now();
  // The clock starts from a fixed value from the system, not from the real time.
  EXPECT_EQ(start, 1767225600);
  const auto realStart = std::chrono::steady_clock::now();
  host.sleepSeconds(3600);
  for (int i = 0; i < 1000; ++i) host.sleepMicroseconds(1000);
  EXPECT_EQ(host.now(), start + 3601);
  EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(1));
}

// saveIfChanged compares the state's text with the text last loaded or saved. So nothing is
// written before the mknod, and nothing after the file is deleted until the state changes again. A
// virtual sleep counts as a change because the clock is kept in host.clock (start + 60).
TEST(VirtualHost, StateIsSavedOnlyWhenItChanged) {
  TemporaryFolder folder;
  const std::string path = folder.file("system.json");
  VirtualHost host(path, systemWith({}));
  host.saveIfChanged();
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing changed";
  ASSERT_EQ(host.mknod("/dev/zta0", S_IFCHR | 0600, makedev(246, 0)), 0);
  host.saveIfChanged();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(loadSystemFile(path)["dev"]["zta0"], "c 246:0");
  std::filesystem::remove(path);
  host.saveIfChanged();
  EXPECT_FALSE(std::filesystem::exists(path)) << "saved already";
  host.sleepSeconds(60);
  host.saveIfChanged();
  EXPECT_EQ(loadSystemFile(path)["host"]["clock"], 1767225660);
  // Saving goes through a temporary file beside the system file, and none may remain after the
  // save.
  for (const auto& entry : std::filesystem::directory_iterator(folder.file("")))
    EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos) << "no temporary left behind";
}

// /var/log maps to the real folder <system file>.d/var/log, so an O_CREAT append there lands in a
// real file.
TEST(VirtualHost, VarLogIsAFolderBesideTheSystemFile) {
  TemporaryFolder folder;
  const std::string path = folder.file("system.json");
  VirtualHost host(path, systemWith({}));
  const int fd = host.open("/var/log/zt_mgmt.log", O_WRONLY | O_CREAT | O_APPEND, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(host.write(fd, "line\n", 5), 5);
  host.close(fd);
  std::ifstream real(path + ".d/var/log/zt_mgmt.log");
  std::string line;
  std::getline(real, line);
  EXPECT_EQ(line, "line");
}

// A fault with times 2 fails exactly two matching opens and is then removed from the state, so no
// faults key remains. Its first effect is the trace's first line.
TEST(VirtualHost, InjectedFaultsSpoilTheirCallsThenGo) {
  VirtualHost host("", systemWith({controller("zw-5xxx", 0)}));
  host.injectFault({{"op", "open"}, {"path", "/proc/devices"}, {"errno", "EACCES"}, {"times", 2}});
  EXPECT_EQ(openErrno(host, "/proc/devices", O_RDONLY), EACCES);
  EXPECT_EQ(openErrno(host, "/proc/devices", O_RDONLY), EACCES);
  EXPECT_EQ(openErrno(host, "/proc/devices", O_RDONLY), 0);
  EXPECT_FALSE(host.system().contains("faults"));
  EXPECT_EQ(host.trace().lines().front(), "open /proc/devices -> errno EACCES (injected)");
}

// On a node that opened fine, a request outside the node's family gives ENOTTY, one of the family
// with a zeroed header gives EINVAL, and a null argument gives EFAULT. A plain read on a device
// node gives EINVAL.
TEST(VirtualHost, IoctlNeedsARequestOfTheNodesFamily) {
  json system = systemWith({controller("zw-5xxx", 0)});
  system["dev"] = {{"zta254", "c 246:254"}};
  VirtualHost host("", system);
  const int fd = host.open("/dev/zta254", O_RDWR, 0);
  ASSERT_GE(fd, 0);
  uint8_t request[sizeof(DriverRequest) + 8] = {};
  EXPECT_EQ(host.ioctl(fd, kLegacyRequestCommand, request), -1);
  EXPECT_EQ(errno, ENOTTY);
  EXPECT_EQ(host.ioctl(fd, kRequestReleaseLock, request), -1) << "header code 0 differs";
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(host.ioctl(fd, kRequestReleaseLock, nullptr), -1);
  EXPECT_EQ(errno, EFAULT);
  EXPECT_EQ(host.read(fd, request, 1), -1);
  EXPECT_EQ(errno, EINVAL);
  host.close(fd);
}

}  // namespace
}  // namespace zt::vhost
