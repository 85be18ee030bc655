// The controller's background tasks on the virtual clock. A task is a unit
// whose status names one (initializing, rebuilding, verifying, migrating):
// each kind is a row of data (how long it takes, how it ends, the event it
// posts), and one runner moves every running task on by the seconds the
// clock went forward. A paused task waits.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "vhost/firmware/unit_changes.h"

namespace zt::vhost {

struct TaskKind {
  const char* status;  ///< the unit status while the task runs
  int64_t seconds;     ///< virtual seconds from 0 to 100 percent
  uint16_t doneEvent;  ///< posted when the task completes
};

/// The kind of task a unit status names, or null.
const TaskKind* taskKindFor(const std::string& status);

/// Moves every task of the controller on by `seconds`; completed tasks end
/// at OK (a migration as the unit it became) and post their event.
void advanceTasks(nlohmann::json& controller, int64_t seconds, const EventPoster& post);

}  // namespace zt::vhost
