// Operations with no back end yet: every back-end cell of their rows answers
// "not supported".
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

int mgmt_commit_ctl(ObjectId controller) {
  return routeWithoutBackEnd(OperationId::mgmt_commit_ctl, controller);
}
