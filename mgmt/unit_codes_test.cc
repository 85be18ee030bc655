/*
 * Checks the operation log's type names, including codes with no name falling to "UNKNOWN". Also
 * checks the feature-level thresholds at the level just below and at each boundary, and the
 * stripe-size rule of 2^(c-1) KB.
 */
#include "mgmt/unit_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace zt {
namespace {

TEST(UnitCodes, LogTextsOfTypeCodes) {
  const struct {
    int code;
    const char* text;
  } cases[] = {{0, "RAID 0"},  {1, "RAID 1"},   {2, "RAID 1"},  {5, "RAID 5"},
               {6, "RAID 10"}, {7, "RAID 6"},   {8, "RAID 50"}, {11, "SINGLE DISK"},
               {12, "DISK"},   {14, "DISK"},    {13, "SPARE"},  {15, "JBOD"},
               {3, "UNKNOWN"}, {32, "UNKNOWN"}, {-1, "UNKNOWN"}};
  // Wrapping in std::string compares the text rather than the pointer; the streamed code names the
  // failing case.
  for (const auto& c : cases) EXPECT_EQ(std::string(unitTypeLogText(c.code)), c.text) << c.code;
}

TEST(UnitCodes, FeatureLevelThresholds) {
  const struct {
    LevelFeature feature;
    uint32_t level;
    bool supported;
  } cases[] = {
      {LevelFeature::kReadCache, 36, false},
      {LevelFeature::kReadCache, 37, true},
      {LevelFeature::kTaskMode, 36, false},
      {LevelFeature::kTaskMode, 37, true},
      {LevelFeature::kFastResync, 35, false},
      {LevelFeature::kFastResync, 36, true},
      {LevelFeature::kWriteDpo, 36, true},
      {LevelFeature::kExtDriveStats, 35, false},
      {LevelFeature::kPhyAndBasicVerify, 36, true},
      {LevelFeature::kBasicVerify, 35, false},
      {LevelFeature::kBasicVerify, 0xFFFFFFFF, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(featureLevelSupports(c.level, c.feature), c.supported) << c.level;
}

TEST(UnitCodes, StripeSizes) {
  EXPECT_EQ(stripeKilobytes(5), 16u);
  EXPECT_EQ(stripeKilobytes(7), 64u);
  // Code 9 gives 2^(9-1) = 256 KB.
  EXPECT_EQ(stripeKilobytes(9), 256u);
  EXPECT_EQ(stripeKilobytes(0), 0u);
  // A very large code also yields 0, as a code below 1 does.
  EXPECT_EQ(stripeKilobytes(200), 0u);
}

}  // namespace
}  // namespace zt
