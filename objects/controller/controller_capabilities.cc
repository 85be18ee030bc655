#include "objects/controller/controller_capabilities.h"

namespace {

using F = ControllerFamily;
using E = EnclosureHome;
using P = PhySupport;

// clang-format off
constexpr ControllerCapabilities kRows[] = {
  // arch family     enclosures           phys                policies cache  autoRebuild pendingIo connections maxConn jbod   exportJbod       firmware
    {3,  F::k2100,   E::kNone,            P::kNone,           false,   false, false,      false,    false,      0,      true,  "Not Supported", false},
    {4,  F::k5000,   E::kNone,            P::kNone,           true,    true,  false,      false,    false,      0,      true,  nullptr,         true},
    {6,  F::k5200M,  E::kShellLevel,      P::kNone,           true,    false, true,       true,     false,      0,      true,  nullptr,         true},
    {7,  F::k5200M,  E::kShellLevel,      P::kWithPhyFeature, true,    false, true,       true,     false,      0,      true,  nullptr,         true},
    {8,  F::k6000,   E::kBelowController, P::kAlways,         true,    false, true,       true,     true,       128,    true,  nullptr,         true},
    {10, F::k6000,   E::kBelowController, P::kAlways,         true,    false, true,       true,     true,       128,    false, "N/A",           true},
};
// clang-format on

}  // namespace

const ControllerCapabilities* findControllerCapabilities(int architecture) {
  for (const ControllerCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
