/*
 * Checks discovery by installing a simulated system (controllers, /dev entries, driver directories
 * and injected faults, all as JSON) with vhost::testing::install and then reading the driver
 * table, the simulated /dev and the last error. Table-driven cases pair a system with the exact
 * node expected in each slot and the architecture code expected per slot. Further tests cover node
 * repair, the /proc/devices major lookup, duplicate virtual nodes, empty machines, read faults,
 * slot ordering and hosts whose node or statistics file will not open.
 */
#include "driver/driver_discovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "driver/driver_table.h"
#include "mgmt/last_error.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;
using vhost::testing::controller;
using vhost::testing::controllerId;
using vhost::testing::systemWith;

// One table-driven case; `system` is what install receives.
struct DiscoveryCase {
  const char* name;
  json system;
  std::map<int, std::string> nodes;  ///< slot -> device path; every other slot stays empty
  // Only the slots listed here are checked with drv_get_arch; the others are not queried.
  std::map<int, int> codes;          ///< slot -> architecture code
};

// Takes the object by value and returns the edited copy, so calls nest, as in the symbolic-link
// case that sets "drivers" and then "dev".
json with(json object, const char* key, json value) {
  object[key] = std::move(value);
  return object;
}

// Worked walks: /proc/scsi hosts 4 and 7 take zta254 and zta253, since the walk starts at 254 and
// steps by -1 across hosts; zw-sas hosts 0 and 2 come through sysfs counting up and take ztl0 and
// ztl1, because host 1 is listed as another driver's and consumes no node.
std::vector<DiscoveryCase> discoveryCases() {
  // Host 300 is at or past kControllerSlots and is skipped before claiming a node, so host 2 still
  // gets zta254; the 5000-character and 20-digit /proc/devices lines must parse without disturbing
  // the zta match.
  return {
      {"a ztavm line is skipped by the zta search",
       systemWith({controller("zw-5xxx_vm40", 0), controller("zw-5xxx", 1)}),
       {{0, "/dev/ztavm0"}, {1, "/dev/zta254"}},
       {{0, 8}, {1, 8}}},
      {"hosts under /proc/scsi take nodes 254, 253, ... in directory order",
       systemWith({controller("zw-5xxx", 4), controller("zw-5xxx", 7, 6)}),
       {{4, "/dev/zta254"}, {7, "/dev/zta253"}},
       {{4, 8}, {7, 6}}},
      {"architecture ids map to codes",
       systemWith({controller("zw-5xxx", 0, 5), controller("zw-5xxx", 1, 11),
                   controller("zw-5xxx", 2, 7, 0x100), controller("zw-5xxx", 3, 6, 0x200),
                   controller("zw-5xxx", 4, 7, 0x400), controller("zw-5xxx", 5, 4),
                   controller("zw-nv", 6, 9), controller("zw-5xxx", 7, 10)}),
       {{0, "/dev/zta254"},
        {1, "/dev/zta253"},
        {2, "/dev/zta252"},
        {3, "/dev/zta251"},
        {4, "/dev/zta250"},
        {5, "/dev/zta249"},
        {6, "/dev/ztn254"},
        {7, "/dev/zta248"}},
       {{0, 4}, {1, -1}, {2, 7}, {3, 7}, {4, 6}, {5, 4}, {6, 9}, {7, 10}}},
      {"the legacy family is code 3 without a request",
       systemWith({controller("zw-xxxx", 3)}),
       {{3, "/dev/zte254"}},
       {{3, 3}}},
      {"zw-sas hosts are found through sysfs, counting nodes up",
       with(systemWith({controller("zw-sas", 0, 10), controller("zw-sas", 2, 8)}), "host",
            {{"name", "unittest.example"}, {"machine", "x86_64"}, {"otherScsiHosts", {1}}}),
       {{0, "/dev/ztl0"}, {2, "/dev/ztl1"}},
       {{0, 10}, {2, 8}}},
      {"zw-5xxx stats beginning with Driver count on the sysfs path",
       with(systemWith({with(controller("zw-5xxx", 3), "statsText", "Driver version 9\n")}),
            "drivers", {{"zw-5xxx", {{"procScsi", false}}}}),
       {{3, "/dev/zta0"}},
       {{3, 8}}},
      {"virtual-machine nodes come from /proc/devices",
       systemWith({controller("zw-sas_vm50", 5, 10)}),
       {{5, "/dev/ztlvm5"}},
       {{5, 10}}},
      {"symbolic-link nodes of virtual machines",
       with(with(systemWith({controller("zw-sas_vm40", 0, 8)}), "drivers",
                 {{"zw-sas_vm40", {{"procScsi", false}}}}),
            "dev", {{"ztlvm0", "l /dev/vmhba0"}, {"vmhba0", "c 230:0"}}),
       {{0, "/dev/ztlvm0"}},
       {{0, 8}}},
      {"host numbers beyond the table are skipped",
       systemWith({with(controller("zw-5xxx", 300), "node", 100),
                   with(controller("zw-5xxx", 2), "node", 254)}),
       {{2, "/dev/zta254"}},
       {{2, 8}}},
      {"a /proc/devices name of any length is read safely",
       with(systemWith({controller("zw-5xxx", 0)}), "host",
            {{"name", "unittest.example"},
             {"machine", "x86_64"},
             {"procDevicesExtra", {"999 " + std::string(5000, 'z'), "12345678901234567890 x"}}}),
       {{0, "/dev/zta254"}},
       {{0, 8}}},
      {"no controllers", vhost::testing::emptySystem(), {}, {}},
  };
}

