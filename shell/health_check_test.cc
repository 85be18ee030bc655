#include "shell/health_check.h"

#include <gtest/gtest.h>

namespace {

TEST(HealthCheck, RulesJudgeEachKindsStatusTexts) {
  struct Case {
    const char* kind;
    const char* status;
    HealthState state;
  };
  const Case cases[] = {
      {"unit", "OK", HealthState::kOk},
      {"unit", "VERIFY-PAUSED", HealthState::kOk},
      {"unit", "INITIALIZING", HealthState::kOk},
      {"unit", "MIGRATING", HealthState::kOk},
      {"unit", "REBUILDING", HealthState::kWarning},
      {"unit", "REBUILD-VERIFY", HealthState::kWarning},
      {"unit", "DEGRADED", HealthState::kCritical},
      {"unit", "DGRD-RBLD-VRFY", HealthState::kCritical},
      {"unit", "INOPERABLE", HealthState::kCritical},
      {"unit", "SOMETHING-NEW", HealthState::kWarning},
      {"drive", "OK", HealthState::kOk},
      {"drive", "DEGRADED", HealthState::kOk},  // judged on the unit
      {"drive", "SMART-FAILURE", HealthState::kWarning},
      {"drive", "DEVICE-ERROR", HealthState::kCritical},
      {"battery", "Charging", HealthState::kOk},
      {"battery", "WeakBat", HealthState::kCritical},
      {"battery", "-", HealthState::kUnknown},
      {"fan", "OFF", HealthState::kOk},
      {"fan", "FAIL", HealthState::kCritical},
      {"temperature", "OVER-WARNING", HealthState::kWarning},
      {"temperature", "OVER-FAILURE", HealthState::kCritical},
      {"power_supply", "FAIL", HealthState::kCritical},
      {"alarm", "ACTIVATED", HealthState::kWarning},
      {"nonesuch", "OK", HealthState::kUnknown},
  };
  for (const Case& test : cases)
    EXPECT_EQ(stateOf(test.kind, test.status), test.state) << test.kind << " " << test.status;
}

HealthItem item(const char* kind, const char* path, const char* status, HealthState state) {
  HealthItem made;
  made.kind = kind;
  made.controller = "c0";
  made.path = path;
  made.status = status;
  made.state = state;
  return made;
}

TEST(HealthCheck, LineNamesProblemsWorstFirst) {
  HealthSnapshot snapshot;
  snapshot.controllers.push_back({"c0", "ZC-1"});
  snapshot.items.push_back(item("unit", "/c0/u0", "OK", HealthState::kOk));
  EXPECT_EQ(overallState(snapshot), HealthState::kOk);
  EXPECT_EQ(checkLine(snapshot),
            "ZT OK - 1 controller, 1 unit optimal | controllers=1 units=1 units_optimal=1 "
            "critical=0 warning=0 unknown=0\n");

  HealthItem rebuilding = item("unit", "/c0/u1", "REBUILDING", HealthState::kWarning);
  rebuilding.progress = "73%";
  snapshot.items.push_back(rebuilding);
  snapshot.items.push_back(item("battery", "/c0/bbu", "WeakBat", HealthState::kCritical));
  EXPECT_EQ(overallState(snapshot), HealthState::kCritical);
  EXPECT_EQ(checkLine(snapshot).substr(0, checkLine(snapshot).find(" |")),
            "ZT CRITICAL - /c0/bbu WeakBat, /c0/u1 REBUILDING 73%");

  snapshot.controllers.clear();
  EXPECT_EQ(overallState(snapshot), HealthState::kCritical);
  snapshot.items.clear();
  EXPECT_EQ(overallState(snapshot), HealthState::kUnknown);
}

}  // namespace
