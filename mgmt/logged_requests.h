// The requests behind the operation-log wrappers. The command layer calls
// the mgmt_log_ wrappers (operations.h), which perform one of these and log
// it; nothing else should call them. Each has its entry in
// operation_list.def, like the public operations.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/id_list.h"
#include "mgmt/object_id.h"

using zt::IdList;
using zt::ObjectId;

// Unit configuration.
int mgmt_create_unit_plain(const IdList* drives, int typeCode, int stripeCode, int makeOsAware,
                           ObjectId* unit);
int mgmt_create_unit_plain_grouped(const IdList* drives, int typeCode, int stripeCode,
                                   int drivesPerSubunit, int makeOsAware, ObjectId* unit);
int mgmt_delete_unit(ObjectId unit, int makeOsAware);
int mgmt_export_unit(ObjectId unit, int makeOsAware);
/// Exports the unit, then removes each of its drives.
int mgmt_remove_unit(ObjectId unit, int makeOsAware);
int mgmt_rebuild_unit(ObjectId unit, const IdList* drives, int ignoreEcc);
int mgmt_start_unit_verify(ObjectId unit);
int mgmt_migrate_unit(ObjectId unit, const IdList* drives, int typeCode, int stripeCode,
                      int makeOsAware, int drivesPerSubunit);
int mgmt_split_mirror(ObjectId unit, int makeOsAware, IdList* units);
int mgmt_flush_unit(ObjectId unit);
int mgmt_add_drive(ObjectId port, ObjectId* drive);
int mgmt_remove_drive(ObjectId drive);
int mgmt_rescan_ctl(ObjectId controller, int makeOsAware, IdList* units, IdList* drives);

// Unit settings.
int mgmt_enable_unit_write_cache(ObjectId unit);
int mgmt_disable_unit_write_cache(ObjectId unit);
/// 0 off, 1 basic, 2 intelligent.
int mgmt_set_unit_read_cache(ObjectId unit, int mode);
int mgmt_enable_unit_autoverify(ObjectId unit);
int mgmt_disable_unit_autoverify(ObjectId unit);
/// 1: continue on ECC errors during rebuild; 0: halt on them.
int mgmt_set_unit_ignore_ecc(ObjectId unit, int ignore);
int mgmt_enable_unit_queuing(ObjectId unit);
int mgmt_disable_unit_queuing(ObjectId unit);
int mgmt_set_unit_name(ObjectId unit, const char* name);
int mgmt_set_unit_datasafe(ObjectId unit, int mode);
int mgmt_set_unit_fastresync(ObjectId unit, int value);

// Controller settings.
int mgmt_set_ctl_rebuild_rate(ObjectId controller, int rate);
int mgmt_set_ctl_verify_rate(ObjectId controller, int rate);
int mgmt_set_ctl_rebuild_task_mode(ObjectId controller, int mode);
int mgmt_set_ctl_verify_task_mode(ObjectId controller, int mode);
int mgmt_set_ctl_auto_rebuild(ObjectId controller, int policy);
int mgmt_enable_ctl_auto_carve(ObjectId controller);
int mgmt_disable_ctl_auto_carve(ObjectId controller);
int mgmt_set_ctl_carve_size(ObjectId controller, uint64_t sectorsLessOne);
int mgmt_enable_ctl_rebuild_schedule(ObjectId controller);
int mgmt_disable_ctl_rebuild_schedule(ObjectId controller);
/// 0 off, 1 advanced, 2 basic.
int mgmt_set_ctl_verify_mode(ObjectId controller, int mode);
/// `kind` 0 rebuild, 1 verify, 2 self-test; `slot` 0..6; `start` in local
/// minutes from Sunday 00:00 (0xFFFF frees the slot).
int mgmt_set_ctl_schedule_slot(ObjectId controller, int kind, int slot, int start, int duration);
int mgmt_set_ctl_selftest_flags(ObjectId controller, int flags);
int mgmt_set_ctl_stagger(ObjectId controller, int seconds);
int mgmt_set_ctl_spinup(ObjectId controller, int drives);

// Drives, phys, battery, diagnostics and firmware.
int mgmt_set_drive_identify(ObjectId drive, int on);
int mgmt_get_drive_smart(ObjectId drive, uint8_t* data, size_t size);
int mgmt_get_ctl_diag_text(ObjectId controller, char* text, size_t size);
int mgmt_get_ctl_log_text(ObjectId controller, char* text, size_t size);
int mgmt_start_bbu_test(ObjectId controller);
int mgmt_enable_bbu(ObjectId controller);
int mgmt_disable_bbu(ObjectId controller);
int mgmt_download_ctl_firmware(ObjectId controller, const char* path);
int mgmt_set_phy_link_limit(ObjectId phy, int limit);
