// The words of the unit's coded settings, each written once: what "set"
// and the creation words accept, the code the firmware keeps, and what
// "show" prints for the code.
#pragma once

#include "objects/unit/unit_texts.h"
#include "objects/value_words.h"

inline constexpr ValueWord kUnitOnOff[] = {{"on", 1}, {"off", 0}};

/// "OFF" is taken as typed by older scripts.
inline constexpr ValueWord kUnitReadCache[] = {
    {"basic", read_cache::kBasic, "Basic"},
    {"off", read_cache::kOff},
    {"OFF", read_cache::kOff},
    {"intelligent", read_cache::kIntelligent, "Intelligent"},
};

inline constexpr ValueWord kUnitWriteDpo[] = {{"ignore", 0}, {"force", 1}, {"honor", 2}};

/// The short words came first; a report shows the long ones.
inline constexpr ValueWord kUnitDatasafe[] = {
    {"protect", 0, "protection"}, {"perform", 2, "performance"}, {"balance", 1},
    {"protection", 0},           {"performance", 2},
};

inline constexpr ValueWord kUnitFastResync[] = {{"all", 3}, {"rebuild", 1}, {"disable", 0}};
