#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

constexpr auto C = ParameterScope::kController;
constexpr auto P = ParameterScope::kPort;
constexpr auto U = ParameterScope::kUnit;
constexpr auto T = ParameterScope::kTask;
constexpr auto Fixed = ParameterSizeKind::kFixed;
constexpr auto UpTo = ParameterSizeKind::kUpTo;
constexpr auto Entries = ParameterSizeKind::kEntries;
constexpr bool RO = false;
constexpr bool RW = true;

}  // namespace

// clang-format off
const ParameterRow kParameterDirectory[] = {
  // table                    index scope kind   size entries access
  {kTablePhys,                   2, C, Fixed,    1,    0, RO},
  // One link speed limit byte per phy: 0 auto, 1 1.5, 2 3.0, 4 6.0 Gb/s.
  {kTablePhys,                   3, C, Fixed,  128,    0, RW},
  {kTableDrives,                 2, C, Fixed,    4,    0, RO},
  {kTableUnits,                  2, C, Fixed,    4,    0, RO},
  // Bit 7: a drive is present; bit 0: the drive is usable.
  {kTableDrives,                 3, C, Fixed,  128,    0, RO},
  // Nonzero: the unit number exists.
  {kTableUnits,                  3, C, Fixed,   64,    0, RO},
  // 0 SAF-TE, 1 SES.
  {kTableEnclosureSupport,       2, C, Fixed,    1,    0, RO},
  // One kind byte per enclosure position (1: a processor per sub-enclosure, 2: one processor).
  {kTableEnclosureSupport,       4, C, Fixed,   32,    0, RO},
  {kTableDriveMonitor,           2, C, Fixed,    2,    0, RO},
  {kTableDriveMonitor,           3, C, Fixed,  512,    0, RO},
  {kTableDriveMonitor,           4, C, Fixed,    1,    0, RW},
  {kTableDriveMonitor,           5, C, Fixed,   28,    0, RO},
  {kTableDriveStatisticsBase,    2, P, Entries, 24, 1000, RO},
  {kTableDriveStatisticsBase,    3, P, Fixed,  168,    0, RW},
  {kTableDriveStatisticsBase,    4, P, Fixed,  168,    0, RW},
  {kTableDriveStatisticsBase,    5, P, Entries, 40, 1000, RW},
  {kTableDriveStatisticsBase,    6, P, Entries, 40, 1000, RW},
  {kTableDriveStatisticsBase,    7, P, Fixed,    4,    0, RW},
  {kTableDriveStatisticsBase,    8, P, Fixed,    4,    0, RW},
  {kTableDriveStatisticsBase,    9, P, Fixed,    4,    0, RW},
  {kTableDriveStatisticsBase,   10, P, Fixed,    4,    0, RW},
  {kTableDriveStatisticsBase,   11, P, Fixed,    4,    0, RW},
  {kTableDriveStatisticsBase,   12, P, Fixed,    4,    0, RW},
  {kTableDriveStatisticsBase,   13, P, Fixed,    4,    0, RW},
  {kTableDriveBase,              2, P, Fixed,    4,    0, RO},
  {kTableDriveBase,             23, P, Fixed,    8,    0, RO},
  {kTableDriveBase,              3, P, Fixed,   64,    0, RO},
  {kTableDriveBase,              4, P, Fixed,   32,    0, RO},
  {kTableDriveBase,             11, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             12, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             14, P, Fixed,   32,    0, RO},
  {kTableDriveBase,             15, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             16, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             17, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             18, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             19, P, Fixed,    4,    0, RO},
  {kTableDriveBase,             20, P, Fixed,    4,    0, RO},
  {kTableDriveBase,             22, P, Fixed,    2,    0, RO},
  {kTableDriveBase,             24, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             25, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             26, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             27, P, Fixed,    8,    0, RO},
  {kTableDriveBase,             30, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             31, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             32, P, Fixed,    1,    0, RO},
  {kTableDriveBase,             33, P, Fixed,    4,    0, RO},
  // The identify indicator of the drive's slot (1 on).
  {kTableDriveBase,             34, P, Fixed,    1,    0, RW},
  // The drive's S.M.A.R.T. data.
  {kTableDriveBase,             35, P, Fixed,  512,    0, RO},
  {kTableUnitBase,               3, U, Fixed,    1,    0, RO},
  // The configuration descriptor: node count, node size, node array.
  {kTableUnitBase,               9, U, Fixed,    2,    0, RO},
  {kTableUnitBase,              10, U, Fixed,    1,    0, RO},
  {kTableUnitBase,              11, U, UpTo,  3900,    0, RO},
  // Bit 0 set: read cache off; bit 2 set: write cache on.
  {kTableUnitBase,              13, U, Fixed,    1,    0, RW},
  // Bit 0x20 set: basic read cache, clear: intelligent.
  {kTableUnitBase,              29, U, Fixed,    1,    0, RW},
  {kTableUnitBase,              14, U, Fixed,    1,    0, RW},
  {kTableUnitBase,              15, U, Fixed,    1,    0, RW},
  {kTableUnitBase,              16, U, Fixed,    1,    0, RO},
  {kTableUnitBase,              24, U, Fixed,    2,    0, RO},
  {kTableUnitBase,              25, U, Fixed, 1300,    0, RO},
  {kTableUnitBase,              17, U, Fixed,   21,    0, RW},
  {kTableUnitBase,              18, U, Fixed,   21,    0, RO},
  {kTableUnitBase,              19, U, Fixed,    8,    0, RO},
  {kTableUnitBase,              20, U, Fixed,    1,    0, RW},
  {kTableUnitBase,              22, U, Fixed,    2,    0, RW},
  {kTableUnitBase,              23, U, Fixed,    2,    0, RW},
  // Fast Resync Tracking: 0 disabled, 1 rebuild, 3 all.
  {kTableUnitBase,              30, U, Fixed,    1,    0, RW},
  // Ignore BBU not ready (1 on), the power-save standby timer in minutes
  // (0: power saving off) and the power-save status (nonzero: in standby).
  {kTableUnitBase,              31, U, Fixed,    1,    0, RW},
  {kTableUnitBase,              32, U, Fixed,    2,    0, RW},
  {kTableUnitBase,              33, U, Fixed,    1,    0, RO},
  {kTableControllerInfo,         2, C, Fixed,   32,    0, RO},
  {kTableControllerInfo,         3, C, Fixed,   32,    0, RO},
  {kTableControllerInfo,         4, C, Fixed,   32,    0, RO},
  {kTableControllerInfo,         5, C, Fixed,   32,    0, RO},
  {kTableControllerInfo,         6, C, Fixed,   32,    0, RO},
  {kTableControllerInfo,         7, C, Fixed,   32,    0, RO},
  {kTableControllerInfo,         8, C, Fixed,   64,    0, RO},
  {kTableControllerInfo,         9, C, Fixed,   32,    0, RO},
  {kTableControllerInfo,        10, C, Fixed,    4,    0, RO},
  {kTableControllerInfo,        11, C, Fixed,    4,    0, RO},
  {kTableControllerInfo,        14, C, Fixed,    4,    0, RO},
  {kTableControllerInfo,        21, C, Fixed,    8,    0, RO},
  {kTableControllerSettings,     3, C, Fixed,    4,    0, RO},
  {kTableControllerSettings,     7, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,     8, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    21, C, Fixed,    8,    0, RW},
  {kTableControllerSettings,    26, C, Fixed,    4,    0, RO},
  {kTableControllerSettings,    29, C, Fixed,    8,    0, RW},
  // Controller policies, each 1 byte: auto-carving, auto-rebuild policy
  // bits, JBOD export, AV mode, LBA reordering, ignoring FUA on writes,
  // cache off while degraded (0: follow the unit's policy), forcing the
  // drives' caches on.
  {kTableControllerSettings,    30, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    31, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    32, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    33, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    34, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    35, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    36, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    42, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    37, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    38, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    39, C, Fixed,    4,    0, RO},
  {kTableControllerSettings,    40, C, Fixed,    4,    0, RO},
  {kTableControllerSettings,    41, C, Fixed,    4,    0, RO},
  {kTableControllerSettings,    52, C, Fixed,    1,    0, RW},
  // Auto export, the force halt timer word, force peer read, PCI reset.
  {kTableControllerSettings,    53, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    54, C, Fixed,    4,    0, RW},
  {kTableControllerSettings,    55, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    56, C, Fixed,    1,    0, RW},
  {kTableControllerSettings,    57, C, Fixed,  128,    0, RW},
  // The management lock's time on architecture 10, and the write that
  // diagnostic triggers, save modes, alarm mutes and slot identifies take.
  {kTableControllerSettings,    61, C, Fixed,    4,    0, RW},
  {kTableControllerSettings,    62, C, Fixed,  255,    0, RO},
  {kTableEventCapture,           3, C, Fixed,    4,    0, RO},
  {kTableEventCapture,           4, C, Fixed,    4,    0, RO},
  {kTableEventCapture,           5, C, Fixed,    4,    0, RW},
  {kTableEventCapture,           6, C, UpTo, 32768,    0, RO},
  {kTableEventCapture,           7, C, Fixed,    4,    0, RW},
  {kTableEventCapture,           8, C, Fixed,    4,    0, RW},
  {kTableEventCapture,           9, C, Fixed,    4,    0, RW},
  {kTableEventCapture,          10, C, Fixed,    4,    0, RW},
  {kTableEventCapture,          11, C, Fixed,    4,    0, RW},
  {kTableEventCapture,          12, C, Fixed,    4,    0, RW},
  // Read first by every battery operation.
  {kTableBattery,                2, C, Fixed,    4,    0, RO},
  {kTableBattery,               64, C, Fixed,    4,    0, RW},
  {kTableBattery,               65, C, Fixed,    4,    0, RO},
  {kTableBattery,                3, C, Fixed,   32,    0, RO},
  {kTableBattery,                4, C, Fixed,   32,    0, RO},
  {kTableBattery,                5, C, Fixed,   32,    0, RO},
  {kTableBattery,                6, C, Fixed,    4,    0, RO},
  {kTableBattery,                7, C, Fixed,   64,    0, RO},
  {kTableBattery,                8, C, Fixed,   16,    0, RO},
  {kTableBattery,                9, C, Fixed,   16,    0, RO},
  {kTableBattery,               10, C, Fixed,    4,    0, RO},
  {kTableBattery,               11, C, Fixed,    1,    0, RO},
  {kTableBattery,               17, C, Fixed,    2,    0, RO},
  {kTableBattery,               18, C, Fixed,    1,    0, RO},
  {kTableBattery,               20, C, Fixed,    2,    0, RO},
  // Trigger bits and, in bit 15, the save mode (set: once).
  {kTableDiagnostics,            2, C, Fixed,    2,    0, RW},
  {kTableDiagnostics,            3, C, Fixed,    2,    0, RW},
  {kTableDiagnostics,            4, C, Fixed,    2,    0, RW},
  {kTableDiagnostics,            5, C, Fixed,    2,    0, RW},
  {kTableDiagnostics,            6, C, Fixed,    2,    0, RW},
  // The diagnostic text and the controller log: lines ended by "\r\n".
  {kTableDiagnostics,            7, C, UpTo, 32768,    0, RO},
  {kTableDiagnostics,            8, C, UpTo, 32768,    0, RO},
  {kTableBackgroundTasks,        3, C, Fixed,    1,    0, RW},
  // 0 off, 1 advanced, 2 basic.
  {kTableBackgroundTasks,        4, C, Fixed,    1,    0, RW},
  {kTableBackgroundTasks,        5, C, Fixed,    1,    0, RW},
  {kTableBackgroundTasks,        6, C, Fixed,    1,    0, RW},
  // 1 = low latency; architectures 7, 8, 10 with a feature level above 36.
  {kTableBackgroundTasks,       13, C, Fixed,    1,    0, RW},
  {kTableBackgroundTasks,       14, C, Fixed,    1,    0, RW},
  {kTableBackgroundTasks,        9, C, Fixed,    2,    0, RW},
  {kTableBackgroundTasks,       11, C, Fixed,    2,    0, RW},
  {kTableScheduleBase,           2, T, Fixed,    2,    0, RW},
  // Start in minutes from Sunday 00:00 (0xFFFF: free), then the duration.
  {kTableScheduleBase,           3, T, Fixed,    4,    0, RW},
  {kTableScheduleBase,           4, T, Fixed,    4,    0, RW},
};
// clang-format on

