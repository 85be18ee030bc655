/*
 * Fixed lookups for unit types and firmware levels: log text and stripe use for a type code, a
 * stripe code turned into kilobytes, and whether a feature level supports a feature.
 */
#include "mgmt/unit_codes.h"

#include <cstddef>

namespace zt {
namespace {

struct TypeText {
  int code;
  const char* text;
};

// Mirror and plain RAID 1 share a text, as do both disk codes; any other code gives "UNKNOWN".
constexpr TypeText kTypeLogTexts[] = {
    {kUnitRaid0, "RAID 0"},   {kUnitRaid1, "RAID 1"},       {kUnitRaid1Mirror, "RAID 1"},
    {kUnitRaid5, "RAID 5"},   {kUnitRaid10, "RAID 10"},     {kUnitRaid6, "RAID 6"},
    {kUnitRaid50, "RAID 50"}, {kUnitSingle, "SINGLE DISK"}, {kUnitDisk, "DISK"},
    {kUnitDiskOther, "DISK"}, {kUnitSpare, "SPARE"},        {kUnitJbod, "JBOD"},
};

struct LevelThreshold {
  LevelFeature feature;
  uint32_t above;  ///< supported when the level is greater than this
};

constexpr LevelThreshold kLevelThresholds[] = {
    {LevelFeature::kFastResync, 35},    {LevelFeature::kWriteDpo, 35},
    {LevelFeature::kExtDriveStats, 35}, {LevelFeature::kPhyAndBasicVerify, 35},
    {LevelFeature::kBasicVerify, 35},   {LevelFeature::kReadCache, 36},
    {LevelFeature::kTaskMode, 36},
};

}  // namespace

const char* unitTypeLogText(int typeCode) {
  for (const TypeText& row : kTypeLogTexts)
    if (row.code == typeCode) return row.text;
  return "UNKNOWN";
}

bool unitTypeHasStripe(int typeCode) {
  return typeCode == kUnitRaid0 || typeCode == kUnitRaid5 || typeCode == kUnitRaid10 ||
         typeCode == kUnitRaid6 || typeCode == kUnitRaid50;
}

uint32_t stripeKilobytes(int stripeCode) {
  // Code n gives 2^(n-1) KB, so code 5 gives 16. Codes outside 1..32 give 0, which keeps the shift
  // below 32.
  if (stripeCode < 1 || stripeCode > 32) return 0;
  return uint32_t{1} << (stripeCode - 1);
}

// Strictly greater: level 36 has the five 35 features but not read cache or task mode; an unlisted
// feature is false.
bool featureLevelSupports(uint32_t level, LevelFeature feature) {
  for (const LevelThreshold& row : kLevelThresholds)
    if (row.feature == feature) return level > row.above;
  return false;
}

}  // namespace zt
