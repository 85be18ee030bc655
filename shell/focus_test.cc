/*
 * Table-driven tests of the focus helpers. Each row gives a line or move target and a focus, then
 * checks the completed line, the root, or the planned focus with its validate flag. Refused
 * targets are recorded as "!" plus the error code.
 */
#include "shell/focus.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/zt_exception.h"

namespace {

TEST(FocusTest, CompletesRelativeLines) {
  const struct {
    const char* line;
    const char* focus;
    const char* expected;
  } cases[] = {
      {"/c1 show", "//lab7/c0", "/c1 show"},
      {"//lab7 show", "//lab7/c0", "//lab7 show"},
      {"./u1 show", "//lab7/c0", "//lab7/c0/u1 show"},
      {"./", "//lab7/c0", "//lab7/c0/"},
      {"show", "//lab7/c0", "//lab7/c0 show"},
      {"show", "//lab7", "//lab7 show"},
      {"#abc", "//lab7", "//lab7 #abc"},
      {".u1 show", "//lab7/c0", "//lab7/c0 .u1 show"},
  };
  // ".u1 show" does not begin with "./", so it is completed like a plain word.
  for (const auto& row : cases)
    EXPECT_EQ(applyFocus(row.line, row.focus), row.expected) << row.line << " at " << row.focus;
}

TEST(FocusTest, RootIsTheHostPart) {
  EXPECT_EQ(focusRoot("//lab7"), "//lab7");
  EXPECT_EQ(focusRoot("//lab7/c0/u1"), "//lab7");
  // The root ends at the first slash after the host, so the dots of a full host name stay in it.
  EXPECT_EQ(focusRoot("//lab7.example.net/c0"), "//lab7.example.net");
}

TEST(FocusTest, PlansMovesAndRejectsTargetsThatNameNoPosition) {
  const struct {
    const char* target;
    const char* focus;
    // When the call throws, this becomes "!" plus the code and validate stays false, which is why
    // every error row expects false.
    const char* expected;  // new focus, or "!" + error code
    bool validate;
  } cases[] = {
      {"c0", "//lab7", "//lab7/c0", true},
      {"u1", "//lab7/c0", "//lab7/c0/u1", true},
      {"c0/u1", "//lab7", "//lab7/c0/u1", true},
      {"..", "//lab7/c0/u1", "//lab7/c0", false},
      {"..", "//lab7/c0", "//lab7", false},
      {"..", "//lab7", "//lab7", false},
      {"..", "//lab7.example.net", "//lab7.example.net", false},
      {"/", "//lab7/c0/e0/slot1", "//lab7", false},
      {"/", "//lab7", "//lab7", false},
      {"/c1", "//lab7/c0/u1", "//lab7/c1", true},
      {"/e0", "//lab7/c0", "//lab7/e0", true},
      {"/cx", "//lab7", "//lab7/cx", true},
      {"//lab7", "//lab7/c0", "//lab7", true},
      {"//lab7/c2", "//lab7", "//lab7/c2", true},
      {"//lab7.example.net/c0", "//lab7", "//lab7.example.net/c0", true},
      // The host is compared without regard to case, as in paths.
      {"//LAB7/c0", "//lab7", "//LAB7/c0", true},
      {"//Lab7.Example.Net", "//lab7", "//Lab7.Example.Net", true},
      {"//lab", "//lab7", "!54", false},
      {"//lab7x/c0", "//lab7", "!54", false},
      {"//other", "//lab7", "!54", false},
      {"//", "//lab7", "!44", false},
      {"/x", "//lab7", "!44", false},
      {"/u0", "//lab7/c0", "!44", false},
  };
  for (const auto& row : cases) {
    std::string got;
    bool validate = false;
    try {
      // "lab7" and "lab7.example.net" act as the local host's short and full names, so "//lab" and
      // "//lab7x" match neither and give error 54.
      const FocusMove move = planFocusMove(row.target, row.focus, "lab7", "lab7.example.net");
      got = move.focus;
      validate = move.validate;
    } catch (const ZT_Exception& error) {
      got = "!" + std::to_string(error.code());
    }
    EXPECT_EQ(got, row.expected) << row.target << " from " << row.focus;
    EXPECT_EQ(validate, row.validate) << row.target << " from " << row.focus;
  }
}

}  // namespace
