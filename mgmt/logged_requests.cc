// The requests behind the operation-log wrappers. Those that are parameter
// writes are served here (drive identify lives with the enclosure
// operations); the unit configuration requests, S.M.A.R.T. data,
// diagnostic texts, firmware download and phy limits come with their own
// back ends and answer "not supported" until then.
#include "mgmt/logged_requests.h"

#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

int mgmt_delete_unit(ObjectId unit, int) {
  return routeWithoutBackEnd(OperationId::mgmt_delete_unit, unit);
}
int mgmt_export_unit(ObjectId unit, int) {
  return routeWithoutBackEnd(OperationId::mgmt_export_unit, unit);
}
int mgmt_remove_unit(ObjectId unit, int) {
  return routeWithoutBackEnd(OperationId::mgmt_remove_unit, unit);
}
int mgmt_rebuild_unit(ObjectId unit, const IdList* drives, int) {
  if (missingOutput(drives)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_rebuild_unit, unit);
}
int mgmt_start_unit_verify(ObjectId unit) {
  return routeWithoutBackEnd(OperationId::mgmt_start_unit_verify, unit);
}
int mgmt_migrate_unit(ObjectId unit, const IdList* drives, int, int, int, int) {
  if (missingOutput(drives)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_migrate_unit, unit);
}
int mgmt_split_mirror(ObjectId unit, int, IdList* units) {
  if (missingOutput(units)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_split_mirror, unit);
}
int mgmt_flush_unit(ObjectId unit) {
  return routeWithoutBackEnd(OperationId::mgmt_flush_unit, unit);
}
int mgmt_add_drive(ObjectId port, ObjectId* drive) {
  if (missingOutput(drive)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_add_drive, port);
}
int mgmt_remove_drive(ObjectId drive) {
  return apiDispatcher().forward(OperationId::mgmt_remove_drive, drive,
                                 [&](BackEnd& b) { return b.removeDrive(drive); });
}
int mgmt_rescan_ctl(ObjectId controller, int, IdList* units, IdList* drives) {
  if (missingOutput(units, drives)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_rescan_ctl, controller);
}

int mgmt_enable_unit_write_cache(ObjectId unit) {
  return routeWriteValue(OperationId::mgmt_enable_unit_write_cache, unit, 1);
}
int mgmt_disable_unit_write_cache(ObjectId unit) {
  return routeWriteValue(OperationId::mgmt_disable_unit_write_cache, unit, 0);
}
int mgmt_set_unit_read_cache(ObjectId unit, int mode) {
  if (mode < 0 || mode > 2) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_set_unit_read_cache, unit,
                                 [&](BackEnd& b) { return b.setUnitReadCache(unit, mode); });
}
int mgmt_enable_unit_autoverify(ObjectId unit) {
  return routeWriteValue(OperationId::mgmt_enable_unit_autoverify, unit, 1);
}
int mgmt_disable_unit_autoverify(ObjectId unit) {
  return routeWriteValue(OperationId::mgmt_disable_unit_autoverify, unit, 0);
}
int mgmt_set_unit_ignore_ecc(ObjectId unit, int ignore) {
  return routeWriteValue(OperationId::mgmt_set_unit_ignore_ecc, unit, ignore ? 1 : 0);
}
int mgmt_enable_unit_queuing(ObjectId unit) {
  return routeWriteValue(OperationId::mgmt_enable_unit_queuing, unit, 1);
}
int mgmt_disable_unit_queuing(ObjectId unit) {
  return routeWriteValue(OperationId::mgmt_disable_unit_queuing, unit, 0);
}
int mgmt_set_unit_name(ObjectId unit, const char* name) {
  return routeWriteText(OperationId::mgmt_set_unit_name, unit, name);
}
int mgmt_set_unit_datasafe(ObjectId unit, int mode) {
  return routeWriteValue(OperationId::mgmt_set_unit_datasafe, unit, static_cast<uint64_t>(mode));
}
int mgmt_set_unit_fastresync(ObjectId unit, int value) {
  return routeWriteValue(OperationId::mgmt_set_unit_fastresync, unit, static_cast<uint64_t>(value));
}

