// Operations whose back end comes with the firmware image and unit
// configuration requests: every back-end cell of their rows answers "not
// supported" until then.
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

int mgmt_check_expander_image(ObjectId enclosure, int, const char*, int* comparison) {
  if (missingOutput(comparison)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_check_expander_image, enclosure);
}
int mgmt_download_expander_firmware(ObjectId enclosure, int, const char*, int) {
  return routeWithoutBackEnd(OperationId::mgmt_download_expander_firmware, enclosure);
}
int mgmt_commit_ctl(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_commit_ctl, controller);
}
int mgmt_pause_unit_rebuild(ObjectId unit) {
  return routeWithoutBackEnd(OperationId::mgmt_pause_unit_rebuild, unit);
}
int mgmt_resume_unit_rebuild(ObjectId unit) {
  return routeWithoutBackEnd(OperationId::mgmt_resume_unit_rebuild, unit);
}
int mgmt_start_ctl_media_scan(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_start_ctl_media_scan, controller);
}
int mgmt_stop_ctl_media_scan(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_stop_ctl_media_scan, controller);
}
int mgmt_stop_unit_verify(ObjectId unit) {
  return routeWithoutBackEnd(OperationId::mgmt_stop_unit_verify, unit);
}

namespace {

/// Operations that take a drive list route by the controller of its first drive.
ObjectId firstDriveOf(const IdList* drives) {
  return idListSize(*drives) > 0 ? drives->ids[0] : kBlankObjectId;
}

}  // namespace

int mgmt_create_unit(const IdList* drives, int, int, int, const uint64_t*, int, ObjectId* unit) {
  if (missingOutput(drives, unit)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_create_unit, firstDriveOf(drives));
}
int mgmt_create_unit_grouped(const IdList* drives, int, int, int, int, const uint64_t*, int,
                             ObjectId* unit) {
  if (missingOutput(drives, unit)) return failWith(kApiInvalidArgument);
  return routeWithoutBackEnd(OperationId::mgmt_create_unit_grouped, firstDriveOf(drives));
}
int mgmt_import_units(const IdList* drives, int, IdList* units) {
  if (missingOutput(drives, units)) return failWith(kApiInvalidArgument);
  if (idListSize(*drives) == 0) return failWith(kApiNoDrivesSpecified);
  return routeWithoutBackEnd(OperationId::mgmt_import_units, firstDriveOf(drives));
}
