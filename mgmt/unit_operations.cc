// Unit reads: lists and the values derived from the configuration
// descriptor, and the unit settings that are plain parameters.
#include <cstdio>
#include <cstring>

#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

namespace {

/// Forwards a back-end method with the unit id and one out-parameter.
template <class Out, class Method>
int routeUnitRead(OperationId operation, ObjectId unit, Out* out, Method method) {
  // Every unit read with one out-parameter passes through here. A missing output is refused with
  // kApiInvalidArgument before the dispatcher sees the request, and the lambda calls the chosen
  // back-end member with the same id the dispatcher routes on.
  if (missingOutput(out)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(operation, unit,
                                 [&](BackEnd& backEnd) { return (backEnd.*method)(unit, out); });
}

}  // namespace

int mgmt_get_unit_id_list(ObjectId controller, IdList* units) {
  return routeUnitRead(OperationId::mgmt_get_unit_id_list, controller, units,
                       &BackEnd::getUnitIdList);
}
int mgmt_get_subunit_id_list(ObjectId unit, IdList* subunits) {
  return routeUnitRead(OperationId::mgmt_get_subunit_id_list, unit, subunits,
                       &BackEnd::getSubunitIdList);
}
int mgmt_get_unit_drive_list(ObjectId unit, IdList* drives) {
  return routeUnitRead(OperationId::mgmt_get_unit_drive_list, unit, drives,
                       &BackEnd::getUnitDriveList);
}
int mgmt_get_unit_raid6_component_list(ObjectId unit, IdList* components) {
  return routeUnitRead(OperationId::mgmt_get_unit_raid6_component_list, unit, components,
                       &BackEnd::getRaid6ComponentList);
}
int mgmt_get_unit_config_type(ObjectId unit, int* typeCode) {
  return routeUnitRead(OperationId::mgmt_get_unit_config_type, unit, typeCode,
                       &BackEnd::getUnitConfigType);
}
int mgmt_get_unit_status(ObjectId unit, int* status) {
  return routeUnitRead(OperationId::mgmt_get_unit_status, unit, status, &BackEnd::getUnitStatus);
}
int mgmt_get_unit_flags(ObjectId unit, int* flags) {
  return routeUnitRead(OperationId::mgmt_get_unit_flags, unit, flags, &BackEnd::getUnitFlags);
}
int mgmt_get_unit_stripe_size(ObjectId unit, uint32_t* kilobytes) {
  return routeUnitRead(OperationId::mgmt_get_unit_stripe_size, unit, kilobytes,
                       &BackEnd::getUnitStripeSize);
}
int mgmt_get_unit_percent_complete(ObjectId unit, int* percent) {
  return routeUnitRead(OperationId::mgmt_get_unit_percent_complete, unit, percent,
                       &BackEnd::getUnitPercentComplete);
}
int mgmt_get_unit_read_cache(ObjectId unit, int* mode) {
  return routeUnitRead(OperationId::mgmt_get_unit_read_cache, unit, mode,
                       &BackEnd::getUnitReadCache);
}
// This read is routed on a drive's id, not a unit's; routeUnitRead hands whatever id it gets to
// both the dispatcher and the back-end method.
int mgmt_get_drive_unit(ObjectId drive, ObjectId* unit) {
  return routeUnitRead(OperationId::mgmt_get_drive_unit, drive, unit, &BackEnd::getDriveUnit);
}

int mgmt_get_unit_capacity(ObjectId unit, uint64_t* sectors) {
  // A subunit's size is not the unit's: its back end works it out.
  if (idTag(unit) == kTagUnit && idByte(unit, kIdUnitDepth) > 1) {
    // Only an id tagged as a unit whose depth byte exceeds 1 takes this path. Depth 2, for
    // example, goes to getSubunitCapacity, while depth 1 or an id with another tag falls through
    // to the plain value read below.
    if (missingOutput(sectors)) return failWith(kApiInvalidArgument);
    return apiDispatcher().forward(OperationId::mgmt_get_unit_capacity, unit,
                                   [&](BackEnd& b) { return b.getSubunitCapacity(unit, sectors); });
  }
  // Top-level units and ids with any other tag read the capacity as a plain parameter value.
  return routeReadValue(OperationId::mgmt_get_unit_capacity, unit, sectors);
}
int mgmt_get_unit_name(ObjectId unit, char* text, size_t size) {
  // Name and serial are text reads, and routeReadText gets the caller's buffer and size as given.
  return routeReadText(OperationId::mgmt_get_unit_name, unit, text, size);
}
int mgmt_get_unit_serial(ObjectId unit, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_unit_serial, unit, text, size);
}
int mgmt_get_unit_write_cache(ObjectId unit, int* on) {
  // The on/off and mode settings from here on are single values read through routeReadValue, with
  // no output check in this file.
  return routeReadValue(OperationId::mgmt_get_unit_write_cache, unit, on);
}
int mgmt_get_unit_autoverify(ObjectId unit, int* on) {
  return routeReadValue(OperationId::mgmt_get_unit_autoverify, unit, on);
}
int mgmt_get_unit_ignore_ecc(ObjectId unit, int* on) {
  return routeReadValue(OperationId::mgmt_get_unit_ignore_ecc, unit, on);
}
int mgmt_get_unit_queuing(ObjectId unit, int* on) {
  return routeReadValue(OperationId::mgmt_get_unit_queuing, unit, on);
}
int mgmt_get_unit_datasafe(ObjectId unit, int* mode) {
  return routeReadValue(OperationId::mgmt_get_unit_datasafe, unit, mode);
}
int mgmt_get_unit_volume_count(ObjectId unit, int* volumes) {
  return routeReadValue(OperationId::mgmt_get_unit_volume_count, unit, volumes);
}
int mgmt_get_unit_volume_sizes(ObjectId unit, uint64_t* sizes, size_t capacity, int* volumes) {
  // Both the array and the count pointer are checked. Capacity goes to the back end unchanged, so
  // how many entries land in sizes is left to getUnitVolumeSizes.
  if (missingOutput(sizes, volumes)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_unit_volume_sizes, unit, [&](BackEnd& b) {
    return b.getUnitVolumeSizes(unit, sizes, capacity, volumes);
  });
}