int mgmt_set_ctl_rebuild_rate(ObjectId controller, int rate) {
  return routeWriteValue(OperationId::mgmt_set_ctl_rebuild_rate, controller,
                         static_cast<uint64_t>(rate));
}
int mgmt_set_ctl_verify_rate(ObjectId controller, int rate) {
  return routeWriteValue(OperationId::mgmt_set_ctl_verify_rate, controller,
                         static_cast<uint64_t>(rate));
}
int mgmt_set_ctl_rebuild_task_mode(ObjectId controller, int mode) {
  return routeWriteValue(OperationId::mgmt_set_ctl_rebuild_task_mode, controller,
                         static_cast<uint64_t>(mode));
}
int mgmt_set_ctl_verify_task_mode(ObjectId controller, int mode) {
  return routeWriteValue(OperationId::mgmt_set_ctl_verify_task_mode, controller,
                         static_cast<uint64_t>(mode));
}
int mgmt_set_ctl_auto_rebuild(ObjectId controller, int) {
  return routeWithoutBackEnd(OperationId::mgmt_set_ctl_auto_rebuild, controller);
}
int mgmt_enable_ctl_auto_carve(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_enable_ctl_auto_carve, controller);
}
int mgmt_disable_ctl_auto_carve(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_disable_ctl_auto_carve, controller);
}
int mgmt_set_ctl_carve_size(ObjectId controller, uint64_t gigabytes) {
  return routeWriteValue(OperationId::mgmt_set_ctl_carve_size, controller, gigabytes);
}
int mgmt_enable_ctl_rebuild_schedule(ObjectId controller) {
  return routeWriteValue(OperationId::mgmt_enable_ctl_rebuild_schedule, controller, 1);
}
int mgmt_disable_ctl_rebuild_schedule(ObjectId controller) {
  return routeWriteValue(OperationId::mgmt_disable_ctl_rebuild_schedule, controller, 0);
}
int mgmt_set_ctl_verify_mode(ObjectId controller, int mode) {
  return routeWriteValue(OperationId::mgmt_set_ctl_verify_mode, controller,
                         static_cast<uint64_t>(mode));
}
int mgmt_set_ctl_schedule_slot(ObjectId controller, int kind, int slot, int start, int duration) {
  return apiDispatcher().forward(
      OperationId::mgmt_set_ctl_schedule_slot, controller, [&](BackEnd& b) {
        return b.setScheduleSlot(controller, kind, slot, static_cast<uint16_t>(start),
                                 static_cast<uint16_t>(duration));
      });
}
int mgmt_set_ctl_selftest_flags(ObjectId controller, int flags) {
  return routeWriteValue(OperationId::mgmt_set_ctl_selftest_flags, controller,
                         static_cast<uint64_t>(flags));
}
int mgmt_set_ctl_stagger(ObjectId controller, int seconds) {
  return routeWriteValue(OperationId::mgmt_set_ctl_stagger, controller,
                         static_cast<uint64_t>(seconds));
}
int mgmt_set_ctl_spinup(ObjectId controller, int drives) {
  return routeWriteValue(OperationId::mgmt_set_ctl_spinup, controller,
                         static_cast<uint64_t>(drives));
}

int mgmt_get_drive_smart(ObjectId drive, uint8_t* data, size_t size) {
  if (missingOutput(data)) return failWith(kApiInvalidArgument);
  return routeReadBytes(OperationId::mgmt_get_drive_smart, drive, data, size);
}
int mgmt_get_ctl_diag_text(ObjectId controller, char* text, size_t) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_get_ctl_diag_text, controller);
}
int mgmt_get_ctl_log_text(ObjectId controller, char* text, size_t) {
  if (missingOutput(text)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_get_ctl_log_text, controller);
}
int mgmt_start_bbu_test(ObjectId controller) {
  return routeWriteValue(OperationId::mgmt_start_bbu_test, controller, 1);
}
int mgmt_enable_bbu(ObjectId controller) {
  return routeWriteValue(OperationId::mgmt_enable_bbu, controller, 1);
}
int mgmt_disable_bbu(ObjectId controller) {
  return routeWriteValue(OperationId::mgmt_disable_bbu, controller, 0);
}
int mgmt_set_phy_link_limit(ObjectId phy, int limit) {
  return apiDispatcher().forward(OperationId::mgmt_set_phy_link_limit, phy,
                                 [&](BackEnd& b) { return b.setPhyLinkLimit(phy, limit); });
}
