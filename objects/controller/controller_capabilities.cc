#include "objects/controller/controller_capabilities.h"

namespace {

// clang-format off
constexpr ControllerCapabilities kRows[] = {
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

const ControllerCapabilities* findControllerCapabilities(int architecture) {
  for (const ControllerCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
