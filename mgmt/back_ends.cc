// The back-end objects of the process.
#include "mgmt/back_end.h"
#include "mgmt/last_error.h"
#include "mgmt/legacy_back_end.h"
#include "mgmt/main_back_end.h"

namespace zt {

// Records kApiNotSupported and returns -1, the same convention failWith follows.
int BackEnd::notSupported() {
  failWithApiError(kApiNotSupported);
  return -1;
}

// Function-local statics: each back end is built on first use, then shared.
BackEnd& legacyBackEnd() {
  static LegacyBackEnd instance;
  return instance;
}

BackEnd& mainBackEnd() {
  static MainBackEnd instance;
  return instance;
}

BackEnd& extendedBackEnd() {
  static ExtendedBackEnd instance;
  return instance;
}

}  // namespace zt
