// Controller information, policies, port counts and background-task
// settings: mostly one parameter each.
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

// Each text getter passes the caller's buffer and size unchanged to routeReadText under its own
// operation id. That size is the only bound handed on, so it must be the buffer's true capacity.
int mgmt_get_ctl_model(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_model, controller, text, size);
}
int mgmt_get_ctl_serial(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_serial, controller, text, size);
}
int mgmt_get_ctl_firmware_version(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_firmware_version, controller, text, size);
}
int mgmt_get_ctl_bios_version(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_bios_version, controller, text, size);
}
int mgmt_get_ctl_monitor_version(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_monitor_version, controller, text, size);
}
int mgmt_get_ctl_pcb_version(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_pcb_version, controller, text, size);
}
int mgmt_get_ctl_achip_version(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_achip_version, controller, text, size);
}
int mgmt_get_ctl_pchip_version(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_pchip_version, controller, text, size);
}
// routeReadValue is given outputs of several widths in this file: uint32_t here, int and uint64_t
// elsewhere. It therefore works from the pointer's type, and the width each operation fills is
// fixed by its getter's parameter type.
int mgmt_get_ctl_memory_size(ObjectId controller, uint32_t* megabytes) {
  return routeReadValue(OperationId::mgmt_get_ctl_memory_size, controller, megabytes);
}
int mgmt_get_ctl_bus_info(ObjectId controller, uint32_t* word) {
  return routeReadValue(OperationId::mgmt_get_ctl_bus_info, controller, word);
}
int mgmt_get_ctl_spinup(ObjectId controller, int* drives) {
  return routeReadValue(OperationId::mgmt_get_ctl_spinup, controller, drives);
}
int mgmt_get_ctl_stagger(ObjectId controller, int* seconds) {
  return routeReadValue(OperationId::mgmt_get_ctl_stagger, controller, seconds);
}
// The widest read in this file: a uint64_t output, named as the getter names it.
int mgmt_get_ctl_carve_size(ObjectId controller, uint64_t* sectorsLessOne) {
  return routeReadValue(OperationId::mgmt_get_ctl_carve_size, controller, sectorsLessOne);
}
int mgmt_get_ctl_mode_page_control(ObjectId controller, int* ignore) {
  return routeReadValue(OperationId::mgmt_get_ctl_mode_page_control, controller, ignore);
}
// Setters widen their int through static_cast<uint64_t>. A negative argument therefore reaches
// routeWriteValue as a huge unsigned value (-1 becomes 0xFFFFFFFFFFFFFFFF), not as a negative
// number.
int mgmt_set_ctl_mode_page_control(ObjectId controller, int ignore) {
  return routeWriteValue(OperationId::mgmt_set_ctl_mode_page_control, controller,
                         static_cast<uint64_t>(ignore));
}
int mgmt_get_ctl_auto_export(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_auto_export, controller, on);
}
int mgmt_set_ctl_auto_export(ObjectId controller, int on) {
  return routeWriteValue(OperationId::mgmt_set_ctl_auto_export, controller,
                         static_cast<uint64_t>(on));
}
namespace {
/// The force halt timer's word: bit 16 set while it runs, bits 0..15 its
/// seconds.
constexpr uint32_t kHaltTimerEnabled = 0x10000;
// Masking with this keeps seconds within 0..65535, so they can never spill into the enabled bit at
// 16.
constexpr uint32_t kHaltTimerSeconds = 0xFFFF;
}  // namespace
// Both outputs are checked before anything is routed, so a null pointer fails with
// kApiInvalidArgument and no read is made. The one word read is then split in two: 0x1003C gives
// enabled 1 and seconds 60, while 0x0003C gives enabled 0 and seconds 60.
int mgmt_get_ctl_force_halt_timer(ObjectId controller, int* enabled, int* seconds) {
  if (missingOutput(enabled, seconds)) return failWith(kApiInvalidArgument);
  uint32_t word = 0;
  const int result = routeReadValue(OperationId::mgmt_get_ctl_force_halt_timer, controller, &word);
  // On a failed read the routing result is returned as it stands and neither output is written, so
  // the caller's variables keep what they held.
  if (result != 0) return result;
  *enabled = (word & kHaltTimerEnabled) != 0 ? 1 : 0;
  *seconds = static_cast<int>(word & kHaltTimerSeconds);
  return 0;
}
// The inverse of the getter: any nonzero enabled sets bit 16 and seconds are cut to their low 16
// bits. Enabled 1 with 30 seconds sends 0x1001E, 70000 seconds becomes 4464, and -1 becomes 65535;
// no range check is made here.
int mgmt_set_ctl_force_halt_timer(ObjectId controller, int enabled, int seconds) {
  const uint32_t word = (enabled != 0 ? kHaltTimerEnabled : 0) |
                        (static_cast<uint32_t>(seconds) & kHaltTimerSeconds);
  return routeWriteValue(OperationId::mgmt_set_ctl_force_halt_timer, controller, word);
}
int mgmt_get_ctl_force_peer_read(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_force_peer_read, controller, on);
}
int mgmt_set_ctl_force_peer_read(ObjectId controller, int on) {
  return routeWriteValue(OperationId::mgmt_set_ctl_force_peer_read, controller,
                         static_cast<uint64_t>(on));
}
int mgmt_get_ctl_pci_reset(ObjectId controller, int* policy) {
  return routeReadValue(OperationId::mgmt_get_ctl_pci_reset, controller, policy);
}
int mgmt_set_ctl_pci_reset(ObjectId controller, int policy) {
  return routeWriteValue(OperationId::mgmt_set_ctl_pci_reset, controller,
                         static_cast<uint64_t>(policy));
}
int mgmt_get_ctl_verify_mode(ObjectId controller, int* mode) {
  return routeReadValue(OperationId::mgmt_get_ctl_verify_mode, controller, mode);
}
int mgmt_get_ctl_rebuild_task_mode(ObjectId controller, int* mode) {
  return routeReadValue(OperationId::mgmt_get_ctl_rebuild_task_mode, controller, mode);
}
int mgmt_get_ctl_verify_task_mode(ObjectId controller, int* mode) {
  return routeReadValue(OperationId::mgmt_get_ctl_verify_task_mode, controller, mode);
}
// The array parameter is a plain pointer to the caller's storage and exactly kVirtualPorts bytes
// are asked for, so the caller's array must hold at least that many.
int mgmt_get_ctl_vport_mapping(ObjectId controller, uint8_t mapping[kVirtualPorts]) {
  return routeReadBytes(OperationId::mgmt_get_ctl_vport_mapping, controller, mapping,
                        kVirtualPorts);
}
int mgmt_get_ctl_drive_coercion(ObjectId controller, int* factor) {
  return routeReadValue(OperationId::mgmt_get_ctl_drive_coercion, controller, factor);
}
int mgmt_set_ctl_drive_coercion(ObjectId controller, int factor) {
  return routeWriteValue(OperationId::mgmt_set_ctl_drive_coercion, controller,
                         static_cast<uint64_t>(factor));
}
int mgmt_get_ctl_sata_encl_link_limit(ObjectId controller, int* limit) {
  return routeReadValue(OperationId::mgmt_get_ctl_sata_encl_link_limit, controller, limit);
}
int mgmt_get_ctl_sas_encl_link_limit(ObjectId controller, int* limit) {
  return routeReadValue(OperationId::mgmt_get_ctl_sas_encl_link_limit, controller, limit);
}

