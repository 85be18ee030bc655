/*
 * Unit tests of the output helpers. Most tests are tables of inputs and expected results run
 * through the same checks, so a new case is one more row.
 */
#include "objects/output_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "driver/dry_run.h"

namespace {

const std::string kQuestion = "Do you want to continue ? Y|N [N]: ";

TEST(Confirm, AcceptsYesDeclinesNoAndAsksAgainOtherwise) {
  const std::string ask = "Deleting /c0/u1 will lose its data.\n" + kQuestion;
  const std::string aborted = "The command is aborted.\n";
  // Each case gives the whole input, which may hold several answers, along with the expected
  // decision and every prompt written, so the number of times the question was asked is checked
  // too.
  const struct {
    const char* input;
    bool goOn;
    std::string output;
  } cases[] = {
      {"Y\n", true, ask},
      {"yes\n", true, ask},
      {"YeS\n", true, ask},
      {"n\n", false, ask + aborted},
      {"NO\n", false, ask + aborted},
      {"\n", false, ask + aborted},
      {"", false, ask + aborted},  // end of input declines
      {"maybe\ny\n", true, ask + ask},
      {"maybe\n\n", false, ask + ask + aborted},
      {"y es\nyes \nyes\n", true, ask + ask + ask},  // extra blanks are not accepted
  };
  for (const auto& row : cases) {
    std::istringstream in(row.input);
    std::ostringstream out;
    // Goes through the std::ostream overload, which wraps the stream in a temporary TextSink.
    EXPECT_EQ(confirm("Deleting /c0/u1 will lose its data.", in, out), row.goOn) << row.input;
    EXPECT_EQ(out.str(), row.output) << row.input;
  }
}

TEST(Confirm, ADryRunAsksNothingAndGoesOn) {
  // Dry-run mode is global state, so it is reset right after the call and before any check, and
  // later tests run without it.
  setDryRun(true);
  std::istringstream in("n\n");
  std::ostringstream out;
  const bool goOn = confirm("Deleting /c0/u1 will lose its data.", in, out);
  setDryRun(false);
  EXPECT_TRUE(goOn);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(in.tellg(), 0);  // the answer is left unread
}

TEST(PadText, CutsLongTextsAndFillsShortOnes) {
  // Edge cases: a text of exactly the width is untouched, one character over is cut to width - 1
  // plus a blank, width 1 leaves only the blank, and width 0 gives empty.
  const struct {
    const char* text;
    std::size_t width;
    const char* expected;
  } cases[] = {
      {"Controller", 6, "Contr "},
      {"c0", 6, "c0    "},
      {"abcdef", 6, "abcdef"},
      {"abcdefg", 6, "abcde "},
      {"", 3, "   "},
      {"", 0, ""},
      {"x", 0, ""},
      {"xy", 1, " "},
      {"OK", 2, "OK"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(padText(row.text, row.width), row.expected) << row.text << " " << row.width;
}

// The extremes of int32, uint32 and uint64 show that a number wider than the width is never cut.
TEST(PadNumber, FillsWithBlanksAndNeverCuts) {
  EXPECT_EQ(padNumber(std::int32_t{7}, 4), "7   ");
  EXPECT_EQ(padNumber(std::int32_t{-12}, 5), "-12  ");
  EXPECT_EQ(padNumber(std::int32_t{123456}, 3), "123456");
  EXPECT_EQ(padNumber(std::uint32_t{4294967295u}, 12), "4294967295  ");
  EXPECT_EQ(padNumber(std::uint32_t{0}, 0), "0");
  EXPECT_EQ(padNumber(std::uint64_t{18446744073709551615ull}, 4), "18446744073709551615");
  EXPECT_EQ(padNumber(std::uint64_t{512}, 6), "512   ");
}

// 2^21 sectors are 1 GB and 2^31 are 1 TB. Every case is checked through both the string overload
// and the buffer overload.
TEST(FormatCapacity, PicksTheUnitFirstThenRounds) {
  const struct {
    std::uint64_t sectors;
    const char* expected;
  } cases[] = {
      {2097152, "1.00 GB"},
      {1024, "0.50 MB"},
      {std::uint64_t{1} << 31, "1.00 TB"},
      {0, "0.00 MB"},
      {1, "0.00 MB"},
      {256, "0.12 MB"},  // 0.125: only the thousandths' last digit rounds
      {(std::uint64_t{1} << 21) - 1, "1024.00 MB"},  // just below 1 GB stays in MB
      {(std::uint64_t{1} << 31) - 1, "1024.00 GB"},
      {3145728, "1.50 GB"},
      {1953525168, "931.51 GB"},
      {976773168ull * 4, "1.82 TB"},  // 1.819: a last digit of 9 carries
      // Far beyond any drive, but a count from firmware must not wrap around.
      {~std::uint64_t{0}, "8589934592.00 TB"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(formatCapacity(row.sectors), row.expected) << row.sectors;
    char buffer[kCapacityTextSize];
    ASSERT_EQ(formatCapacity(row.sectors, buffer), 0);
    EXPECT_STREQ(buffer, row.expected);
  }
  EXPECT_EQ(formatCapacity(2097152, nullptr), -1);
}

// Covers both overloads. The null-pointer call passes as long as it returns without touching
// memory.
TEST(ReplaceWithBlank, ReplacesEveryOccurrenceInPlace) {
  std::string path = "/c0/u1/";
  replaceWithBlank(path, '/');
  EXPECT_EQ(path, " c0 u1 ");
  char list[] = "0:1:4-7";
  replaceWithBlank(list, ':');
  EXPECT_STREQ(list, "0 1 4-7");
  replaceWithBlank(static_cast<char*>(nullptr), ':');
}

// Type codes in the gaps (3, 9, -1) and statuses 1 and 254 check the fallback names.
TEST(LegacyNames, UnitTypesAndStatuses) {
  const struct {
    int code;
    const char* name;
  } types[] = {
      {0, "RAID 0"},        {1, "RAID 1"},  {2, "RAID 1"},       {5, "RAID 5"},  {6, "RAID 10"},
      {7, "RAID 6"},        {8, "RAID 50"}, {11, "Single Disk"}, {12, "CBOD"},   {13, "SPARE"},
      {14, "RAID SUBUNIT"}, {15, "JBOD"},   {3, "UNKNOWN"},      {9, "UNKNOWN"}, {-1, "UNKNOWN"},
  };
  for (const auto& row : types) {
    char buffer[kUnitTypeNameSize];
    ASSERT_EQ(unitTypeName(row.code, buffer), 0);
    EXPECT_STREQ(buffer, row.name) << row.code;
    EXPECT_EQ(unitTypeName(row.code), row.name);
  }
  const struct {
    int status;
    const char* name;
  } statuses[] = {
      {0, "INOPERABLE"}, {175, "MIGRATING"},    {223, "REBUILDING"},
      {239, "DEGRADED"}, {247, "INITIALIZING"}, {251, "VERIFYING"},
      {255, "OK"},       {1, "UNKNOWN MODE"},   {254, "UNKNOWN MODE"},
  };
  for (const auto& row : statuses) {
    char buffer[kUnitStatusNameSize];
    ASSERT_EQ(unitStatusName(row.status, buffer), 0);
    EXPECT_STREQ(buffer, row.name) << row.status;
  }
  EXPECT_EQ(unitTypeName(0, nullptr), -1);
  EXPECT_EQ(unitStatusName(0, nullptr), -1);
}

}  // namespace
