#include "mgmt/routing_table.h"

namespace zt {
namespace {

constexpr Route O = Route::kLegacy;
constexpr Route N = Route::kMain;
constexpr Route S = Route::kExtended;
constexpr Route X = Route::kNotSupported;
constexpr Route _ = Route::kSilent;
constexpr Route Own = Route::kOwn;

// clang-format off
//                                   3  4  6  7  8  9  10  other codes
constexpr RoutingRow kRowA{"A",     {O, N, N, N, N, _, N}, _};
constexpr RoutingRow kRowB{"B",     {O, N, N, N, N, N, N}, _};
constexpr RoutingRow kRowC{"C",     {X, N, N, N, N, _, N}, _};
constexpr RoutingRow kRowD{"D",     {X, N, N, N, N, N, N}, _};
constexpr RoutingRow kRowE{"E",     {X, X, N, N, N, _, N}, _};
constexpr RoutingRow kRowF{"F",     {X, X, X, N, N, _, N}, _};
constexpr RoutingRow kRowG{"G",     {X, N, X, X, X, _, X}, _};
constexpr RoutingRow kRowH{"H",     {O, N, N, N, S, _, S}, _};
constexpr RoutingRow kRowJ{"J",     {X, X, S, S, S, _, S}, _};
constexpr RoutingRow kRowK{"K",     {X, S, S, S, S, _, S}, _};
constexpr RoutingRow kRowL{"L",     {X, X, X, S, S, X, S}, X};
constexpr RoutingRow kRowM{"M",     {X, X, X, S, S, _, S}, _};
constexpr RoutingRow kRowP{"P",     {X, X, X, X, S, _, S}, _};
constexpr RoutingRow kRowQ{"Q",     {X, X, X, X, X, _, X}, _};

// Rows of their own. Own cells name the operation's routine in the comment.
// Own: the firmware image check.
constexpr RoutingRow kRowImageCheck{"mgmt_check_firmware_image", {X, Own, Own, Own, Own, Own, Own}, _};
constexpr RoutingRow kRowBbuVersions{"mgmt_get_bbu_firmware_version", {X, N, N, N, N, N, _}, _};
// Own: drive and unit identify through the drives' enclosure slots.
constexpr RoutingRow kRowIdentify{"mgmt_set_unit_identify", {X, X, Own, Own, Own, _, Own}, _};
constexpr RoutingRow kRowCommit{"mgmt_commit_ctl", {O, N, _, _, _, _, _}, _};
constexpr RoutingRow kRowBbuTests{"mgmt_stop_bbu_test", {X, X, X, N, N, N, X}, _};
// Own: the phy check (feature level above 35), then the extended back end.
constexpr RoutingRow kRowPhys{"mgmt_get_drive_phy_id", {X, X, X, Own, S, _, S}, _};
// Own: answers 0. N: the feature-level check through the main back end.
constexpr RoutingRow kRowBasicVerify{"mgmt_supports_basic_verify", {Own, Own, N, N, N, Own, N}, Own};
// Own: the element rule (tags are checked before routing, whatever the code).
constexpr RoutingRow kRowElementIdentify{"mgmt_get_element_identify_support", {X, X, Own, Own, Own, _, Own}, _};
constexpr RoutingRow kRowLegacyOnly{"mgmt_pause_unit_rebuild", {O, X, X, X, X, X, X}, X};
constexpr RoutingRow kRowBusInfo{"mgmt_get_ctl_bus_info", {X, X, S, S, S, S, S}, _};
// Own: the controller's firmware cannot reach the drive's (API error 0x8D).
constexpr RoutingRow kRowDriveImage{"mgmt_check_drive_firmware_image", {X, X, Own, Own, S, _, S}, _};
// Own: only the two latest architectures update expanders (API error 0x8A).
constexpr RoutingRow kRowExpanderImage{"mgmt_download_expander_firmware", {Own, Own, Own, Own, S, Own, S}, Own};
// Requests whose back end is not part of this build on any architecture.
constexpr RoutingRow kRowUnsupported{"unsupported", {X, X, X, X, X, X, X}, X};
// clang-format on

// Indexed by OperationId.
constexpr const RoutingRow* kOperationRows[] = {
#define MGMT_OPERATION(name, row) &kRow##row,
#include "mgmt/operation_list.def"
};
static_assert(sizeof kOperationRows / sizeof kOperationRows[0] == kOperationCount);

}  // namespace

const RoutingRow& routingRowFor(OperationId operation) {
  return *kOperationRows[static_cast<size_t>(operation)];
}

Route routeFor(const RoutingRow& row, int architectureCode) {
  for (size_t column = 0; column < kRoutedCodeCount; ++column)
    if (kRoutedCodes[column] == architectureCode) return row.columns[column];
  return row.otherCodes;
}

}  // namespace zt
