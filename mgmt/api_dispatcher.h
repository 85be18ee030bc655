// The one dispatcher behind every routed mgmt_ operation: it learns the
// controller's architecture code from the driver table and forwards the
// call to the back end the operation's routing row names for that code.
//
// A routed operation is written as
//
//   int mgmt_get_unit_flags(ObjectId unit, int* flags) {
//     return apiDispatcher().forward(OperationId::mgmt_get_unit_flags, unit,
//         [&](BackEnd& backEnd) { return backEnd.getUnitFlags(unit, flags); });
//   }
//
// with its row in operation_list.def and getUnitFlags a virtual method of
// BackEnd (back_end.h). Operations with a routine of their own pass a
// second callable that receives the architecture code.
#pragma once

#include <cassert>

#include "mgmt/back_end.h"
#include "mgmt/last_error.h"
#include "mgmt/object_id.h"
#include "mgmt/routing_table.h"

namespace zt {

class ApiDispatcher {
 public:
  ApiDispatcher(BackEnd& legacy, BackEnd& main, BackEnd& extended)
      : legacy_(legacy), main_(main), extended_(extended) {}

  /// The route of `operation` for the controller named by byte 1 of `id`;
  /// the architecture code goes to *architectureCode when given.
  Route route(OperationId operation, ObjectId id, int* architectureCode = nullptr) const;

  /// The back end of a back-end route; null for the others.
  BackEnd* backEndFor(Route route) const;

  /// Forwards to call(BackEnd&) or carries out a not-supported or silent
  /// route. A kOwn cell is not supported here: such operations use the
  /// overload with their own routine.
  template <class Call>
  int forward(OperationId operation, ObjectId id, Call&& call) {
    return forward(operation, id, call, [](int) { return ownRoutineMissing(); });
  }

  /// As above; own(architectureCode) answers the kOwn cells.
  template <class Call, class Own>
  int forward(OperationId operation, ObjectId id, Call&& call, Own&& own) {
    int code = -1;
    const Route chosen = route(operation, id, &code);
    if (BackEnd* backEnd = backEndFor(chosen)) return call(*backEnd);
    switch (chosen) {
      case Route::kOwn:
        return own(code);
      case Route::kNotSupported:
        return notSupported();
      default:
        return -1;  // silent: the record keeps what it held
    }
  }

 private:
  static int notSupported();
  static int ownRoutineMissing();

  BackEnd& legacy_;
  BackEnd& main_;
  BackEnd& extended_;
};

/// The process's dispatcher over the process's back ends.
ApiDispatcher& apiDispatcher();

}  // namespace zt
