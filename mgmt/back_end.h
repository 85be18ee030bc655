// The back ends behind the management interface: LegacyBackEnd (code 3),
// MainBackEnd (codes 4, 6..10) and ExtendedBackEnd (reached through the
// main one on the later architectures).
//
// An operation's back-end work is a virtual method of BackEnd whose default
// answers "Feature not supported" (API error 2), so an operation whose back
// end has not been written yet takes the not-supported path of its row.
// A back end overrides the methods it serves.
#pragma once

#include "mgmt/object_id.h"

namespace zt {

class BackEnd {
 public:
  virtual ~BackEnd() = default;
  /// For traces and tests.
  virtual const char* name() const = 0;

 protected:
  /// What a method answers when this back end does not serve it.
  static int notSupported();
};

/// The process's back ends (function-local statics, safe during start-up).
BackEnd& legacyBackEnd();
BackEnd& mainBackEnd();
BackEnd& extendedBackEnd();

}  // namespace zt