TEST(Discovery, FindsEveryControllerOfTheCase) {
  for (const DiscoveryCase& c : discoveryCases()) {
    SCOPED_TRACE(c.name);
    vhost::testing::install(c.system);
    const DriverTable& table = driverTable();
    // Every slot is compared, so a node recorded in an unexpected slot fails as well as a missing
    // one.
    for (int slot = 0; slot < kControllerSlots; ++slot) {
      const auto expected = c.nodes.find(slot);
      EXPECT_EQ(table.devicePath[slot], expected == c.nodes.end() ? "" : expected->second)
          << "slot " << slot;
    }
    // recordNode bumps the count only when a slot goes from empty to set, so the count must equal
    // the number of expected nodes.
    EXPECT_EQ(table.controllerCount, c.nodes.size());
    // archKnown only has to be set when some controller was found.
    EXPECT_TRUE(table.archKnown || c.nodes.empty());
    for (const auto& [slot, code] : c.codes)
      EXPECT_EQ(drv_get_arch(controllerId(slot)), code) << "slot " << slot;
  }
}

// The zta nodes take 246 from the zta line, not 230 from ztavm, because discoverPhysical passes
// over names with 'v' after the prefix; 256 entries are zta0..zta254 (255) plus ztavm0.
TEST(Discovery, NodesGetTheFamilysMajorNumber) {
  vhost::testing::install(systemWith({controller("zw-5xxx_vm40", 0), controller("zw-5xxx", 1)}));
  const json& dev = vhost::virtualHost().system()["dev"];
  EXPECT_EQ(dev["zta0"], "c 246:0");
  EXPECT_EQ(dev["zta254"], "c 246:254");
  EXPECT_EQ(dev["ztavm0"], "c 230:0");
  EXPECT_EQ(dev.size(), 256u);
}

// ensureCharacterNode replaces a block node (zta3), a wrong minor (zta5) and a wrong major (zta7),
// and leaves zta9, already c 246:9, alone.
TEST(Discovery, WrongNodesAreReplaced) {
  json system = systemWith({controller("zw-5xxx", 0)});
  system["dev"] = {
      {"zta3", "b 246:3"}, {"zta5", "c 246:9"}, {"zta7", "c 200:7"}, {"zta9", "c 246:9"}};
  vhost::testing::install(system);
  const json& dev = vhost::virtualHost().system()["dev"];
  EXPECT_EQ(dev["zta3"], "c 246:3");
  EXPECT_EQ(dev["zta5"], "c 246:5");
  EXPECT_EQ(dev["zta7"], "c 246:7");
  const auto& trace = vhost::virtualHost().trace().lines();
  // Gives the index of a trace line, or trace.size() when that line never appears.
  const auto at = [&](const std::string& line) {
    return std::find(trace.begin(), trace.end(), line) - trace.begin();
  };
  // The unlink must come before the mknod, or mknod would find the old entry in place.
  EXPECT_LT(at("unlink /dev/zta3"), at("mknod /dev/zta3 c 246:3"));
  EXPECT_LT(at("mknod /dev/zta3 c 246:3"), static_cast<long>(trace.size()));
  // Not finding the unlink means the correct node was never removed.
  EXPECT_EQ(at("unlink /dev/zta9"), static_cast<long>(trace.size())) << "a right node stays";
}

