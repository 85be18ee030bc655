/*
 * Tests the older-style unit report against virtual-host presets. Each test installs a preset
 * system, builds a controller on it, and compares the text of `legacyShow` for one unit.
 * `legacyReport` captures standard output around the call, so the printed report and any
 * `ZT_Exception` message are compared as one string. The `Shell` built in each test sets
 * `newOutputStyle`, which decides whether `legacyShow` prints the block report or the unit table.
 */
#include "objects/unit/logical_disk.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "objects/controller/controller_5000.h"
#include "objects/controller/controller_6000.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace {

namespace vt = zt::vhost::testing;

// Feeds `words` to `legacyShow` as its stream and captures what it prints. Capture is ended on
// both the normal and the exception path, so a failing command still releases stdout and its
// message is appended to what was printed before the throw.
std::string legacyReport(Controller& controller, const std::string& unit,
                         const std::string& words = "") {
  std::istringstream stream(words);
  testing::internal::CaptureStdout();
  try {
    controller.findUnit(unit).legacyShow(stream);
  } catch (const ZT_Exception& error) {
    return testing::internal::GetCapturedStdout() + error.message();
  }
  return testing::internal::GetCapturedStdout();
}

// A rebuilding RAID 1 shows its percentage in its own status line, and each subunit shows its
// physical and logical ports. A spare has no subunits and prints only its physical port. Attribute
// words ("status name") replace the block with one line per word.
TEST(LogicalDiskLegacy, OlderStyleReportBlocks) {
  Shell shell;
  shell.newOutputStyle = false;
  vt::install(zt::vhost::findPreset("arch4")->build());
  Controller5000 controller("c0", 0, vt::controllerId(0));
  EXPECT_EQ(legacyReport(controller, "u1"),
            "Unit /c0/u1\n"
            "---------------------\n"
            "Status:        REBUILDING (34%)\n"
            "Unit Type:     RAID 1\n"
            "Stripe Size:   N/A\n"
            "Size:          931.51 GB (1953525168 blocks)\n"
            "# of subunits: 2\n"
            "\n\tSubunit 0:    CBOD: OK\n"
            "\tPhysical Port: 3\n"
            "\tLogical  Port: 0\n"
            "\n\tSubunit 1:    CBOD: REBUILDING\n"
            "\tPhysical Port: 4\n"
            "\tLogical  Port: 1\n");
  EXPECT_EQ(legacyReport(controller, "u2"),
            "Unit /c0/u2\n"
            "---------------------\n"
            "Status:        OK\n"
            "Unit Type:     SPARE\n"
            "Stripe Size:   N/A\n"
            "Size:          931.51 GB (1953525168 blocks)\n"
            "# of subunits: 0\n"
            "\tPhysical Port: 5\n");
  // With words it prints their attribute lines instead.
  EXPECT_EQ(legacyReport(controller, "u0", "status name"),
            "/c0/u0 status = OK\n/c0/u0 name = data                 \n");
}

// A nested unit's own status carries no percentage, while its RAID 1 subunit shows one (47%).
// Members of a subunit are indented by two tabs, one level below the subunits.
TEST(LogicalDiskLegacy, NestedUnitsShowTheirMembers) {
  Shell shell;
  shell.newOutputStyle = false;
  vt::install(zt::vhost::findPreset("arch10")->build());
  Controller6000 controller("c0", 0, vt::controllerId(0));
  const std::string report = legacyReport(controller, "u1");
  EXPECT_NE(report.find("Status:        REBUILDING\n"), std::string::npos)
      << "a nested unit shows no percentage of its own";
  EXPECT_NE(report.find("Stripe Size:   64k\n"), std::string::npos);
  EXPECT_NE(report.find("\n\tSubunit 1:    RAID 1: REBUILDING (47%)\n"
                        "\n\t\tSubunit 0:    CBOD: OK\n"
                        "\t\tPhysical Port: 6\n"
                        "\t\tLogical  Port: 0\n"),
            std::string::npos)
      << report;
  // `newOutputStyle` is read at call time, so flipping it on the same controller makes
  // `legacyShow` print the table, which starts with "\nUnit ".
  shell.newOutputStyle = true;
  EXPECT_EQ(legacyReport(controller, "u3").substr(0, 6), "\nUnit ") << "the table instead";
}

}  // namespace
