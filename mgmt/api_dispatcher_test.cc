/*
 * Checks the routing rows cell by cell, then the dispatcher against a virtual system. The table
 * test compares routeFor for the seven routed codes, and for codes outside them, against
 * hand-written rows. The fixture installs four controllers, pins their architecture codes and
 * routes calls through its own named back ends. Each test can then see which back end a call
 * reaches, or what last error a refused or silent route leaves. The last test checks the process
 * dispatcher.
 */
#include "mgmt/api_dispatcher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vhost/test_system.h"

namespace zt {
namespace {

using vhost::testing::controller;
using vhost::testing::controllerId;

// Overrides only name, so any other method called on it keeps the default not-supported answer;
// the tests only read the name.
class NamedBackEnd : public BackEnd {
 public:
  explicit NamedBackEnd(const char* name) : name_(name) {}
  const char* name() const override { return name_; }

 private:
  const char* name_;
};

TEST(RoutingTable, CellsFollowTheRows) {
  // One- and two-letter aliases keep each row aligned with the code columns.
  const Route O = Route::kLegacy, N = Route::kMain, S = Route::kExtended, X = Route::kNotSupported,
              _ = Route::kSilent, Own = Route::kOwn;
  const struct {
    OperationId operation;
    Route codes[7];  // 3, 4, 6, 7, 8, 9, 10
    // Expected for every code outside the routed set; the loop tries -1, 0, 2, 5 and 11.
    Route other;     // e.g. code 5 or -1
  } cases[] = {
      {OperationId::mgmt_get_unit_flags, {O, N, N, N, N, _, N}, _},            // A
      {OperationId::mgmt_get_aen_oldest, {O, N, N, N, N, N, N}, _},            // B
      {OperationId::mgmt_get_ctl_spinup, {X, N, N, N, N, _, N}, _},            // C
      {OperationId::mgmt_get_aen_newest, {X, N, N, N, N, N, N}, _},            // D
      {OperationId::mgmt_create_unit, {X, X, N, N, N, _, N}, _},               // E
      {OperationId::mgmt_get_unit_read_cache, {X, X, X, N, N, _, N}, _},       // F
      {OperationId::mgmt_get_ctl_cache_on_degrade, {X, N, X, X, X, _, X}, _},  // G
      {OperationId::mgmt_get_ctl_max_units, {O, N, N, N, S, _, S}, _},         // H
      {OperationId::mgmt_get_encl_id_list, {X, X, S, S, S, _, S}, _},          // J
      {OperationId::mgmt_get_drive_pmstat, {X, S, S, S, S, _, S}, _},          // K
      {OperationId::mgmt_get_ctl_diag_save_mode, {X, X, X, S, S, X, S}, X},    // L
      {OperationId::mgmt_get_ctl_vport_mapping, {X, X, X, S, S, _, S}, _},     // M
      {OperationId::mgmt_get_drive_wwn, {X, X, X, X, S, _, S}, _},             // P
      {OperationId::mgmt_set_fan_speed, {X, X, X, X, X, _, X}, _},             // Q
      {OperationId::mgmt_check_firmware_image, {X, Own, Own, Own, Own, Own, Own}, _},
      {OperationId::mgmt_get_bbu_bootloader_version, {X, N, N, N, N, N, _}, _},
      {OperationId::mgmt_get_drive_identify, {X, X, Own, Own, Own, _, Own}, _},
      {OperationId::mgmt_commit_ctl, {O, N, _, _, _, _, _}, _},
      {OperationId::mgmt_start_bbu_high_current_test, {X, X, X, N, N, N, X}, _},
      {OperationId::mgmt_get_ctl_num_phys, {X, X, X, Own, S, _, S}, _},
      {OperationId::mgmt_supports_basic_verify, {Own, Own, N, N, N, Own, N}, Own},
      {OperationId::mgmt_get_element_identify_support, {X, X, Own, Own, Own, _, Own}, _},
      {OperationId::mgmt_stop_ctl_media_scan, {O, X, X, X, X, X, X}, X},
      {OperationId::mgmt_get_ctl_bus_info, {X, X, S, S, S, S, S}, _},
      {OperationId::mgmt_check_expander_image, {X, X, S, S, S, _, S}, _},
      {OperationId::mgmt_download_expander_firmware, {Own, Own, Own, Own, S, Own, S}, Own},
  };
  for (const auto& c : cases) {
    const RoutingRow& row = routingRowFor(c.operation);
    const char* name = operationName(c.operation);
    // Column i is checked against kRoutedCodes[i], so the codes array must follow that order.
    for (size_t i = 0; i < kRoutedCodeCount; ++i)
      EXPECT_EQ(routeFor(row, kRoutedCodes[i]), c.codes[i]) << name << " code " << kRoutedCodes[i];
    for (int other : {-1, 0, 2, 5, 11})
      EXPECT_EQ(routeFor(row, other), c.other) << name << " code " << other;
  }
}

/// Slots 0..3 hold controllers of architecture 3, 9, 7 and 10.
class Dispatching : public ::testing::Test {
 protected:
  void SetUp() override {
    vhost::testing::install(vhost::testing::systemWith({
        controller("zw-xxxx", 0),
        controller("zw-nv", 1, 9),
        controller("zw-sas", 2, 6, 0x100),
        controller("zw-sas", 3, 10),
    }));
    // Every later expectation rests on these codes, so a system that yields others stops each test
    // here.
    ASSERT_EQ(drv_get_arch(controllerId(0)), 3);
    ASSERT_EQ(drv_get_arch(controllerId(1)), 9);
    ASSERT_EQ(drv_get_arch(controllerId(2)), 7);
    ASSERT_EQ(drv_get_arch(controllerId(3)), 10);
  }

