/*
 * Tests migration requests against a simulated controller built from the "blank6" preset with a
 * RAID-1 unit 0 on ports 0 and 1. They check three things. A migrate command leaves the
 * controller's map holding the original unit object, whether it fails or succeeds. A request
 * migrator borrows its source and takes its destination's redundancy. The scan flag starts on and
 * "noscan" clears it, while "disk=" records only the drives the unit lacks.
 */
#include "objects/unit/logical_disk_migrator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "objects/controller/controller_5200m.h"
#include "objects/output_sink.h"
#include "objects/unit/raid_types.h"
#include "shell/shell.h"
#include "shell/raised_code.h"
#include "shell/zt_exception.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace {

namespace vt = zt::vhost::testing;
using nlohmann::json;

/// Architecture 6 with a mirror on ports 0 and 1 as unit 0.
void installMirror() {
  // The units list replaces whatever units the preset has on controller 0.
  json system = zt::vhost::findPreset("blank6")->build();
  system["controllers"][0]["units"] = {{{"number", 0}, {"type", "raid1"}, {"members", {0, 1}}}};
  vt::install(system);
}

// Gives the error code the command raises, or 0 when it returns normally, as the successful case
// below expects.
int errorCodeOf(Object& object, const std::string& line) {
  return raisedCode([&] {
    std::istringstream words(line);
    object.handleCommand(words);
  });
}

class MigratorTest : public ::testing::Test {
 protected:
  Shell shell_;
  std::ostringstream out_;
  TextSink text_{out_};
  // sink_ sends output into out_ while the test runs; it is declared after text_, so it is built
  // after it and destroyed before it.
  ScopedOutputSink sink_{text_};
};

TEST_F(MigratorTest, TheUnitGoesBackInItsPlaceHoweverTheRequestEnds) {
  installMirror();
  Controller5200M controller("c0", 0, vt::controllerId(0));
  LogicalDisk* unit = &controller.findUnit("u0");
  const struct {
    const char* line;
    int code;
  } cases[] = {
      {"migrate type=raid5 disk=2 bogus", 40},
      {"migrate type=raid5 disk=0:2", 47},
      {"migrate type=raid0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(errorCodeOf(*unit, c.line), c.code);
    EXPECT_EQ(&controller.findUnit("u0"), unit) << "the same object, not a migrator";
    EXPECT_EQ(controller.units().size(), 1u);
  }
}

TEST_F(MigratorTest, ARequestBorrowsItsSourceAndTakesItsDestinationsRedundancy) {
  installMirror();
  Controller5200M controller("c0", 0, vt::controllerId(0));
  LogicalDisk& unit = controller.findUnit("u0");
  const MigrationTarget* raid0 = findMigrationTarget("raid0");
  ASSERT_NE(raid0, nullptr);
  EXPECT_EQ(findMigrationTarget("spare"), nullptr);
  EXPECT_EQ(findMigrationTarget("singledisk"), nullptr);
  LogicalDiskMigrator migrator(&controller, &unit, *raid0,
                               makeExistingUnit(0, &controller, "u0", 0, unit.unitId()));
  EXPECT_EQ(migrator.typeCode(), 32);
  EXPECT_EQ(migrator.typeName(), "Migrator");
  EXPECT_EQ(migrator.name(), "u0");
  EXPECT_EQ(migrator.unitId(), unit.unitId());
  EXPECT_TRUE(migrator.borrowsSource());
  EXPECT_EQ(migrator.source(), &unit);
  EXPECT_FALSE(migrator.redundant()) << "a RAID-0 destination";
}

TEST_F(MigratorTest, TheOsNotificationFlagStartsOnAndNoscanClearsIt) {
  installMirror();
  Controller5200M controller("c0", 0, vt::controllerId(0));
  LogicalDisk& unit = controller.findUnit("u0");
  for (const char* words : {"disk=2", "disk=2 noscan"}) {
    SCOPED_TRACE(words);
    LogicalDiskMigrator migrator(&controller, &unit, *findMigrationTarget("raid10"),
                                 makeExistingUnit(6, &controller, "u0", 0, unit.unitId()));
    std::istringstream options(words);
    // The request fails in validation, after parsing is done, so request() still holds what was
    // parsed from the words and the source.
    EXPECT_THROW(migrator.migrate(options), ZT_Exception) << "three drives make no RAID 10";
    const UnitRequest& request = migrator.request();
    EXPECT_EQ(request.scanAfterCreate, std::string(words) == "disk=2" ? 1 : 0);
    EXPECT_EQ(request.sourcePorts, (std::vector<int>{0, 1}));
    EXPECT_EQ(request.drivePorts, std::vector<int>{2}) << "the added drives only";
  }
}

}  // namespace
