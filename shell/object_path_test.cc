#include "shell/object_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* kindName(PathStepKind kind) {
  switch (kind) {
    case PathStepKind::kHost:
      return "host";
    case PathStepKind::kController:
      return "ctl";
    case PathStepKind::kShellEnclosure:
      return "encl";
    case PathStepKind::kUnit:
      return "unit";
    case PathStepKind::kPhy:
      return "phy";
    case PathStepKind::kPort:
      return "port";
    case PathStepKind::kBattery:
      return "bbu";
    case PathStepKind::kControllerEnclosure:
      return "ctlencl";
    case PathStepKind::kSlot:
      return "slot";
    case PathStepKind::kFan:
      return "fan";
    case PathStepKind::kTempSensor:
      return "temp";
    case PathStepKind::kPowerSupply:
      return "pwrs";
    case PathStepKind::kAlarm:
      return "alm";
    case PathStepKind::kDoorLock:
      return "door";
  }
  return "?";
}

/// The steps as "kind:name kind:name", then " !" + the error code if any.
std::string describe(const ParsedPath& parsed) {
  std::string text;
  for (const PathStep& step : parsed.steps) {
    if (!text.empty()) text += ' ';
    text += std::string(kindName(step.kind)) + ':' + step.name;
  }
  if (parsed.errorCode != 0) text += (text.empty() ? "!" : " !") + std::to_string(parsed.errorCode);
  return text;
}

TEST(ObjectPathTest, ClassifiesComponentsAndPlacesTheSyntaxErrorAfterTheLookups) {
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      // Nothing to name.
      {"", "!43"},
      {"/", "!43"},
      {"//", "!43"},
      {"///", "!43"},
      // The host alone names the shell; the host word is whatever follows "//".
      {"//lab7", "host:lab7"},
      {"//lab7/", "host:lab7"},
      {"//other/c0", "host:other ctl:c0"},
      {"///c0", "host:c0"},
      {"//lab7/x0", "host:lab7 !2"},
      // The first component below the host.
      {"/c0", "ctl:c0"},
      {"c0", "ctl:c0"},
      {"/cx", "ctl:cx"},
      {"/cat/u0", "ctl:cat unit:u0"},
      {"/x0", "!2"},
      {"/0", "!2"},
      {"/e0", "encl:e0"},
      // Below a controller, by first characters in the order u, phy, e, p.
      {"/c0/u0", "ctl:c0 unit:u0"},
      {"/c0/unit", "ctl:c0 unit:unit"},
      {"/c0/phy2", "ctl:c0 phy:phy2"},
      {"/c0/phyx", "ctl:c0 phy:phyx"},
      {"/c0/p3", "ctl:c0 port:p3"},
      {"/c0/pfoo", "ctl:c0 port:pfoo"},
      {"/c0/ph", "ctl:c0 port:ph"},
      {"/c0/e1", "ctl:c0 ctlencl:e1"},
      {"/c0/ex", "ctl:c0 ctlencl:ex"},
      {"/c0//u0", "ctl:c0 unit:u0"},
      // A malformed tail is reported after the controller is looked up.
      {"/c0/x", "ctl:c0 !2"},
      {"/c0/u0/x", "ctl:c0 !2"},
      {"/c0/phy0/x", "ctl:c0 !2"},
      {"/c0/p0/x", "ctl:c0 !2"},
      // "bbu" must be the whole component; words after it are ignored.
      {"/c0/bbu", "ctl:c0 bbu:bbu"},
      {"/c0/bbu/x", "ctl:c0 bbu:bbu"},
      {"/c0/bbux", "ctl:c0 !2"},
      {"/c0/abbu", "ctl:c0 !2"},
      // Elements of a shell-level enclosure: by contained text, in the
      // order slot, fan, temp, pwrs, alm, door; only "slot" names slots.
      {"/e0/slot1", "encl:e0 slot:slot1"},
      {"/e0/fan2", "encl:e0 fan:fan2"},
      {"/e0/temp0", "encl:e0 temp:temp0"},
      {"/e0/pwrs1", "encl:e0 pwrs:pwrs1"},
      {"/e0/alm0", "encl:e0 alm:alm0"},
      {"/e0/door0", "encl:e0 door:door0"},
      {"/e0/myfan", "encl:e0 fan:myfan"},
      {"/e0/tempslot", "encl:e0 slot:tempslot"},
      {"/e0/fantemp", "encl:e0 fan:fantemp"},
      {"/e0/slt1", "!2"},
      {"/e0/edr0", "!2"},
      {"/e0/slot1/x", "!2"},
      // Elements of a controller's enclosure: "slt" names slots too.
      {"/c0/e0/slot1", "ctl:c0 ctlencl:e0 slot:slot1"},
      {"/c0/e0/slt1", "ctl:c0 ctlencl:e0 slot:slt1"},
      {"/c0/e0/fan1", "ctl:c0 ctlencl:e0 fan:fan1"},
      {"/c0/e0/alm0", "ctl:c0 ctlencl:e0 alm:alm0"},
      {"/c0/e0/x", "ctl:c0 !2"},
      {"/c0/e0/slot1/x", "ctl:c0 !2"},
      // An element path reads the same with the host part, whatever the
      // length of the host name and the numbers.
      {"//lab7/c0/e0/slot1", "host:lab7 ctl:c0 ctlencl:e0 slot:slot1"},
      {"//lab7.example.net/c12/e3/slot11", "host:lab7.example.net ctl:c12 ctlencl:e3 slot:slot11"},
      {"/c123/e45/slot6", "ctl:c123 ctlencl:e45 slot:slot6"},
      {"//lab7/e0/pwrs2", "host:lab7 encl:e0 pwrs:pwrs2"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(describe(parseObjectPath(row.path)), row.expected) << "path " << row.path;
}

}  // namespace
