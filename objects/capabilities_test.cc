#include "objects/capabilities.h"

#include <gtest/gtest.h>

// Every architecture code with a controller class has a row in every area,
// and no other code has one.
TEST(Capabilities, EveryControllerCodeHasOneRowPerArea) {
  for (int code = 0; code < 16; ++code) {
    const bool expected = code == 3 || code == 4 || code == 6 || code == 7 || code == 8 || code == 10;
    const Capabilities* caps = findCapabilities(code);
    EXPECT_EQ(caps != nullptr, expected) << "code " << code;
    if (caps == nullptr) continue;
    EXPECT_EQ(caps->controller.architecture, code);
    EXPECT_EQ(caps->unit.architecture, code);
    EXPECT_EQ(caps->enclosure.architecture, code);
  }
}
