/*
 * Holds one fixed capability row for each supported architecture code (3, 4, 6, 7, 8 and 10) and
 * finds a row by its code. Each row sets only the fields it names. Every other field keeps the
 * struct's default, so a flag that is left out is off, and the spin-up and stagger limits stay at
 * 128 and 60. Code 10 differs from code 8 only in having no JBOD units and a fixed "N/A" JBOD
 * export text.
 */
#include "objects/controller/controller_capabilities.h"

namespace {

using F = ControllerFamily;
using E = EnclosureHome;
using P = PhySupport;

// clang-format off
constexpr ControllerCapabilities kRows[] = {
    {.architecture = 3, .family = F::k2100, .jbodUnits = true, .exportJbodText = "Not Supported"},
    {.architecture = 4, .family = F::k5000, .policies = true, .cachePolicies = true,
     .jbodUnits = true, .firmwareUpdate = true, .eventCapture = true},
    {.architecture = 6, .family = F::k5200M, .enclosures = E::kShellLevel, .policies = true,
     .autoRebuild = true, .pendingIo = true, .jbodUnits = true, .firmwareUpdate = true,
     .eventCapture = true, .performanceMonitor = true},
    {.architecture = 7, .family = F::k5200M, .enclosures = E::kShellLevel,
     .phys = P::kWithPhyFeature, .policies = true, .autoRebuild = true, .pendingIo = true,
     .jbodUnits = true, .firmwareUpdate = true, .eventCapture = true, .performanceMonitor = true,
     .diagnosticTriggers = true, .haltAndResetPolicies = true},
    {.architecture = 8, .family = F::k6000, .enclosures = E::kBelowController,
     .phys = P::kAlways, .policies = true, .autoRebuild = true, .pendingIo = true,
     .connections = true, .maxConnections = 128, .jbodUnits = true, .firmwareUpdate = true,
     .eventCapture = true, .performanceMonitor = true, .diagnosticTriggers = true,
     .statisticsSkipEmptyPorts = true, .maxSpinup = 16, .maxStagger = 6,
     .haltAndResetPolicies = true},
    {.architecture = 10, .family = F::k6000, .enclosures = E::kBelowController,
     .phys = P::kAlways, .policies = true, .autoRebuild = true, .pendingIo = true,
     .connections = true, .maxConnections = 128, .exportJbodText = "N/A",
     .firmwareUpdate = true, .eventCapture = true, .performanceMonitor = true,
     .diagnosticTriggers = true, .statisticsSkipEmptyPorts = true, .maxSpinup = 16,
     .maxStagger = 6, .haltAndResetPolicies = true},
};
// clang-format on

}  // namespace

// Scans the six rows in order and returns the first whose code matches. A code with no row, such
// as 5, gives null, and callers must check for that before reading fields.
const ControllerCapabilities* findControllerCapabilities(int architecture) {
  for (const ControllerCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