// The volume list for display is the unit's volume count (table 0x0300+unit,
// index 16) in decimal. Unlike mgmt_get_unit_volume_count, every series that
// carves volumes is routed to it.
int mgmt_get_unit_volumes(ObjectId unit, char* text, size_t size) {
  // The size must be at least 1 because the next line writes a terminator even when the read
  // fails.
  if (missingOutput(text) || size == 0) return failWith(kApiInvalidArgument);
  // The text is emptied first, so the caller sees an empty string rather than stale text when the
  // read answers non-zero.
  text[0] = '\0';
  unsigned count = 0;
  // count is formatted only when the read answers 0; it is unsigned to match the "%u" format.
  const int result = routeReadValue(OperationId::mgmt_get_unit_volumes, unit, &count);
  // snprintf cuts the number to size − 1 characters: a count of 12 in a 2-byte buffer gives "1".
  if (result == 0) std::snprintf(text, size, "%u", count);
  return result;
}
int mgmt_get_unit_fastresync(ObjectId unit, int* value) {
  return routeReadValue(OperationId::mgmt_get_unit_fastresync, unit, value);
}
int mgmt_get_unit_write_dpo(ObjectId unit, int* policy) {
  if (missingOutput(policy)) return failWith(kApiInvalidArgument);
  // The out-pointer is checked here, but no back-end method is named; only the operation and id
  // reach routeWithoutBackEnd.
  return routeWithoutBackEnd(OperationId::mgmt_get_unit_write_dpo, unit);
}
int mgmt_set_unit_write_dpo(ObjectId unit, int) {
  return routeWithoutBackEnd(OperationId::mgmt_set_unit_write_dpo, unit);
}
int mgmt_get_unit_init_state(ObjectId unit, int* initialized) {
  // This has the same shape as routeUnitRead, written out with a lambda. The next two reads differ
  // only in the back-end method they reach.
  if (missingOutput(initialized)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_unit_init_state, unit,
                                 [&](BackEnd& b) { return b.getUnitInitState(unit, initialized); });
}
int mgmt_get_unit_task_run_state(ObjectId unit, int* running) {
  if (missingOutput(running)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_unit_task_run_state, unit,
                                 [&](BackEnd& b) { return b.getUnitTaskRunState(unit, running); });
}
int mgmt_get_unit_parity_number(ObjectId unit, int* parity) {
  if (missingOutput(parity)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_unit_parity_number, unit,
                                 [&](BackEnd& b) { return b.getUnitParityNumber(unit, parity); });
}
int mgmt_get_unit_power_save_status(ObjectId unit, int* active) {
  return routeReadValue(OperationId::mgmt_get_unit_power_save_status, unit, active);
}
int mgmt_get_unit_power_save_timer(ObjectId unit, int* minutes) {
  return routeReadValue(OperationId::mgmt_get_unit_power_save_timer, unit, minutes);
}
int mgmt_set_unit_power_save_timer(ObjectId unit, int minutes) {
  // The minutes are widened to uint64_t; a negative int wraps modulo 2^64, so −1 arrives as 2^64 −
  // 1.
  return routeWriteValue(OperationId::mgmt_set_unit_power_save_timer, unit,
                         static_cast<uint64_t>(minutes));
}
int mgmt_get_unit_ignore_bbu_not_ready(ObjectId unit, int* ignore) {
  return routeReadValue(OperationId::mgmt_get_unit_ignore_bbu_not_ready, unit, ignore);
}
int mgmt_set_unit_ignore_bbu_not_ready(ObjectId unit, int ignore) {
  // The flag is widened the same way: 0 and 1 pass unchanged, and a negative value wraps modulo
  // 2^64.
  return routeWriteValue(OperationId::mgmt_set_unit_ignore_bbu_not_ready, unit,
                         static_cast<uint64_t>(ignore));
}
