// Feature checks against the controller's feature level.
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

namespace {

// Fails with kApiInvalidArgument when there is nowhere to write the answer, before anything is
// forwarded. Otherwise it hands the operation id and controller to apiDispatcher().forward, with a
// handler that asks the back end it is given whether the controller has the feature. That call
// writes through the captured supported pointer, and its return value becomes this function's
// result.
int routeSupports(OperationId operation, ObjectId controller, LevelFeature feature,
                  int* supported) {
  if (missingOutput(supported)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(operation, controller, [&](BackEnd& b) {
    return b.supports(controller, feature, supported);
  });
}

}  // namespace

// These public checks differ only in the OperationId and LevelFeature they pair. A new check
// follows the same pattern.
int mgmt_supports_ext_drive_stats(ObjectId controller, int* supported) {
  return routeSupports(OperationId::mgmt_supports_ext_drive_stats, controller,
                       LevelFeature::kExtDriveStats, supported);
}
int mgmt_supports_fastresync(ObjectId controller, int* supported) {
  return routeSupports(OperationId::mgmt_supports_fastresync, controller, LevelFeature::kFastResync,
                       supported);
}
int mgmt_supports_phy_and_basic_verify(ObjectId controller, int* supported) {
  return routeSupports(OperationId::mgmt_supports_phy_and_basic_verify, controller,
                       LevelFeature::kPhyAndBasicVerify, supported);
}
int mgmt_supports_read_cache(ObjectId controller, int* supported) {
  return routeSupports(OperationId::mgmt_supports_read_cache, controller, LevelFeature::kReadCache,
                       supported);
}
int mgmt_supports_task_mode(ObjectId controller, int* supported) {
  return routeSupports(OperationId::mgmt_supports_task_mode, controller, LevelFeature::kTaskMode,
                       supported);
}
int mgmt_supports_write_dpo(ObjectId controller, int* supported) {
  return routeSupports(OperationId::mgmt_supports_write_dpo, controller, LevelFeature::kWriteDpo,
                       supported);
}

// Unlike the checks above, forward also gets a second handler. It ignores its int argument, sets
// supported to 0 and returns 0, so that path reports success with the feature absent.
int mgmt_supports_basic_verify(ObjectId controller, int* supported) {
  if (missingOutput(supported)) return failWith(kApiInvalidArgument);
  // Codes without basic verify answer 0 and succeed.
  return apiDispatcher().forward(
      OperationId::mgmt_supports_basic_verify, controller,
      [&](BackEnd& b) { return b.supports(controller, LevelFeature::kBasicVerify, supported); },
      [&](int) {
        *supported = 0;
        return 0;
      });
}
