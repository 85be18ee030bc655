/*
 * Drives drv_notify_unit_change against a simulated host installed from a JSON system description.
 * Each test then checks the writes the simulation traced and the SCSI devices it lists afterwards.
 * Tests cover the control-file path (adding one device per volume, stopping at a device already
 * listed, removal), the sysfs fallback, and virtual-machine and legacy controllers. A failure
 * table injects OS faults and checks three things: the -1 result, the API error recorded, and that
 * the count of open descriptors is unchanged.
 */
#include "driver/unit_notification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mgmt/last_error.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;
using vhost::testing::controller;
using vhost::testing::controllerId;
using vhost::testing::systemWith;

// Only the controller slot and the unit number vary; the other id fields are 0xFF in every test.
ObjectId unitId(int controllerSlot, int unit) {
  ObjectId id = 0;
  mgmt_make_unit_id(controllerSlot, 0xFF, unit, 0xFF, 0xFF, &id);
  return id;
}

// On the command-queue controllers the volume count becomes the number of logical units notified.
json withUnit(json item, int number, int volumes) {
  item["units"].push_back({{"number", number}, {"volumes", volumes}});
  return item;
}

/// The trace lines that wrote to a file.
std::vector<std::string> writes() {
  // rfind with position 0 acts as a prefix test, so only write entries are kept.
  std::vector<std::string> lines;
  for (const std::string& line : vhost::virtualHost().trace().lines())
    if (line.rfind("write ", 0) == 0) lines.push_back(line);
  return lines;
}

std::vector<std::string> devices() {
  std::vector<std::string> list;
  for (const vhost::ScsiAddress& device : vhost::virtualHost().scsiDevices())
    list.push_back(device.text());
  return list;
}