// The vm40 and vm50 families share the ztavm prefix, so both passes find /dev/ztavm2; recordNode
// returns early on an identical path, leaving the count at one.
TEST(Discovery, AVirtualNodeFoundByBothPassesCountsOnce) {
  json system = systemWith({controller("zw-5xxx_vm40", 2)});
  system["drivers"] = {{"zw-5xxx_vm50", json::object()}};
  vhost::testing::install(system);
  EXPECT_STREQ(driverTable().devicePath[2], "/dev/ztavm2");
  EXPECT_EQ(driverTable().controllerCount, 1u);
}

// With no /proc/devices line for any prefix, discoverPhysical records kApiNoController, yet
// listing still succeeds with zero controllers and a blank first id.
TEST(Discovery, NoControllerLeavesApiErrorOne) {
  vhost::testing::install(vhost::testing::emptySystem());
  EXPECT_STREQ(lastError().message, "(0x0B:0x0001): No controller");
  ControllerList list;
  ASSERT_EQ(drv_list_controllers(&list), 0);
  EXPECT_EQ(list.count, 0u);
  EXPECT_EQ(list.ids[0], kBlankObjectId);
}

// Each fault fires 100 times, so every family's read of /proc/devices fails; listing must report
// the OS error (-1, OS source, the injected errno) rather than an empty list.
TEST(Discovery, AnUnreadableProcDevicesIsNoEmptyMachine) {
  const struct {
    const char* op;
    const char* errnoName;
    int expected;
  } cases[] = {{"open", "EACCES", EACCES}, {"read", "EIO", EIO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    json system = systemWith({controller("zw-5xxx", 0)});
    system["faults"] = {
        {{"op", c.op}, {"path", "/proc/devices"}, {"errno", c.errnoName}, {"times", 100}}};
    vhost::testing::install(system);
    ControllerList list;
    EXPECT_EQ(drv_list_controllers(&list), -1);
    EXPECT_EQ(lastError().sources, kSourceOs);
    EXPECT_EQ(lastError().osCode, static_cast<uint32_t>(c.expected));
  }
}

// Without "times" the fault fires once, hitting only zw-xxxx, the first family searched; the later
// zw-5xxx read still finds its controller.
TEST(Discovery, AFamilyWhoseReadFailedLeavesTheOthersFound) {
  json system = systemWith({controller("zw-5xxx", 0)});
  // Only the first family's read fails (zw-xxxx, which has no controller here).
  system["faults"] = {{{"op", "open"}, {"path", "/proc/devices"}, {"errno", "EACCES"}}};
  vhost::testing::install(system);
  ControllerList list;
  ASSERT_EQ(drv_list_controllers(&list), 0);
  EXPECT_EQ(list.count, 1u);
}

// zw-5xxx is searched before zw-sas, yet the list follows slot numbers: slot 1 first, then slot 7,
// then blank ids.
TEST(Discovery, ControllersAreListedInSlotOrder) {
  vhost::testing::install(systemWith({controller("zw-5xxx", 7), controller("zw-sas", 1)}));
  ControllerList list;
  ASSERT_EQ(drv_list_controllers(&list), 0);
  ASSERT_EQ(list.count, 2u);
  EXPECT_EQ(list.ids[0], controllerId(1));
  EXPECT_EQ(list.ids[1], controllerId(7));
  EXPECT_EQ(list.ids[2], kBlankObjectId);
  EXPECT_EQ(list.ids[254], kBlankObjectId);
}

// A firmware error injected on the learning request leaves archKnown false with the firmware code
// recorded; the next drv_get_arch learns again and sets it.
TEST(Discovery, LearningThatFailedIsTriedAgain) {
  json system = systemWith({controller("zw-5xxx", 0, 10)});
  system["faults"] = {{{"request", 0x108}, {"parameter", "0x0402:14"}, {"firmwareError", 0x010C}}};
  vhost::testing::install(system);
  EXPECT_FALSE(driverTable().archKnown);
  EXPECT_EQ(lastError().firmwareCode, 0x010Cu);
  EXPECT_EQ(drv_get_arch(controllerId(0)), 10);
  EXPECT_TRUE(driverTable().archKnown);
}

// A node that is there but will not open stays its host's: the next host
// must not be bound to it, whichever path finds the hosts.
TEST(Discovery, AHostWhoseNodeWillNotOpenKeepsItsNode) {
  // One case per way hosts are found: the sysfs walk, an unreadable statistics file, the
  // /proc/scsi walk and the virtual-machine pass.
  const struct {
    const char* name;
    json system;
    const char* failingPath;
    const char* errnoName;
    int failedSlot;
    std::map<int, std::string> nodes;
  } cases[] = {
      {"sysfs, counting up", systemWith({controller("zw-sas", 0), controller("zw-sas", 1)}),
       "/dev/ztl0", "EACCES", 0, {{1, "/dev/ztl1"}}},
      {"sysfs, statistics file unreadable",
       systemWith({controller("zw-sas", 0), controller("zw-sas", 1)}),
       "/sys/class/scsi_host/host0/zelto_stats", "EIO", 0, {{1, "/dev/ztl1"}}},
      {"/proc/scsi, counting down",
       systemWith({controller("zw-5xxx", 2), controller("zw-5xxx", 5)}), "/dev/zta254", "EBUSY",
       2, {{5, "/dev/zta253"}}},
      {"virtual machine", systemWith({controller("zw-sas_vm50", 3)}), "/dev/ztlvm3", "EACCES", 3,
       {}},
  };
  // In each case the failing open is recorded as unopened for failedSlot, and the next slot, which
  // takes the following node or has none, reports no failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json system = c.system;
    // 1000 repetitions keep the open failing however often discovery retries it.
    system["faults"] = {
        {{"op", "open"}, {"path", c.failingPath}, {"errno", c.errnoName}, {"times", 1000}}};
    vhost::testing::install(system);
    const DriverTable& table = driverTable();
    for (int slot = 0; slot < kControllerSlots; ++slot) {
      const auto expected = c.nodes.find(slot);
      EXPECT_EQ(table.devicePath[slot], expected == c.nodes.end() ? "" : expected->second)
          << "slot " << slot;
    }
    // Large enough for any failing path these cases use.
    char path[64] = "";
    // -1 means an open failure is recorded for the slot, and the path written is the node or file
    // that failed.
    EXPECT_EQ(drv_get_open_failure(c.failedSlot, path, sizeof path), -1);
    EXPECT_STREQ(path, c.failingPath);
    EXPECT_EQ(lastError().sources, kSourceOs);
    EXPECT_EQ(drv_get_open_failure(c.failedSlot + 1, path, sizeof path), 0);
  }
}

