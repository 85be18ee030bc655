// The oldest series' scan of every drive's media, started and stopped on
// command; the other series scan on their own schedule.
#include "mgmt/api_dispatcher.h"
#include "mgmt/operations.h"

using namespace zt;

int mgmt_start_ctl_media_scan(ObjectId controller) {
  return apiDispatcher().forward(OperationId::mgmt_start_ctl_media_scan, controller,
                                 [&](BackEnd& b) { return b.mediaScan(controller, true); });
}
int mgmt_stop_ctl_media_scan(ObjectId controller) {
  return apiDispatcher().forward(OperationId::mgmt_stop_ctl_media_scan, controller,
                                 [&](BackEnd& b) { return b.mediaScan(controller, false); });
}
