// Operations whose back end comes with the unit tasks of the oldest series:
// every back-end cell of their rows answers "not supported" until then.
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

int mgmt_commit_ctl(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_commit_ctl, controller);
}
int mgmt_pause_unit_rebuild(ObjectId unit) {
  return routeWithoutBackEnd(OperationId::mgmt_pause_unit_rebuild, unit);
}
int mgmt_resume_unit_rebuild(ObjectId unit) {
  return routeWithoutBackEnd(OperationId::mgmt_resume_unit_rebuild, unit);
}
