// The requests behind the operation-log wrappers: the unit configuration
// requests (with the create requests of operations.h, which share their
// back-end work), and those that are parameter writes (drive identify lives
// with the enclosure operations). S.M.A.R.T. data, diagnostic texts,
// firmware download and phy limits answer "not supported" until their back
// ends come.
#include "mgmt/logged_requests.h"

#include "mgmt/firmware_command.h"
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

namespace {

/// Operations that take a drive list route by the controller of its first drive.
ObjectId firstDriveOf(const IdList* drives) {
  // An empty list routes by kBlankObjectId. The list must not be null, because it is dereferenced
  // here.
  return idListSize(*drives) > 0 ? drives->ids[0] : kBlankObjectId;
}

// The pointer check runs before firstDriveOf, which dereferences the drive list. All four create
// entry points share this path; they differ only in the operation id that is logged and in the
// request fields.
int createThrough(OperationId operation, const CreateUnitRequest& request, ObjectId* unit) {
  if (missingOutput(request.drives, unit)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(operation, firstDriveOf(request.drives),
                                 [&](BackEnd& b) { return b.createUnit(request, unit); });
}

// The request stores the caller's drive list and volume size pointers themselves, not copies. The
// plain variants leave volumeSizes null and volumeCount 0.
CreateUnitRequest createRequest(const IdList* drives, int typeCode, int stripeCode,
                                int drivesPerSubunit, int makeOsAware,
                                const uint64_t* volumeSizes = nullptr, int volumeCount = 0) {
  // Every field is set explicitly, so defaults of CreateUnitRequest play no part.
  CreateUnitRequest request;
  request.drives = drives;
  request.typeCode = typeCode;
  request.stripeCode = stripeCode;
  request.drivesPerSubunit = drivesPerSubunit;
  request.makeOsAware = makeOsAware;
  request.volumeSizes = volumeSizes;
  request.volumeCount = volumeCount;
  return request;
}

}  // namespace

// No subunit grouping: drivesPerSubunit is passed as 0.
int mgmt_create_unit_plain(const IdList* drives, int typeCode, int stripeCode, int makeOsAware,
                           ObjectId* unit) {
  return createThrough(OperationId::mgmt_create_unit_plain,
                       createRequest(drives, typeCode, stripeCode, 0, makeOsAware), unit);
}
int mgmt_create_unit_plain_grouped(const IdList* drives, int typeCode, int stripeCode,
                                   int drivesPerSubunit, int makeOsAware, ObjectId* unit) {
  return createThrough(
      OperationId::mgmt_create_unit_plain_grouped,
      createRequest(drives, typeCode, stripeCode, drivesPerSubunit, makeOsAware), unit);
}
// The only variant pair that passes volume sizes; the grouped form below adds drivesPerSubunit.
int mgmt_create_unit(const IdList* drives, int typeCode, int stripeCode, int makeOsAware,
                     const uint64_t* volumeSizes, int volumeCount, ObjectId* unit) {
  return createThrough(
      OperationId::mgmt_create_unit,
      createRequest(drives, typeCode, stripeCode, 0, makeOsAware, volumeSizes, volumeCount), unit);
}
int mgmt_create_unit_grouped(const IdList* drives, int typeCode, int stripeCode,
                             int drivesPerSubunit, int makeOsAware, const uint64_t* volumeSizes,
                             int volumeCount, ObjectId* unit) {
  return createThrough(OperationId::mgmt_create_unit_grouped,
                       createRequest(drives, typeCode, stripeCode, drivesPerSubunit, makeOsAware,
                                     volumeSizes, volumeCount),
                       unit);
}

// Delete and export share one back-end call and differ only in the kDeleteUnit flag passed as its
// mode.
int mgmt_delete_unit(ObjectId unit, int makeOsAware) {
  return apiDispatcher().forward(OperationId::mgmt_delete_unit, unit, [&](BackEnd& b) {
    return b.deleteUnit(unit, makeOsAware, kDeleteUnitDelete);
  });
}
int mgmt_export_unit(ObjectId unit, int makeOsAware) {
  return apiDispatcher().forward(OperationId::mgmt_export_unit, unit, [&](BackEnd& b) {
    return b.deleteUnit(unit, makeOsAware, kDeleteUnitExport);
  });
}
// Routed by the unit id; the back end gets only the unit and the OS flag.
int mgmt_remove_unit(ObjectId unit, int makeOsAware) {
  return apiDispatcher().forward(OperationId::mgmt_remove_unit, unit,
                                 [&](BackEnd& b) { return b.removeUnit(unit, makeOsAware); });
}
// Only the drive list is checked; routing is by the unit, not by the first drive.
int mgmt_rebuild_unit(ObjectId unit, const IdList* drives, int ignoreEcc) {
  if (missingOutput(drives)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_rebuild_unit, unit, [&](BackEnd& b) {
    return b.rebuildUnit(unit, drives, ignoreEcc);
  });
}
// Pause and resume take nothing but the unit and route by it.
int mgmt_pause_unit_rebuild(ObjectId unit) {
  return apiDispatcher().forward(OperationId::mgmt_pause_unit_rebuild, unit,
                                 [&](BackEnd& b) { return b.pauseRebuild(unit); });
}
int mgmt_resume_unit_rebuild(ObjectId unit) {
  return apiDispatcher().forward(OperationId::mgmt_resume_unit_rebuild, unit,
                                 [&](BackEnd& b) { return b.resumeRebuild(unit); });
}
// Start and stop differ only in the boolean passed to verifyUnit.
int mgmt_start_unit_verify(ObjectId unit) {
  return apiDispatcher().forward(OperationId::mgmt_start_unit_verify, unit,
                                 [&](BackEnd& b) { return b.verifyUnit(unit, true); });
}
int mgmt_stop_unit_verify(ObjectId unit) {
  return apiDispatcher().forward(OperationId::mgmt_stop_unit_verify, unit,
                                 [&](BackEnd& b) { return b.verifyUnit(unit, false); });
}
// The parameter order here puts drivesPerSubunit last, unlike the create calls; it is passed
// straight to migrateUnit.
int mgmt_migrate_unit(ObjectId unit, const IdList* drives, int typeCode, int stripeCode,
                      int makeOsAware, int drivesPerSubunit) {
  if (missingOutput(drives)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_migrate_unit, unit, [&](BackEnd& b) {
    return b.migrateUnit(unit, drives, typeCode, stripeCode, makeOsAware, drivesPerSubunit);
  });
}
// The units list is an output that receives the units the split produces, so it must be present.
int mgmt_split_mirror(ObjectId unit, int makeOsAware, IdList* units) {
  if (missingOutput(units)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_split_mirror, unit, [&](BackEnd& b) {
    return b.splitMirror(unit, makeOsAware, units);
  });
}
int mgmt_flush_unit(ObjectId unit) {
  return apiDispatcher().forward(OperationId::mgmt_flush_unit, unit,
                                 [&](BackEnd& b) { return b.flushUnit(unit); });
}
// Routed by the port id; the new drive's id is written through the drive pointer.
int mgmt_add_drive(ObjectId port, ObjectId* drive) {
  if (missingOutput(drive)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_add_drive, port,
                                 [&](BackEnd& b) { return b.addDrive(port, drive); });
}
int mgmt_remove_drive(ObjectId drive) {
  return apiDispatcher().forward(OperationId::mgmt_remove_drive, drive,
                                 [&](BackEnd& b) { return b.removeDrive(drive); });
}
// Both output lists must be present before the controller is asked to rescan.
int mgmt_rescan_ctl(ObjectId controller, int makeOsAware, IdList* units, IdList* drives) {
  if (missingOutput(units, drives)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_rescan_ctl, controller, [&](BackEnd& b) {
    return b.rescan(controller, makeOsAware, units, drives);
  });
}
int mgmt_import_units(const IdList* drives, int makeOsAware, IdList* units) {
  if (missingOutput(drives, units)) return failWith(kApiInvalidArgument);
  // An empty list is refused here with its own error, so firstDriveOf below never returns the
  // blank id for this call.
  if (idListSize(*drives) == 0) return failWith(kApiNoDrivesSpecified);
  return apiDispatcher().forward(OperationId::mgmt_import_units, firstDriveOf(drives),
                                 [&](BackEnd& b) { return b.importUnits(drives, makeOsAware, units); });
}

// No value is passed for a fixed write: what is written is tied to the operation id, so each
// enable and disable pair differs only in that id.
int mgmt_enable_unit_write_cache(ObjectId unit) {
  return routeWriteFixed(OperationId::mgmt_enable_unit_write_cache, unit);
}
int mgmt_disable_unit_write_cache(ObjectId unit) {
  return routeWriteFixed(OperationId::mgmt_disable_unit_write_cache, unit);
}
int mgmt_set_unit_read_cache(ObjectId unit, int mode) {
  // The only setting whose range is checked here: 0, 1 and 2 pass, anything else fails before
  // dispatch.
  if (mode < 0 || mode > 2) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_set_unit_read_cache, unit,
                                 [&](BackEnd& b) { return b.setUnitReadCache(unit, mode); });
}
int mgmt_enable_unit_autoverify(ObjectId unit) {
  return routeWriteFixed(OperationId::mgmt_enable_unit_autoverify, unit);
}
int mgmt_disable_unit_autoverify(ObjectId unit) {
  return routeWriteFixed(OperationId::mgmt_disable_unit_autoverify, unit);
}
int mgmt_set_unit_ignore_ecc(ObjectId unit, int ignore) {
  // Any nonzero value is sent as 1, so ignore = 5 writes 1.
  return routeWriteValue(OperationId::mgmt_set_unit_ignore_ecc, unit, ignore ? 1 : 0);
}
int mgmt_enable_unit_queuing(ObjectId unit) {
  return routeWriteFixed(OperationId::mgmt_enable_unit_queuing, unit);
}
int mgmt_disable_unit_queuing(ObjectId unit) {
  return routeWriteFixed(OperationId::mgmt_disable_unit_queuing, unit);
}
// The name is passed on as given; its length is left to the text write.
int mgmt_set_unit_name(ObjectId unit, const char* name) {
  return routeWriteText(OperationId::mgmt_set_unit_name, unit, name);
}
int mgmt_set_unit_datasafe(ObjectId unit, int mode) {
  // A negative mode converts modulo 2^64, so -1 becomes 0xFFFFFFFFFFFFFFFF; no range check is made
  // here. The controller settings below are cast the same way.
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
int mgmt_set_ctl_auto_rebuild(ObjectId controller, int policy) {
  return routeWriteValue(OperationId::mgmt_set_ctl_auto_rebuild, controller,
                         static_cast<uint64_t>(policy));
}
int mgmt_enable_ctl_auto_carve(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_auto_carve, controller);
}
int mgmt_disable_ctl_auto_carve(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_auto_carve, controller);
}
// The value is passed on exactly as the caller gives it, one less than the sector count as its
// name says.
int mgmt_set_ctl_carve_size(ObjectId controller, uint64_t sectorsLessOne) {
  return routeWriteValue(OperationId::mgmt_set_ctl_carve_size, controller, sectorsLessOne);
}
int mgmt_enable_ctl_rebuild_schedule(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_rebuild_schedule, controller);
}
int mgmt_disable_ctl_rebuild_schedule(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_rebuild_schedule, controller);
}
int mgmt_set_ctl_verify_mode(ObjectId controller, int mode) {
  return routeWriteValue(OperationId::mgmt_set_ctl_verify_mode, controller,
                         static_cast<uint64_t>(mode));
}
// Takes four values at once, so it goes straight to the back end instead of through a single
// parameter write.
int mgmt_set_ctl_schedule_slot(ObjectId controller, int kind, int slot, int start, int duration) {
  return apiDispatcher().forward(
      OperationId::mgmt_set_ctl_schedule_slot, controller, [&](BackEnd& b) {
        // Start and duration keep only their low 16 bits: -1 becomes 0xFFFF and 70000 becomes
        // 4464.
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
  // The buffer is checked before routing, and its size is passed along unchanged as the read's
  // limit.
  return routeReadBytes(OperationId::mgmt_get_drive_smart, drive, data, size);
}
// Diagnostic and log texts both go through routeReadText, each with the caller's buffer and size.
int mgmt_get_ctl_diag_text(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_diag_text, controller, text, size);
}
int mgmt_get_ctl_log_text(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_ctl_log_text, controller, text, size);
}
// The battery test and the enable and disable calls are fixed writes routed by the controller id.
int mgmt_start_bbu_test(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_start_bbu_test, controller);
}
int mgmt_enable_bbu(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_bbu, controller);
}
int mgmt_disable_bbu(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_bbu, controller);
}
// The limit goes to setPhyLinkLimit unchecked; routing is by the phy id.
int mgmt_set_phy_link_limit(ObjectId phy, int limit) {
  return apiDispatcher().forward(OperationId::mgmt_set_phy_link_limit, phy,
                                 [&](BackEnd& b) { return b.setPhyLinkLimit(phy, limit); });
}
