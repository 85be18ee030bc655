// Operations whose back end comes with the firmware image requests and the
// media scan of the oldest series: every back-end cell of their rows answers
// "not supported" until then.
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
int mgmt_start_ctl_media_scan(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_start_ctl_media_scan, controller);
}
int mgmt_stop_ctl_media_scan(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_stop_ctl_media_scan, controller);
}
