/*
 * Tests how the Shell is built and how it dispatches trivial lines, with the three flag variables
 * cleared around each test so the runner's environment cannot change the flags. The identity test
 * expects the host name "unittest.example" and checks the short name, the root focus and the
 * prompt derived from it.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "shell/zt_exception.h"

namespace {

// The index i in the environment test matches the style, input-style, log order of each case row.
const char* const kVariables[] = {"ZT_CLI_STYLE", "ZT_CLI_INPUT_STYLE", "ZT_CLI_LOG"};

class ShellTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) ::unsetenv(name);
  }
  // Clears the variables again so values a test set do not reach later tests.
  void TearDown() override { SetUp(); }
};

TEST_F(ShellTest, TakesItsIdentityFromTheHostAndStartsAtTheRoot) {
  Shell theShell;
  EXPECT_EQ(&shell(), &theShell);
  EXPECT_EQ(theShell.hostName(), "unittest.example");
  EXPECT_EQ(theShell.shortHostName(), "unittest");
  EXPECT_EQ(theShell.focus, "//unittest");
  EXPECT_EQ(theShell.prompt(), "//unittest> ");
  EXPECT_EQ(theShell.logPath(), "/var/log/zt_mgmt.log");
  EXPECT_FALSE(theShell.interactive);
  EXPECT_EQ(theShell.controllerMgr, nullptr);
  theShell.focus = "//unittest/c0";
  EXPECT_EQ(theShell.prompt(), "//unittest/c0> ");
}

TEST_F(ShellTest, ThereIsNoShellBeforeOrAfterOne) {
  EXPECT_THROW(shell(), std::logic_error);
  { Shell theShell; }
  EXPECT_THROW(shell(), std::logic_error);
}

TEST_F(ShellTest, EnvironmentTurnsStylesAndLoggingOff) {
  // The rows with "OLDER", " OLD" and "OFF " show that only a whole-word match turns a flag off.
  const struct {
    const char* style;
    const char* inputStyle;
    const char* log;
    bool newOutputStyle;
    bool newInputStyle;
    bool loggingEnabled;
  } cases[] = {
      {nullptr, nullptr, nullptr, true, true, true},
      {"OLD", "OLD", "OFF", false, false, false},
      {"Old", "old", "off", false, false, false},
      {"new", "NEW", "ON", true, true, true},
      {"OLDER", " OLD", "OFF ", true, true, true},
      {"", "", "", true, true, true},
      // Each variable drives its own flag only.
      {"OFF", "OFF", "OLD", true, true, true},
      {nullptr, "old", nullptr, true, false, true},
  };
  // A new Shell for each row, since the flags are read only in the constructor.
  for (const auto& row : cases) {
    const char* values[] = {row.style, row.inputStyle, row.log};
    for (int i = 0; i < 3; ++i) {
      if (values[i] == nullptr)
        ::unsetenv(kVariables[i]);
      else
        ::setenv(kVariables[i], values[i], 1);
    }
    Shell theShell;
    // Names the row in a failure message, with "-" for an unset variable.
    const std::string label = std::string(row.style ? row.style : "-") + "/" +
                              (row.inputStyle ? row.inputStyle : "-") + "/" +
                              (row.log ? row.log : "-");
    EXPECT_EQ(theShell.newOutputStyle, row.newOutputStyle) << label;
    EXPECT_EQ(theShell.newInputStyle, row.newInputStyle) << label;
    EXPECT_EQ(theShell.loggingEnabled, row.loggingEnabled) << label;
  }
}

TEST_F(ShellTest, DispatchHandlesQuitWordsCommentsAndEmptyLines) {
  Shell theShell;
  testing::internal::CaptureStdout();
  // "#  quit" is a comment, so it returns true rather than quitting.
  for (const char* line : {"", "#", "# a comment", "#  quit"})
    EXPECT_TRUE(theShell.dispatch(line)) << line;
  // Only the first word decides, so "q now" and "exit 1" quit too.
  for (const char* line : {"quit", "exit", "q", "q now", "exit 1"})
    EXPECT_FALSE(theShell.dispatch(line)) << line;
  // None of these lines prints anything, not even the empty line that ends a command.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ShellTest, DispatchRejectsWhatItDoesNotKnowWithoutOutput) {
  Shell theShell;
  testing::internal::CaptureStdout();
  // Only a "#" standing alone makes a comment; only exact lower-case words
  // quit (prepared lines are already folded).
  for (const char* line : {"/x0 show", "#comment", "QUIT", "quitting"})
    EXPECT_THROW(theShell.dispatch(line), ZT_Exception) << line;
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
