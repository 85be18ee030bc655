#include "shell/management_error.h"

#include <cstring>
#include <string>

#include "mgmt/mgmt_frame.h"
#include "shell/zt_exception.h"

std::string managementErrorText() {
  zt::LastError record{};
  mgmt_get_last_error_text(&record);
  // The message field is always terminated; bound the copy all the same.
  return std::string(record.message, strnlen(record.message, sizeof record.message));
}

void raiseManagementError() {
  throw ZT_Exception(managementErrorText());
}
