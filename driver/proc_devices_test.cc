/*
 * Checks the word splitting on headers, extra words and short lines, and the atoi-like number
 * reading at its edges.
 */
#include "driver/proc_devices.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zt {
namespace {

TEST(ProcDevices, TakesTheFirstTwoWordsOfEachLine) {
  const std::string text =
      "Character devices:\n  1 mem\n 230 ztavm0 extra words\nlonely\n\nBlock devices:\n  8 sd";
  const auto lines = parseProcDevices(text);
  // Five lines: the one-word "lonely" and the empty line are dropped, both headers are kept.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].number, "Character");
  EXPECT_EQ(lines[0].name, "devices:");
  EXPECT_EQ(lines[1].number, "1");
  EXPECT_EQ(lines[1].name, "mem");
  EXPECT_EQ(lines[2].name, "ztavm0");
  EXPECT_EQ(lines[3].number, "Block");
  EXPECT_EQ(lines[4].name, "sd");
}

TEST(ProcDevices, NumbersReadLikeAtoiWithoutOverflow) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"246", 246},
               {"  12x", 12},
               {"-3", -3},
               {"abc", 0},
               {"", 0},
               {"+7", 7},
               {"99999999999999", INT_MAX},
               {"-99999999999999", INT_MIN}};
  // The text is streamed with each failure so the failing case is named.
  for (const auto& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace zt
