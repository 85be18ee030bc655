/*
 * Table-driven checks of each text function, including codes and bytes that no table row covers.
 */
#include "objects/unit/unit_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitTexts, TypeTextOfEveryCode) {
  const struct {
    int code;
    const char* text;
  } cases[] = {{0, "RAID-0"},  {1, "RAID-1"},   {2, "RAID-1"},   {3, "UNKNOWN"}, {5, "RAID-5"},
               {6, "RAID-10"}, {7, "RAID-6"},   {8, "RAID-50"},  {9, "UNKNOWN"}, {11, "SINGLE"},
               {12, "DISK"},   {13, "SPARE"},   {14, "SUBUNIT"}, {15, "JBOD"},   {16, "UNKNOWN"},
               {63, "UNKNOWN"}, {64, "DEAD"},   {65, "UNKNOWN"}, {-1, "UNKNOWN"}};
  // Codes between and beyond the table's entries, and -1, must fall back to UNKNOWN.
  for (const auto& c : cases) EXPECT_EQ(unitTypeText(c.code), c.text) << c.code;
}

TEST(UnitTexts, StatusTextRunningAndPaused) {
  const struct {
    int status;
    const char* running;
    const char* paused;
  } cases[] = {
      {0xFF, "OK", "OK"},
      {0xFB, "VERIFYING", "VERIFY-PAUSED"},
      {0xF7, "INITIALIZING", "INIT-PAUSED"},
      {0xEF, "DEGRADED", "DEGRADED"},
      {0xDF, "REBUILDING", "REBUILD-PAUSED"},
      {0xBF, "RECOVERY", "RECOVERY"},
      {0xAF, "MIGRATING", "MIGRATE-PAUSED"},
      {0x00, "INOPERABLE", "INOPERABLE"},
      {0x01, "UNKNOWN", "UNKNOWN"},
  };
  // States without a paused form must print the same text for both flags, and the unlisted byte
  // 0x01 gives UNKNOWN either way.
  for (const auto& c : cases) {
    EXPECT_EQ(unitStatusText(c.status, true), c.running) << c.status;
    EXPECT_EQ(unitStatusText(c.status, false), c.paused) << c.status;
  }
}

TEST(UnitTexts, Raid6StatusFirstMatchingRuleWins) {
  const struct {
    std::vector<int> statuses;
    const char* text;
  } cases[] = {
      {{0xFB, 0xDF, 0xEF}, "DGRD-RBLD-VRFY"},
      {{0xF7, 0xDF, 0xEF}, "DGRD-RBLD-INIT"},
      {{0xDF, 0xAF, 0xEF}, "DGRD-RBLD-MGRT"},
      {{0xFB, 0xDF}, "REBUILD-VERIFY"},
      {{0xFB, 0xEF}, "DEGRADED-VRFY"},
      {{0xDF, 0xEF}, "DEGRADED-RBLD"},
      {{0xF7, 0xDF}, "REBUILD-INIT"},
      {{0xF7, 0xEF}, "DEGRADED-INIT"},
      {{0xAF, 0xEF}, "DEGRADED-MGRT"},
      {{0xDF, 0xAF}, "REBUILD-MGRT"},
      {{0x00, 0xFB}, "INOPERABLE"},
      {{0xFF, 0xFB}, "VERIFYING"},
      {{0xF7}, "INITIALIZING"},
      {{0xDF, 0xFF}, "REBUILDING"},
      {{0xAF}, "MIGRATING"},
      {{0xEF, 0xFF}, "DEGRADED"},
      {{0xFF, 0xFF}, "OK"},
      {{0xBF}, "OK"},
      {{}, "-"},
  };
  // Most cases each hit one rule. {0x00, 0xFB} checks that INOPERABLE sits ahead of VERIFYING,
  // {0xBF} that a state with no mark yields OK, and the empty list gives "-".
  for (const auto& c : cases) EXPECT_EQ(raid6StatusText(c.statuses), c.text) << c.text;
}

