/*
 * Tests the health rules and the --check answer. stateOf is checked over a table of kinds and
 * status texts, and worseOf over every pair of states. checkText and overallState are checked over
 * one snapshot that grows in steps, from a single sound unit to warning, critical and
 * unreadable-controller entries, and is then emptied.
 */
#include "shell/health_check.h"

#include <gtest/gtest.h>

namespace {

TEST(HealthCheck, RulesJudgeEachKindsStatusTexts) {
  struct Case {
    const char* kind;
    const char* status;
    HealthState state;
  };
  // Unit rows match by containment and in order. "DGRD-RBLD-VRFY" meets the DGRD row first and is
  // critical, while "REBUILD-VERIFY" meets REBUILD before VERIF and is a warning. A kind with no
  // rows, like "nonesuch", falls through to UNKNOWN.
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
      // A spare that cannot stand in endangers no data.
      {"spare", "OK", HealthState::kOk},
      {"spare", "INOPERABLE", HealthState::kWarning},
      {"spare", "DEGRADED", HealthState::kWarning},
      {"drive", "OK", HealthState::kOk},
      {"drive", "SMART-FAILURE", HealthState::kWarning},
      {"drive", "DEVICE-ERROR", HealthState::kCritical},
      {"drive", "DRIVE-REMOVED", HealthState::kWarning},
      // Any status the rules do not name as sound: a failed drive shows
      // UNKNOWN, and the status bytes without a row of their own.
      {"drive", "UNKNOWN", HealthState::kWarning},
      {"drive", "DCB-DATA-CHECK", HealthState::kWarning},
      {"drive", "POR-OCCURRED", HealthState::kWarning},
      {"battery", "Charging", HealthState::kOk},
      {"battery", "WeakBat", HealthState::kCritical},
      {"battery", "Off", HealthState::kWarning},
      {"battery", "-", HealthState::kUnknown},
      {"battery_level", "OK", HealthState::kOk},
      {"battery_level", "High", HealthState::kWarning},
      {"battery_level", "TooLow", HealthState::kCritical},
      {"battery_level", "Unknown", HealthState::kWarning},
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

// The item's state is given outright rather than judged by stateOf, so the answer tests depend
// only on checkText and overallState.
HealthItem item(const char* kind, const char* path, const char* status, HealthState state) {
  HealthItem made;
  made.kind = kind;
  made.controller = "c0";
  made.path = path;
  made.status = status;
  made.state = state;
  return made;
}

TEST(HealthCheck, WorseOfRanksCriticalBeforeUnknownBeforeWarning) {
  const HealthState order[] = {HealthState::kCritical, HealthState::kUnknown, HealthState::kWarning,
                               HealthState::kOk};
  // Each pair is tried in both argument orders, a state against itself included, so the result
  // must not depend on order.
  for (int worse = 0; worse < 4; ++worse)
    for (int better = worse; better < 4; ++better) {
      EXPECT_EQ(worseOf(order[worse], order[better]), order[worse]);
      EXPECT_EQ(worseOf(order[better], order[worse]), order[worse]);
    }
}

TEST(HealthCheck, AnswerCountsProblemsFirstAndNamesThemBelowWorstFirst) {
  HealthSnapshot snapshot;
  snapshot.controllers.push_back({"c0", "ZC-1"});
  snapshot.items.push_back(item("unit", "/c0/u0", "OK", HealthState::kOk));
  // One sound unit and no failures gives OK, and the expected text counts that unit as optimal.
  EXPECT_EQ(overallState(snapshot), HealthState::kOk);
  EXPECT_EQ(checkText(snapshot),
            "ZT OK - 1 controller, 1 unit optimal | controllers=1;;;0 controllers_failed=0;;;0 "
            "units=1;;;0 units_optimal=1;;;0 drives=0;;;0 critical=0;;;0 warning=0;;;0 "
            "unknown=0;;;0\n");

  HealthItem rebuilding = item("unit", "/c0/u1", "REBUILDING", HealthState::kWarning);
  rebuilding.progress = "73%";
  snapshot.items.push_back(rebuilding);
  snapshot.items.push_back(item("battery", "/c0/bbu", "WeakBat", HealthState::kCritical));
  // The unanswered controller raises controllers_failed. Its failure text counts as one unknown
  // problem, listed between the critical and warning lines.
  snapshot.controllers.push_back({"c1", "", false, "(0x09:0x0005): Input/output error"});
  snapshot.failures.push_back("/c1: (0x09:0x0005): Input/output error");
  EXPECT_EQ(overallState(snapshot), HealthState::kCritical);
  const std::string text = checkText(snapshot);
  // Three problems: the battery is critical, the failure unknown and the rebuild a warning; the
  // sound unit is left out of the count and the lines below.
  EXPECT_EQ(text.substr(0, text.find(" |")),
            "ZT CRITICAL - 3 problems (1 critical, 1 unknown, 1 warning)");
  EXPECT_NE(text.find(" controllers_failed=1;;;0 "), std::string::npos);
  EXPECT_EQ(text.substr(text.find('\n') + 1),
            "CRITICAL: /c0/bbu WeakBat\n"
            "UNKNOWN: /c1: (0x09:0x0005): Input/output error\n"
            "WARNING: /c0/u1 REBUILDING 73%\n");

  // A "|" in a text would start performance data for a monitoring engine.
  snapshot.items.push_back(item("fan", "/c0/e0/fan0", "A|B", HealthState::kWarning));
  EXPECT_NE(checkText(snapshot).find("WARNING: /c0/e0/fan0 A/B\n"), std::string::npos);
  // unknownCheckText keeps only the message's first line, also turns "|" into "/", and reports
  // zero controllers.
  EXPECT_EQ(unknownCheckText("x | y\nmore"), "ZT UNKNOWN - x / y | controllers=0;;;0\n");

  snapshot.controllers.clear();
  snapshot.failures.clear();
  snapshot.items.clear();
  // With no controller the state is UNKNOWN even though no item or failure is left.
  EXPECT_EQ(overallState(snapshot), HealthState::kUnknown);
}

}  // namespace
