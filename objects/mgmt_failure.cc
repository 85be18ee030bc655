#include "objects/mgmt_failure.h"

#include <iostream>

#include "mgmt/operations.h"

std::string mgmtErrorText() {
  zt::LastError record{};
  mgmt_get_last_error_text(&record);
  record.message[sizeof record.message - 1] = '\0';
  return record.message;
}

unsigned mgmtErrorApiCode() {
  zt::LastError record{};
  mgmt_get_last_error_text(&record);
  return (record.sources & zt::kSourceApi) != 0 ? record.apiCode : 0;
}

ZT_Exception mgmtError() {
  return ZT_Exception(mgmtErrorText());
}

void reportOnStandardError(const ZT_Exception& error) {
  std::cout << std::flush;
  std::cerr << error.message() << '\n';
}
