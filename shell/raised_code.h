// For tests: the catalog code a call raises, so error cases can be tables.
#pragma once

#include <functional>

#include "shell/zt_exception.h"

/// The code of the ZT_Exception `action` raises; 0 when it returns.
inline int raisedCode(const std::function<void()>& action) {
  try {
    action();
  } catch (const ZT_Exception& error) {
    return static_cast<int>(error.code());
  }
  return 0;
}
