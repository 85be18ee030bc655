#include "shell/management_error.h"

#include <cstring>
#include <string>

#include "mgmt/last_error.h"
#include "mgmt/mgmt_frame.h"
#include "shell/zt_exception.h"

std::string managementErrorText() {
  zt::LastError record{};
  mgmt_get_last_error_text(&record);
  // The message field is always terminated; bound the copy all the same.
  return std::string(record.message, strnlen(record.message, sizeof record.message));
}

ZT_Exception managementError() {
  zt::LastError record{};
  mgmt_get_last_error_text(&record);
  // The firmware's own code says most about a refused command; the
  // interface's code covers the failures of the layers below it.
  const std::uint32_t code =
      (record.sources & zt::kSourceFirmware) != 0 ? record.firmwareCode : record.apiCode;
  return ZT_Exception::fromManagementInterface(managementErrorText(), code);
}

void raiseManagementError() {
  throw managementError();
}