TEST(UnitTexts, Raid6TaskWords) {
  // A composed text may name a task in long or abbreviated form, and both helpers must recognise
  // either.
  EXPECT_TRUE(raid6TextIsRebuilding("DGRD-RBLD-VRFY"));
  EXPECT_TRUE(raid6TextIsVerifying("DGRD-RBLD-VRFY"));
  EXPECT_TRUE(raid6TextIsRebuilding("REBUILD-INIT"));
  EXPECT_FALSE(raid6TextIsVerifying("REBUILD-INIT"));
  EXPECT_FALSE(raid6TextIsRebuilding("DEGRADED"));
}

TEST(UnitTexts, PercentColumns) {
  EXPECT_EQ(unitPercentColumns(0xDF, 45).rebuild, "45%");
  EXPECT_EQ(unitPercentColumns(0xDF, 45).other, "-");
  for (int status : {0xFB, 0xF7, 0xAF}) {
    EXPECT_EQ(unitPercentColumns(status, 7).rebuild, "-");
    EXPECT_EQ(unitPercentColumns(status, 7).other, "7%");
  }
  // Statuses outside the four task states leave both columns at "-".
  EXPECT_EQ(unitPercentColumns(0xFF, 0).rebuild, "-");
  EXPECT_EQ(unitPercentColumns(0xEF, 0).other, "-");
}

TEST(UnitTexts, Raid6PercentAveragesAndMarks) {
  // One component rebuilding at 40% (running), one at 60% (paused).
  PercentColumns columns = raid6PercentColumns({{0xDF, 40, true}, {0xDF, 60, false}});
  // 40 and 60 average to 50, and one running component is enough for "(A)".
  EXPECT_EQ(columns.rebuild, "50%(A)");
  EXPECT_EQ(columns.other, "-");
  // 31 / 2 truncates to 15. The OK component joins no group, so its running flag does not turn
  // "(P)" into "(A)".
  columns = raid6PercentColumns({{0xFB, 10, false}, {0xF7, 21, false}, {0xFF, 0, true}});
  EXPECT_EQ(columns.rebuild, "-");
  EXPECT_EQ(columns.other, "15%(P)");
  columns = raid6PercentColumns({});
  EXPECT_EQ(columns.rebuild, "-");
  EXPECT_EQ(columns.other, "-");
}

TEST(UnitTexts, SizeStripeAndCacheTexts) {
  // Sizes are blocks divided by 2097152. Exactly 1 prints without decimals, 1024000 rounds to six
  // significant digits, and 12884901888 blocks give 6144.
  EXPECT_EQ(unitSizeText(1953525168), "931.513");
  EXPECT_EQ(unitSizeText(1024000), "0.488281");
  EXPECT_EQ(unitSizeText(2097152), "1");
  EXPECT_EQ(unitSizeText(0), "0");
  EXPECT_EQ(unitSizeText(4194304ull * 1024 * 3), "6144");

  EXPECT_EQ(stripeTextFromKb(64), "64K");
  EXPECT_EQ(stripeTextFromKb(0), "-");
  EXPECT_EQ(stripeTextFromKb(0xFFFFFFFFu), "-");
  EXPECT_EQ(stripeCodeFromKb(8), 4);
  EXPECT_EQ(stripeCodeFromKb(64), 7);
  EXPECT_EQ(stripeCodeFromKb(1024), 11);
  // 48 is not a power of two, so it has no stripe code.
  EXPECT_EQ(stripeCodeFromKb(48), 0);

  const struct {
    bool supported;
    int mode;
    bool write;
    const char* text;
  } caches[] = {
      {true, 1, true, "RbW"}, {true, 2, true, "RiW"}, {true, 0, true, "W"},  {true, 1, false, "Rb"},
      {true, 2, false, "Ri"}, {true, 0, false, "OFF"}, {false, 2, true, "ON"}, {false, 1, false, "OFF"},
  };
  for (const auto& c : caches) EXPECT_EQ(unitCacheText(c.supported, c.mode, c.write), c.text);
}

}  // namespace
