/*
 * Tests the unrouted frame operations against an installed virtual system. It covers the
 * controller list and each slot's architecture code, the refusal of a drive id where a controller
 * id is needed, failure while the codes are unknown, the version string, and the last-error copy.
 */
#include "mgmt/mgmt_frame.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vhost/test_system.h"

namespace zt {
namespace {

using vhost::testing::controller;
using vhost::testing::controllerId;

TEST(MgmtFrame, ListsControllersWithTheirCodes) {
  vhost::testing::install(vhost::testing::systemWith(
      {controller("zw-xxxx", 0), controller("zw-5xxx", 1, 11), controller("zw-sas", 2, 10)}));
  ControllerList list;
  ASSERT_EQ(mgmt_get_ctl_id_list(&list), 0);
  ASSERT_EQ(list.count, 3u);
  const int expected[] = {3, -1, 10};
  for (uint32_t i = 0; i < list.count; ++i) {
    int slot = -1, code = 0;
    ASSERT_EQ(mgmt_decode_ctl_id(list.ids[i], &slot), 0);
    EXPECT_EQ(slot, static_cast<int>(i));
    ASSERT_EQ(mgmt_get_ctl_arch(list.ids[i], &code), 0);
    EXPECT_EQ(code, expected[i]);
  }
  int code = 0;
  ObjectId drive = 0;
  ASSERT_EQ(mgmt_make_drive_id(0, 1, &drive), 0);
  EXPECT_EQ(mgmt_get_ctl_arch(drive, &code), -1);
  EXPECT_EQ(lastError().apiCode, kApiInvalidControllerId);
}

TEST(MgmtFrame, ArchitectureFailsWhenItCannotBeLearned) {
  vhost::testing::install(vhost::testing::systemWith({controller("zw-sas", 0, 10)}));
  vhost::virtualHost().injectFault({{"request", 0x108}, {"errno", "EIO"}});
  // With archKnown false and the injected EIO, the first call fails and records EIO. The second
  // call then returns code 10.
  driverTable().archKnown = false;  // as after a failed start-up
  int code = 0;
  EXPECT_EQ(mgmt_get_ctl_arch(controllerId(0), &code), -1);
  EXPECT_EQ(lastError().osCode, static_cast<uint32_t>(EIO));
  EXPECT_EQ(mgmt_get_ctl_arch(controllerId(0), &code), 0);
  EXPECT_EQ(code, 10);
}

TEST(MgmtFrame, VersionAndLastErrorText) {
  EXPECT_STREQ(mgmt_get_api_version(), "2.08.00.027");
  failWithApiError(kApiNoController);
  LastError copy;
  // Filling the copy with 0x55 lets memcmp show that every byte of the record was overwritten.
  std::memset(&copy, 0x55, sizeof copy);
  ASSERT_EQ(mgmt_get_last_error_text(&copy), 0);
  EXPECT_EQ(std::memcmp(&copy, &lastError(), sizeof copy), 0);
  EXPECT_STREQ(copy.message, "(0x0B:0x0001): No controller");
}

}  // namespace
}  // namespace zt
