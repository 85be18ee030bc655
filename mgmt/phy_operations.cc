// Phy reads that are not drive reads.
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

int mgmt_get_phy_link_limit(ObjectId phy, int* limit) {
  if (missingOutput(limit)) return failWith(kApiInvalidArgument);
  // The dispatcher calls the lambda with the back end it chooses for this operation and phy, and
  // that call's result is returned.
  return apiDispatcher().forward(OperationId::mgmt_get_phy_link_limit, phy,
                                 [&](BackEnd& b) { return b.getPhyLinkLimit(phy, limit); });
}
