// What the firmware answers is not trusted: sizes and counts it reports are
// bounded by the buffers they land in.
#include <gtest/gtest.h>

#include <cstring>

#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "mgmt/parameter_io.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

TEST(UntrustedAnswers, AReadCopiesNoMoreThanTheCallersBuffer) {
  vhost::testing::install(vhost::findPreset("arch10")->build());
  struct {
    char model[8];
    char guard[8];
  } buffer;
  std::memset(&buffer, '#', sizeof buffer);
  ASSERT_EQ(readParameter(vhost::testing::controllerId(0), 0x0402, 8, 64, buffer.model,
                          sizeof buffer.model),
            0);
  EXPECT_EQ(std::memcmp(buffer.model, "ZC-6216S", 8), 0);
  EXPECT_EQ(std::memcmp(buffer.guard, "########", 8), 0) << "nothing past the buffer";
  char text[4];
  ASSERT_EQ(mgmt_get_ctl_model(vhost::testing::controllerId(0), text, sizeof text), 0);
  EXPECT_STREQ(text, "ZC-");
}

TEST(UntrustedAnswers, ADescriptorCountBeyondTheBufferIsCut) {
  json system = vhost::findPreset("arch10")->build();
  // The firmware claims far more nodes than a descriptor buffer holds.
  system["controllers"][0]["parameters"] = {{"0x0300:9", 65535}};
  vhost::testing::install(system);
  ObjectId unit = 0;
  ASSERT_EQ(mgmt_make_unit_id(0, 0xFF, 0, 0xFF, 0xFF, &unit), 0);
  int type = -1, status = -1;
  ASSERT_EQ(mgmt_get_unit_config_type(unit, &type), 0);
  EXPECT_EQ(type, 5);
  ASSERT_EQ(mgmt_get_unit_status(unit, &status), 0);
  EXPECT_EQ(status, 0xFF);
  IdList drives;
  ASSERT_EQ(mgmt_get_unit_drive_list(unit, &drives), 0);
  EXPECT_EQ(drives.count, 4u);
  bool cut = false;
  for (const std::string& line : vhost::virtualHost().trace().lines())
    cut = cut || line.find("read 0x0300:11") != std::string::npos;
  EXPECT_TRUE(cut);

  // A node size too small to hold the fields the system reads.
  system["controllers"][0]["parameters"] = {{"0x0300:10", 4}};
  vhost::testing::install(system);
  EXPECT_EQ(mgmt_get_unit_status(unit, &status), -1);
  EXPECT_EQ(lastError().apiCode, 0x0Du);
}

}  // namespace
}  // namespace zt
