#include "objects/controller/controller_capabilities.h"

namespace {

using F = ControllerFamily;
using E = EnclosureHome;
using P = PhySupport;

// clang-format off
constexpr ControllerCapabilities kRows[] = {
  // arch family     enclosures           phys                policies cache  autoRebuild pendingIo connections maxConn jbod   exportJbod       firmware capture monitor triggers skipEmpty spinup stagger
    {3,  F::k2100,   E::kNone,            P::kNone,           false,   false, false,      false,    false,      0,      true,  "Not Supported", false, false, false, false, false, 128, 60},
    {4,  F::k5000,   E::kNone,            P::kNone,           true,    true,  false,      false,    false,      0,      true,  nullptr,         true, true,  false, false, false, 128, 60},
    {6,  F::k5200M,  E::kShellLevel,      P::kNone,           true,    false, true,       true,     false,      0,      true,  nullptr,         true, true,  true,  false, false, 128, 60},
    {7,  F::k5200M,  E::kShellLevel,      P::kWithPhyFeature, true,    false, true,       true,     false,      0,      true,  nullptr,         true, true,  true,  true,  false, 128, 60},
    {8,  F::k6000,   E::kBelowController, P::kAlways,         true,    false, true,       true,     true,       128,    true,  nullptr,         true, true,  true,  true,  true, 16, 6},
    {10, F::k6000,   E::kBelowController, P::kAlways,         true,    false, true,       true,     true,       128,    false, "N/A",           true, true,  true,  true,  true, 16, 6},
};
// clang-format on

}  // namespace

const ControllerCapabilities* findControllerCapabilities(int architecture) {
  for (const ControllerCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
