#include "objects/controller/controller_autodetect.h"

#include <gtest/gtest.h>

#include "shell/raised_code.h"
#include "shell/zt_exception.h"

namespace {

/// The catalog code a parse raises, 0 when it succeeds.
int errorOf(const std::string& list, int portCount, std::vector<int>* ports) {
  return raisedCode([&] { *ports = parseAutoDetectPorts(list, portCount); });
}

TEST(AutoDetectPorts, Lists) {
  const struct {
    const char* list;
    std::vector<int> ports;
    int error;
  } cases[] = {
      {"0:2-4:7", {0, 2, 3, 4, 7}, 0},
      {"5:1", {1, 5}, 0},
      // No order is asked of a range: one running down adds nothing.
      {"4-2", {}, 0},
      {"4-2:1", {1}, 0},
      {"3-3", {3}, 0},
      {"1:1", {}, 8},
      {"1-3:2", {}, 8},
      {":1", {}, 143},
      {"1:", {}, 143},
      {"1--2", {}, 143},
      {"1a", {}, 143},
      {"", {}, 143},
      // Ranges stop at the controller's ports, whatever the numbers typed.
      {"0-4000000000", {}, 143},
      {"0-99999999999999999999", {}, 143},
      {"0-15", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0},
      {"0-16", {}, 143},
      // A single number last on the line may not pass 128.
      {"128", {128}, 0},
      {"129", {}, 143},
      {"129:1", {1, 129}, 0},
  };
  for (const auto& c : cases) {
    std::vector<int> ports;
    EXPECT_EQ(errorOf(c.list, 16, &ports), c.error) << c.list;
    if (c.error == 0) {
      EXPECT_EQ(ports, c.ports) << c.list;
    }
  }
}

}  // namespace
