/*
 * Checks that os() under the unit tests answers with the virtual host's host name and user id 0.
 */
#include "driver/os.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(Os, UnitTestsRunOnTheVirtualHostWithItsIdentity) {
  char name[256] = {};
  ASSERT_EQ(os().gethostname(name, sizeof name), 0);
  EXPECT_STREQ(name, "unittest.example");
  EXPECT_EQ(os().getuid(), 0u);
}

}  // namespace
}  // namespace zt
