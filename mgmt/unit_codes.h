// The firmware's raw unit type and status codes, and the feature-level
// thresholds that gate the newer unit and controller features. Display names
// belong to the command layer; the texts here are the operation log's.
#pragma once

#include <cstdint>

namespace zt {

/// Type byte of a configuration descriptor node.
enum UnitTypeCode : int {
  kUnitRaid0 = 0,
  kUnitRaid1 = 1,
  kUnitRaid1Mirror = 2,  ///< the other code the firmware gives mirrors
  kUnitRaid5 = 5,
  kUnitRaid10 = 6,
  kUnitRaid6 = 7,
  kUnitRaid50 = 8,
  kUnitSingle = 11,
  kUnitDisk = 12,  ///< a bare drive, or a member of a larger unit
  kUnitSpare = 13,
  kUnitDiskOther = 14,
  kUnitJbod = 15,
  kUnitMigrating = 32,
  kUnitDead = 64,  ///< a unit whose configuration the firmware does not know
  kUnitNoType = -1,  ///< mgmt_get_unit_config_type's answer for a unit without a node
  kUnitRaid6Marker = 0x30,  ///< follows a RAID-6 node; not a member
  kUnitVolume = 0x80,       ///< trailing volume nodes of a carved unit
  kUnitNoNode = 0xFF,
};

/// Status byte of a descriptor node.
enum UnitStatusCode : int {
  kUnitOk = 0xFF,
  kUnitVerifying = 0xFB,
  kUnitInitializing = 0xF7,
  kUnitDegraded = 0xEF,
  kUnitRebuilding = 0xDF,
  kUnitRecovery = 0xBF,
  kUnitMigratingStatus = 0xAF,
  kUnitInoperable = 0x00,
  /// Working value while a nested unit's status is being folded together.
  kUnitUndetermined = 0x11,
};

/// The operation log's name of a raw type code ("RAID 5", ..., "UNKNOWN").
const char* unitTypeLogText(int typeCode);

/// Types that carry a stripe size (0, 5, 6, 7, 8).
bool unitTypeHasStripe(int typeCode);

/// Stripe size in KB of stripe code c: 2^(c-1); 0 for a code below 1.
uint32_t stripeKilobytes(int stripeCode);

/// Features a controller's feature level (table 0x402, index 11) gates.
enum class LevelFeature {
  kFastResync,
  kWriteDpo,
  kExtDriveStats,
  kPhyAndBasicVerify,
  kBasicVerify,
  kReadCache,
  kTaskMode,
};

/// True when a controller of this feature level offers the feature.
bool featureLevelSupports(uint32_t level, LevelFeature feature);

}  // namespace zt
