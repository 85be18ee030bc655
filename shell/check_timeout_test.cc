#include "shell/check_timeout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "shell/zt_exception.h"

namespace {

TEST(CheckTimeout, TakesOnlyMinusTAndSeconds) {
  const std::vector<std::vector<std::string>> refused = {
      {"/c0"}, {"-t"}, {"-t", "0"}, {"-t", "x"}, {"-t", "100000"}, {"-t", "-5"}, {"-t", "5", "-t"}};
  for (const std::vector<std::string>& words : refused)
    EXPECT_THROW(armCheckTimeout(words), ZT_Exception) << words.size();
  EXPECT_NO_THROW(armCheckTimeout({}));
  EXPECT_NO_THROW(armCheckTimeout({"-t", "99999"}));
  disarmCheckTimeout();
}

// A check stuck in a read: the alarm answers UNKNOWN and ends it. The child
// waits for the signal itself, so the outcome does not hang on timing.
TEST(CheckTimeoutDeathTest, AnswersUnknownWhenTimeIsUp) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        armCheckTimeout({"-t", "1"});
        for (;;) pause();
      },
      ::testing::ExitedWithCode(3), "^ZT UNKNOWN - no answer within 1 seconds\n$");
}

}  // namespace
