/*
 * Keeps one process-wide list of warnings. noteFollowUp and noteFollowUpFailure append to it, and
 * mgmt_take_follow_up_warnings hands the list over and empties it.
 */
#include "mgmt/follow_up_warnings.h"

#include <cstring>

#include "mgmt/last_error.h"

namespace zt {
namespace {

std::vector<std::string>& warnings() {
  static std::vector<std::string> list;
  return list;
}

}  // namespace

void noteFollowUpFailure(const std::string& what) {
  const LastError& record = lastError();
  // strnlen bounds the message by its buffer, so an unterminated record cannot be over-read. An
  // empty message adds no ": " suffix.
  const std::string reason(record.message, strnlen(record.message, sizeof record.message));
  warnings().push_back(what + (reason.empty() ? "" : ": " + reason));
}

void noteFollowUp(const std::string& text) {
  warnings().push_back(text);
}

}  // namespace zt

std::vector<std::string> mgmt_take_follow_up_warnings() {
  std::vector<std::string> taken;
  // The swap returns the entries oldest first without copying them and leaves the shared list
  // empty.
  taken.swap(zt::warnings());
  return taken;
}
