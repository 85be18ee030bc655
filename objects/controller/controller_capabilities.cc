#include "objects/controller/controller_capabilities.h"

namespace {

using F = ControllerFamily;
using E = EnclosureHome;
using P = PhySupport;

// clang-format off
constexpr ControllerCapabilities kRows[] = {
  // arch family     enclosures           phys                policies cache  autoRebuild pendingIo connections maxConn jbod   exportJbod       firmware capture monitor triggers skipEmpty spinup stagger haltReset
    {3,  F::k2100,   E::kNone,            P::kNone,           false,   false, false,      false,    false,      0,      true,  "Not Supported", false, false, false, false, false, 128, 60, false},
    {4,  F::k5000,   E::kNone,            P::kNone,           true,    true,  false,      false,    false,      0,      true,  nullptr,         true, true,  false, false, false, 128, 60, false},
    {6,  F::k5200M,  E::kShellLevel,      P::kNone,           true,    false, true,       true,     false,      0,      true,  nullptr,         true, true,  true,  false, false, 128, 60, false},
    {7,  F::k5200M,  E::kShellLevel,      P::kWithPhyFeature, true,    false, true,       true,     false,      0,      true,  nullptr,         true, true,  true,  true,  false, 128, 60, true},
    {8,  F::k6000,   E::kBelowController, P::kAlways,         true,    false, true,       true,     true,       128,    true,  nullptr,         true, true,  true,  true,  true, 16, 6, true},
    {10, F::k6000,   E::kBelowController, P::kAlways,         true,    false, true,       true,     true,       128,    false, "N/A",           true, true,  true,  true,  true, 16, 6, true},
};
// clang-format on

}  // namespace

const ControllerCapabilities* findControllerCapabilities(int architecture) {
  for (const ControllerCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
