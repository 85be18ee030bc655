#include "vhost/firmware/parameter_layout.h"

#include "mgmt/parameter_directory.h"

namespace zt::vhost {
namespace {

constexpr auto Ctl = FieldOwner::kController;
constexpr auto Bbu = FieldOwner::kBattery;
constexpr auto Drv = FieldOwner::kDrive;
constexpr auto Unt = FieldOwner::kUnit;

// clang-format off
constexpr FieldRow kFieldRows[] = {
  // table                    index owner field                  default number, text
  {kTablePhys,                   2, Ctl, "phys",                   0, nullptr},
  {kTableEnclosureSupport,       2, Ctl, "enclosureProtocol",      1, nullptr},
  {kTableDriveMonitor,           2, Ctl, "pendingIo",              0, nullptr},
  {kTableDriveMonitor,           4, Ctl, "monitorOn",              0, nullptr},
  {kTableControllerInfo,         2, Ctl, "monitorVersion",         0, ""},
  {kTableControllerInfo,         3, Ctl, "firmwareVersion",        0, ""},
  {kTableControllerInfo,         4, Ctl, "biosVersion",            0, ""},
  {kTableControllerInfo,         5, Ctl, "pcbVersion",             0, ""},
  {kTableControllerInfo,         6, Ctl, "achipVersion",           0, ""},
  {kTableControllerInfo,         7, Ctl, "pchipVersion",           0, ""},
  {kTableControllerInfo,         8, Ctl, "model",                  0, ""},
  {kTableControllerInfo,         9, Ctl, "serial",                 0, ""},
  {kTableControllerInfo,        10, Ctl, "memorySize",             0, nullptr},
  {kTableControllerInfo,        11, Ctl, "featureLevel",           0, nullptr},
  {kTableControllerInfo,        14, Ctl, "archId",                 0, nullptr},
  // Bit 1: RAID 6 can be created.
  {kTableControllerInfo,        21, Ctl, "controllerLimits",       2, nullptr},
  {kTableControllerSettings,     7, Ctl, "spinup",                 1, nullptr},
  {kTableControllerSettings,     8, Ctl, "stagger",                2, nullptr},
  {kTableControllerSettings,    21, Ctl, "driveCoercion",          1, nullptr},
  {kTableControllerSettings,    26, Ctl, "featureWord",            0, nullptr},
  // 2048 GB as the controller keeps it: sectors less one.
  {kTableControllerSettings,    29, Ctl, "carveSize",     4294967295, nullptr},
  {kTableControllerSettings,    30, Ctl, "autoCarve",              0, nullptr},
  {kTableControllerSettings,    31, Ctl, "autoRebuild",            0, nullptr},
  {kTableControllerSettings,    32, Ctl, "exportJbod",             0, nullptr},
  {kTableControllerSettings,    33, Ctl, "avMode",                 0, nullptr},
  {kTableControllerSettings,    34, Ctl, "lbaReorder",             0, nullptr},
  {kTableControllerSettings,    35, Ctl, "ignoreFuaWrite",         0, nullptr},
  {kTableControllerSettings,    36, Ctl, "cacheOffOnDegrade",      0, nullptr},
  {kTableControllerSettings,    42, Ctl, "forceDriveCacheOn",      0, nullptr},
  {kTableControllerSettings,    37, Ctl, "sataLinkLimit",          0, nullptr},
  {kTableControllerSettings,    38, Ctl, "sasLinkLimit",           0, nullptr},
  {kTableControllerSettings,    39, Ctl, "unitLimit",             32, nullptr},
  {kTableControllerSettings,    40, Ctl, "maxDrivesPerUnit",      32, nullptr},
  {kTableControllerSettings,    41, Ctl, "maxUnits",              32, nullptr},
  {kTableControllerSettings,    52, Ctl, "modePageControl",        0, nullptr},
  {kTableControllerSettings,    53, Ctl, "autoExport",             0, nullptr},
  // Bit 16: the timer runs; bits 0..15: its seconds.
  {kTableControllerSettings,    54, Ctl, "forceHaltTimer",         0, nullptr},
  {kTableControllerSettings,    55, Ctl, "forcePeerRead",          0, nullptr},
  // 255: the controller's default.
  {kTableControllerSettings,    56, Ctl, "pciReset",             255, nullptr},
  {kTableEventCapture,           3, Ctl, "captureSegmentBytes", 4096, nullptr},
  {kTableEventCapture,           5, Ctl, "captureSegment",         0, nullptr},
  {kTableEventCapture,           7, Ctl, "captureEnable",          0, nullptr},
  {kTableEventCapture,           8, Ctl, "captureMode",            0, nullptr},
  {kTableEventCapture,          10, Ctl, "captureHostMask",        0, nullptr},
  {kTableEventCapture,          11, Ctl, "captureIntUnmask",       0, nullptr},
  {kTableEventCapture,          12, Ctl, "captureIntMask",         0, nullptr},
  {kTableDiagnostics,            2, Ctl, "diagTriggers",           0, nullptr},
  {kTableDiagnostics,            3, Ctl, "diagTriggerCount",       1, nullptr},
  {kTableDiagnostics,            4, Ctl, "ctlresetCounter",        0, nullptr},
  {kTableDiagnostics,            5, Ctl, "fwassertCounter",        0, nullptr},
  {kTableDiagnostics,            6, Ctl, "driveerrCounter",        0, nullptr},
  {kTableBackgroundTasks,        3, Ctl, "rebuildScheduleState",   1, nullptr},
  {kTableBackgroundTasks,        4, Ctl, "verifyMode",             0, nullptr},
  {kTableBackgroundTasks,        5, Ctl, "rebuildRate",            4, nullptr},
  {kTableBackgroundTasks,        6, Ctl, "verifyRate",             2, nullptr},
  {kTableBackgroundTasks,        9, Ctl, "selftestFlags",          3, nullptr},
  // Saturday 00:00 plus one minute: the preferred start of basic verify.
  {kTableBackgroundTasks,       11, Ctl, "basicVerifyPref",     8641, nullptr},
  {kTableBackgroundTasks,       13, Ctl, "rebuildTaskMode",        0, nullptr},
  {kTableBackgroundTasks,       14, Ctl, "verifyTaskMode",         0, nullptr},

  {kTableBattery,                3, Bbu, "serial",                 0, ""},
  {kTableBattery,                4, Bbu, "firmwareVersion",        0, ""},
  {kTableBattery,                5, Bbu, "bootloaderVersion",      0, ""},
  {kTableBattery,                6, Bbu, "pcbRevision",            0, ""},
  {kTableBattery,                7, Bbu, "extraText",              0, ""},
  {kTableBattery,                8, Bbu, "installDate",            0, ""},
  {kTableBattery,                9, Bbu, "lastTestDate",           0, ""},
  {kTableBattery,               10, Bbu, "capacityHours",          0, nullptr},
  {kTableBattery,               11, Bbu, "chargeLevel",            1, nullptr},
  {kTableBattery,               17, Bbu, "highCurrentVoltage",     0, nullptr},
  {kTableBattery,               18, Bbu, "temperature",           25, nullptr},
  {kTableBattery,               20, Bbu, "voltage",                0, nullptr},

  {kTableDriveBase,              3, Drv, "model",                  0, ""},
  {kTableDriveBase,              4, Drv, "serial",                 0, ""},
  {kTableDriveBase,             12, Drv, "configFlags",            0, nullptr},
  {kTableDriveBase,             14, Drv, "firmware",               0, ""},
  {kTableDriveBase,             15, Drv, "queuingSupported",       1, nullptr},
  {kTableDriveBase,             16, Drv, "queuingEnabled",         1, nullptr},
  {kTableDriveBase,             17, Drv, "linkSpeedSupported",     0, nullptr},
  {kTableDriveBase,             18, Drv, "linkSpeed",              0, nullptr},
  {kTableDriveBase,             19, Drv, "reallocatedSectors",     0, nullptr},
  {kTableDriveBase,             20, Drv, "powerOnHours",           0, nullptr},
  {kTableDriveBase,             22, Drv, "temperature",           30, nullptr},
  // 1 SATA direct, 3 SAS direct, 5 SATA in an enclosure, 7 SAS in an enclosure.
  {kTableDriveBase,             24, Drv, "interface",              1, nullptr},
  {kTableDriveBase,             25, Drv, "drivePorts",             1, nullptr},
  {kTableDriveBase,             26, Drv, "connections",            1, nullptr},
  {kTableDriveBase,             27, Drv, "wwn",                    0, nullptr},
  {kTableDriveBase,             30, Drv, "enclosure",           0xFF, nullptr},
  {kTableDriveBase,             31, Drv, "slot",                0xFF, nullptr},
  {kTableDriveBase,             33, Drv, "spindleSpeed",        7200, nullptr},
  {kTableDriveBase,             34, Drv, "identify",               0, nullptr},

  // Bit 0: the unit is known to the host; bit 2: its status is settled.
  {kTableUnitBase,               3, Unt, "flags",               0x05, nullptr},
  // Bit 0 set: read cache off; bit 2 set: write cache on.
  {kTableUnitBase,              13, Unt, "cachePolicy",         0x04, nullptr},
  // Bit 0x20 set: basic read cache; clear: intelligent.
  {kTableUnitBase,              29, Unt, "readCacheKind",          0, nullptr},
  {kTableUnitBase,              14, Unt, "autoVerify",             0, nullptr},
  {kTableUnitBase,              15, Unt, "ignoreEcc",              0, nullptr},
  {kTableUnitBase,              16, Unt, "volumes",                1, nullptr},
  {kTableUnitBase,              17, Unt, "name",                   0, ""},
  {kTableUnitBase,              18, Unt, "serial",                 0, ""},
  {kTableUnitBase,              20, Unt, "queuing",                1, nullptr},
  {kTableUnitBase,              22, Unt, "datasafe",               0, nullptr},
  {kTableUnitBase,              23, Unt, "datasafeSecondary",      0, nullptr},
  {kTableUnitBase,              30, Unt, "fastResync",             1, nullptr},
  {kTableUnitBase,              31, Unt, "ignoreBbuNotReady",      0, nullptr},
  // Minutes; 0: power saving off.
  {kTableUnitBase,              32, Unt, "powerSaveTimer",         0, nullptr},
  // Nonzero: the unit's drives are in standby.
  {kTableUnitBase,              33, Unt, "powerSaveStatus",        0, nullptr},
};
// clang-format on

}  // namespace

const FieldRow* fieldRowFor(uint16_t table, uint16_t index) {
  int object = -1;
  const ParameterRow* parameter = findParameter(table, index, &object);
  if (parameter == nullptr) return nullptr;
  for (const FieldRow& row : kFieldRows)
    if (row.table == parameter->table && row.index == index) return &row;
  return nullptr;
}

nlohmann::json fieldDefault(const FieldRow& row) {
  if (row.text != nullptr) return row.text;
  return row.number;
}

}  // namespace zt::vhost
