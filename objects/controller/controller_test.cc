/*
 * Tests the controller family classes against presets installed into the test system. Each test
 * installs a preset's JSON, builds a family class on controller 0, and checks its lookups,
 * capability checks and command lines. errorCodeOf turns an exception raised by a command line
 * into its code, and lines expected to succeed are compared with 0. Output is checked either by
 * capturing stdout or stderr, or by pointing the output sink at a string stream for one call.
 */
#include "objects/controller/controller.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "objects/controller/controller_2100.h"
#include "objects/controller/controller_5000.h"
#include "objects/controller/controller_5200m.h"
#include "objects/controller/controller_6000.h"
#include "objects/output_sink.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/logical_disk_migrator.h"
#include "objects/unit/raid_types.h"
#include "shell/shell.h"
#include "shell/raised_code.h"
#include "shell/zt_exception.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace {

namespace vt = zt::vhost::testing;
using nlohmann::json;

// Returns the JSON system of a named preset; a test may edit it before passing it to vt::install.
json preset(const char* name) {
  return zt::vhost::findPreset(name)->build();
}

int errorCodeOf(Object& object, const std::string& line) {
  return raisedCode([&] {
    std::istringstream words(line);
    object.handleCommand(words);
  });
}

class ControllerTest : public ::testing::Test {
 protected:
  // Objects reach the output style and the help pages through the shell.
  Shell shell_;
};

TEST_F(ControllerTest, BuildsEveryPortWhetherOrNotADriveIsAttached) {
  json system = preset("arch8");
  vt::install(system);
  // The arch8 preset gives this class architecture 8, with 16 ports and 16 phys whether or not a
  // drive is attached.
  Controller6000 controller("c0", 0, vt::controllerId(0));
  EXPECT_EQ(controller.architecture(), 8);
  EXPECT_EQ(controller.ports().size(), 16u);
  EXPECT_EQ(controller.phys().size(), 16u);
  EXPECT_EQ(controller.findPort("p15").number(), 15);
  // Units by name; the bare drive (configuration type 12) is not a unit.
  std::string names;
  for (const auto& [name, unit] : controller.units()) names += name + " ";
  // A blank follows each name, and u3 is absent from the expected list.
  EXPECT_EQ(names, "u0 u1 u2 u4 ");
  EXPECT_NE(dynamic_cast<LogicalDiskRaid50*>(&controller.findUnit("u0")), nullptr);
  EXPECT_NE(dynamic_cast<LogicalDiskMigrator*>(&controller.findUnit("u1")), nullptr);
  // An empty command line is expected to raise code 32.
  EXPECT_EQ(errorCodeOf(controller, ""), 32);
}

TEST_F(ControllerTest, LookupsRaiseTheirCatalogCodes) {
  vt::install(preset("arch4"));
  Controller5000 controller("c0", 0, vt::controllerId(0));
  // Each case is a lookup that must fail and its expected code. code starts at 0, so a lookup that
  // does not throw fails the check.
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
  // After forgetUnit, the name is no longer in units().
  controller.forgetUnit("u1");
  EXPECT_EQ(controller.units().count("u1"), 0u);
}

TEST_F(ControllerTest, AUnitOfAnUnknownConfigurationIsReportedAndLeftOut) {
  json system = preset("arch4");
  // Code 3 has no unit class.
  system["controllers"][0]["units"][2]["type"] = 3;
  vt::install(system);
  Controller5000 controller("c0", 0, vt::controllerId(0));
  // Capture starts after construction and just before units(). The error is expected on stderr
  // during that call, so the units are built there and not in the constructor.
  testing::internal::CaptureStderr();
  const std::size_t units = controller.units().size();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error: (CLI:018) Invalid unit configuration detected.\n[/c0/u2]\n\n");
  // Of the preset's three units, the one with type 3 is left out, leaving 2.
  EXPECT_EQ(units, 2u);
}

TEST_F(ControllerTest, CountsForTheSummaryRow) {
  vt::install(preset("arch6"));
  Controller6000 wrongFamily("c0", 0, vt::controllerId(0));
  // A family that gets another architecture than its own keeps 4.
  EXPECT_EQ(wrongFamily.architecture(), 4);
  testing::internal::CaptureStdout();
  wrongFamily.printSummaryRow();
  // The cells are laid out by controllerSummaryTable. "Charging" fills its 9-wide BBU column with
  // one trailing blank.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "c0    ZC-5216M     16        15       6       2       4       2      Charging \n");
}

