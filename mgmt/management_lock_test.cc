/*
 * Checks the management lock on a virtual host for three presets, one of them architecture 10, by
 * reading the host's trace lines, its virtual sleep clock and its controller state after
 * write-cache settings. Each LockCase supplies the text fragments that mark a take, a release and
 * a refusal, so the same checks cover request-based and parameter-based locking. Two read-cache
 * tests on single presets check the fields each setting leaves and the feature-level gate.
 */
#include "mgmt/management_lock.h"

#include <gtest/gtest.h>

#include <string>

#include "mgmt/last_error.h"
#include "mgmt/operations.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

/// Counts trace lines that contain `text`.
size_t traced(const std::string& text) {
  size_t count = 0;
  for (const std::string& line : vhost::virtualHost().trace().lines())
    if (line.find(text) != std::string::npos) ++count;
  return count;
}

json& controllerState() {
  // system() is read-only; the cast lets a test plant state, such as a foreign lock holder, that
  // the virtual host then acts on.
  return const_cast<json&>(vhost::virtualHost().system())["controllers"][0];
}

ObjectId unitZero() {
  ObjectId unit = 0;
  EXPECT_EQ(mgmt_make_unit_id(0, 0xFF, 0, 0xFF, 0xFF, &unit), 0);
  return unit;
}

struct LockCase {
  const char* preset;
  const char* take;     ///< what a take shows in the trace
  const char* release;  ///< and a release (the same parameter write on architecture 10)
  const char* refused;  ///< what a refused take shows
};

/// Trace lines of lock traffic, takes and releases alike.
size_t lockLines(const LockCase& lock) {
  size_t count = 0;
  for (const std::string& line : vhost::virtualHost().trace().lines())
    if (line.find(lock.take) != std::string::npos || line.find(lock.release) != std::string::npos)
      ++count;
  return count;
}

class LockedSettings : public ::testing::TestWithParam<LockCase> {
 protected:
  void SetUp() override {
    vhost::testing::install(vhost::findPreset(GetParam().preset)->build());
    // Clearing the trace after install keeps setup traffic out of every count.
    vhost::virtualHost().trace().clear();
  }
};

/// Position of the first trace line holding `text`; the line count when none does.
size_t firstLine(const std::string& text) {
  const auto& lines = vhost::virtualHost().trace().lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  // Returning the count makes a missing line compare as later than any present one, so the
  // ordering checks fail rather than pass.
  return lines.size();
}

TEST_P(LockedSettings, AReadModifyWriteHoldsTheLockAndGivesItBack) {
  ASSERT_EQ(mgmt_log_disable_write_cache(unitZero()), 0);
  int on = 1;
  ASSERT_EQ(mgmt_get_unit_write_cache(unitZero(), &on), 0);
  EXPECT_EQ(on, 0);
  // One take and one release with no retries, since nothing else holds the lock.
  EXPECT_EQ(lockLines(GetParam()), 2u) << "taken once, released once";
  EXPECT_FALSE(controllerState().contains("lock")) << "released";
  const auto& lines = vhost::virtualHost().trace().lines();
  EXPECT_LT(firstLine(GetParam().take), firstLine("0x0300:13"));
  size_t lastLock = 0, lastCache = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(GetParam().release) != std::string::npos) lastLock = i;
    if (lines[i].find("write 0x0300:13") != std::string::npos) lastCache = i;
  }
  EXPECT_LT(lastCache, lastLock) << "the write happens under the lock";
}

TEST_P(LockedSettings, ALockHeldElsewhereFailsAfterTenAttemptsOnTheVirtualClock) {
  // With a holder present, every take is refused with status 0x1002.
  controllerState()["lock"] = {{"holder", "another client"}};
  const unsigned long long before = vhost::virtualHost().sleptMicroseconds();
  EXPECT_EQ(mgmt_log_enable_write_cache(unitZero()), -1);
  EXPECT_EQ(lastError().driverCode, 0x1002u);
  EXPECT_STREQ(lastError().message, "(0x06:0x1002): Already locked");
  // The code sleeps only between attempts, so ten attempts give nine pauses of one second, or
  // 9,000,000 microseconds.
  EXPECT_EQ(vhost::virtualHost().sleptMicroseconds() - before, 9000000u)
      << "ten attempts, one second apart";
  EXPECT_EQ(traced(GetParam().refused), 10u);
  EXPECT_EQ(lockLines(GetParam()), 10u) << "a lock not taken is not released";
  EXPECT_EQ(controllerState()["lock"]["holder"], "another client");
  EXPECT_EQ(traced("0x0300:13"), 0u) << "nothing was read or written";
}

