// The diagnostic texts and the drive monitor's reads on the preset
// systems: texts of any length end within the caller's buffer, and monitor
// configurations out of the ordinary neither divide by zero nor read more
// records than there is room for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mgmt/last_error.h"
#include "mgmt/logged_requests.h"
#include "mgmt/operations.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

json& install(const char* preset) {
  return vhost::testing::installPreset(preset);
}

ObjectId controllerId() {
  ObjectId id = 0;
  EXPECT_EQ(makeControllerId(0, &id), 0);
  return id;
}

ObjectId drive(int port) {
  ObjectId id = 0;
  EXPECT_EQ(mgmt_make_drive_id(0, port, &id), 0);
  return id;
}

TEST(DiagnosticOperations, TextsEndWithinTheBufferWhateverTheirLength) {
  const struct {
    size_t length;
    size_t buffer;
  } cases[] = {{10, 64}, {100, 64}, {40000, 32768}, {32768, 32768}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    json& controller = install("arch10");
    controller["diagText"] = std::string(c.length, 'd');
    controller["logText"] = std::string(c.length, 'l');
    for (auto read : {mgmt_get_ctl_diag_text, mgmt_get_ctl_log_text}) {
      std::vector<char> text(c.buffer + 1, 'x');
      ASSERT_EQ(read(controllerId(), text.data(), c.buffer), 0) << lastError().message;
      EXPECT_EQ(std::strlen(text.data()), std::min(c.length, c.buffer - 1));
      EXPECT_EQ(text[c.buffer], 'x');
    }
  }
}

TEST(DiagnosticOperations, TheDiagnosticTextFollowsTheControllersState) {
  json& controller = install("arch8");
  controller["driveerrCounter"] = 3;
  char text[32768];
  ASSERT_EQ(mgmt_get_ctl_diag_text(controllerId(), text, sizeof text), 0);
  EXPECT_NE(std::strstr(text, "driveerr 3\r\n"), nullptr) << text;
}

TEST(DiagnosticOperations, InstantaneousStatisticsOfOddConfigurations) {
  const struct {
    uint32_t tickNanoseconds;
    uint32_t averagedCommands;
    bool zeros;
  } cases[] = {
      {1000, 100, false},
      {0, 100, true},
      {1000, 0, true},
      // A tick above a second leaves no tick per second to divide by.
      {1000000001, 100, true},
      {4000000000u, 100, true},
      // More commands than the trace holds: the trace's 1000 are read.
      {1000, 65535, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tickNanoseconds);
    json& controller = install("arch10");
    controller["monitor"]["tickNanoseconds"] = c.tickNanoseconds;
    controller["monitor"]["averagedCommands"] = c.averagedCommands;
    DriveStatistics statistics{1, 1, 1, 1};
    ASSERT_EQ(mgmt_get_drive_pmstat_inst(drive(0), &statistics), 0);
    EXPECT_EQ(statistics.iops == 0 && statistics.queueDepth == 0, c.zeros);
  }
}

TEST(DiagnosticOperations, LongCommandsAreKeptToTheRoomForThem) {
  json& controller = install("arch10");
  controller["monitor"]["longCommands"] = 65535;
  std::vector<uint8_t> records(2000 * kLongCommandBytes);
  uint32_t count = 0;
  ASSERT_EQ(mgmt_get_drive_pmstat_long_cmds(drive(0), 0, records.data(), 2000, &count), 0);
  EXPECT_EQ(count, 1000u);
  LongCommandRecord first;
  std::memcpy(&first, records.data(), sizeof first);
  EXPECT_EQ(first.startMicroseconds, 1000u);
  EXPECT_EQ(first.endMicroseconds, 251000u);
  EXPECT_EQ(first.command[0], 0x28);
}

}  // namespace
}  // namespace zt
