#include "objects/unit/unit_capabilities.h"

namespace {

constexpr bool Y = true;
constexpr bool n = false;
constexpr PortColumns P = PortColumns::kPort;
constexpr PortColumns V = PortColumns::kVPort;

// clang-format off
constexpr UnitCapabilities kRows[] = {
  // arch identity runState flags policies volRows queuing datasafe powerSave ignoreBbu
  //   portCols vportBv details health wwn queuingName configFlags slotCtl link6
  //   legacyCreate raid6Offered raid6Created volWords frtWords inUse interfaces
  //   legacyMaint migration
    {3,  n, n, n, n, n, n, n, n, n,   P, n, n, n, n, n, n, n, n,   Y, n, n, n, n, n, n,   Y, n},
    {4,  Y, Y, Y, Y, n, n, n, n, n,   P, n, n, n, n, n, n, n, n,   n, n, n, Y, n, n, n,   n, Y},
    {6,  Y, Y, Y, Y, Y, Y, Y, n, n,   P, n, Y, n, n, n, Y, n, n,   n, Y, n, Y, Y, Y, n,   n, Y},
    {7,  Y, Y, Y, Y, Y, Y, Y, Y, Y,   P, Y, Y, Y, n, n, Y, n, n,   n, Y, Y, Y, Y, Y, n,   n, Y},
    {8,  Y, Y, Y, Y, Y, Y, Y, Y, Y,   V, n, Y, Y, Y, Y, Y, Y, n,   n, Y, Y, Y, Y, Y, Y,   n, Y},
    {10, Y, Y, Y, Y, Y, Y, Y, Y, Y,   V, n, Y, Y, Y, Y, Y, Y, Y,   n, Y, Y, Y, Y, Y, Y,   n, Y},
};
// clang-format on

}  // namespace

const UnitCapabilities* findUnitCapabilities(int architecture) {
  for (const UnitCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
