/*
 * Copies a management list's ids into a vector, as many as idListSize gives.
 */
#include "objects/unit/id_list.h"

#include <algorithm>
#include <iterator>

std::vector<std::uint64_t> idsOf(const zt::IdList& list) {
  return std::vector<std::uint64_t>(list.ids, list.ids + zt::idListSize(list));
}
