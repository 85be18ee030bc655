#include "objects/enclosure/enclosure_capabilities.h"

namespace {

// clang-format off
constexpr EnclosureCapabilities kRows[] = {
  // arch  help      SES paths  SEP list  expander  battery  voltage
  //                 with ctl             update    unit     report
    {3,   "/cx/ex",  false,     false,    false,    false,   false},
    {4,   "/cx/ex",  false,     false,    false,    true,    false},
    {6,   "/ex",     false,     false,    false,    true,    false},
    {7,   "/cx/ex",  false,     false,    false,    true,    true},
    {8,   "/cx/ex",  true,      true,     true,     true,    true},
    {10,  "/cx/ex",  true,      true,     true,     true,    true},
};
// clang-format on

}  // namespace

const EnclosureCapabilities* findEnclosureCapabilities(int architecture) {
  for (const EnclosureCapabilities& row : kRows)
    if (row.architecture == architecture) return &row;
  return nullptr;
}
