/*
 * Turns the management interface's last-error state into the command layer's exception, and prints
 * its follow-up warnings through the sink.
 */
#include "objects/mgmt_failure.h"

#include <iostream>

#include "mgmt/follow_up_warnings.h"
#include "mgmt/operations.h"
#include "objects/output_sink.h"
#include "shell/management_error.h"

unsigned mgmtErrorApiCode() {
  zt::LastError record{};
  mgmt_get_last_error_text(&record);
  // The API code counts only when the record's source flags include the API.
  return (record.sources & zt::kSourceApi) != 0 ? record.apiCode : 0;
}

ZT_Exception mgmtError() {
  return managementError();
}

void reportOnStandardError(const ZT_Exception& error) {
  // Flushed first so that rows already handed to the sink appear before the error text.
  outputSink().flush();
  std::cerr << error.message() << '\n';
}

void printFollowUpWarnings() {
  for (const std::string& warning : mgmt_take_follow_up_warnings())
    print() << "Warning: " << warning << "\n";
}
