// The battery unit's capacity test on the virtual clock: the unit tests
// (status "Testing"), then recharges ("Charging"), then is "OK" again, and
// posts an event at each step. The date of the last test is the day the
// test ended.
#pragma once

#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>

#include "vhost/firmware/unit_changes.h"

namespace zt::vhost {

/// Virtual seconds the capacity test and the recharge after it take.
constexpr int64_t kBatteryTestSeconds = 3600;
constexpr int64_t kBatteryChargeSeconds = 7200;

/// The controller was asked to start the capacity test.
void startBatteryTest(nlohmann::json& controller, const EventPoster& post);

/// The high-current test: the battery's voltage under load is measured at
/// once (a little below its resting voltage).
void runHighCurrentTest(nlohmann::json& controller, const EventPoster& post);

/// Stops a running capacity test: the battery recharges, and the date of
/// the last test stays. Without a test running nothing changes.
void stopBatteryTest(nlohmann::json& controller, const EventPoster& post);

/// Moves a running test or recharge on by `seconds`; `now` is the clock
/// after the move (for the date of the test).
void advanceBatteryTest(nlohmann::json& controller, int64_t seconds, time_t now,
                        const EventPoster& post);

}  // namespace zt::vhost
