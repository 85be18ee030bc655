/*
 * Checks how ControllerMgr builds its tree from a simulated system installed through vt::install
 * before each manager is made. The tests cover which family class each architecture gets, the text
 * order of the names, whether one bad controller fails the whole enumeration, and the error codes
 * of lookups and commands on an empty system.
 */
#include "shell/controller_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "objects/controller/controller.h"
#include "objects/controller/controller_2100.h"
#include "objects/controller/controller_5000.h"
#include "objects/controller/controller_5200m.h"
#include "objects/controller/controller_6000.h"
#include "shell/raised_code.h"
#include "shell/zt_exception.h"
#include "vhost/test_system.h"

namespace {

namespace vt = zt::vhost::testing;

TEST(ControllerMgrTest, BuildsTheFamilyClassOfEachArchitecture) {
  vt::install(vt::systemWith({
      vt::controller("zw-5xxx", 0, 4),
      vt::controller("zw-5xxx", 1, 5),
      vt::controller("zw-5xxx", 2, 6),
      vt::controller("zw-sas", 3, 7, 0x100),
      vt::controller("zw-sas", 4, 8),
      vt::controller("zw-sas", 5, 10),
  }));
  // The constructor enumerates at once, so the system installed above is the one it sees.
  ControllerMgr manager;
  const struct {
    const char* name;
    int architecture;
    // The lambdas capture nothing, so they convert to plain function pointers the table can hold.
    bool (*isFamily)(Controller&);
  } expected[] = {
      {"c0", 4, [](Controller& c) { return dynamic_cast<Controller5000*>(&c) != nullptr; }},
      {"c1", 4, [](Controller& c) { return dynamic_cast<Controller5000*>(&c) != nullptr; }},
      {"c2", 6, [](Controller& c) { return dynamic_cast<Controller5200M*>(&c) != nullptr; }},
      {"c3", 7, [](Controller& c) { return dynamic_cast<Controller5200M*>(&c) != nullptr; }},
      {"c4", 8, [](Controller& c) { return dynamic_cast<Controller6000*>(&c) != nullptr; }},
      {"c5", 10, [](Controller& c) { return dynamic_cast<Controller6000*>(&c) != nullptr; }},
  };
  // ASSERT stops here if the count is wrong, so the loop never looks up a name that was not built.
  ASSERT_EQ(manager.controllers().size(), std::size(expected));
  for (const auto& row : expected) {
    Controller& controller = manager.findController(row.name);
    EXPECT_EQ(controller.name(), row.name);
    EXPECT_EQ("c" + std::to_string(controller.number()), row.name);
    EXPECT_EQ(controller.architecture(), row.architecture) << row.name;
    EXPECT_TRUE(row.isFamily(controller)) << row.name;
  }
}

TEST(ControllerMgrTest, KeepsControllersInTheOrderOfTheirNames) {
  nlohmann::json system = vt::emptySystem();
  for (int host = 0; host < 12; ++host)
    system["controllers"].push_back(vt::controller("zw-sas", host));
  vt::install(system);
  ControllerMgr manager;
  std::vector<std::string> names;
  // With hosts 0 to 11, the text order puts "c10" and "c11" right after "c1".
  for (const auto& entry : manager.controllers()) names.push_back(entry.first);
  EXPECT_EQ(names, (std::vector<std::string>{"c0", "c1", "c10", "c11", "c2", "c3", "c4", "c5", "c6",
                                             "c7", "c8", "c9"}));
}

TEST(ControllerMgrTest, AnArchitectureWithoutAClassFailsTheWholeEnumeration) {
  vt::install(vt::systemWith({vt::controller("zw-sas", 0, 8), vt::controller("zw-nv", 1, 9)}));
  // The valid c0 does not save the run: architecture 9 on c1 makes the constructor itself fail
  // with 4.
  EXPECT_EQ(raisedCode([] { ControllerMgr manager; }), 4);
}

TEST(ControllerMgrTest, LookupsOfMissingObjectsRaiseTheirCodes) {
  vt::install(vt::emptySystem());
  ControllerMgr manager;
  EXPECT_TRUE(manager.controllers().empty());
  EXPECT_EQ(raisedCode([&] { manager.findController("c0"); }), 3);
  EXPECT_EQ(raisedCode([&] { manager.findEnclosure("e0"); }), 112);
  const struct {
    void (ControllerMgr::*operation)(std::istream&);
    const char* words;
    int code;
  } cases[] = {
      {&ControllerMgr::updateAll, "fw=image.bin", 23},
      // Names are collected before any is looked up, and lower-cased.
      {&ControllerMgr::rescanLegacy, "c0 x1", 16},
      {&ControllerMgr::rescanLegacy, "noscan C0", 3},
  };
  // Each case reads a fresh stream, and failures are labelled with their words.
  for (const auto& row : cases) {
    std::istringstream words(row.words);
    EXPECT_EQ(raisedCode([&] { (manager.*row.operation)(words); }), row.code) << row.words;
  }
}

}  // namespace