const size_t kParameterDirectorySize = sizeof kParameterDirectory / sizeof kParameterDirectory[0];

int parameterObjectCount(const ParameterRow& row) {
  switch (row.scope) {
    case ParameterScope::kController:
      return 1;
    case ParameterScope::kPort:
      return kParameterPorts;
    case ParameterScope::kUnit:
      return kParameterUnits;
    case ParameterScope::kTask:
      return kParameterTasks;
  }
  return 1;
}

uint16_t parameterTableFor(const ParameterRow& row, int objectNumber) {
  if (row.scope == ParameterScope::kController) return row.table;
  return static_cast<uint16_t>(row.table + objectNumber);
}

size_t parameterCapacity(const ParameterRow& row) {
  if (row.sizeKind == ParameterSizeKind::kEntries) return size_t{row.size} * row.maxEntries;
  return row.size;
}

const ParameterRow* findParameter(uint16_t table, uint16_t index, int* objectNumber) {
  for (size_t i = 0; i < kParameterDirectorySize; ++i) {
    const ParameterRow& row = kParameterDirectory[i];
    if (row.index != index) continue;
    const int offset = static_cast<int>(table) - static_cast<int>(row.table);
    if (offset < 0 || offset >= parameterObjectCount(row)) continue;
    if (objectNumber != nullptr)
      *objectNumber = row.scope == ParameterScope::kController ? -1 : offset;
    return &row;
  }
  if (objectNumber != nullptr) *objectNumber = -1;
  return nullptr;
}

size_t parameterSize(uint16_t table, uint16_t index) {
  const ParameterRow* row = findParameter(table, index);
  if (row == nullptr || row->sizeKind != ParameterSizeKind::kFixed) return 0;
  return row->size;
}

}  // namespace zt
