#include "objects/controller/controller.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "objects/controller/controller_5000.h"
#include "objects/controller/controller_6000.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/raid_types.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace {

namespace vt = zt::vhost::testing;
using nlohmann::json;

json preset(const char* name) {
  return zt::vhost::findPreset(name)->build();
}

int errorCodeOf(Object& object, const std::string& line) {
  std::istringstream words(line);
  try {
    object.handleCommand(words);
  } catch (const ZT_Exception& error) {
    return error.code();
  }
  return 0;
}

class ControllerTest : public ::testing::Test {
 protected:
  // Objects reach the output style and the help pages through the shell.
  Shell shell_;
};

TEST_F(ControllerTest, BuildsEveryPortWhetherOrNotADriveIsAttached) {
  json system = preset("arch8");
  vt::install(system);
  Controller6000 controller("c0", 0, vt::controllerId(0));
  EXPECT_EQ(controller.architecture(), 8);
  EXPECT_EQ(controller.ports().size(), 16u);
  EXPECT_EQ(controller.phys().size(), 16u);
  EXPECT_EQ(controller.findPort("p15").number(), 15);
  // Units by name; the bare drive (configuration type 12) is not a unit.
  std::string names;
  for (const auto& [name, unit] : controller.units()) names += name + " ";
  EXPECT_EQ(names, "u0 u1 u2 u4 ");
  EXPECT_NE(dynamic_cast<LogicalDiskRaid50*>(&controller.findUnit("u0")), nullptr);
  EXPECT_NE(dynamic_cast<LogicalDiskMigrator*>(&controller.findUnit("u1")), nullptr);
  EXPECT_EQ(errorCodeOf(controller, ""), 32);
}

TEST_F(ControllerTest, LookupsRaiseTheirCatalogCodes) {
  vt::install(preset("arch4"));
  Controller5000 controller("c0", 0, vt::controllerId(0));
  const struct {
    void (*lookUp)(Controller&);
    int code;
  } cases[] = {
      {[](Controller& c) { c.findUnit("u9"); }, 6},
      {[](Controller& c) { c.findPort("p8"); }, 9},
      {[](Controller& c) { c.findPhy("phy0"); }, 136},
      {[](Controller& c) { c.findEnclosure("e0"); }, 112},
  };
  for (const auto& c : cases) {
    int code = 0;
    try {
      c.lookUp(controller);
    } catch (const ZT_Exception& error) {
      code = error.code();
    }
    EXPECT_EQ(code, c.code);
  }
  EXPECT_TRUE(controller.phys().empty()) << "no phys below architecture 7";
  controller.forgetUnit("u1");
  EXPECT_EQ(controller.units().count("u1"), 0u);
}

TEST_F(ControllerTest, AUnitOfAnUnknownConfigurationIsReportedAndLeftOut) {
  json system = preset("arch4");
  // Code 3 has no unit class.
  system["controllers"][0]["units"][2]["type"] = 3;
  vt::install(system);
  testing::internal::CaptureStderr();
  Controller5000 controller("c0", 0, vt::controllerId(0));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error: (CLI:018) Invalid unit configuration detected.\n[/c0/u2]\n\n");
  EXPECT_EQ(controller.units().size(), 2u);
}

TEST_F(ControllerTest, CountsForTheSummaryRow) {
  vt::install(preset("arch6"));
  Controller6000 wrongFamily("c0", 0, vt::controllerId(0));
  // A family that gets another architecture than its own keeps 4.
  EXPECT_EQ(wrongFamily.architecture(), 4);
  testing::internal::CaptureStdout();
  wrongFamily.printSummaryRow();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "c0    ZC-5216M     16        15       6       2       4       2      Charging \n");
}

}  // namespace
