// Checks and conversions the main and extended back ends share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/api_errors.h"
#include "mgmt/object_id.h"
#include "mgmt/unit_descriptor.h"

namespace zt {

/// Enclosure protocol byte (table 0x0008, index 2; byte 7 of enclosure ids).
constexpr int kProtocolSafTe = 0;
constexpr int kProtocolSes = 1;

/// Clears the record, records the API error, -1.
int failWith(uint32_t apiCode);

/// The controller id of any id (tag 1, byte 1 kept).
ObjectId controllerOf(ObjectId id);

/// A drive id (tag 3) of a port below 128; else API error 10.
int checkDriveId(ObjectId id, int* port);

/// A unit id (tag 2; else `wrongTagError`) whose unit exists (table 0x0003,
/// index 3; else API error 0x3F "No unit").
int checkExistingUnit(ObjectId id, uint32_t wrongTagError, int* unit);

/// Whether unit number `unit` exists on the controller; numbers of 64 and
/// more never do.
int unitExists(ObjectId controller, int unit, bool* exists);

/// The controller has a battery unit (presence word bit 0); else API error 0x4A.
int checkBatteryUnit(ObjectId controller);

/// The feature level (table 0x402, index 11).
int readFeatureLevel(ObjectId controller, uint32_t* level);

/// Copies a text field of `fieldSize` bytes (terminated or not) into a
/// caller buffer, cut to fit and NUL-terminated.
void copyText(const char* field, size_t fieldSize, char* text, size_t size);

/// The path below the unit's root that a unit id's depth and levels name.
UnitPath unitPathOf(ObjectId unit);

/// The id of the node at `path` of unit `unit`.
ObjectId unitIdFor(int controller, int unit, const UnitPath& path);

}  // namespace zt
