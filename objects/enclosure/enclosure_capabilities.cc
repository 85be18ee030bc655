#include "objects/enclosure/enclosure_capabilities.h"

namespace {

// clang-format off
constexpr EnclosureCapabilities kRows[] = {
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

const EnclosureCapabilities* findEnclosureCapabilities(int architecture) {
  for (const EnclosureCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