/// Descriptors of this process; simulated files hold real ones, so a leak shows here.
size_t openDescriptors() {
  // Counts the entries of /proc/self/fd. The count is compared before and after a call, never
  // taken as an absolute number.
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

TEST(UnitNotification, EachVolumeIsAddedThroughTheControlFile) {
  vhost::testing::install(systemWith({withUnit(controller("zw-5xxx", 2), 1, 3)}));
  // The trace is cleared after install, so only writes made by the call itself remain.
  vhost::virtualHost().trace().clear();
  EXPECT_EQ(drv_notify_unit_change(controllerId(2), unitId(2, 1), kUnitAdded), 0);
  // Three volumes give LUNs 0 to 2, each written as its own line for host 2, channel 0, target 1.
  EXPECT_EQ(writes(),
            (std::vector<std::string>{"write /proc/scsi/scsi \"scsi add-single-device 2 0 1 0\"",
                                      "write /proc/scsi/scsi \"scsi add-single-device 2 0 1 1\"",
                                      "write /proc/scsi/scsi \"scsi add-single-device 2 0 1 2\""}));
  EXPECT_EQ(devices(), (std::vector<std::string>{"2:0:1:0", "2:0:1:1", "2:0:1:2"}));
}

TEST(UnitNotification, AddingStopsAtTheFirstDeviceAlreadyListed) {
  json system = systemWith({withUnit(controller("zw-5xxx", 2), 1, 3)});
  // LUN 1 is listed already, so adding writes LUN 0, then finds LUN 1 and stops; LUN 2 is never
  // added.
  system["scsiDevices"] = {"2:0:1:1"};
  vhost::testing::install(system);
  vhost::virtualHost().trace().clear();
  EXPECT_EQ(drv_notify_unit_change(controllerId(2), unitId(2, 1), kUnitAdded), 0);
  EXPECT_EQ(writes(),
            (std::vector<std::string>{"write /proc/scsi/scsi \"scsi add-single-device 2 0 1 0\""}));
  EXPECT_EQ(devices(), (std::vector<std::string>{"2:0:1:1", "2:0:1:0"}));
}

TEST(UnitNotification, RemovalThroughTheControlFile) {
  json system = systemWith({withUnit(controller("zw-5xxx", 2), 1, 2)});
  // Both LUNs of unit 1 are removed; the device on host 0 is left in place.
  system["scsiDevices"] = {"2:0:1:0", "2:0:1:1", "0:0:0:0"};
  vhost::testing::install(system);
  EXPECT_EQ(drv_notify_unit_change(controllerId(2), unitId(2, 1), kUnitRemoved), 0);
  EXPECT_EQ(devices(), (std::vector<std::string>{"0:0:0:0"}));
}

TEST(UnitNotification, WithoutTheControlFileSysfsRemovesTheDevice) {
  json system = systemWith({withUnit(controller("zw-sas", 0), 4, 1)});
  // Without /proc/scsi/scsi, removal writes "1" to the device's delete file and adding writes "0
  // target lun" to the host's scan file.
  system["host"]["procScsiScsi"] = false;
  system["scsiDevices"] = {"0:0:4:0"};
  vhost::testing::install(system);
  vhost::virtualHost().trace().clear();
  EXPECT_EQ(drv_notify_unit_change(controllerId(0), unitId(0, 4), kUnitRemoved), 0);
  EXPECT_EQ(writes(),
            (std::vector<std::string>{"write /sys/bus/scsi/devices/0:0:4:0/delete \"1\""}));
  EXPECT_TRUE(devices().empty());

  EXPECT_EQ(drv_notify_unit_change(controllerId(0), unitId(0, 4), kUnitAdded), 0);
  EXPECT_EQ(writes().back(), "write /sys/class/scsi_host/host0/scan \"0 4 0\"");
  EXPECT_EQ(devices(), (std::vector<std::string>{"0:0:4:0"}));
}

TEST(UnitNotification, VirtualMachineControllersAreLeftAlone) {
  vhost::testing::install(systemWith({withUnit(controller("zw-sas_vm50", 1), 0, 1)}));
  vhost::virtualHost().trace().clear();
  EXPECT_EQ(drv_notify_unit_change(controllerId(1), unitId(1, 0), kUnitAdded), 0);
  // Every traced line must be an ioctl, so no file was opened or written to notify.
  for (const std::string& line : vhost::virtualHost().trace().lines())
    EXPECT_EQ(line.rfind("ioctl", 0), 0u) << "only the compatibility request: " << line;
  EXPECT_TRUE(devices().empty());
}

TEST(UnitNotification, LegacyControllersNotifyOneVolume) {
  // The unit has 4 volumes, but only LUN 0 is added.
  vhost::testing::install(systemWith({withUnit(controller("zw-xxxx", 0), 3, 4)}));
  EXPECT_EQ(drv_notify_unit_change(controllerId(0), unitId(0, 3), kUnitAdded), 0);
  EXPECT_EQ(devices(), (std::vector<std::string>{"0:0:3:0"}));
}

struct FailureCase {
  const char* name;
  json system;
  // Fields of one failure case: the system to install, an optional fault, the mode to pass, and
  // the API error expected.
  json fault;  ///< injected after discovery; null for none
  int mode;
  uint32_t apiCode;  ///< 0: fails without touching the record
};

TEST(UnitNotification, FailuresCloseEveryFile) {
  json noControlFile = systemWith({withUnit(controller("zw-sas", 0), 4, 1)});
  noControlFile["host"]["procScsiScsi"] = false;
  json listed = systemWith({withUnit(controller("zw-5xxx", 0), 4, 1)});
  listed["scsiDevices"] = {"0:0:4:0"};
  // Every case calls with controller 0 and unit 4. "delete file missing" fails because no device
  // 0:0:4:0 exists, and mode 2 is neither add nor remove.
  const FailureCase cases[] = {
      {"control file write fails on add",
       systemWith({withUnit(controller("zw-5xxx", 0), 4, 2)}),
       {{"op", "write"}, {"path", "/proc/scsi/scsi"}, {"errno", "EIO"}},
       kUnitAdded,
       kApiAddDeviceNodeFailed},
      {"control file write fails on remove",
       listed,
       {{"op", "write"}, {"path", "/proc/scsi/scsi"}, {"errno", "EIO"}},
       kUnitRemoved,
       kApiRemoveDeviceNodeFailed},
      {"control file cannot be read",
       systemWith({withUnit(controller("zw-5xxx", 0), 4, 2)}),
       {{"op", "read"}, {"path", "/proc/scsi/scsi"}, {"errno", "EIO"}},
       kUnitAdded,
       kApiNotifyFailed},
      {"scan write fails",
       noControlFile,
       {{"op", "write"}, {"path", "/sys/class/scsi_host/host0/scan"}, {"errno", "EIO"}},
       kUnitAdded,
       kApiAddDeviceNodeFailed},
      {"delete file missing", noControlFile, nullptr, kUnitRemoved, kApiRemoveDeviceNodeFailed},
      {"no file to notify through",
       noControlFile,
       {{"op", "open"}, {"path", "/sys/class/scsi_host/host0/scan"}, {"errno", "EACCES"}},
       kUnitAdded,
       kApiNotifyFailed},
      {"unknown mode", systemWith({withUnit(controller("zw-5xxx", 0), 4, 1)}), nullptr, 2,
       kApiNotifyFailed},
      {"architecture 9 does not notify", systemWith({withUnit(controller("zw-nv", 0, 9), 4, 1)}),
       nullptr, kUnitAdded, 0},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    vhost::testing::install(c.system);
    if (!c.fault.is_null()) vhost::virtualHost().injectFault(c.fault);
    // The record is cleared first, so a case expecting 0 proves that nothing was recorded.
    clearLastError();
    // The count is taken after install and fault injection, so only descriptors the call leaves
    // open make the counts differ.
    const size_t before = openDescriptors();
    EXPECT_EQ(drv_notify_unit_change(controllerId(0), unitId(0, 4), c.mode), -1);
    EXPECT_EQ(lastError().apiCode, c.apiCode);
    EXPECT_EQ(openDescriptors(), before);
  }
}

}  // namespace
}  // namespace zt
