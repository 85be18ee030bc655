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
  // table                    index scope kind   size entries access operations
  {kTablePhys,                   2, C, Fixed,    1,    0, RO, "mgmt_get_ctl_num_phys"},
  // One link speed limit byte per phy: 0 auto, 1 1.5, 2 3.0, 4 6.0 Gb/s.
  {kTablePhys,                   3, C, Fixed,  128,    0, RW, "mgmt_get_phy_link_limit mgmt_log_set_phy_link_limit"},
  {kTableDrives,                 2, C, Fixed,    4,    0, RO, "mgmt_get_ctl_num_drives"},
  {kTableUnits,                  2, C, Fixed,    4,    0, RO, ""},
  // Bit 7: a drive is present; bit 0: the drive is usable.
  {kTableDrives,                 3, C, Fixed,  128,    0, RO, "mgmt_get_drive_status mgmt_get_unit_drive_list mgmt_get_ctl_all_ports_list mgmt_get_drive_phy_id mgmt_get_drive_encl_slot_id"},
  // Nonzero: the unit number exists.
  {kTableUnits,                  3, C, Fixed,   64,    0, RO, "mgmt_get_unit_id_list"},
  // 0 SAF-TE, 1 SES.
  {kTableEnclosureSupport,       2, C, Fixed,    1,    0, RO, "mgmt_get_encl_id_list mgmt_get_encl_protocol"},
  // One kind byte per enclosure position (1: a processor per sub-enclosure, 2: one processor).
  {kTableEnclosureSupport,       4, C, Fixed,   32,    0, RO, "mgmt_get_encl_id_list"},
  {kTableDriveMonitor,           2, C, Fixed,    2,    0, RO, "mgmt_get_ctl_pending_io"},
  {kTableDriveMonitor,           3, C, Fixed,  512,    0, RO, "mgmt_get_ctl_pending_io mgmt_get_drive_pending_io"},
  {kTableDriveMonitor,           4, C, Fixed,    1,    0, RW, "mgmt_get_ctl_pmstat_state mgmt_enable_ctl_pmstat mgmt_disable_ctl_pmstat"},
  {kTableDriveMonitor,           5, C, Fixed,   28,    0, RO, "mgmt_get_ctl_pmstat_config"},
  {kTableDriveStatisticsBase,    2, P, Entries, 24, 1000, RO, "mgmt_get_drive_pmstat_inst"},
  {kTableDriveStatisticsBase,    3, P, Fixed,  168,    0, RW, "mgmt_get_drive_pmstat mgmt_get_drive_pmstat_histogram mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,    4, P, Fixed,  168,    0, RW, "mgmt_get_drive_pmstat mgmt_get_drive_pmstat_histogram mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,    5, P, Entries, 40,  256, RW, "mgmt_get_drive_pmstat_long_cmds mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,    6, P, Entries, 40,  256, RW, "mgmt_get_drive_pmstat_long_cmds mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,    7, P, Fixed,    4,    0, RW, "mgmt_get_drive_pmstat_ext mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,    8, P, Fixed,    4,    0, RW, "mgmt_get_drive_pmstat_ext mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,    9, P, Fixed,    4,    0, RW, "mgmt_get_drive_pmstat_ext mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,   10, P, Fixed,    4,    0, RW, "mgmt_get_drive_pmstat_ext mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,   11, P, Fixed,    4,    0, RW, "mgmt_get_drive_pmstat_ext mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,   12, P, Fixed,    4,    0, RW, "mgmt_get_drive_pmstat_ext mgmt_clear_drive_pmstat"},
  {kTableDriveStatisticsBase,   13, P, Fixed,    4,    0, RW, "mgmt_get_drive_pmstat_ext mgmt_clear_drive_pmstat"},
  {kTableDriveBase,              2, P, Fixed,    4,    0, RO, "mgmt_get_drive_capacity"},
  {kTableDriveBase,             23, P, Fixed,    8,    0, RO, "mgmt_get_drive_capacity"},
  {kTableDriveBase,              3, P, Fixed,   64,    0, RO, "mgmt_get_drive_model"},
  {kTableDriveBase,              4, P, Fixed,   32,    0, RO, "mgmt_get_drive_serial"},
  {kTableDriveBase,             11, P, Fixed,    1,    0, RO, "mgmt_get_drive_unit"},
  {kTableDriveBase,             12, P, Fixed,    1,    0, RO, "mgmt_get_drive_config_flags"},
  {kTableDriveBase,             14, P, Fixed,   32,    0, RO, "mgmt_get_drive_firmware_version"},
  {kTableDriveBase,             15, P, Fixed,    1,    0, RO, "mgmt_get_drive_queuing_supported"},
  {kTableDriveBase,             16, P, Fixed,    1,    0, RO, "mgmt_get_drive_queuing_enabled"},
  {kTableDriveBase,             17, P, Fixed,    1,    0, RO, "mgmt_get_drive_link_speed_supported"},
  {kTableDriveBase,             18, P, Fixed,    1,    0, RO, "mgmt_get_drive_link_speed"},
  {kTableDriveBase,             19, P, Fixed,    4,    0, RO, "mgmt_get_drive_realloc_sectors"},
  {kTableDriveBase,             20, P, Fixed,    4,    0, RO, "mgmt_get_drive_power_on_hours"},
  {kTableDriveBase,             22, P, Fixed,    2,    0, RO, "mgmt_get_drive_temperature"},
  {kTableDriveBase,             24, P, Fixed,    1,    0, RO, "mgmt_get_drive_interface"},
  {kTableDriveBase,             25, P, Fixed,    1,    0, RO, "mgmt_get_drive_num_ports"},
  {kTableDriveBase,             26, P, Fixed,    1,    0, RO, "mgmt_get_drive_connections mgmt_get_ctl_num_connections"},
  {kTableDriveBase,             27, P, Fixed,    8,    0, RO, "mgmt_get_drive_wwn"},
  {kTableDriveBase,             30, P, Fixed,    1,    0, RO, "mgmt_get_drive_encl_slot_id mgmt_get_slot_drive"},
  {kTableDriveBase,             31, P, Fixed,    1,    0, RO, "mgmt_get_drive_encl_slot_id mgmt_get_slot_drive"},
  {kTableDriveBase,             32, P, Fixed,    1,    0, RO, "mgmt_get_drive_phy_id"},
  {kTableDriveBase,             33, P, Fixed,    4,    0, RO, "mgmt_get_drive_spindle_speed"},
  // The identify indicator of the drive's slot (1 on).
  {kTableDriveBase,             34, P, Fixed,    1,    0, RW, "mgmt_get_drive_identify mgmt_log_identify_port"},
  // The drive's S.M.A.R.T. data.
  {kTableDriveBase,             35, P, Fixed,  512,    0, RO, "mgmt_log_get_smart"},
  {kTableUnitBase,               3, U, Fixed,    1,    0, RO, "mgmt_get_unit_flags"},
  // The configuration descriptor: node count, node size, node array.
  {kTableUnitBase,               9, U, Fixed,    2,    0, RO, "mgmt_get_unit_config_type mgmt_get_unit_status mgmt_get_unit_stripe_size mgmt_get_unit_percent_complete mgmt_get_unit_drive_list mgmt_get_subunit_id_list mgmt_get_drive_unit"},
  {kTableUnitBase,              10, U, Fixed,    1,    0, RO, "mgmt_get_unit_config_type mgmt_get_unit_status"},
  {kTableUnitBase,              11, U, UpTo,  3900,    0, RO, "mgmt_get_unit_config_type mgmt_get_unit_status"},
  // Bit 0 set: read cache off; bit 2 set: write cache on.
  {kTableUnitBase,              13, U, Fixed,    1,    0, RW, "mgmt_get_unit_read_cache mgmt_get_unit_write_cache mgmt_log_enable_write_cache mgmt_log_disable_write_cache"},
  // Bit 0x20 set: basic read cache, clear: intelligent.
  {kTableUnitBase,              29, U, Fixed,    1,    0, RW, "mgmt_get_unit_read_cache mgmt_log_enable_basic_read_cache mgmt_log_enable_intelligent_read_cache"},
  {kTableUnitBase,              14, U, Fixed,    1,    0, RW, "mgmt_get_unit_autoverify mgmt_log_enable_autoverify mgmt_log_disable_autoverify"},
  {kTableUnitBase,              15, U, Fixed,    1,    0, RW, "mgmt_get_unit_ignore_ecc mgmt_log_continue_on_ecc mgmt_log_halt_on_ecc"},
  {kTableUnitBase,              16, U, Fixed,    1,    0, RO, "mgmt_get_unit_volume_count mgmt_get_unit_volume_sizes mgmt_get_unit_volumes"},
  {kTableUnitBase,              24, U, Fixed,    2,    0, RO, "mgmt_get_unit_volume_count mgmt_get_unit_volume_sizes"},
  {kTableUnitBase,              25, U, Fixed, 1300,    0, RO, "mgmt_get_unit_volume_sizes mgmt_get_unit_volumes"},
  {kTableUnitBase,              17, U, Fixed,   21,    0, RW, "mgmt_get_unit_name mgmt_log_set_unit_name"},
  {kTableUnitBase,              18, U, Fixed,   21,    0, RO, "mgmt_get_unit_serial"},
  {kTableUnitBase,              19, U, Fixed,    8,    0, RO, "mgmt_get_unit_capacity"},
  {kTableUnitBase,              20, U, Fixed,    1,    0, RW, "mgmt_get_unit_queuing mgmt_log_enable_queuing mgmt_log_disable_queuing"},
  {kTableUnitBase,              22, U, Fixed,    2,    0, RW, "mgmt_get_unit_datasafe mgmt_log_set_datasafe"},
  {kTableUnitBase,              23, U, Fixed,    2,    0, RW, "mgmt_get_unit_datasafe mgmt_log_set_datasafe"},
  // Fast Resync Tracking: 0 disabled, 1 rebuild, 3 all.
  {kTableUnitBase,              30, U, Fixed,    1,    0, RW, "mgmt_get_unit_fastresync mgmt_log_set_fastresync"},
  {kTableControllerInfo,         2, C, Fixed,   32,    0, RO, "mgmt_get_ctl_monitor_version"},
  {kTableControllerInfo,         3, C, Fixed,   32,    0, RO, "mgmt_get_ctl_firmware_version mgmt_check_firmware_image"},
  {kTableControllerInfo,         4, C, Fixed,   32,    0, RO, "mgmt_get_ctl_bios_version"},
  {kTableControllerInfo,         5, C, Fixed,   32,    0, RO, "mgmt_get_ctl_pcb_version"},
  {kTableControllerInfo,         6, C, Fixed,   32,    0, RO, "mgmt_get_ctl_achip_version"},
  {kTableControllerInfo,         7, C, Fixed,   32,    0, RO, "mgmt_get_ctl_pchip_version"},
  {kTableControllerInfo,         8, C, Fixed,   64,    0, RO, "mgmt_get_ctl_model"},
  {kTableControllerInfo,         9, C, Fixed,   32,    0, RO, "mgmt_get_ctl_serial"},
  {kTableControllerInfo,        10, C, Fixed,    4,    0, RO, "mgmt_get_ctl_memory_size"},
  {kTableControllerInfo,        11, C, Fixed,    4,    0, RO, "mgmt_supports_fastresync mgmt_supports_write_dpo mgmt_supports_ext_drive_stats mgmt_supports_phy_and_basic_verify mgmt_supports_read_cache mgmt_supports_task_mode mgmt_supports_basic_verify"},
  {kTableControllerInfo,        14, C, Fixed,    4,    0, RO, "mgmt_get_ctl_arch mgmt_check_firmware_image"},
  {kTableControllerInfo,        21, C, Fixed,    8,    0, RO, "mgmt_create_unit"},
  {kTableControllerSettings,     3, C, Fixed,    4,    0, RO, "mgmt_get_ctl_num_ports mgmt_get_ctl_all_ports_list mgmt_get_ctl_unit_limit mgmt_get_ctl_max_drives_per_unit mgmt_get_ctl_max_units"},
  {kTableControllerSettings,     7, C, Fixed,    1,    0, RW, "mgmt_get_ctl_spinup mgmt_log_set_spinups"},
  {kTableControllerSettings,     8, C, Fixed,    1,    0, RW, "mgmt_get_ctl_stagger mgmt_log_set_stagger"},
  {kTableControllerSettings,    21, C, Fixed,    8,    0, RW, "mgmt_get_ctl_drive_coercion mgmt_set_ctl_drive_coercion"},
  {kTableControllerSettings,    26, C, Fixed,    4,    0, RO, "mgmt_get_ctl_arch mgmt_get_ctl_bus_info"},
  {kTableControllerSettings,    29, C, Fixed,    8,    0, RW, "mgmt_get_ctl_carve_size mgmt_log_set_lun_size"},
  // Controller policies, each 1 byte: auto-carving, auto-rebuild policy
  // bits, JBOD export, AV mode, LBA reordering, ignoring FUA on writes,
  // cache off while degraded (0: follow the unit's policy), forcing the
  // drives' caches on.
  {kTableControllerSettings,    30, C, Fixed,    1,    0, RW, "mgmt_get_ctl_auto_carve"},
  {kTableControllerSettings,    31, C, Fixed,    1,    0, RW, "mgmt_get_ctl_auto_rebuild"},
  {kTableControllerSettings,    32, C, Fixed,    1,    0, RW, "mgmt_get_ctl_export_jbod"},
  {kTableControllerSettings,    33, C, Fixed,    1,    0, RW, "mgmt_get_ctl_av_mode"},
  {kTableControllerSettings,    34, C, Fixed,    1,    0, RW, "mgmt_get_ctl_lba_reorder"},
  {kTableControllerSettings,    35, C, Fixed,    1,    0, RW, "mgmt_get_ctl_ignore_fua_write"},
  {kTableControllerSettings,    36, C, Fixed,    1,    0, RW, "mgmt_get_ctl_cache_on_degrade"},
  {kTableControllerSettings,    42, C, Fixed,    1,    0, RW, "mgmt_get_ctl_force_drive_cache_on"},
  {kTableControllerSettings,    37, C, Fixed,    1,    0, RW, "mgmt_get_ctl_sata_encl_link_limit"},
  {kTableControllerSettings,    38, C, Fixed,    1,    0, RW, "mgmt_get_ctl_sas_encl_link_limit"},
  {kTableControllerSettings,    39, C, Fixed,    4,    0, RO, "mgmt_get_ctl_unit_limit"},
  {kTableControllerSettings,    40, C, Fixed,    4,    0, RO, "mgmt_get_ctl_max_drives_per_unit"},
  {kTableControllerSettings,    41, C, Fixed,    4,    0, RO, "mgmt_get_ctl_max_units"},
  {kTableControllerSettings,    52, C, Fixed,    1,    0, RW, "mgmt_get_ctl_mode_page_control mgmt_set_ctl_mode_page_control"},
  // The management lock's time on architecture 10, and the write that
  // diagnostic triggers, save modes, alarm mutes and slot identifies take.
  {kTableControllerSettings,    61, C, Fixed,    4,    0, RW, ""},
  {kTableControllerSettings,    62, C, Fixed,  255,    0, RO, "mgmt_get_ctl_vport_mapping"},
  {kTableEventCapture,           3, C, Fixed,    4,    0, RO, "mgmt_get_ctl_event_capture_size"},
  {kTableEventCapture,           4, C, Fixed,    4,    0, RO, "mgmt_get_ctl_event_capture_size"},
  {kTableEventCapture,           5, C, Fixed,    4,    0, RW, "mgmt_read_ctl_event_capture"},
  {kTableEventCapture,           6, C, UpTo, 32768,    0, RO, "mgmt_read_ctl_event_capture"},
  {kTableEventCapture,           7, C, Fixed,    4,    0, RW, "mgmt_get_ctl_event_capture_state mgmt_set_ctl_event_capture_enable mgmt_set_ctl_event_capture_disable"},
  {kTableEventCapture,           8, C, Fixed,    4,    0, RW, "mgmt_get_ctl_event_capture_mode mgmt_set_ctl_event_capture_mode"},
  {kTableEventCapture,           9, C, Fixed,    4,    0, RW, "mgmt_get_ctl_event_capture_control mgmt_start_ctl_event_capture mgmt_stop_ctl_event_capture"},
  {kTableEventCapture,          10, C, Fixed,    4,    0, RW, "mgmt_get_ctl_event_capture_hostmask mgmt_set_ctl_event_capture_hostmask"},
  {kTableEventCapture,          11, C, Fixed,    4,    0, RW, "mgmt_get_ctl_event_capture_intunmask mgmt_set_ctl_event_capture_intunmask"},
  {kTableEventCapture,          12, C, Fixed,    4,    0, RW, "mgmt_get_ctl_event_capture_intmask mgmt_set_ctl_event_capture_intmask"},
  // Read first by every battery operation.
  {kTableBattery,                2, C, Fixed,    4,    0, RO, "mgmt_get_bbu_present mgmt_get_bbu_battery_present"},
  {kTableBattery,               64, C, Fixed,    4,    0, RW, "mgmt_get_bbu_status_word mgmt_get_bbu_online_state mgmt_get_bbu_ready mgmt_get_bbu_voltage_status mgmt_get_bbu_temperature_status mgmt_log_start_bbu_test mgmt_log_enable_bbu mgmt_log_disable_bbu"},
  {kTableBattery,               65, C, Fixed,    4,    0, RO, "mgmt_get_bbu_status"},
  {kTableBattery,                3, C, Fixed,   32,    0, RO, "mgmt_get_bbu_serial"},
  {kTableBattery,                4, C, Fixed,   32,    0, RO, "mgmt_get_bbu_firmware_version"},
  {kTableBattery,                5, C, Fixed,   32,    0, RO, "mgmt_get_bbu_bootloader_version"},
  {kTableBattery,                6, C, Fixed,    4,    0, RO, "mgmt_get_bbu_pcb_revision"},
  {kTableBattery,                7, C, Fixed,   64,    0, RO, "mgmt_get_bbu_extra_text"},
  {kTableBattery,                8, C, Fixed,   16,    0, RO, "mgmt_get_bbu_install_date"},
  {kTableBattery,                9, C, Fixed,   16,    0, RO, "mgmt_get_bbu_last_test_date"},
  {kTableBattery,               10, C, Fixed,    4,    0, RO, "mgmt_get_bbu_capacity"},
  {kTableBattery,               11, C, Fixed,    1,    0, RO, "mgmt_get_bbu_charge_level"},
  {kTableBattery,               17, C, Fixed,    2,    0, RO, "mgmt_get_bbu_high_current_voltage"},
  {kTableBattery,               18, C, Fixed,    1,    0, RO, "mgmt_get_bbu_temperature_value"},
  {kTableBattery,               20, C, Fixed,    2,    0, RO, "mgmt_get_bbu_voltage"},
  // Trigger bits and, in bit 15, the save mode (set: once).
  {kTableDiagnostics,            2, C, Fixed,    2,    0, RW, "mgmt_get_ctl_trigger_ctlreset mgmt_get_ctl_trigger_fwassert mgmt_get_ctl_trigger_driveerr mgmt_enable_ctl_trigger_ctlreset mgmt_enable_ctl_trigger_fwassert mgmt_enable_ctl_trigger_driveerr mgmt_disable_ctl_trigger_ctlreset mgmt_disable_ctl_trigger_fwassert mgmt_disable_ctl_trigger_driveerr mgmt_get_ctl_diag_save_mode mgmt_set_ctl_diag_save_mode_once mgmt_set_ctl_diag_save_mode_cont"},
  {kTableDiagnostics,            3, C, Fixed,    2,    0, RW, "mgmt_get_ctl_diag_trigger_count mgmt_set_ctl_diag_trigger_count"},
  {kTableDiagnostics,            4, C, Fixed,    2,    0, RW, "mgmt_get_ctl_ctlreset_counter mgmt_clear_ctl_ctlreset_counter"},
  {kTableDiagnostics,            5, C, Fixed,    2,    0, RW, "mgmt_get_ctl_fwassert_counter mgmt_clear_ctl_fwassert_counter"},
  {kTableDiagnostics,            6, C, Fixed,    2,    0, RW, "mgmt_get_ctl_driveerr_counter mgmt_clear_ctl_driveerr_counter"},
  {kTableBackgroundTasks,        3, C, Fixed,    1,    0, RW, "mgmt_get_ctl_rebuild_schedule_state mgmt_log_enable_rebuild_schedule mgmt_log_disable_rebuild_schedule"},
  // 0 off, 1 advanced, 2 basic.
  {kTableBackgroundTasks,        4, C, Fixed,    1,    0, RW, "mgmt_get_ctl_verify_mode mgmt_log_enable_verify_schedule mgmt_log_disable_verify_schedule"},
  {kTableBackgroundTasks,        5, C, Fixed,    1,    0, RW, "mgmt_get_ctl_rebuild_rate mgmt_log_set_rebuild_rate"},
  {kTableBackgroundTasks,        6, C, Fixed,    1,    0, RW, "mgmt_get_ctl_verify_rate mgmt_log_set_verify_rate"},
  // 1 = low latency; architectures 7, 8, 10 with a feature level above 36.
  {kTableBackgroundTasks,       13, C, Fixed,    1,    0, RW, "mgmt_get_ctl_rebuild_task_mode mgmt_log_set_rebuild_mode"},
  {kTableBackgroundTasks,       14, C, Fixed,    1,    0, RW, "mgmt_get_ctl_verify_task_mode mgmt_log_set_verify_mode"},
  {kTableBackgroundTasks,        9, C, Fixed,    2,    0, RW, "mgmt_get_ctl_selftest_flags mgmt_log_set_selftest_flags"},
  {kTableBackgroundTasks,       11, C, Fixed,    2,    0, RW, "mgmt_get_ctl_basic_verify_pref mgmt_set_ctl_basic_verify_pref"},
  {kTableScheduleBase,           2, T, Fixed,    2,    0, RW, "mgmt_get_ctl_schedule_table"},
  // Start in minutes from Sunday 00:00 (0xFFFF: free), then the duration.
  {kTableScheduleBase,           3, T, Fixed,    4,    0, RW, "mgmt_get_ctl_schedule_table mgmt_log_set_rebuild_task mgmt_log_set_verify_task mgmt_log_set_selftest_task"},
  {kTableScheduleBase,           4, T, Fixed,    4,    0, RW, "mgmt_get_ctl_schedule_table mgmt_log_set_rebuild_task mgmt_log_set_verify_task"},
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
