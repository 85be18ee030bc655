/*
 * Checks checkSystem in three ways: every preset's build must pass, a table of broken documents
 * must each report an expected key path and reason, and a document with unknown keys, hex number
 * texts and parameter maps must pass. The broken documents start from the small system made by the
 * testing helpers, so only the field under test is wrong and the first problem found is that
 * field.
 */
#include "vhost/system_schema.h"

#include <gtest/gtest.h>

#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Every preset's build must come out with an empty reason; on failure the preset name and the
// reported key are printed so the broken preset can be found.
TEST(SystemSchema, EveryPresetIsASystem) {
  for (const Preset& preset : presets()) {
    const SchemaProblem problem = checkSystem(preset.build());
    EXPECT_EQ(problem.reason, "") << preset.name << ": " << problem.key;
  }
}

TEST(SystemSchema, ProblemsNameTheirKey) {
  // update merges the given fields into the top level of a test controller, adding or replacing
  // members, and the result becomes controllers[0] of a system.
  const auto withController = [](json field) {
    json controller = testing::controller("zw-sas", 0);
    controller.update(field);
    return testing::systemWith({controller});
  };
  // Each case gives a document and the key path and reason its first problem must carry. An archId
  // text of 17 hex digits gives "expected a number", not a range; a uid of -1 gives the range 0 to
  // 4294967294; times 1.5e19 gives "number out of range"; errno 0 is named as unknown.
  const struct {
    json system;
    const char* key;
    const char* reason;
  } cases[] = {
      {json::array(), "(top level)", "expected an object"},
      {nullptr, "(top level)", "expected an object"},
      {{{"drivers", {{"zw-sas", 246}}}}, "drivers.zw-sas", "expected an object"},
      {{{"drivers", {{"zw-sas", {{"major", 5000}}}}}}, "drivers.zw-sas.major",
       "expected 0 to 4095"},
      {{{"dev", {{"zta0", 1}}}}, "dev.zta0", "expected a text"},
      {withController({{"units", {{{"number", 0}, {"type", json::array()}}}}}),
       "controllers[0].units[0].type", "expected a unit type (raid0, raid1, raid5, raid6, raid10, raid50, single, disk, "
       "spare, jbod, migrating) or its code 0 to 255"},
      {withController({{"enclosures", {{{"position", 16}}}}}), "controllers[0].enclosures[0].position",
       "expected 0 to 15"},
      {withController({{"enclosures", {{{"position", 0}, {"failing", "yes"}}}}}),
       "controllers[0].enclosures[0].failing", "expected true, false or an array"},
      {withController({{"drives", {{{"port", 0}, {"longCommands", {{{{"command", "x"}}}}}}}}}),
       "controllers[0].drives[0].longCommands[0][0].command", "expected an array"},
      {withController({{"archId", "0x7FFFFFFFFFFFFFFFF"}}), "controllers[0].archId",
       "expected a number"},
      {{{"host", {{"uid", -1}}}}, "host.uid", "expected 0 to 4294967294"},
      {{{"faults", {{{"op", "ioctl"}, {"driverStatus", 1}, {"times", 1.5e19}}}}},
       "faults[0].times", "number out of range"},
      {{{"faults", {{{"errno", 0}}}}}, "faults[0].errno", "unknown errno 0"},
  };
  // Key and reason are compared separately, and the document is dumped on failure so the failing
  // case shows.
  for (const auto& c : cases) {
    const SchemaProblem problem = checkSystem(c.system);
    EXPECT_EQ(problem.key, c.key) << c.system.dump();
    EXPECT_EQ(problem.reason, c.reason) << c.system.dump();
  }
}

// An unknown "notes" member holding mixed values, an archId given as the text "0x0A", parameters
// keyed by "0xTTTT:I" texts holding a number or a text, and a read fault with errno 5 must all be
// accepted.
TEST(SystemSchema, UnknownKeysAndNumberTextsAreAccepted) {
  json system = testing::systemWith({testing::controller("zw-sas", 0)});
  system["notes"] = {{"anything", {1, "two", nullptr}}};
  system["controllers"][0]["archId"] = "0x0A";
  system["controllers"][0]["parameters"] = {{"0x0403:29", 512}, {"0x0402:8", "text"}};
  system["faults"] = {{{"op", "read"}, {"path", "/proc/devices"}, {"errno", 5}}};
  EXPECT_EQ(checkSystem(system).reason, "");
}

}  // namespace
}  // namespace zt::vhost
