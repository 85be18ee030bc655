#include "mgmt/routing_table.h"

#include <string>
#include <unordered_map>

namespace zt {
namespace {

constexpr Route O = Route::kLegacy;
constexpr Route N = Route::kMain;
constexpr Route S = Route::kExtended;
constexpr Route X = Route::kNotSupported;
constexpr Route _ = Route::kSilent;
constexpr Route Own = Route::kOwn;

// clang-format off
//                                   3  4  6  7  8  9  10  other codes
constexpr RoutingRow kRowA{"A",     {O, N, N, N, N, _, N}, _};
constexpr RoutingRow kRowB{"B",     {O, N, N, N, N, N, N}, _};
constexpr RoutingRow kRowC{"C",     {X, N, N, N, N, _, N}, _};
constexpr RoutingRow kRowD{"D",     {X, N, N, N, N, N, N}, _};
constexpr RoutingRow kRowE{"E",     {X, X, N, N, N, _, N}, _};
constexpr RoutingRow kRowF{"F",     {X, X, X, N, N, _, N}, _};
constexpr RoutingRow kRowG{"G",     {X, N, X, X, X, _, X}, _};
constexpr RoutingRow kRowH{"H",     {O, N, N, N, S, _, S}, _};
constexpr RoutingRow kRowJ{"J",     {X, X, S, S, S, _, S}, _};
constexpr RoutingRow kRowK{"K",     {X, S, S, S, S, _, S}, _};
constexpr RoutingRow kRowL{"L",     {X, X, X, S, S, X, S}, X};
constexpr RoutingRow kRowM{"M",     {X, X, X, S, S, _, S}, _};
constexpr RoutingRow kRowP{"P",     {X, X, X, X, S, _, S}, _};
constexpr RoutingRow kRowQ{"Q",     {X, X, X, X, X, _, X}, _};

// Rows of their own. Own cells name the operation's routine in the comment.
// Own: the firmware image check.
constexpr RoutingRow kRowImageCheck{"mgmt_check_firmware_image", {X, Own, Own, Own, Own, Own, Own}, _};
constexpr RoutingRow kRowBbuVersions{"mgmt_get_bbu_firmware_version", {X, N, N, N, N, N, _}, _};
// Own: drive and unit identify through the drives' enclosure slots.
constexpr RoutingRow kRowIdentify{"mgmt_set_unit_identify", {X, X, Own, Own, Own, _, Own}, _};
constexpr RoutingRow kRowCommit{"mgmt_commit_ctl", {O, N, _, _, _, _, _}, _};
constexpr RoutingRow kRowBbuTests{"mgmt_stop_bbu_test", {X, X, X, N, N, N, X}, _};
// Own: the phy check (feature level above 35), then the extended back end.
constexpr RoutingRow kRowPhys{"mgmt_get_drive_phy_id", {X, X, X, Own, S, _, S}, _};
// Own: answers 0. N: the feature-level check through the main back end.
constexpr RoutingRow kRowBasicVerify{"mgmt_supports_basic_verify", {Own, Own, N, N, N, Own, N}, Own};
// Own: the element rule (tags are checked before routing, whatever the code).
constexpr RoutingRow kRowElementIdentify{"mgmt_get_element_identify_support", {X, X, Own, Own, Own, _, Own}, _};
constexpr RoutingRow kRowLegacyOnly{"mgmt_pause_unit_rebuild", {O, X, X, X, X, X, X}, X};
constexpr RoutingRow kRowBusInfo{"mgmt_get_ctl_bus_info", {X, X, S, S, S, S, S}, _};
// clang-format on

}  // namespace

const OperationRoute kOperationRoutes[] = {
    // Row A
    {"mgmt_import_units", &kRowA},
    {"mgmt_get_ctl_achip_version", &kRowA},
    {"mgmt_get_ctl_all_ports_list", &kRowA},
    {"mgmt_get_ctl_bios_version", &kRowA},
    {"mgmt_get_ctl_num_drives", &kRowA},
    {"mgmt_get_ctl_num_ports", &kRowA},
    {"mgmt_get_ctl_rebuild_rate", &kRowA},
    {"mgmt_get_ctl_verify_rate", &kRowA},
    {"mgmt_get_drive_capacity", &kRowA},
    {"mgmt_get_drive_firmware_version", &kRowA},
    {"mgmt_get_drive_model", &kRowA},
    {"mgmt_get_drive_serial", &kRowA},
    {"mgmt_get_drive_status", &kRowA},
    {"mgmt_get_drive_unit", &kRowA},
    {"mgmt_get_subunit_id_list", &kRowA},
    {"mgmt_get_unit_capacity", &kRowA},
    {"mgmt_get_unit_config_type", &kRowA},
    {"mgmt_get_unit_drive_list", &kRowA},
    {"mgmt_get_unit_flags", &kRowA},
    {"mgmt_get_unit_id_list", &kRowA},
    {"mgmt_get_unit_percent_complete", &kRowA},
    {"mgmt_get_unit_status", &kRowA},
    {"mgmt_get_unit_stripe_size", &kRowA},
    {"mgmt_get_unit_write_cache", &kRowA},
    {"mgmt_stop_unit_verify", &kRowA},
    // Row B
    {"mgmt_get_aen_after", &kRowB},
    {"mgmt_get_aen_oldest", &kRowB},
    {"mgmt_get_ctl_driver_version", &kRowB},
    {"mgmt_get_ctl_firmware_version", &kRowB},
    {"mgmt_get_ctl_memory_size", &kRowB},
    {"mgmt_get_ctl_model", &kRowB},
    {"mgmt_get_ctl_monitor_version", &kRowB},
    {"mgmt_get_ctl_pcb_version", &kRowB},
    {"mgmt_get_ctl_pchip_version", &kRowB},
    {"mgmt_get_ctl_serial", &kRowB},
    // Row C
    {"mgmt_disable_ctl_av_mode", &kRowC},
    {"mgmt_disable_ctl_export_jbod", &kRowC},
    {"mgmt_disable_ctl_force_drive_cache_on", &kRowC},
    {"mgmt_disable_ctl_lba_reorder", &kRowC},
    {"mgmt_disable_port_auto_detect", &kRowC},
    {"mgmt_enable_ctl_av_mode", &kRowC},
    {"mgmt_enable_ctl_export_jbod", &kRowC},
    {"mgmt_enable_ctl_force_drive_cache_on", &kRowC},
    {"mgmt_enable_ctl_lba_reorder", &kRowC},
    {"mgmt_enable_port_auto_detect", &kRowC},
    {"mgmt_get_ctl_active_drive_count", &kRowC},
    {"mgmt_get_ctl_auto_carve", &kRowC},
    {"mgmt_get_ctl_auto_rebuild", &kRowC},
    {"mgmt_get_ctl_av_mode", &kRowC},
    {"mgmt_get_ctl_carve_size", &kRowC},
    {"mgmt_get_ctl_drive_coercion", &kRowC},
    {"mgmt_get_ctl_export_jbod", &kRowC},
    {"mgmt_get_ctl_force_drive_cache_on", &kRowC},
    {"mgmt_get_ctl_lba_reorder", &kRowC},
    {"mgmt_get_ctl_num_connections", &kRowC},
    {"mgmt_get_ctl_rebuild_schedule_state", &kRowC},
    {"mgmt_get_ctl_schedule_table", &kRowC},
    {"mgmt_get_ctl_selftest_flags", &kRowC},
    {"mgmt_get_ctl_spinup", &kRowC},
    {"mgmt_get_ctl_stagger", &kRowC},
    {"mgmt_get_ctl_verify_mode", &kRowC},
    {"mgmt_get_unit_autoverify", &kRowC},
    {"mgmt_get_unit_ignore_ecc", &kRowC},
    {"mgmt_get_unit_init_state", &kRowC},
    {"mgmt_get_unit_name", &kRowC},
    {"mgmt_get_unit_queuing", &kRowC},
    {"mgmt_get_unit_serial", &kRowC},
    {"mgmt_get_unit_task_run_state", &kRowC},
    {"mgmt_get_unit_volumes", &kRowC},
    {"mgmt_set_ctl_drive_coercion", &kRowC},
    // Row D
    {"mgmt_get_aen_before", &kRowD},
    {"mgmt_get_aen_newest", &kRowD},
    {"mgmt_get_bbu_battery_present", &kRowD},
    {"mgmt_get_bbu_capacity", &kRowD},
    {"mgmt_get_bbu_charge_level", &kRowD},
    {"mgmt_get_bbu_extra_text", &kRowD},
    {"mgmt_get_bbu_high_current_voltage", &kRowD},
    {"mgmt_get_bbu_install_date", &kRowD},
    {"mgmt_get_bbu_last_test_date", &kRowD},
    {"mgmt_get_bbu_online_state", &kRowD},
    {"mgmt_get_bbu_pcb_revision", &kRowD},
    {"mgmt_get_bbu_present", &kRowD},
    {"mgmt_get_bbu_ready", &kRowD},
    {"mgmt_get_bbu_serial", &kRowD},
    {"mgmt_get_bbu_status", &kRowD},
    {"mgmt_get_bbu_status_word", &kRowD},
    {"mgmt_get_bbu_temperature_status", &kRowD},
    {"mgmt_get_bbu_temperature_value", &kRowD},
    {"mgmt_get_bbu_voltage", &kRowD},
    {"mgmt_get_bbu_voltage_status", &kRowD},
    {"mgmt_supports_ext_drive_stats", &kRowD},
    {"mgmt_supports_fastresync", &kRowD},
    {"mgmt_supports_phy_and_basic_verify", &kRowD},
    {"mgmt_supports_read_cache", &kRowD},
    {"mgmt_supports_task_mode", &kRowD},
    {"mgmt_supports_write_dpo", &kRowD},
    // Row E
    {"mgmt_create_unit", &kRowE},
    {"mgmt_create_unit_grouped", &kRowE},
    {"mgmt_get_ctl_basic_verify_pref", &kRowE},
    {"mgmt_get_drive_config_flags", &kRowE},
    {"mgmt_get_drive_connections", &kRowE},
    {"mgmt_get_drive_interface", &kRowE},
    {"mgmt_get_drive_num_ports", &kRowE},
    {"mgmt_get_drive_power_on_hours", &kRowE},
    {"mgmt_get_drive_realloc_sectors", &kRowE},
    {"mgmt_get_drive_spindle_speed", &kRowE},
    {"mgmt_get_drive_temperature", &kRowE},
    {"mgmt_get_unit_fastresync", &kRowE},
    {"mgmt_get_unit_parity_number", &kRowE},
    {"mgmt_get_unit_raid6_component_list", &kRowE},
    {"mgmt_get_unit_volume_count", &kRowE},
    {"mgmt_get_unit_volume_sizes", &kRowE},
    {"mgmt_get_unit_write_dpo", &kRowE},
    {"mgmt_set_ctl_basic_verify_pref", &kRowE},
    {"mgmt_set_unit_write_dpo", &kRowE},
    // Row F
    {"mgmt_get_ctl_rebuild_task_mode", &kRowF},
    {"mgmt_get_ctl_verify_task_mode", &kRowF},
    {"mgmt_get_unit_read_cache", &kRowF},
    // Row G
    {"mgmt_disable_ctl_ignore_fua_write", &kRowG},
    {"mgmt_enable_ctl_ignore_fua_write", &kRowG},
    {"mgmt_get_ctl_cache_on_degrade", &kRowG},
    {"mgmt_get_ctl_ignore_fua_write", &kRowG},
    {"mgmt_set_ctl_cache_follow_on_degrade", &kRowG},
    {"mgmt_set_ctl_cache_off_on_degrade", &kRowG},
    // Row H
    {"mgmt_get_ctl_max_drives_per_unit", &kRowH},
    {"mgmt_get_ctl_max_units", &kRowH},
    {"mgmt_get_ctl_unit_limit", &kRowH},
    // Row J
    {"mgmt_get_alarm_audibility", &kRowJ},
    {"mgmt_get_alarm_id_list", &kRowJ},
    {"mgmt_get_alarm_identify", &kRowJ},
    {"mgmt_get_alarm_state", &kRowJ},
    {"mgmt_get_alarm_status", &kRowJ},
    {"mgmt_get_ctl_mode_page_control", &kRowJ},
    {"mgmt_get_ctl_pending_io", &kRowJ},
    {"mgmt_get_door_id_list", &kRowJ},
    {"mgmt_get_door_state", &kRowJ},
    {"mgmt_get_drive_link_speed", &kRowJ},
    {"mgmt_get_drive_link_speed_supported", &kRowJ},
    {"mgmt_get_drive_pending_io", &kRowJ},
    {"mgmt_get_drive_queuing_enabled", &kRowJ},
    {"mgmt_get_drive_queuing_supported", &kRowJ},
    {"mgmt_get_encl_firmware_version", &kRowJ},
    {"mgmt_get_encl_help_text", &kRowJ},
    {"mgmt_get_encl_id_list", &kRowJ},
    {"mgmt_get_encl_inquiry", &kRowJ},
    {"mgmt_get_encl_protocol", &kRowJ},
    {"mgmt_get_encl_status", &kRowJ},
    {"mgmt_get_encl_vendor", &kRowJ},
    {"mgmt_get_fan_id_list", &kRowJ},
    {"mgmt_get_fan_identify", &kRowJ},
    {"mgmt_get_fan_speed", &kRowJ},
    {"mgmt_get_fan_state", &kRowJ},
    {"mgmt_get_fan_status", &kRowJ},
    {"mgmt_get_psu_id_list", &kRowJ},
    {"mgmt_get_psu_identify", &kRowJ},
    {"mgmt_get_psu_state", &kRowJ},
    {"mgmt_get_psu_status", &kRowJ},
    {"mgmt_get_slot_id_list", &kRowJ},
    {"mgmt_get_slot_identify", &kRowJ},
    {"mgmt_get_slot_status", &kRowJ},
    {"mgmt_get_temp_id_list", &kRowJ},
    {"mgmt_get_temp_identify", &kRowJ},
    {"mgmt_get_temp_state", &kRowJ},
    {"mgmt_get_temp_status", &kRowJ},
    {"mgmt_get_temp_value", &kRowJ},
    {"mgmt_get_unit_datasafe", &kRowJ},
    {"mgmt_mute_alarm", &kRowJ},
    {"mgmt_set_alarm_identify", &kRowJ},
    {"mgmt_sound_alarm", &kRowJ},
    {"mgmt_silence_alarm", &kRowJ},
    {"mgmt_set_ctl_mode_page_control", &kRowJ},
    {"mgmt_set_slot_identify", &kRowJ},
    {"mgmt_set_temp_identify", &kRowJ},
    {"mgmt_unmute_alarm", &kRowJ},
    // Row K
    {"mgmt_clear_drive_pmstat", &kRowK},
    {"mgmt_disable_ctl_pmstat", &kRowK},
    {"mgmt_enable_ctl_pmstat", &kRowK},
    {"mgmt_get_ctl_event_capture_control", &kRowK},
    {"mgmt_get_ctl_event_capture_hostmask", &kRowK},
    {"mgmt_get_ctl_event_capture_intmask", &kRowK},
    {"mgmt_get_ctl_event_capture_intunmask", &kRowK},
    {"mgmt_get_ctl_event_capture_mode", &kRowK},
    {"mgmt_get_ctl_event_capture_size", &kRowK},
    {"mgmt_get_ctl_event_capture_state", &kRowK},
    {"mgmt_get_ctl_pmstat_config", &kRowK},
    {"mgmt_get_ctl_pmstat_state", &kRowK},
    {"mgmt_get_drive_encl_slot_id", &kRowK},
    {"mgmt_get_drive_pmstat", &kRowK},
    {"mgmt_get_drive_pmstat_ext", &kRowK},
    {"mgmt_get_drive_pmstat_histogram", &kRowK},
    {"mgmt_get_drive_pmstat_inst", &kRowK},
    {"mgmt_get_drive_pmstat_long_cmds", &kRowK},
    {"mgmt_get_slot_drive", &kRowK},
    {"mgmt_read_ctl_event_capture", &kRowK},
    {"mgmt_set_ctl_event_capture_disable", &kRowK},
    {"mgmt_set_ctl_event_capture_enable", &kRowK},
    {"mgmt_set_ctl_event_capture_hostmask", &kRowK},
    {"mgmt_set_ctl_event_capture_intmask", &kRowK},
    {"mgmt_set_ctl_event_capture_intunmask", &kRowK},
    {"mgmt_set_ctl_event_capture_mode", &kRowK},
    {"mgmt_start_ctl_event_capture", &kRowK},
    {"mgmt_stop_ctl_event_capture", &kRowK},
    // Row L
    {"mgmt_clear_ctl_ctlreset_counter", &kRowL},
    {"mgmt_clear_ctl_driveerr_counter", &kRowL},
    {"mgmt_clear_ctl_fwassert_counter", &kRowL},
    {"mgmt_disable_ctl_trigger_ctlreset", &kRowL},
    {"mgmt_disable_ctl_trigger_driveerr", &kRowL},
    {"mgmt_disable_ctl_trigger_fwassert", &kRowL},
    {"mgmt_enable_ctl_trigger_ctlreset", &kRowL},
    {"mgmt_enable_ctl_trigger_driveerr", &kRowL},
    {"mgmt_enable_ctl_trigger_fwassert", &kRowL},
    {"mgmt_get_ctl_ctlreset_counter", &kRowL},
    {"mgmt_get_ctl_diag_save_mode", &kRowL},
    {"mgmt_get_ctl_diag_trigger_count", &kRowL},
    {"mgmt_get_ctl_driveerr_counter", &kRowL},
    {"mgmt_get_ctl_fwassert_counter", &kRowL},
    {"mgmt_get_ctl_trigger_ctlreset", &kRowL},
    {"mgmt_get_ctl_trigger_driveerr", &kRowL},
    {"mgmt_get_ctl_trigger_fwassert", &kRowL},
    {"mgmt_get_unit_ignore_bbu_not_ready", &kRowL},
    {"mgmt_get_unit_power_save_status", &kRowL},
    {"mgmt_get_unit_power_save_timer", &kRowL},
    {"mgmt_set_ctl_diag_save_mode_cont", &kRowL},
    {"mgmt_set_ctl_diag_save_mode_once", &kRowL},
    {"mgmt_set_ctl_diag_trigger_count", &kRowL},
    {"mgmt_set_unit_ignore_bbu_not_ready", &kRowL},
    {"mgmt_set_unit_power_save_timer", &kRowL},
    // Row M
    {"mgmt_get_ctl_vport_mapping", &kRowM},
    // Row P
    {"mgmt_get_ctl_sas_encl_link_limit", &kRowP},
    {"mgmt_get_ctl_sata_encl_link_limit", &kRowP},
    {"mgmt_get_drive_wwn", &kRowP},
    // Row Q
    {"mgmt_set_fan_identify", &kRowQ},
    {"mgmt_set_fan_speed", &kRowQ},
    {"mgmt_set_psu_identify", &kRowQ},
    // Rows of their own
    {"mgmt_check_firmware_image", &kRowImageCheck},
    {"mgmt_get_bbu_firmware_version", &kRowBbuVersions},
    {"mgmt_get_bbu_bootloader_version", &kRowBbuVersions},
    {"mgmt_set_unit_identify", &kRowIdentify},
    {"mgmt_get_unit_identify", &kRowIdentify},
    {"mgmt_get_drive_identify", &kRowIdentify},
    {"mgmt_commit_ctl", &kRowCommit},
    {"mgmt_stop_bbu_test", &kRowBbuTests},
    {"mgmt_start_bbu_high_current_test", &kRowBbuTests},
    {"mgmt_get_drive_phy_id", &kRowPhys},
    {"mgmt_get_ctl_num_phys", &kRowPhys},
    {"mgmt_supports_basic_verify", &kRowBasicVerify},
    {"mgmt_get_element_identify_support", &kRowElementIdentify},
    {"mgmt_pause_unit_rebuild", &kRowLegacyOnly},
    {"mgmt_resume_unit_rebuild", &kRowLegacyOnly},
    {"mgmt_start_ctl_media_scan", &kRowLegacyOnly},
    {"mgmt_stop_ctl_media_scan", &kRowLegacyOnly},
    {"mgmt_get_ctl_bus_info", &kRowBusInfo},
    // Requests behind the operation-log wrappers (logged_requests.h), on
    // the rows of the reads that go with them.
    {"mgmt_delete_unit", &kRowA},
    {"mgmt_export_unit", &kRowA},
    {"mgmt_remove_unit", &kRowA},
    {"mgmt_rebuild_unit", &kRowA},
    {"mgmt_start_unit_verify", &kRowA},
    {"mgmt_migrate_unit", &kRowA},
    {"mgmt_split_mirror", &kRowA},
    {"mgmt_flush_unit", &kRowA},
    {"mgmt_add_drive", &kRowA},
    {"mgmt_remove_drive", &kRowA},
    {"mgmt_rescan_ctl", &kRowA},
    {"mgmt_enable_unit_write_cache", &kRowA},
    {"mgmt_disable_unit_write_cache", &kRowA},
    {"mgmt_set_ctl_rebuild_rate", &kRowA},
    {"mgmt_set_ctl_verify_rate", &kRowA},
    {"mgmt_set_unit_read_cache", &kRowF},
    {"mgmt_set_ctl_rebuild_task_mode", &kRowF},
    {"mgmt_set_ctl_verify_task_mode", &kRowF},
    {"mgmt_enable_unit_autoverify", &kRowC},
    {"mgmt_disable_unit_autoverify", &kRowC},
    {"mgmt_set_unit_ignore_ecc", &kRowC},
    {"mgmt_enable_unit_queuing", &kRowC},
    {"mgmt_disable_unit_queuing", &kRowC},
    {"mgmt_set_unit_name", &kRowC},
    {"mgmt_set_unit_datasafe", &kRowJ},
    {"mgmt_set_unit_fastresync", &kRowE},
    {"mgmt_set_ctl_auto_rebuild", &kRowC},
    {"mgmt_enable_ctl_auto_carve", &kRowC},
    {"mgmt_disable_ctl_auto_carve", &kRowC},
    {"mgmt_set_ctl_carve_size", &kRowC},
    {"mgmt_enable_ctl_rebuild_schedule", &kRowC},
    {"mgmt_disable_ctl_rebuild_schedule", &kRowC},
    {"mgmt_set_ctl_verify_mode", &kRowC},
    {"mgmt_set_ctl_schedule_slot", &kRowC},
    {"mgmt_set_ctl_selftest_flags", &kRowC},
    {"mgmt_set_ctl_stagger", &kRowC},
    {"mgmt_set_ctl_spinup", &kRowC},
    {"mgmt_set_drive_identify", &kRowIdentify},
    {"mgmt_get_drive_smart", &kRowC},
    {"mgmt_get_ctl_diag_text", &kRowD},
    {"mgmt_get_ctl_log_text", &kRowD},
    {"mgmt_start_bbu_test", &kRowD},
    {"mgmt_enable_bbu", &kRowD},
    {"mgmt_disable_bbu", &kRowD},
    {"mgmt_download_ctl_firmware", &kRowB},
    {"mgmt_set_phy_link_limit", &kRowM},
    {"mgmt_get_phy_link_limit", &kRowM},
};
const size_t kOperationRouteCount = sizeof kOperationRoutes / sizeof kOperationRoutes[0];

const RoutingRow* routingRowFor(std::string_view operation) {
  static const std::unordered_map<std::string_view, const RoutingRow*> byName = [] {
    std::unordered_map<std::string_view, const RoutingRow*> map;
    for (size_t i = 0; i < kOperationRouteCount; ++i)
      map.emplace(kOperationRoutes[i].operation, kOperationRoutes[i].row);
    return map;
  }();
  const auto found = byName.find(operation);
  return found == byName.end() ? nullptr : found->second;
}

Route routeFor(const RoutingRow& row, int architectureCode) {
  for (size_t column = 0; column < kRoutedCodeCount; ++column)
    if (kRoutedCodes[column] == architectureCode) return row.columns[column];
  return row.otherCodes;
}

}  // namespace zt