TEST_P(LockedSettings, ALockThatFreesUpInTimeIsTaken) {
  // Both faults are injected because the presets differ: the request fault hits the request-based
  // presets and the parameter fault hits architecture 10. Four refusals followed by a grant mean
  // four pauses, or 4,000,000 microseconds.
  vhost::virtualHost().injectFault({{"request", 0x106}, {"driverStatus", 0x1002}, {"times", 4}});
  vhost::virtualHost().injectFault(
      {{"parameter", "0x0403:61"}, {"driverStatus", 0x1002}, {"times", 4}});
  const unsigned long long before = vhost::virtualHost().sleptMicroseconds();
  ASSERT_EQ(mgmt_log_enable_write_cache(unitZero()), 0);
  EXPECT_EQ(vhost::virtualHost().sleptMicroseconds() - before, 4000000u);
  int on = 0;
  ASSERT_EQ(mgmt_get_unit_write_cache(unitZero(), &on), 0);
  EXPECT_EQ(on, 1);
}

TEST_P(LockedSettings, AFailedWriteStillReleasesAndKeepsItsError) {
  // One firmware error on the cache parameter makes the body fail after the lock was taken.
  vhost::virtualHost().injectFault(
      {{"parameter", "0x0300:13"}, {"firmwareError", 0x0110}, {"times", 1}});
  EXPECT_EQ(mgmt_log_enable_write_cache(unitZero()), -1);
  EXPECT_EQ(lastError().firmwareCode, 0x0110u) << "the release did not overwrite the cause";
  EXPECT_EQ(lockLines(GetParam()), 2u);
  EXPECT_FALSE(controllerState().contains("lock"));
}

INSTANTIATE_TEST_SUITE_P(
    ByArchitecture, LockedSettings,
    ::testing::Values(
        LockCase{"arch8", " 0x106 ", " 0x107 ", "0x106 timeout 5000 -> status 0x1002"},
        LockCase{"arch10", "0x0403:61", "0x0403:61", "0x0403:61 -> status 0x1002"},
        LockCase{"arch6", " 0x106 ", " 0x107 ", "0x106 timeout 5000 -> status 0x1002"}));

// Each setting changes two unit fields, cachePolicy and readCacheKind, and the mode read back is
// checked along with both.
TEST(ReadCache, SettingsFollowTheirBitSequence) {
  vhost::testing::install(vhost::findPreset("arch7")->build());
  const ObjectId unit = unitZero();
  const struct {
    int (*set)(ObjectId);
    int mode;
    int policy, kind;
  } cases[] = {
      {mgmt_log_disable_read_cache, 0, 0x05, 0x20},
      {mgmt_log_enable_intelligent_read_cache, 2, 0x04, 0x00},
      {mgmt_log_enable_basic_read_cache, 1, 0x04, 0x20},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.set(unit), 0);
    int mode = -1;
    ASSERT_EQ(mgmt_get_unit_read_cache(unit, &mode), 0);
    EXPECT_EQ(mode, c.mode);
    const json& state = controllerState()["units"][0];
    EXPECT_EQ(state["cachePolicy"], c.policy);
    EXPECT_EQ(state["readCacheKind"], c.kind);
  }
}

TEST(ReadCache, SupportStartsAboveLevelThirtySix) {
  // Level 36 is the highest level without read-cache support: the supports query still succeeds
  // and reports 0, while the unit query fails with API code 2.
  for (int level : {36, 37}) {
    json system = vhost::findPreset("arch8")->build();
    system["controllers"][0]["featureLevel"] = level;
    vhost::testing::install(system);
    int supported = -1;
    ASSERT_EQ(mgmt_supports_read_cache(vhost::testing::controllerId(0), &supported), 0);
    EXPECT_EQ(supported, level == 37 ? 1 : 0);
    int mode = -1;
    EXPECT_EQ(mgmt_get_unit_read_cache(unitZero(), &mode), level == 37 ? 0 : -1);
    if (level == 36) {
      EXPECT_EQ(lastError().apiCode, 2u);
    }
  }
}

}  // namespace
}  // namespace zt
