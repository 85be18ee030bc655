// The directory of firmware parameters, made from parameter_list.def: for
// every parameter its name, table and index, its size in the firmware's
// parameter layout and whether the firmware accepts writes, and every bit
// field with its shift and mask. Which operation reads a parameter is said
// by the operation (operation_list.def, or its back-end method). The virtual
// firmware builds its parameter store from the same list, so the two sides
// cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace zt {

/// Per-object tables are a base id plus the object's number.
enum class ParameterScope : uint8_t {
  kController,  ///< the table id is fixed
  kPort,        ///< base + port number (0..127)
  kUnit,        ///< base + unit number (0..63)
  kTask,        ///< base + schedule task number (see scheduleTaskNumber)
};

/// How the size column reads.
enum class ParameterSizeKind : uint8_t {
  kFixed,    ///< always exactly `size` bytes
  kUpTo,     ///< at most `size` bytes; the caller says how many
  kEntries,  ///< `size` bytes per entry, up to `maxEntries` entries
};

/// Numbers of objects a per-object table spans.
constexpr int kParameterPorts = 128;
constexpr int kParameterUnits = 64;
/// Three schedules (rebuild, verify, self-test) of seven slots each.
constexpr int kScheduleKinds = 3;
constexpr int kScheduleSlots = 7;
constexpr int kParameterTasks = kScheduleKinds * kScheduleSlots;

/// Schedule task numbers: one per slot of each schedule, kind-major.
enum ScheduleKind : int { kScheduleRebuild = 0, kScheduleVerify = 1, kScheduleSelftest = 2 };
constexpr int scheduleTaskNumber(int kind, int slot) {
  return kind * kScheduleSlots + slot;
}

/// Table bases and ids.
enum ParameterTable : uint16_t {
  kTablePhys = 0x0001,
  kTableDrives = 0x0002,
  kTableUnits = 0x0003,
  kTableEnclosureSupport = 0x0008,
  kTableDriveMonitor = 0x0009,
  kTableDriveStatisticsBase = 0x0100,
  kTableDriveBase = 0x0200,
  kTableUnitBase = 0x0300,
  kTableControllerInfo = 0x0402,
  kTableControllerSettings = 0x0403,
  kTableEventCapture = 0x0407,
  kTableBattery = 0x8006,
  kTableDiagnostics = 0x800B,
  kTableBackgroundTasks = 0x840C,
  kTableScheduleBase = 0x8410,
};

/// The oldest series' tables (the same ids as the main firmware where they
/// coincide).
enum LegacyParameterTable : uint16_t {
  kLegacyTablePorts = 0x0002,
  kLegacyTableUnits = 0x0003,
  kLegacyTableInfo = 0x0402,
  kLegacyTableRates = 0x0405,
  kLegacyTablePercent = 0x0406,
  kLegacyTableDriveBase = 0x0200,
  kLegacyTableUnitBase = 0x0300,
  kLegacyTableDiagnostics = 0x800B,
};

/// A port's status byte (table 0x0002, index 3) has this bit set while a
/// drive is there.
constexpr uint8_t kDrivePresent = 0x80;

/// The address of one parameter of one object.
struct ParameterAddress {
  uint16_t table;
  uint16_t index;
};

struct ParameterRow {
  uint16_t table = 0;  ///< the table id, or the base of a per-object table
  uint16_t index = 0;
  ParameterScope scope = ParameterScope::kController;
  ParameterSizeKind sizeKind = ParameterSizeKind::kFixed;
  uint16_t size = 0;        ///< bytes (per entry for kEntries)
  uint16_t maxEntries = 0;  ///< kEntries only
  bool writable = false;    ///< the firmware accepts writes to it
  const char* name = "";

  /// The parameter of object `number` (port, unit or task); controller
  /// parameters ignore it.
  constexpr ParameterAddress at(int number = 0) const {
    return {scope == ParameterScope::kController ? table : static_cast<uint16_t>(table + number),
            index};
  }
  constexpr operator ParameterAddress() const { return at(); }
};

