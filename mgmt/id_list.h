// The id list record: up to 128 object ids and their count. Unit, subunit,
// drive, port and phy lists are handed out in it, and the unit
// configuration requests take their drive lists and return their unit
// lists in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "mgmt/object_id.h"

namespace zt {

constexpr size_t kIdListCapacity = 128;

#pragma pack(push, 4)
struct IdList {
  ObjectId ids[kIdListCapacity];
  uint32_t count;
};
#pragma pack(pop)
static_assert(sizeof(IdList) == 1028);
static_assert(offsetof(IdList, count) == 1024);

/// Every byte 0xFF, count included: producers start from this.
inline void blankIdList(IdList* list) {
  std::memset(list, 0xFF, sizeof *list);
}

/// Blank, with a count of 0.
inline void emptyIdList(IdList* list) {
  blankIdList(list);
  list->count = 0;
}

/// Appends an id; false when the list is full. The count must be valid.
inline bool appendId(IdList* list, ObjectId id) {
  if (list->count >= kIdListCapacity) return false;
  list->ids[list->count++] = id;
  return true;
}

/// The count, bounded by the capacity (a list from elsewhere may lie).
inline size_t idListSize(const IdList& list) {
  return list.count < kIdListCapacity ? list.count : kIdListCapacity;
}

}  // namespace zt
