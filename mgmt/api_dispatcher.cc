/*
 * Picks a route from the controller's architecture code in the driver table and maps back-end
 * routes to the three held back ends. It also answers failures and holds the process dispatcher.
 */
#include "mgmt/api_dispatcher.h"

#include "driver/driver_table.h"

namespace zt {

Route ApiDispatcher::route(OperationId operation, ObjectId id, int* architectureCode) const {
  // Only the controller byte of id counts, so every id on one controller gets the same code.
  const int code = drv_get_arch(blankIdFor(kTagController, idController(id)));
  if (architectureCode != nullptr) *architectureCode = code;
  return routeFor(routingRowFor(operation), code);
}

BackEnd* ApiDispatcher::backEndFor(Route route) const {
  switch (route) {
    case Route::kLegacy:
      return &legacy_;
    case Route::kMain:
      return &main_;
    case Route::kExtended:
      return &extended_;
    default:
      return nullptr;
  }
}

int ApiDispatcher::notSupported() {
  failWithApiError(kApiNotSupported);
  return -1;
}

int ApiDispatcher::ownRoutineMissing() {
  // Fires in debug builds; otherwise the call still fails as not supported.
  assert(!"an operation with a routine of its own forwarded without it");
  return notSupported();
}

ApiDispatcher& apiDispatcher() {
  static ApiDispatcher dispatcher(legacyBackEnd(), mainBackEnd(), extendedBackEnd());
  return dispatcher;
}

}  // namespace zt
