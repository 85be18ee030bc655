#include "mgmt/parameter_operations.h"

#include <string>
#include <unordered_map>

#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

constexpr auto Ctl = Subject::kController;
constexpr auto Drv = Subject::kDrive;
constexpr auto Unt = Subject::kUnit;
constexpr auto R = Access::kRead;
constexpr auto W = Access::kWrite;
constexpr auto F = Access::kWriteFixed;
constexpr auto None = Precondition::kNone;
constexpr auto Bbu = Precondition::kBattery;
constexpr auto L36 = Precondition::kLevelAbove36;
constexpr bool Lock = true;
constexpr bool NoLock = false;

constexpr uint32_t kVoltageField = kBatteryStatusFieldMask;

// clang-format off
constexpr ParameterOperation kMainOperations[] = {
  // operation                              table                      index subject access mask shift fixed precondition locked
  {"mgmt_get_ctl_monitor_version",          kTableControllerInfo,         2, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_firmware_version",         kTableControllerInfo,         3, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_bios_version",             kTableControllerInfo,         4, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_pcb_version",              kTableControllerInfo,         5, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_achip_version",            kTableControllerInfo,         6, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_pchip_version",            kTableControllerInfo,         7, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_model",                    kTableControllerInfo,         8, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_serial",                   kTableControllerInfo,         9, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_memory_size",              kTableControllerInfo,        10, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_num_phys",                 kTablePhys,                   2, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_num_drives",               kTableDrives,                 2, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_num_ports",                kTableControllerSettings,     3, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_num_ports_alias",          kTableControllerSettings,     3, Ctl, R, 0, 0, 0, None, NoLock},
  // Architectures 4, 6 and 7 take their limits from the port count.
  {"mgmt_get_ctl_unit_limit",               kTableControllerSettings,     3, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_unit_limit_alias",         kTableControllerSettings,     3, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_max_drives_per_unit",      kTableControllerSettings,     3, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_max_units",                kTableControllerSettings,     3, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_spinup",                   kTableControllerSettings,     7, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_stagger",                  kTableControllerSettings,     8, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_drive_coercion",           kTableControllerSettings,    21, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_drive_coercion",           kTableControllerSettings,    21, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_bus_info",                 kTableControllerSettings,    26, Ctl, R, 0xFFFF, 0, 0, None, NoLock},
  {"mgmt_get_ctl_carve_size",               kTableControllerSettings,    29, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_carve_size",               kTableControllerSettings,    29, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_spinup",                   kTableControllerSettings,     7, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_stagger",                  kTableControllerSettings,     8, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_auto_carve",               kTableControllerSettings,    30, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_auto_rebuild",             kTableControllerSettings,    31, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_export_jbod",              kTableControllerSettings,    32, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_av_mode",                  kTableControllerSettings,    33, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_lba_reorder",              kTableControllerSettings,    34, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_ignore_fua_write",         kTableControllerSettings,    35, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_cache_on_degrade",         kTableControllerSettings,    36, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_force_drive_cache_on",     kTableControllerSettings,    42, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_sata_encl_link_limit",     kTableControllerSettings,    37, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_sas_encl_link_limit",      kTableControllerSettings,    38, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_mode_page_control",        kTableControllerSettings,    52, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_mode_page_control",        kTableControllerSettings,    52, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_vport_mapping",            kTableControllerSettings,    62, Ctl, R, 0, 0, 0, None, NoLock},

  {"mgmt_get_ctl_rebuild_schedule_state",   kTableBackgroundTasks,        3, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_enable_ctl_rebuild_schedule",      kTableBackgroundTasks,        3, Ctl, F, 0, 0, 1, None, NoLock},
  {"mgmt_disable_ctl_rebuild_schedule",     kTableBackgroundTasks,        3, Ctl, F, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_verify_mode",              kTableBackgroundTasks,        4, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_verify_mode",              kTableBackgroundTasks,        4, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_rebuild_rate",             kTableBackgroundTasks,        5, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_rebuild_rate",             kTableBackgroundTasks,        5, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_verify_rate",              kTableBackgroundTasks,        6, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_verify_rate",              kTableBackgroundTasks,        6, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_selftest_flags",           kTableBackgroundTasks,        9, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_selftest_flags",           kTableBackgroundTasks,        9, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_basic_verify_pref",        kTableBackgroundTasks,       11, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_basic_verify_pref",        kTableBackgroundTasks,       11, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_rebuild_task_mode",        kTableBackgroundTasks,       13, Ctl, R, 0, 0, 0, L36, NoLock},
  {"mgmt_set_ctl_rebuild_task_mode",        kTableBackgroundTasks,       13, Ctl, W, 0, 0, 0, L36, NoLock},
  {"mgmt_get_ctl_verify_task_mode",         kTableBackgroundTasks,       14, Ctl, R, 0, 0, 0, L36, NoLock},
  {"mgmt_set_ctl_verify_task_mode",         kTableBackgroundTasks,       14, Ctl, W, 0, 0, 0, L36, NoLock},

  {"mgmt_get_ctl_pending_io",               kTableDriveMonitor,           2, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_pmstat_state",             kTableDriveMonitor,           4, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_enable_ctl_pmstat",                kTableDriveMonitor,           4, Ctl, F, 0, 0, 1, None, NoLock},
  {"mgmt_disable_ctl_pmstat",               kTableDriveMonitor,           4, Ctl, F, 0, 0, 0, None, NoLock},

  {"mgmt_get_ctl_trigger_ctlreset",         kTableDiagnostics,            2, Ctl, R, 1, 0, 0, None, NoLock},
  {"mgmt_get_ctl_trigger_fwassert",         kTableDiagnostics,            2, Ctl, R, 1, 1, 0, None, NoLock},
  {"mgmt_get_ctl_trigger_driveerr",         kTableDiagnostics,            2, Ctl, R, 1, 2, 0, None, NoLock},
  {"mgmt_enable_ctl_trigger_ctlreset",      kTableDiagnostics,            2, Ctl, F, 1, 0, 1, None, Lock},
  {"mgmt_enable_ctl_trigger_fwassert",      kTableDiagnostics,            2, Ctl, F, 1, 1, 1, None, Lock},
  {"mgmt_enable_ctl_trigger_driveerr",      kTableDiagnostics,            2, Ctl, F, 1, 2, 1, None, Lock},
  {"mgmt_disable_ctl_trigger_ctlreset",     kTableDiagnostics,            2, Ctl, F, 1, 0, 0, None, Lock},
  {"mgmt_disable_ctl_trigger_fwassert",     kTableDiagnostics,            2, Ctl, F, 1, 1, 0, None, Lock},
  {"mgmt_disable_ctl_trigger_driveerr",     kTableDiagnostics,            2, Ctl, F, 1, 2, 0, None, Lock},
  {"mgmt_get_ctl_diag_save_mode",           kTableDiagnostics,            2, Ctl, R, 1, 15, 0, None, NoLock},
  {"mgmt_set_ctl_diag_save_mode_once",      kTableDiagnostics,            2, Ctl, F, 1, 15, 1, None, Lock},
  {"mgmt_set_ctl_diag_save_mode_cont",      kTableDiagnostics,            2, Ctl, F, 1, 15, 0, None, Lock},
  {"mgmt_get_ctl_diag_trigger_count",       kTableDiagnostics,            3, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_diag_trigger_count",       kTableDiagnostics,            3, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_ctlreset_counter",         kTableDiagnostics,            4, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_fwassert_counter",         kTableDiagnostics,            5, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_driveerr_counter",         kTableDiagnostics,            6, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_clear_ctl_ctlreset_counter",       kTableDiagnostics,            4, Ctl, F, 0, 0, 0, None, NoLock},
  {"mgmt_clear_ctl_fwassert_counter",       kTableDiagnostics,            5, Ctl, F, 0, 0, 0, None, NoLock},
  {"mgmt_clear_ctl_driveerr_counter",       kTableDiagnostics,            6, Ctl, F, 0, 0, 0, None, NoLock},

  {"mgmt_set_ctl_event_capture_disable",    kTableEventCapture,           7, Ctl, F, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_event_capture_enable",     kTableEventCapture,           7, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_event_capture_mode",       kTableEventCapture,           8, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_event_capture_mode",       kTableEventCapture,           8, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_event_capture_control",    kTableEventCapture,           9, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_start_ctl_event_capture",          kTableEventCapture,           9, Ctl, F, 0, 0, 1, None, NoLock},
  {"mgmt_stop_ctl_event_capture",           kTableEventCapture,           9, Ctl, F, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_event_capture_hostmask",   kTableEventCapture,          10, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_event_capture_hostmask",   kTableEventCapture,          10, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_event_capture_intunmask",  kTableEventCapture,          11, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_event_capture_intunmask",  kTableEventCapture,          11, Ctl, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_event_capture_intmask",    kTableEventCapture,          12, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_ctl_event_capture_intmask",    kTableEventCapture,          12, Ctl, W, 0, 0, 0, None, NoLock},

  {"mgmt_get_bbu_present",                  kTableBattery,                2, Ctl, R, kBatteryUnitPresent, 0, 0, None, NoLock},
  {"mgmt_get_bbu_battery_present",          kTableBattery,                2, Ctl, R, 1, 1, 0, Bbu, NoLock},
  {"mgmt_get_bbu_status_word",              kTableBattery,               64, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_online_state",             kTableBattery,               64, Ctl, R, kBatteryOnline, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_ready",                    kTableBattery,               64, Ctl, R, kBatteryReady, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_voltage_status",           kTableBattery,               64, Ctl, R, kVoltageField, kBatteryVoltageShift, 0, Bbu, NoLock},
  {"mgmt_get_bbu_temperature_status",       kTableBattery,               64, Ctl, R, kVoltageField, kBatteryTemperatureShift, 0, Bbu, NoLock},
  {"mgmt_enable_bbu",                       kTableBattery,               64, Ctl, F, 1, 0, 1, Bbu, NoLock},
  {"mgmt_disable_bbu",                      kTableBattery,               64, Ctl, F, 1, 0, 0, Bbu, NoLock},
  {"mgmt_start_bbu_test",                   kTableBattery,               64, Ctl, F, 1, 16, 1, Bbu, NoLock},
  {"mgmt_get_bbu_status",                   kTableBattery,               65, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_serial",                   kTableBattery,                3, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_firmware_version",         kTableBattery,                4, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_bootloader_version",       kTableBattery,                5, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_pcb_revision",             kTableBattery,                6, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_extra_text",               kTableBattery,                7, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_install_date",             kTableBattery,                8, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_last_test_date",           kTableBattery,                9, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_capacity",                 kTableBattery,               10, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_charge_level",             kTableBattery,               11, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_high_current_voltage",     kTableBattery,               17, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_temperature_value",        kTableBattery,               18, Ctl, R, 0, 0, 0, Bbu, NoLock},
  {"mgmt_get_bbu_voltage",                  kTableBattery,               20, Ctl, R, 0, 0, 0, Bbu, NoLock},

  {"mgmt_get_drive_model",                  kTableDriveBase,              3, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_serial",                 kTableDriveBase,              4, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_firmware_version",       kTableDriveBase,             14, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_config_flags",           kTableDriveBase,             12, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_queuing_supported",      kTableDriveBase,             15, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_queuing_enabled",        kTableDriveBase,             16, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_link_speed_supported",   kTableDriveBase,             17, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_link_speed",             kTableDriveBase,             18, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_realloc_sectors",        kTableDriveBase,             19, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_power_on_hours",         kTableDriveBase,             20, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_temperature",            kTableDriveBase,             22, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_interface",              kTableDriveBase,             24, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_num_ports",              kTableDriveBase,             25, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_connections",            kTableDriveBase,             26, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_wwn",                    kTableDriveBase,             27, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_spindle_speed",          kTableDriveBase,             33, Drv, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_drive_smart",                  kTableDriveBase,             35, Drv, R, 0, 0, 0, None, NoLock},

  {"mgmt_get_unit_write_cache",             kTableUnitBase,              13, Unt, R, 1, 2, 0, None, NoLock},
  {"mgmt_enable_unit_write_cache",          kTableUnitBase,              13, Unt, F, 1, 2, 1, None, Lock},
  {"mgmt_disable_unit_write_cache",         kTableUnitBase,              13, Unt, F, 1, 2, 0, None, Lock},
  {"mgmt_get_unit_autoverify",              kTableUnitBase,              14, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_enable_unit_autoverify",           kTableUnitBase,              14, Unt, F, 0, 0, 1, None, NoLock},
  {"mgmt_disable_unit_autoverify",          kTableUnitBase,              14, Unt, F, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_ignore_ecc",              kTableUnitBase,              15, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_unit_ignore_ecc",              kTableUnitBase,              15, Unt, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_volume_count",            kTableUnitBase,              16, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_volumes",                 kTableUnitBase,              16, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_name",                    kTableUnitBase,              17, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_unit_name",                    kTableUnitBase,              17, Unt, W, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_serial",                  kTableUnitBase,              18, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_capacity",                kTableUnitBase,              19, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_queuing",                 kTableUnitBase,              20, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_enable_unit_queuing",              kTableUnitBase,              20, Unt, F, 0, 0, 1, None, NoLock},
  {"mgmt_disable_unit_queuing",             kTableUnitBase,              20, Unt, F, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_datasafe",                kTableUnitBase,              22, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_unit_fastresync",              kTableUnitBase,              30, Unt, R, 0, 0, 0, None, NoLock},
  {"mgmt_set_unit_fastresync",              kTableUnitBase,              30, Unt, W, 0, 0, 0, None, NoLock},
  {"mgmt_set_unit_datasafe",                kTableUnitBase,              22, Unt, W, 0, 0, 0, None, NoLock},
};

// Architectures 8 and 10 keep their limits in parameters of their own.
constexpr ParameterOperation kExtendedOperations[] = {
  {"mgmt_get_ctl_unit_limit",               kTableControllerSettings,    39, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_unit_limit_alias",         kTableControllerSettings,    39, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_max_drives_per_unit",      kTableControllerSettings,    40, Ctl, R, 0, 0, 0, None, NoLock},
  {"mgmt_get_ctl_max_units",                kTableControllerSettings,    41, Ctl, R, 0, 0, 0, None, NoLock},
};
// clang-format on

using OperationIndex = std::unordered_map<std::string_view, const ParameterOperation*>;

template <size_t N>
OperationIndex indexOf(const ParameterOperation (&rows)[N]) {
  OperationIndex index;
  for (const ParameterOperation& row : rows) index.emplace(row.operation, &row);
  return index;
}

const ParameterOperation* find(const OperationIndex& index, std::string_view operation) {
  const auto found = index.find(operation);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

const ParameterOperation* mainParameterOperation(std::string_view operation) {
  static const OperationIndex index = indexOf(kMainOperations);
  return find(index, operation);
}

const ParameterOperation* extendedParameterOperation(std::string_view operation) {
  static const OperationIndex index = indexOf(kExtendedOperations);
  const ParameterOperation* own = find(index, operation);
  return own != nullptr ? own : mainParameterOperation(operation);
}

}  // namespace zt
