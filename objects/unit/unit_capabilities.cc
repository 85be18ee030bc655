#include "objects/unit/unit_capabilities.h"

namespace {

// clang-format off
constexpr UnitCapabilities kRows[] = {
  // arch
    {3},
    {4},
    {6},
    {7},
    {8},
    {10},
};
// clang-format on

}  // namespace

const UnitCapabilities* findUnitCapabilities(int architecture) {
  for (const UnitCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
