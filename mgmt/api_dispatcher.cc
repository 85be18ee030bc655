#include "mgmt/api_dispatcher.h"

#include "driver/driver_table.h"

namespace zt {

Route ApiDispatcher::route(std::string_view operation, ObjectId id, int* architectureCode) const {
  const RoutingRow* row = routingRowFor(operation);
  const int code = drv_get_arch(blankIdFor(kTagController, idController(id)));
  if (architectureCode != nullptr) *architectureCode = code;
  if (row == nullptr) return Route::kNotSupported;
  return routeFor(*row, code);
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
  assert(!"an operation with a routine of its own forwarded without it");
  return notSupported();
}

ApiDispatcher& apiDispatcher() {
  static ApiDispatcher dispatcher(legacyBackEnd(), mainBackEnd(), extendedBackEnd());
  return dispatcher;
}

}  // namespace zt