/// Bits of a parameter: (value >> shift) & mask.
struct ParameterField {
  const ParameterRow* parameter = nullptr;
  uint8_t shift = 0;
  uint32_t mask = 0;
  const char* name = "";

  /// The field's bits in place.
  constexpr uint64_t bits() const { return uint64_t{mask} << shift; }
  constexpr uint64_t of(uint64_t raw) const { return (raw >> shift) & mask; }
  constexpr uint64_t with(uint64_t raw, uint64_t value) const {
    return (raw & ~bits()) | ((value << shift) & bits());
  }
  /// Every bit of the field set or clear.
  constexpr uint64_t withAll(uint64_t raw, bool on) const { return on ? raw | bits() : raw & ~bits(); }
};

// Short words for the rows of parameter_list.def.
constexpr ParameterScope kPerPort = ParameterScope::kPort;
constexpr ParameterScope kPerUnit = ParameterScope::kUnit;
constexpr ParameterScope kPerTask = ParameterScope::kTask;
constexpr ParameterSizeKind kUpTo = ParameterSizeKind::kUpTo;
constexpr ParameterSizeKind kEntries = ParameterSizeKind::kEntries;

namespace param {
enum class Id : uint16_t {
#define FIRMWARE_PARAMETER(name, ...) name,
#include "mgmt/parameter_list.def"
};
enum class LegacyId : uint16_t {
#define LEGACY_PARAMETER(name, ...) name,
#include "mgmt/parameter_list.def"
};
enum class FieldId : uint16_t {
#define FIRMWARE_FIELD(name, ...) name,
#include "mgmt/parameter_list.def"
};
}  // namespace param

/// The whole directory of the command-queue series, in the order the
/// firmware documents its tables.
inline constexpr ParameterRow kParameterDirectory[] = {
#define FIRMWARE_PARAMETER(id, ...) {__VA_ARGS__, .name = #id},
#include "mgmt/parameter_list.def"
};
inline constexpr size_t kParameterDirectorySize = std::size(kParameterDirectory);

/// The oldest series' parameters.
inline constexpr ParameterRow kLegacyParameterDirectory[] = {
#define LEGACY_PARAMETER(id, ...) {__VA_ARGS__, .name = #id},
#include "mgmt/parameter_list.def"
};

/// Every parameter by name: param::kUnitCachePolicy and so on.
namespace param {
#define FIRMWARE_PARAMETER(name, ...) \
  inline constexpr const ParameterRow& k##name = kParameterDirectory[static_cast<size_t>(Id::name)];
#define LEGACY_PARAMETER(name, ...)              \
  inline constexpr const ParameterRow& k##name = \
      kLegacyParameterDirectory[static_cast<size_t>(LegacyId::name)];
#include "mgmt/parameter_list.def"
}  // namespace param

/// Every bit field.
inline constexpr ParameterField kParameterFields[] = {
#define FIRMWARE_FIELD(id, of, ...) {.parameter = &param::k##of, __VA_ARGS__, .name = #id},
#include "mgmt/parameter_list.def"
};

namespace param {
#define FIRMWARE_FIELD(name, ...)                  \
  inline constexpr const ParameterField& k##name = \
      kParameterFields[static_cast<size_t>(FieldId::name)];
#include "mgmt/parameter_list.def"
}  // namespace param

/// The row that addresses table/index, resolving per-object tables; null
/// when the firmware has no such parameter. `objectNumber` (may be null)
/// receives the port, unit or task number of a per-object table, else -1.
const ParameterRow* findParameter(uint16_t table, uint16_t index, int* objectNumber = nullptr);

/// The table id of a row for one object (the row's table for controller rows).
uint16_t parameterTableFor(const ParameterRow& row, int objectNumber);

/// Number of objects the row spans (1 for controller rows).
int parameterObjectCount(const ParameterRow& row);

/// Largest value the row can hold.
size_t parameterCapacity(const ParameterRow& row);

/// Value size of a fixed-size parameter as the firmware lays it out; 0 when
/// the parameter is unknown or has no fixed size.
size_t parameterSize(uint16_t table, uint16_t index);

}  // namespace zt
