/*
 * Checks the bytes of the parameter packet and block header directly, then exercises readParameter
 * and writeParameter against a virtual host. The fixture installs one controller with a single
 * drive on port 3. The tests then check that reads send the right table and index, that a written
 * value reads back, and that a failed read both clears the caller's buffer and fills the
 * last-error record.
 */
#include "mgmt/parameter_io.h"

#include <gtest/gtest.h>

#include <cstring>

#include "mgmt/command_packet.h"
#include "mgmt/last_error.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using vhost::testing::controller;
using vhost::testing::controllerId;

TEST(CommandPacket, ParameterPacketsFollowTheMachine) {
  const struct {
    const char* machine;
    uint8_t size;
  } cases[] = {{"x86_64", 5}, {"ppc64", 5}, {"i686", 4}, {"aarch64", 4}};
  for (const auto& c : cases) {
    const CommandPacket packet = makeParameterPacket(kCommandReadParameter, c.machine);
    uint8_t bytes[8];
    std::memcpy(bytes, &packet, sizeof bytes);
    // Only byte 1 varies with the machine name, as the cases list it. Bytes 6 and 7 hold the
    // parameter count.
    EXPECT_EQ(bytes[0], 0x52) << c.machine;
    EXPECT_EQ(bytes[1], c.size) << c.machine;
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[6] | bytes[7] << 8, 1) << "one parameter";
  }
  const ParameterBlockHeader head = makeParameterBlockHeader(0x0402, 14, 4);
  uint8_t bytes[8];
  std::memcpy(bytes, &head, sizeof bytes);
  // Index 14 and size 4 appear as 16-bit little-endian values at bytes 2 and 4, and the last two
  // bytes stay zero.
  const uint8_t expected[8] = {0x02, 0x84, 14, 0, 4, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bytes, expected, sizeof bytes), 0);
}

class Parameters : public ::testing::Test {
 protected:
  void SetUp() override {
    nlohmann::json sas = controller("zw-sas", 0, 10);
    // The drive sits on port 3, so its parameters live in table 0x0200 + 3 = 0x0203, which the
    // read test uses for capacity.
    sas["drives"] = {{{"port", 3}, {"model", "Halvard HV1000-S2"}, {"capacity", 1953525168}}};
    vhost::testing::install(vhost::testing::systemWith({sas}));
  }
};

TEST_F(Parameters, ReadsSendTheirTableAndIndex) {
  // Cleared so that back() is this test's read and not a line left by setup.
  vhost::virtualHost().trace().clear();
  char model[64];
  // Filled with 'x' so the string match shows the read replaced every byte up to the terminator.
  std::memset(model, 'x', sizeof model);
  ASSERT_EQ(readParameter(controllerId(0), 0x0402, 8, sizeof model, model), 0);
  EXPECT_STREQ(model, "ZC-TEST");
  EXPECT_EQ(vhost::virtualHost().trace().lines().back(),
            "ioctl /dev/ztl0 0x108 read 0x0402:8 -> ok");
  uint64_t capacity = 0;
  ASSERT_EQ(readParameter(controllerId(0), 0x0203, 23, sizeof capacity, &capacity), 0);
  EXPECT_EQ(capacity, 1953525168u);
}

TEST_F(Parameters, WrittenValuesReadBack) {
  const uint32_t lockTime = 500;
  // The write and the read-back both go to the virtual firmware's store for table 0x0403, index
  // 61.
  ASSERT_EQ(writeParameter(controllerId(0), 0x0403, 61, sizeof lockTime, &lockTime), 0);
  uint32_t read = 0;
  ASSERT_EQ(readParameter(controllerId(0), 0x0403, 61, sizeof read, &read), 0);
  EXPECT_EQ(read, 500u);
}

TEST_F(Parameters, AFailedReadLeavesTheBufferCleared) {
  uint32_t value = 0xFFFFFFFF;
  // Index 99 has no parameter in table 0x0203. The all-ones value shows the buffer is cleared even
  // though the read fails, and the firmware's error code is recorded.
  EXPECT_EQ(readParameter(controllerId(0), 0x0203, 99, sizeof value, &value), -1);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(lastError().firmwareCode, 0x010Cu);
  // With no controller in slot 7, the failure comes from the OS layer, not the firmware.
  EXPECT_EQ(readParameter(controllerId(7), 0x0402, 8, sizeof value, &value), -1);
  EXPECT_EQ(lastError().sources, kSourceOs) << "no controller in slot 7";
}

}  // namespace
}  // namespace zt
