// Id lists of the management interface as the command layer walks them.
#pragma once

#include <cstdint>
#include <vector>

#include "mgmt/operations.h"

/// The ids a list holds, in list order; a count beyond the list's room is
/// cut to the room, so a bad answer cannot make us read past it.
std::vector<std::uint64_t> idsOf(const zt::IdList& list);
