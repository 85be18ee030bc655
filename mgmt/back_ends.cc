// The back-end objects of the process.
#include "mgmt/back_end.h"
#include "mgmt/last_error.h"

namespace zt {
namespace {

class LegacyBackEnd final : public BackEnd {
 public:
  const char* name() const override { return "LegacyBackEnd"; }
};

class MainBackEnd final : public BackEnd {
 public:
  const char* name() const override { return "MainBackEnd"; }
};

class ExtendedBackEnd final : public BackEnd {
 public:
  const char* name() const override { return "ExtendedBackEnd"; }
};

}  // namespace

int BackEnd::notSupported() {
  failWithApiError(kApiNotSupported);
  return -1;
}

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
