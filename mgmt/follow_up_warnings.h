// What a change that was made could not do after it (read back what it
// made, tell the operating system of it). The change stands: its caller
// reports it as done and shows these as warnings, never as its failure.
#pragma once

#include <string>
#include <vector>

namespace zt {

/// Notes `what` was not done, with the last-error record's text as the reason.
void noteFollowUpFailure(const std::string& what);
/// Notes a text as it stands.
void noteFollowUp(const std::string& text);

}  // namespace zt

/// The warnings noted since the last call, oldest first; empties the list.
std::vector<std::string> mgmt_take_follow_up_warnings();
