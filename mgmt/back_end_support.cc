/*
 * Checks object ids against the controller's parameter tables and converts between unit ids and
 * unit paths for the back ends. Each check returns 0 on success and -1 on failure. Refusals are
 * recorded through failWith, while a failed read is passed on as -1 without calling failWith
 * again. unitPathOf and unitIdFor mirror each other: the depth byte holds the path length plus
 * one, and kLevelBytes gives the id byte of each level.
 */
#include "mgmt/back_end_support.h"

#include <algorithm>
#include <cstring>

#include "mgmt/directory_io.h"
#include "mgmt/last_error.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_operations.h"

namespace zt {
namespace {

// Id bytes of the first, second and third level below a unit's root, indexed by level.
constexpr int kLevelBytes[] = {kIdSubunit, kIdSubSubunit, kIdFourthLevel};

}  // namespace

int failWith(uint32_t apiCode) {
  failWithApiError(apiCode);
  return -1;
}

ObjectId controllerOf(ObjectId id) {
  return blankIdFor(kTagController, idController(id));
}

int checkDriveId(ObjectId id, int* port) {
  const int number = idByte(id, kIdPort);
  if (idTag(id) != kTagDrive || number >= kParameterPorts) return failWith(kApiInvalidDriveId);
  *port = number;
  return 0;
}

int unitExists(ObjectId controller, int unit, bool* exists) {
  *exists = false;
  // A number out of range reports a missing unit with a 0 return, not an error, and keeps
  // presence[unit] inside the array.
  if (unit < 0 || unit >= kParameterUnits) return 0;
  uint8_t presence[kParameterUnits] = {};
  if (readDirectoryParameter(controller, param::kUnitPresence, presence, sizeof presence) != 0)
    return -1;
  *exists = presence[unit] != 0;
  return 0;
}

int checkExistingUnit(ObjectId id, uint32_t wrongTagError, int* unit) {
  if (idTag(id) != kTagUnit) return failWith(wrongTagError);
  const int number = idByte(id, kIdUnit);
  bool exists = false;
  if (unitExists(controllerOf(id), number, &exists) != 0) return -1;
  if (!exists) return failWith(kApiNoUnit);
  *unit = number;
  return 0;
}

int checkBatteryUnit(ObjectId controller) {
  uint64_t presence = 0;
  if (readNumberParameter(controllerOf(controller), param::kBatteryPresence, &presence) != 0)
    return -1;
  return param::kBatteryUnitPresent.of(presence) != 0 ? 0 : failWith(kApiNoBatteryUnit);
}

int readFeatureLevel(ObjectId controller, uint32_t* level) {
  uint64_t value = 0;
  if (readNumberParameter(controllerOf(controller), param::kFeatureLevel, &value) != 0) return -1;
  *level = static_cast<uint32_t>(value);
  return 0;
}

void copyText(const char* field, size_t fieldSize, char* text, size_t size) {
  if (size == 0) return;
  // Example: with fieldSize 16, no NUL and size 8, seven bytes are copied and text[7] becomes the
  // terminator.
  const size_t length = std::min(strnlen(field, fieldSize), size - 1);
  std::memcpy(text, field, length);
  text[length] = '\0';
}

UnitPath unitPathOf(ObjectId unit) {
  UnitPath path;
  // A depth byte of 0 counts as 1, which gives an empty path, and anything above 4 counts as 4, so
  // at most three level bytes are read.
  const int depth = std::clamp<int>(idByte(unit, kIdUnitDepth), 1, 4);
  for (int level = 0; level < depth - 1; ++level) path.push_back(idByte(unit, kLevelBytes[level]));
  return path;
}

ObjectId unitIdFor(int controller, int unit, const UnitPath& path) {
  ObjectId id = blankIdFor(kTagUnit, controller);
  id = withIdByte(id, kIdUnitDepth, static_cast<uint8_t>(path.size() + 1));
  id = withIdByte(id, kIdUnit, static_cast<uint8_t>(unit));
  // Only the first three path levels have id bytes to go in.
  for (size_t level = 0; level < path.size() && level < 3; ++level)
    id = withIdByte(id, kLevelBytes[level], static_cast<uint8_t>(path[level]));
  return id;
}

}  // namespace zt