/// Builds the controller of a one-controller preset with its family class.
/// "arch3" is a code-4 controller that a 2100 takes as code 3, so that every
/// request the oldest series makes has an answer.
std::unique_ptr<Controller> buildPreset(const char* name) {
  const std::string arch = name;
  // "arch3" installs the arch4 preset and is then built as a Controller2100.
  vt::install(preset(arch == "arch3" ? "arch4" : name));
  const std::uint64_t id = vt::controllerId(0);
  if (arch == "arch3") return std::make_unique<Controller2100>("c0", 0, id);
  if (arch == "arch4") return std::make_unique<Controller5000>("c0", 0, id);
  // arch6 and arch7 share Controller5200M. Every other name, arch8 and arch10 included, gets
  // Controller6000.
  if (arch == "arch6" || arch == "arch7") return std::make_unique<Controller5200M>("c0", 0, id);
  return std::make_unique<Controller6000>("c0", 0, id);
}

/// What one command line prints through the sink, and its error code.
struct Outcome {
  std::string printed;
  int code;
};

Outcome run(Controller& controller, const std::string& line) {
  std::ostringstream captured;
  TextSink sink(captured);
  // captured.str() is read in the return statement while scope still routes the sink to captured.
  ScopedOutputSink scope(sink);
  const int code = errorCodeOf(controller, line);
  return {captured.str(), code};
}

TEST_F(ControllerTest, TheCapabilityRowDecidesWhatAnAttributeShows) {
  const struct {
    const char* preset;
    const char* line;
    Outcome expected;
  } cases[] = {
      {"arch4", "show numports", {"/c0 Number of Ports = 8\n", 0}},
      {"arch8", "show numports", {"/c0 Connections = 14 of 128\n", 0}},
      {"arch3", "show exportjbod spinup ondegrade",
       {"/c0 JBOD Export Policy = Not Supported\n/c0 Disk Spinup Policy = Not Supported\n"
        "/c0 Cache on Degrade Policy = Not Supported\n",
        0}},
      {"arch10", "show exportjbod", {"/c0 JBOD Export Policy = N/A\n", 0}},
      {"arch4", "show autorebuild", {"/c0 Auto-Rebuild Policy = Not Supported.\n", 0}},
      // Refused before anything is read or printed.
      {"arch3", "show autorebuild", {"", 24}},
      {"arch4", "show phy", {"", 24}},
      {"arch4", "show iostat", {"", 24}},
      {"arch6", "show drvcnt", {"", 24}},
      {"arch3", "add rebuild=1:2", {"", 57}},
      {"arch10", "add type=jbod disk=0", {"", 24}},
      {"arch8", "add disk=0", {"", 57}},
      {"arch8", "frobnicate", {"", 31}},
      {"arch8", "show all extra", {"", 56}},
  };
  for (const auto& c : cases) {
    // Each case installs its own preset and builds a new controller, so no case sees another's
    // state.
    std::unique_ptr<Controller> controller = buildPreset(c.preset);
    const Outcome outcome = run(*controller, c.line);
    EXPECT_EQ(outcome.printed, c.expected.printed) << c.preset << ": " << c.line;
    EXPECT_EQ(outcome.code, c.expected.code) << c.preset << ": " << c.line;
  }
}

TEST_F(ControllerTest, AFamilyKeepsOnlyItsOwnCodes) {
  const struct {
    const char* preset;
    int expected;
  } cases[] = {{"arch4", 4}, {"arch7", 7}, {"arch10", 10}};
  for (const auto& c : cases) EXPECT_EQ(buildPreset(c.preset)->architecture(), c.expected);
  vt::install(preset("arch8"));
  // On the arch8 preset, Controller2100 reports 3 and Controller5200M reports 4, not 8.
  EXPECT_EQ(Controller2100("c0", 0, vt::controllerId(0)).architecture(), 3);
  EXPECT_EQ(Controller5200M("c0", 0, vt::controllerId(0)).architecture(), 4);
}

}  // namespace