// Policies: their reads are plain parameters; the settings that change
// them come with the controller settings.
int mgmt_get_ctl_auto_carve(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_auto_carve, controller, on);
}
int mgmt_get_ctl_auto_rebuild(ObjectId controller, int* policy) {
  return routeReadValue(OperationId::mgmt_get_ctl_auto_rebuild, controller, policy);
}
int mgmt_get_ctl_export_jbod(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_export_jbod, controller, on);
}
// Enable and disable are two separate operations written through routeWriteFixed with no value;
// the operation id alone carries which way the policy is set. Both are read back through the one
// getter above.
int mgmt_enable_ctl_export_jbod(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_export_jbod, controller);
}
int mgmt_disable_ctl_export_jbod(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_export_jbod, controller);
}
int mgmt_get_ctl_av_mode(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_av_mode, controller, on);
}
int mgmt_enable_ctl_av_mode(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_av_mode, controller);
}
int mgmt_disable_ctl_av_mode(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_av_mode, controller);
}
int mgmt_get_ctl_lba_reorder(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_lba_reorder, controller, on);
}
int mgmt_enable_ctl_lba_reorder(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_lba_reorder, controller);
}
int mgmt_disable_ctl_lba_reorder(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_lba_reorder, controller);
}
int mgmt_get_ctl_ignore_fua_write(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_ignore_fua_write, controller, on);
}
int mgmt_enable_ctl_ignore_fua_write(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_ignore_fua_write, controller);
}
int mgmt_disable_ctl_ignore_fua_write(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_ignore_fua_write, controller);
}
int mgmt_get_ctl_cache_on_degrade(ObjectId controller, int* follow) {
  return routeReadValue(OperationId::mgmt_get_ctl_cache_on_degrade, controller, follow);
}
// Same pattern for the degrade policy: follow and off are distinct operations, and
// mgmt_get_ctl_cache_on_degrade reports which is in force.
int mgmt_set_ctl_cache_follow_on_degrade(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_set_ctl_cache_follow_on_degrade, controller);
}
int mgmt_set_ctl_cache_off_on_degrade(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_set_ctl_cache_off_on_degrade, controller);
}
int mgmt_get_ctl_force_drive_cache_on(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_force_drive_cache_on, controller, on);
}
int mgmt_enable_ctl_force_drive_cache_on(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_force_drive_cache_on, controller);
}
int mgmt_disable_ctl_force_drive_cache_on(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_force_drive_cache_on, controller);
}
// Unlike the routed reads, this goes through apiDispatcher().forward straight to the back end's
// getDriverVersion. The buffer is emptied first, so if nothing later writes it the caller sees an
// empty string rather than stale text. A size of 0 is refused because not even that terminator
// would fit.
int mgmt_get_ctl_driver_version(ObjectId controller, char* text, size_t size) {
  if (missingOutput(text) || size == 0) return failWith(kApiInvalidArgument);
  text[0] = '\0';
  return apiDispatcher().forward(
      OperationId::mgmt_get_ctl_driver_version, controller,
      [&](BackEnd& b) { return b.getDriverVersion(controller, text, size); });
}