// zta254 opens and sets the walk's started flag, so the ENXIO on zta253 is no longer passed over:
// host 5 is recorded unopened with ENXIO instead of taking zta252.
TEST(Discovery, AfterTheFirstNodeAMissingNodeIsStillItsHosts) {
  json system = systemWith({controller("zw-5xxx", 2), controller("zw-5xxx", 5)});
  system["faults"] = {{{"op", "open"}, {"path", "/dev/zta253"}, {"errno", "ENXIO"}, {"times", 1000}}};
  vhost::testing::install(system);
  EXPECT_STREQ(driverTable().devicePath[2], "/dev/zta254");
  EXPECT_STREQ(driverTable().devicePath[5], "");
  ASSERT_EQ(driverTable().unopened.count(5), 1u);
  EXPECT_EQ(driverTable().unopened.at(5).osError, ENXIO);
}

// drv_open records a host number per descriptor only for the physical zw-sas node (slot 3 gets
// host 3); virtual and zta nodes get kNoHost, and drv_close removes the entry.
TEST(DeviceNodes, OpenBindsPhysicalSasNodesToTheirHost) {
  vhost::testing::install(systemWith(
      {controller("zw-sas", 3), controller("zw-sas_vm50", 4), controller("zw-5xxx", 5)}));
  const struct {
    int slot;
    uint8_t host;
  } cases[] = {{3, 3}, {4, kNoHost}, {5, kNoHost}};
  for (const auto& c : cases) {
    const int fd = drv_open(controllerId(c.slot));
    ASSERT_GE(fd, 0) << c.slot;
    EXPECT_EQ(driverTable().hostByDescriptor.at(fd), c.host) << c.slot;
    EXPECT_EQ(drv_close(fd), 0);
    EXPECT_EQ(driverTable().hostByDescriptor.count(fd), 0u);
  }
}

// An empty slot fails with ENOENT, a blank id fails too, and closing -1 fails with EBADF.
TEST(DeviceNodes, OpeningAnEmptySlotIsAnOperatingSystemError) {
  vhost::testing::install(systemWith({controller("zw-sas", 0)}));
  EXPECT_EQ(drv_open(controllerId(9)), -1);
  EXPECT_EQ(lastError().sources, kSourceOs);
  EXPECT_EQ(lastError().osCode, static_cast<uint32_t>(ENOENT));
  EXPECT_EQ(drv_open(kBlankObjectId), -1);
  EXPECT_EQ(drv_close(-1), -1);
  EXPECT_EQ(lastError().osCode, static_cast<uint32_t>(EBADF));
}

}  // namespace
}  // namespace zt