  /// Name of the back end an operation reaches for a controller, or "none".
  std::string reached(OperationId operation, int slot) {
    // Stays none when the route is not a back end, since the callable then never runs.
    std::string name = "none";
    dispatcher.forward(operation, controllerId(slot), [&](BackEnd& backEnd) {
      name = backEnd.name();
      return 0;
    });
    return name;
  }

  NamedBackEnd legacy{"legacy"}, main{"main"}, extended{"extended"};
  // Declared after the back ends it refers to, so it is destroyed before them.
  ApiDispatcher dispatcher{legacy, main, extended};
};

// Slot 1 has code 9. The code-9 cell of mgmt_get_aen_oldest is N, but that of mgmt_get_unit_flags
// is silent. So forward returns -1 without calling anything, and the last error keeps the
// no-controller record set just before, byte for byte.
TEST_F(Dispatching, ArchitectureNineAnswersOnlyItsRows) {
  EXPECT_EQ(reached(OperationId::mgmt_get_aen_oldest, 1), "main");

  failWithApiError(kApiNoController);
  const LastError before = lastError();
  ObjectId unit = 0;
  // A unit id on controller 1, so routing reads code 9 from it.
  ASSERT_EQ(mgmt_make_unit_id(1, 0xFF, 0, 0xFF, 0xFF, &unit), 0);
  bool called = false;
  EXPECT_EQ(dispatcher.forward(OperationId::mgmt_get_unit_flags, unit,
                               [&](BackEnd&) {
                                 called = true;
                                 return 0;
                               }),
            -1);
  EXPECT_FALSE(called);
  EXPECT_EQ(std::memcmp(&before, &lastError(), sizeof before), 0);
}

// Slot 0 has code 3, whose cell for mgmt_get_ctl_spinup is X, so the dispatcher records API error
// 2 with its message instead of calling the back end.
TEST_F(Dispatching, LegacyControllerRefusesWhatItDoesNotServe) {
  EXPECT_EQ(reached(OperationId::mgmt_get_unit_status, 0), "legacy");
  clearLastError();
  EXPECT_EQ(dispatcher.forward(OperationId::mgmt_get_ctl_spinup, controllerId(0),
                               [](BackEnd&) { return 0; }),
            -1);
  EXPECT_STREQ(lastError().message, "(0x0B:0x0002): Feature not supported");
  EXPECT_EQ(lastError().apiCode, kApiNotSupported);
}

// Code 7 on slot 2 takes mgmt_get_encl_id_list to S but mgmt_get_ctl_max_units to N. Code 10 on
// slot 3 sends the latter to S, and code 9 on slot 1 sends mgmt_get_ctl_bus_info to S.
TEST_F(Dispatching, LaterArchitecturesReachTheExtendedBackEnd) {
  EXPECT_EQ(reached(OperationId::mgmt_get_encl_id_list, 2), "extended");
  EXPECT_EQ(reached(OperationId::mgmt_get_ctl_max_units, 2), "main");
  EXPECT_EQ(reached(OperationId::mgmt_get_ctl_max_units, 3), "extended");
  EXPECT_EQ(reached(OperationId::mgmt_get_ctl_bus_info, 1), "extended");
}

// mgmt_supports_basic_verify has Own at code 3, so own runs with 3 and its 0 is returned; at code
// 10 the cell is N and the back-end callable's 7 comes back.
TEST_F(Dispatching, OwnRoutinesReceiveTheArchitectureCode) {
  int seen = 0;
  auto own = [&](int code) {
    seen = code;
    return 0;
  };
  EXPECT_EQ(dispatcher.forward(
                OperationId::mgmt_supports_basic_verify, controllerId(0),
                [](BackEnd&) { return 7; }, own),
            0);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(dispatcher.forward(
                OperationId::mgmt_supports_basic_verify, controllerId(3),
                [](BackEnd&) { return 7; }, own),
            7);
}

// A slot with no controller falls under the other column. That cell is silent for
// mgmt_get_aen_oldest, which leaves the no-controller error, but X for
// mgmt_get_ctl_diag_save_mode, which replaces it with not supported.
TEST_F(Dispatching, ControllersWithoutACodeFailSilently) {
  failWithApiError(kApiNoController);
  // Slot 9 holds no controller.
  EXPECT_EQ(dispatcher.forward(OperationId::mgmt_get_aen_oldest, controllerId(9),
                               [](BackEnd&) { return 0; }),
            -1);
  EXPECT_EQ(lastError().apiCode, kApiNoController);
  EXPECT_EQ(reached(OperationId::mgmt_get_ctl_diag_save_mode, 9), "none");
  EXPECT_EQ(lastError().apiCode, kApiNotSupported);
}

TEST(ProcessDispatcher, UsesTheProcessBackEnds) {
  EXPECT_STREQ(apiDispatcher().backEndFor(Route::kLegacy)->name(), "LegacyBackEnd");
  EXPECT_STREQ(apiDispatcher().backEndFor(Route::kMain)->name(), "MainBackEnd");
  EXPECT_STREQ(apiDispatcher().backEndFor(Route::kExtended)->name(), "ExtendedBackEnd");
  EXPECT_EQ(apiDispatcher().backEndFor(Route::kSilent), nullptr);
}

}  // namespace
}  // namespace zt