// Ports, drives and limits.
int mgmt_get_ctl_num_ports(ObjectId controller, int* ports) {
  return routeReadValue(OperationId::mgmt_get_ctl_num_ports, controller, ports);
}
// Just calls mgmt_get_ctl_num_ports, so it runs under that operation id and its routing; a change
// to one reaches both.
int mgmt_get_ctl_num_ports_alias(ObjectId controller, int* ports) {
  return mgmt_get_ctl_num_ports(controller, ports);
}
int mgmt_get_ctl_num_drives(ObjectId controller, int* drives) {
  return routeReadValue(OperationId::mgmt_get_ctl_num_drives, controller, drives);
}
int mgmt_get_ctl_unit_limit(ObjectId controller, int* limit) {
  return routeReadValue(OperationId::mgmt_get_ctl_unit_limit, controller, limit);
}
// Routed under mgmt_get_ctl_unit_limit rather than an id of its own; mgmt_get_ctl_max_units below
// is a separate operation with its own id.
int mgmt_get_ctl_unit_limit_alias(ObjectId controller, int* limit) {
  return mgmt_get_ctl_unit_limit(controller, limit);
}
int mgmt_get_ctl_max_units(ObjectId controller, int* limit) {
  return routeReadValue(OperationId::mgmt_get_ctl_max_units, controller, limit);
}
int mgmt_get_ctl_max_drives_per_unit(ObjectId controller, int* limit) {
  return routeReadValue(OperationId::mgmt_get_ctl_max_drives_per_unit, controller, limit);
}
// A null output is refused here before dispatch, so the back end's getNumConnections is reached
// only with a pointer it may write. The lambda captures controller and the output by reference.
int mgmt_get_ctl_num_connections(ObjectId controller, int* connections) {
  if (missingOutput(connections)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_get_ctl_num_connections, controller,
      [&](BackEnd& b) { return b.getNumConnections(controller, connections); });
}
// Same shape: the back end fills the caller's IdList, and this layer only checks that the pointer
// is present.
int mgmt_get_ctl_all_ports_list(ObjectId controller, IdList* ports) {
  if (missingOutput(ports)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_ctl_all_ports_list, controller,
                                 [&](BackEnd& b) { return b.getAllPortsList(controller, ports); });
}
int mgmt_get_ctl_active_drive_count(ObjectId controller, int* drives) {
  if (missingOutput(drives)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_get_ctl_active_drive_count, controller,
      [&](BackEnd& b) { return b.getActiveDriveCount(controller, drives); });
}

// Background tasks and schedules.
int mgmt_get_ctl_rebuild_rate(ObjectId controller, int* rate) {
  // Rates and schedule state are read-only here; of the background-task settings, only the basic
  // verify preference has a setter in this file.
  return routeReadValue(OperationId::mgmt_get_ctl_rebuild_rate, controller, rate);
}
int mgmt_get_ctl_verify_rate(ObjectId controller, int* rate) {
  return routeReadValue(OperationId::mgmt_get_ctl_verify_rate, controller, rate);
}
int mgmt_get_ctl_rebuild_schedule_state(ObjectId controller, int* state) {
  return routeReadValue(OperationId::mgmt_get_ctl_rebuild_schedule_state, controller, state);
}
int mgmt_get_ctl_selftest_flags(ObjectId controller, int* flags) {
  return routeReadValue(OperationId::mgmt_get_ctl_selftest_flags, controller, flags);
}
int mgmt_get_ctl_basic_verify_pref(ObjectId controller, int* start) {
  return routeReadValue(OperationId::mgmt_get_ctl_basic_verify_pref, controller, start);
}
int mgmt_set_ctl_basic_verify_pref(ObjectId controller, int start) {
  return routeWriteValue(OperationId::mgmt_set_ctl_basic_verify_pref, controller,
                         static_cast<uint64_t>(start));
}
// kind goes to the back end exactly as given; only the table pointer is checked at this layer.
int mgmt_get_ctl_schedule_table(ObjectId controller, int kind, ScheduleTable* table) {
  if (missingOutput(table)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_get_ctl_schedule_table, controller,
      [&](BackEnd& b) { return b.getScheduleTable(controller, kind, table); });
}
