/*
 * Tests the driver request path against the virtual host. Each test installs a system description
 * as JSON, opens controllers through OpenController and checks return values, buffers copied back,
 * the last-error record, the virtual sleep total and the host's request trace. Faults come either
 * from the system's "faults" list or from injectFault. Legacy and command-queue commands, busy
 * retries, event ring selection through ioctl and sysfs, compatibility info and virtual-driver
 * detection are covered. splitErrorDetail and selectEvent are also tested directly.
 */
#include "driver/driver_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "driver/driver_table.h"
#include "driver/sysfs_requests.h"
#include "mgmt/command_packet.h"
#include "mgmt/last_error.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;
using vhost::testing::controller;
using vhost::testing::controllerId;
using vhost::testing::systemWith;

/// An open controller for the length of a test.
class OpenController {
 public:
  // Holds a negative descriptor when drv_open fails, and the destructor then closes nothing.
  explicit OpenController(int slot) : fd_(drv_open(controllerId(slot))) {}
  ~OpenController() {
    if (fd_ >= 0) drv_close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

/// A parameter read of table/index into an 8-byte data block, sent through drv_command.
struct ParameterRead {
  RequestHeader header{kRequestFirmwareCommand};
  CommandArea area{};
  // The parameter block header sits at the start, and a successful read's value is found at offset
  // 8.
  uint8_t data[16] = {};

  ParameterRead(uint16_t table, uint16_t index) {
    const CommandPacket packet = makeParameterPacket(kCommandReadParameter, "x86_64");
    std::memcpy(area.packet, &packet, sizeof packet);
    const ParameterBlockHeader head = makeParameterBlockHeader(table, index, 4);
    std::memcpy(data, &head, sizeof head);
  }
  int send(int fd) { return drv_command(fd, &header, &area, data, sizeof data); }
};

// The fault makes request 0x1F answer status 0xC4 with flags 0, which the code combines into
// firmware code 0x00C4.
TEST(LegacyCommand, FirmwareStatusBecomesTheErrorCode) {
  json system = systemWith({controller("zw-xxxx", 0)});
  system["faults"] = {{{"request", 0x1F}, {"legacyStatus", 0xC4}, {"legacyFlags", 0}}};
  vhost::testing::install(system);
  OpenController ctl(0);
  LegacyPacket packet{};
  packet.opcode = kCommandReadParameter;
  packet.sizeInWords = 4;
  uint8_t data[8] = {0x02, 0x04, 8, 4};
  EXPECT_EQ(drv_legacy_command(ctl.fd(), &packet, data, sizeof data, kLegacyRequestCommand), -1);
  EXPECT_EQ(packet.status, 0xC4);
  EXPECT_EQ(packet.flags, 0x00);
  // The packet is copied back from the request buffer even on failure.
  EXPECT_EQ(packet.opcode, kCommandReadParameter) << "the packet holds the returned bytes";
  EXPECT_EQ(lastError().firmwareCode, 0x00C4u);
  EXPECT_EQ(lastError().sources, kSourceFirmware | kFamilyLegacy);
  EXPECT_STREQ(lastError().message, "(0x0E:0x00C4): Invalid port map");
}

TEST(LegacyCommand, ParameterReadsAndEvents) {
  json legacy = controller("zw-xxxx", 0);
  legacy["events"] = {{{"code", 2}, {"param", 3}}};
  vhost::testing::install(systemWith({legacy}));
  OpenController ctl(0);
  LegacyPacket packet{};
  packet.opcode = kCommandReadParameter;
  // The first four bytes are the block header, and the answer text starts at data + 4.
  uint8_t data[4 + 16] = {0x02, 0x04, 8, 16};
  ASSERT_EQ(drv_legacy_command(ctl.fd(), &packet, data, sizeof data, kLegacyRequestCommand), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(data + 4), "ZC-TEST");

  uint8_t event[2] = {0xFF, 0xFF};
  LegacyPacket fetch{};
  fetch.opcode = 0x5C;
  // Two fetches: the first returns the one queued event (2, 3) and the second finds the queue
  // empty.
  ASSERT_EQ(drv_legacy_command(ctl.fd(), &fetch, event, sizeof event, kLegacyRequestEvent), 0);
  EXPECT_EQ(event[0], 2);
  EXPECT_EQ(event[1], 3);
  ASSERT_EQ(drv_legacy_command(ctl.fd(), &fetch, event, sizeof event, kLegacyRequestEvent), 0);
  EXPECT_EQ(event[0], 0) << "an empty queue answers code 0";

  // An ioctl that fails with a clean packet is an operating-system error.
  json failing = systemWith({controller("zw-xxxx", 0)});
  failing["faults"] = {{{"request", 0x1F}, {"errno", "EIO"}}};
  vhost::testing::install(failing);
  OpenController again(0);
  LegacyPacket clean{};
  // EIO with a zero status gives an operating-system error, not a firmware one.
  EXPECT_EQ(drv_legacy_command(again.fd(), &clean, nullptr, 0, kLegacyRequestCommand), -1);
  EXPECT_EQ(lastError().sources, kSourceOs);
  EXPECT_EQ(lastError().osCode, static_cast<uint32_t>(EIO));
}

TEST(DriverCommand, EndOfEventsReturnsWithTheCallersDataUntouched) {
  vhost::testing::install(systemWith({controller("zw-5xxx", 0)}));
  vhost::virtualHost().injectFault({{"request", 0x108}, {"driverStatus", 0x1003}});
  OpenController ctl(0);
  ParameterRead read(0x0402, 14);
  // The 0xAB fill would show any write into the area on the end-of-events path.
  std::memset(read.area.reserved0, 0xAB, sizeof read.area.reserved0);
  const CommandArea areaBefore = read.area;
  uint8_t dataBefore[sizeof read.data];
  std::memcpy(dataBefore, read.data, sizeof dataBefore);
  clearLastError();
  EXPECT_EQ(read.send(ctl.fd()), 0);
  EXPECT_EQ(read.header.status, 0x1003u);
  EXPECT_EQ(std::memcmp(&read.area, &areaBefore, sizeof areaBefore), 0);
  EXPECT_EQ(std::memcmp(read.data, dataBefore, sizeof dataBefore), 0);
  // Status 0x1003 is not an error, so no last error is recorded.
  EXPECT_EQ(lastError().sources, 0u);
}

// A lock held by another client gives driver code 0x1002. On the free controller a second take
// fails until a release, and a second release gives 0x1001.
TEST(DriverCommand, ALockHeldByAnotherClientIsAlreadyLocked) {
  json held = controller("zw-5xxx", 0);
  held["lock"] = {{"holder", "another client"}};
  vhost::testing::install(systemWith({held, controller("zw-5xxx", 1)}));
  const auto lock = [](int fd, uint32_t request) {
    RequestHeader header{request};
    CommandArea area{};
    LockRequestData data{5000, {0, 0}};
    return drv_command(fd, &header, &area, &data, sizeof data);
  };
  OpenController busy(0);
  EXPECT_EQ(lock(busy.fd(), kRequestTakeLock), -1);
  EXPECT_EQ(lastError().driverCode, 0x1002u);
  EXPECT_STREQ(lastError().message, "(0x06:0x1002): Already locked");

  OpenController free(1);
  EXPECT_EQ(lock(free.fd(), kRequestTakeLock), 0);
  EXPECT_EQ(lock(free.fd(), kRequestTakeLock), -1) << "held until released";
  EXPECT_EQ(lock(free.fd(), kRequestReleaseLock), 0);
  EXPECT_EQ(lock(free.fd(), kRequestReleaseLock), -1);
  EXPECT_STREQ(lastError().message, "(0x06:0x1001): Not locked");
}

TEST(DriverCommand, FirmwareErrorsCarryTheirDetailTexts) {
  vhost::testing::install(systemWith({controller("zw-5xxx", 0)}));
  vhost::virtualHost().injectFault({{"request", 0x108},
                                    {"firmwareError", 0x0128},
                                    {"details", {"unit 3", "Unit 3 is offline"}}});
  OpenController ctl(0);
  ParameterRead spoiled(0x0402, 14);
  EXPECT_EQ(spoiled.send(ctl.fd()), -1);
  EXPECT_EQ(lastError().firmwareCode, 0x0128u);
  // The message puts the second detail text first and the first text after it; detail holds only
  // the first.
  EXPECT_STREQ(lastError().message, "Unit 3 is offline unit 3");
  EXPECT_STREQ(lastError().detail, "unit 3");

  // A missing index gives firmware code 0x010C, and a missing table gives 0x010B.
  ParameterRead missing(0x0402, 99);
  EXPECT_EQ(missing.send(ctl.fd()), -1);
  EXPECT_STREQ(lastError().message, "(0x03:0x010C): Parameter index does not exist ");
  ParameterRead noTable(0x0777, 1);
  EXPECT_EQ(noTable.send(ctl.fd()), -1);
  EXPECT_EQ(lastError().firmwareCode, 0x010Bu);
}

TEST(DriverCommand, ErrorDetailsAreBoundedByTheirField) {
  const struct {
    std::string field;
    std::string first;
    std::string second;
  } cases[] = {
      {std::string("one\0two\0", 8), "one", "two"},
      {std::string(98, 'x'), std::string(98, 'x'), ""},
      {std::string(97, 'y') + '\0', std::string(97, 'y'), ""},
      {"a" + std::string(1, '\0') + std::string(96, 'z'), "a", std::string(96, 'z')},
      {"", "", ""},
  };
  // Each case is copied into a zeroed field, so shorter inputs are padded with NULs. The 98-letter
  // case has no terminator at all, and the "a" case's second text ends exactly at the field end.
  for (const auto& c : cases) {
    char field[kErrorDetailBytes] = {};
    std::memcpy(field, c.field.data(), std::min(c.field.size(), sizeof field));
    std::string first, second;
    splitErrorDetail(field, &first, &second);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

struct BusyCase {
  const char* errnoName;
  int times;
  int result;
  unsigned long long sleptMicroseconds;
};

// Three EBUSY answers give three pauses, 3000 microseconds, and then success. A thousand EBUSY
// answers use up every attempt: 999 pauses, 999,000 microseconds, and -1. EIO is never retried.
TEST(DriverCommand, BusyDriversAreRetriedOnTheVirtualClock) {
  const BusyCase cases[] = {
      {"EBUSY", 3, 0, 3000},
      {"ENOMEM", 2, 0, 2000},
      {"EBUSY", 1000, -1, 999000},
      {"EIO", 1, -1, 0},
  };
  for (const BusyCase& c : cases) {
    SCOPED_TRACE(std::string(c.errnoName) + " x" + std::to_string(c.times));
    vhost::testing::install(systemWith({controller("zw-5xxx", 0)}));
    vhost::virtualHost().injectFault(
        {{"request", 0x108}, {"errno", c.errnoName}, {"times", c.times}});
    OpenController ctl(0);
    ParameterRead read(0x0402, 14);
    const unsigned long long before = vhost::virtualHost().sleptMicroseconds();
    EXPECT_EQ(read.send(ctl.fd()), c.result);
    EXPECT_EQ(vhost::virtualHost().sleptMicroseconds() - before, c.sleptMicroseconds);
    if (c.result == 0) {
      uint32_t archId = 0;
      // A read that succeeds after the retries still carries the architecture id answer, 8.
      std::memcpy(&archId, read.data + 8, sizeof archId);
      EXPECT_EQ(archId, 8u);
    } else {
      EXPECT_EQ(lastError().sources, kSourceOs);
      EXPECT_STREQ(
          lastError().message,
          (std::string("(0x09:") + (c.errnoName == std::string("EIO") ? "0x0005" : "0x0010") +
           "): " + std::strerror(c.errnoName == std::string("EIO") ? EIO : EBUSY))
              .c_str());
    }
  }
}

/// A ring with sequence numbers 7, 9, 8 in slots 0..2.
json ringController(const char* driver) {
  // The sequence numbers are out of slot order, so selection must go by number and not by
  // position.
  json item = controller(driver, 0);
  item["events"] = {{{"seq", 7}, {"code", 1}, {"param", "seven"}},
                    {{"seq", 9}, {"code", 2}, {"param", "nine"}},
                    {{"seq", 8}, {"code", 3}, {"param", "eight"}}};
  return item;
}

// With 7, 9 and 8 queued: newest is 9 and oldest is 7. Next after 8 is 9, and previous before 9 is
// 8. Nothing lies before 7, after 9, after 0xFFFFFFFF or before 1, and those cases answer status
// 0x1003.
TEST(DriverCommand, EventRingSelection) {
  const struct {
    uint32_t request;
    uint32_t sequence;
    uint32_t status;
    uint32_t found;
  } cases[] = {
      {kRequestNewestEvent, 0, 0, 9},        {kRequestOldestEvent, 0, 0, 7},
      {kRequestNextEvent, 8, 0, 9},          {kRequestNextEvent, 7, 0, 8},
      {kRequestPreviousEvent, 9, 0, 8},      {kRequestPreviousEvent, 7, 0x1003, 0},
      {kRequestNextEvent, 9, 0x1003, 0},     {kRequestNextEvent, 0xFFFFFFFF, 0x1003, 0},
      {kRequestPreviousEvent, 1, 0x1003, 0},
  };
  // zw-sas serves events from sysfs; zw-5xxx through ioctl.
  for (const char* driver : {"zw-sas", "zw-5xxx"}) {
    vhost::testing::install(systemWith({ringController(driver)}));
    OpenController ctl(0);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(driver) + " request " + std::to_string(c.request) + " after " +
                   std::to_string(c.sequence));
      RequestHeader header{c.request};
      CommandArea area{};
      ControllerEvent event{};
      event.sequence = c.sequence;
      ASSERT_EQ(drv_command(ctl.fd(), &header, &area, &event, sizeof event), 0);
      EXPECT_EQ(header.status, c.status);
      if (c.status == 0) {
        EXPECT_EQ(event.sequence, c.found);
      }
    }
    const auto& trace = vhost::virtualHost().trace().lines();
    const bool sysfs = std::string(driver) == "zw-sas";
    // On the sysfs path each of the nine requests opens the host's event file once; the ioctl path
    // opens it never.
    EXPECT_EQ(
        std::count(trace.begin(), trace.end(), "open /sys/class/scsi_host/host0/zelto_aen_read r"),
        sysfs ? 9 : 0);
  }
}

// Sysfs fills only the first 56 bytes, so bytes 56 to 127 keep the 0xEE fill. A 40-byte file is
// too short and fails with EIO.
TEST(DriverCommand, CompatibilityFromSysfsReadsFiftySixBytes) {
  vhost::testing::install(systemWith({controller("zw-sas", 0)}));
  uint8_t info[kCompatibilityRequestBytes];
  std::memset(info, 0xEE, sizeof info);
  ASSERT_EQ(drv_get_compat_info(controllerId(0), info), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(info), "3.26.02.018");
  EXPECT_EQ(info[55], 0) << "firmware build high byte";
  EXPECT_EQ(info[56], 0xEE);
  EXPECT_EQ(info[127], 0xEE);

  json shortFile = controller("zw-sas", 0);
  shortFile["compat"] = {{"fileSize", 40}};
  vhost::testing::install(systemWith({shortFile}));
  EXPECT_EQ(drv_get_compat_info(controllerId(0), info), -1);
  EXPECT_EQ(lastError().sources, kSourceOs);
  EXPECT_EQ(lastError().osCode, static_cast<uint32_t>(EIO));
}

TEST(DriverCommand, VirtualMachineDriversAreRecognised) {
  vhost::testing::install(systemWith({controller("zw-sas", 0), controller("zw-sas_vm50", 1),
                                      controller("zw-xxxx", 2), controller("zw-5xxx_vm40", 3)}));
  EXPECT_FALSE(drv_is_virtual(controllerId(0)));
  EXPECT_TRUE(drv_is_virtual(controllerId(1)));
  EXPECT_FALSE(drv_is_virtual(controllerId(2)));
  EXPECT_TRUE(drv_is_virtual(controllerId(3)));
  // Slot 9 has no installed controller and gives false.
  EXPECT_FALSE(drv_is_virtual(controllerId(9)));
}

/// Event times ask per event whether the controller keeps UTC: the driver's
/// compatibility information is read once per controller.
TEST(DriverCommand, VirtualMachineDriverIsAskedOnce) {
  vhost::testing::install(systemWith({controller("zw-sas_vm50", 1)}));
  // Clearing the trace first means only the three calls below are counted, and just one 0x101
  // request is expected among them.
  vhost::virtualHost().trace().clear();
  for (int ask = 0; ask < 3; ++ask) EXPECT_TRUE(drv_is_virtual(controllerId(1)));
  size_t asked = 0;
  for (const std::string& line : vhost::virtualHost().trace().lines())
    if (line.find(" 0x101") != std::string::npos) ++asked;
  EXPECT_EQ(asked, 1u);
}

TEST(DriverCommand, RequestsWithoutDataCarryOnlyTheFixedPart) {
  vhost::testing::install(systemWith({controller("zw-5xxx", 0)}));
  OpenController ctl(0);
  RequestHeader header{kRequestReleaseLock};
  header.dataLength = 999;
  CommandArea area{};
  // Releasing a lock that is not held fails with 0x1001, yet the header still comes back with the
  // length the caller passed, 0.
  EXPECT_EQ(drv_command(ctl.fd(), &header, &area, nullptr, 0), -1);
  EXPECT_EQ(header.dataLength, 0u) << "the caller's length replaces whatever the header held";
  EXPECT_EQ(lastError().driverCode, 0x1001u);
}

TEST(SysfsEvents, SelectionSkipsEmptySlots) {
  ControllerEvent ring[6] = {};
  // Slots with sequence 0 are empty and are skipped.
  const uint32_t sequences[] = {0, 5, 3, 0, 5, 4};
  for (size_t i = 0; i < 6; ++i) ring[i].sequence = sequences[i];
  EXPECT_EQ(selectEvent(ring, 6, kRequestNewestEvent, 0), 1) << "first of equal numbers wins";
  EXPECT_EQ(selectEvent(ring, 6, kRequestOldestEvent, 0), 2);
  // Next after 3 is the smallest larger number, 4 in slot 5. Previous before 5 is the largest
  // smaller number, also 4 in slot 5.
  EXPECT_EQ(selectEvent(ring, 6, kRequestNextEvent, 3), 5);
  EXPECT_EQ(selectEvent(ring, 6, kRequestPreviousEvent, 5), 5);
  EXPECT_EQ(selectEvent(ring, 6, kRequestPreviousEvent, 1), -1);
  // An empty ring gives -1.
  EXPECT_EQ(selectEvent(ring, 0, kRequestNewestEvent, 0), -1);
}

}  // namespace
}  // namespace zt
