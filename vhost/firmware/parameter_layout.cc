/*
 * Maps parameters of the directory to the JSON fields that hold their values and to the default
 * used when a field is absent. Each row points at a parameter object, names an owner (battery,
 * drive or unit; rows without one take FieldRow's default) and a field, and gives either a text
 * default or a number default. fieldRowFor turns a table and index into a row through the
 * parameter directory, and fieldDefault produces that row's default as JSON. The same field name,
 * such as "serial" or "temperature", recurs under different owners, so a field is identified by
 * its owner and name together.
 */
#include "vhost/firmware/parameter_layout.h"

#include "mgmt/parameter_directory.h"

namespace zt::vhost {
namespace {

// Short owner aliases keep each row on one line.
constexpr auto Bbu = FieldOwner::kBattery;
constexpr auto Drv = FieldOwner::kDrive;
constexpr auto Unt = FieldOwner::kUnit;

// clang-format off
constexpr FieldRow kFieldRows[] = {
  {.parameter = &param::kPhyCount, .field = "phys"},
  {.parameter = &param::kEnclosureProtocol, .field = "enclosureProtocol", .number = 1},
  {.parameter = &param::kPendingIo, .field = "pendingIo"},
  {.parameter = &param::kMonitorState, .field = "monitorOn"},
  {.parameter = &param::kMonitorVersion, .field = "monitorVersion", .text = ""},
  {.parameter = &param::kFirmwareVersion, .field = "firmwareVersion", .text = ""},
  {.parameter = &param::kBiosVersion, .field = "biosVersion", .text = ""},
  {.parameter = &param::kPcbVersion, .field = "pcbVersion", .text = ""},
  {.parameter = &param::kAchipVersion, .field = "achipVersion", .text = ""},
  {.parameter = &param::kPchipVersion, .field = "pchipVersion", .text = ""},
  {.parameter = &param::kControllerModel, .field = "model", .text = ""},
  {.parameter = &param::kControllerSerial, .field = "serial", .text = ""},
  {.parameter = &param::kMemorySize, .field = "memorySize"},
  {.parameter = &param::kFeatureLevel, .field = "featureLevel"},
  {.parameter = &param::kArchitectureId, .field = "archId"},
  // Bit 1: RAID 6 can be created.
  {.parameter = &param::kControllerLimits, .field = "controllerLimits", .number = 2},
  {.parameter = &param::kSpinup, .field = "spinup", .number = 1},
  {.parameter = &param::kStagger, .field = "stagger", .number = 2},
  {.parameter = &param::kDriveCoercion, .field = "driveCoercion", .number = 1},
  {.parameter = &param::kFeatureWord, .field = "featureWord"},
  // 2048 GB as the controller keeps it: sectors less one.
  {.parameter = &param::kCarveSize, .field = "carveSize", .number = 4294967295},
  {.parameter = &param::kAutoCarve, .field = "autoCarve"},
  {.parameter = &param::kAutoRebuild, .field = "autoRebuild"},
  {.parameter = &param::kExportJbod, .field = "exportJbod"},
  {.parameter = &param::kAvMode, .field = "avMode"},
  {.parameter = &param::kLbaReorder, .field = "lbaReorder"},
  {.parameter = &param::kIgnoreFuaWrite, .field = "ignoreFuaWrite"},
  {.parameter = &param::kCacheOffOnDegrade, .field = "cacheOffOnDegrade"},
  {.parameter = &param::kForceDriveCacheOn, .field = "forceDriveCacheOn"},
  {.parameter = &param::kSataLinkLimit, .field = "sataLinkLimit"},
  {.parameter = &param::kSasLinkLimit, .field = "sasLinkLimit"},
  {.parameter = &param::kUnitLimit, .field = "unitLimit", .number = 32},
  {.parameter = &param::kMaxDrivesPerUnit, .field = "maxDrivesPerUnit", .number = 32},
  {.parameter = &param::kMaxUnits, .field = "maxUnits", .number = 32},
  {.parameter = &param::kModePageControl, .field = "modePageControl"},
  {.parameter = &param::kAutoExport, .field = "autoExport"},
  // Bit 16: the timer runs; bits 0..15: its seconds.
  {.parameter = &param::kForceHaltTimer, .field = "forceHaltTimer"},
  {.parameter = &param::kForcePeerRead, .field = "forcePeerRead"},
  // 255: the controller's default.
  {.parameter = &param::kPciReset, .field = "pciReset", .number = 255},
  {.parameter = &param::kCaptureSegmentBytes, .field = "captureSegmentBytes", .number = 4096},
  {.parameter = &param::kCaptureSegment, .field = "captureSegment"},
  {.parameter = &param::kCaptureEnable, .field = "captureEnable"},
  {.parameter = &param::kCaptureMode, .field = "captureMode"},
  {.parameter = &param::kCaptureHostMask, .field = "captureHostMask"},
  {.parameter = &param::kCaptureIntUnmask, .field = "captureIntUnmask"},
  {.parameter = &param::kCaptureIntMask, .field = "captureIntMask"},
  {.parameter = &param::kDiagnosticTriggers, .field = "diagTriggers"},
  {.parameter = &param::kDiagnosticTriggerCount, .field = "diagTriggerCount", .number = 1},
  {.parameter = &param::kControllerResetCounter, .field = "ctlresetCounter"},
  {.parameter = &param::kFirmwareAssertCounter, .field = "fwassertCounter"},
  {.parameter = &param::kDriveErrorCounter, .field = "driveerrCounter"},
  {.parameter = &param::kRebuildScheduleState, .field = "rebuildScheduleState", .number = 1},
  {.parameter = &param::kVerifyMode, .field = "verifyMode"},
  {.parameter = &param::kRebuildRate, .field = "rebuildRate", .number = 4},
  {.parameter = &param::kVerifyRate, .field = "verifyRate", .number = 2},
  {.parameter = &param::kSelftestFlags, .field = "selftestFlags", .number = 3},
  // Saturday 00:00 plus one minute: the preferred start of basic verify.
  {.parameter = &param::kBasicVerifyPreference, .field = "basicVerifyPref", .number = 8641},
  {.parameter = &param::kRebuildTaskMode, .field = "rebuildTaskMode"},
  {.parameter = &param::kVerifyTaskMode, .field = "verifyTaskMode"},

  {.parameter = &param::kBatterySerial, .owner = Bbu, .field = "serial", .text = ""},
  {.parameter = &param::kBatteryFirmwareVersion, .owner = Bbu, .field = "firmwareVersion", .text = ""},
  {.parameter = &param::kBatteryBootloaderVersion, .owner = Bbu, .field = "bootloaderVersion", .text = ""},
  {.parameter = &param::kBatteryPcbRevision, .owner = Bbu, .field = "pcbRevision", .text = ""},
  {.parameter = &param::kBatteryExtraText, .owner = Bbu, .field = "extraText", .text = ""},
  {.parameter = &param::kBatteryInstallDate, .owner = Bbu, .field = "installDate", .text = ""},
  {.parameter = &param::kBatteryLastTestDate, .owner = Bbu, .field = "lastTestDate", .text = ""},
  {.parameter = &param::kBatteryCapacity, .owner = Bbu, .field = "capacityHours"},
  {.parameter = &param::kBatteryChargeLevel, .owner = Bbu, .field = "chargeLevel", .number = 1},
  {.parameter = &param::kBatteryHighCurrentVoltage, .owner = Bbu, .field = "highCurrentVoltage"},
  {.parameter = &param::kBatteryTemperature, .owner = Bbu, .field = "temperature", .number = 25},
  {.parameter = &param::kBatteryVoltage, .owner = Bbu, .field = "voltage"},

  {.parameter = &param::kDriveModel, .owner = Drv, .field = "model", .text = ""},
  {.parameter = &param::kDriveSerial, .owner = Drv, .field = "serial", .text = ""},
  {.parameter = &param::kDriveConfigFlags, .owner = Drv, .field = "configFlags"},
  {.parameter = &param::kDriveFirmwareVersion, .owner = Drv, .field = "firmware", .text = ""},
  {.parameter = &param::kDriveQueuingSupported, .owner = Drv, .field = "queuingSupported", .number = 1},
  {.parameter = &param::kDriveQueuingEnabled, .owner = Drv, .field = "queuingEnabled", .number = 1},
  {.parameter = &param::kDriveLinkSpeedSupported, .owner = Drv, .field = "linkSpeedSupported"},
  {.parameter = &param::kDriveLinkSpeed, .owner = Drv, .field = "linkSpeed"},
  {.parameter = &param::kDriveReallocatedSectors, .owner = Drv, .field = "reallocatedSectors"},
  {.parameter = &param::kDrivePowerOnHours, .owner = Drv, .field = "powerOnHours"},
  {.parameter = &param::kDriveTemperature, .owner = Drv, .field = "temperature", .number = 30},
  // 1 SATA direct, 3 SAS direct, 5 SATA in an enclosure, 7 SAS in an enclosure.
  {.parameter = &param::kDriveInterface, .owner = Drv, .field = "interface", .number = 1},
  {.parameter = &param::kDrivePorts, .owner = Drv, .field = "drivePorts", .number = 1},
  {.parameter = &param::kDriveConnections, .owner = Drv, .field = "connections", .number = 1},
  {.parameter = &param::kDriveWwn, .owner = Drv, .field = "wwn"},
  {.parameter = &param::kDriveEnclosure, .owner = Drv, .field = "enclosure", .number = 0xFF},
  {.parameter = &param::kDriveSlot, .owner = Drv, .field = "slot", .number = 0xFF},
  {.parameter = &param::kDriveSpindleSpeed, .owner = Drv, .field = "spindleSpeed", .number = 7200},
  {.parameter = &param::kDriveIdentify, .owner = Drv, .field = "identify"},

  // Bit 0: the unit is known to the host; bit 2: its status is settled.
  {.parameter = &param::kUnitFlags, .owner = Unt, .field = "flags", .number = 0x05},
  // Bit 0 set: read cache off; bit 2 set: write cache on.
  {.parameter = &param::kUnitCachePolicy, .owner = Unt, .field = "cachePolicy", .number = 0x04},
  // Bit 0x20 set: basic read cache; clear: intelligent.
  {.parameter = &param::kUnitReadCacheKind, .owner = Unt, .field = "readCacheKind"},
  {.parameter = &param::kUnitAutoVerify, .owner = Unt, .field = "autoVerify"},
  {.parameter = &param::kUnitIgnoreEcc, .owner = Unt, .field = "ignoreEcc"},
  {.parameter = &param::kUnitVolumeCount, .owner = Unt, .field = "volumes", .number = 1},
  {.parameter = &param::kUnitName, .owner = Unt, .field = "name", .text = ""},
  {.parameter = &param::kUnitSerial, .owner = Unt, .field = "serial", .text = ""},
  {.parameter = &param::kUnitQueuing, .owner = Unt, .field = "queuing", .number = 1},
  {.parameter = &param::kUnitDataSafe, .owner = Unt, .field = "datasafe"},
  {.parameter = &param::kUnitDataSafeSecondary, .owner = Unt, .field = "datasafeSecondary"},
  {.parameter = &param::kUnitFastResync, .owner = Unt, .field = "fastResync", .number = 1},
  {.parameter = &param::kUnitIgnoreBbuNotReady, .owner = Unt, .field = "ignoreBbuNotReady"},
  // Minutes; 0: power saving off.
  {.parameter = &param::kUnitPowerSaveTimer, .owner = Unt, .field = "powerSaveTimer"},
  // Nonzero: the unit's drives are in standby.
  {.parameter = &param::kUnitPowerSaveStatus, .owner = Unt, .field = "powerSaveStatus"},
};
// clang-format on

}  // namespace

// Resolves in two steps: findParameter maps table and index to a directory row, and the rows are
// then scanned for one pointing at that very object.
const FieldRow* fieldRowFor(uint16_t table, uint16_t index) {
  const ParameterRow* parameter = findParameter(table, index);
  // Unknown table and index pairs yield null, as do known parameters that have no row; callers
  // must handle both cases.
  if (parameter == nullptr) return nullptr;
  // Matching is by address, not by table and index, so a row answers only when findParameter
  // returns the same object the row names. The scan is linear and the first matching row wins.
  for (const FieldRow& row : kFieldRows)
    if (row.parameter == parameter) return &row;
  return nullptr;
}

// Gives a row's default as JSON, choosing text or number by whether .text is set.
nlohmann::json fieldDefault(const FieldRow& row) {
  // A set .text wins even when it is empty, so model and serial rows default to "" rather than to
  // a number.
  if (row.text != nullptr) return row.text;
  // Number defaults pass through unchanged. For example, the rebuild rate defaults to 4, the carve
  // size to 4294967295, and the drive slot to 0xFF.
  return row.number;
}

}  // namespace zt::vhost
