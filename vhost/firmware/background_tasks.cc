/*
 * Moves a controller's unit background tasks on by the elapsed virtual seconds. advanceTasks first
 * lets useSpares put new spares to work. Then it takes each unit whose status names a row of
 * kTaskKinds and that is not paused, and adds the seconds to the unit's "taskSeconds". Below the
 * kind's duration it stores them, with a percent on the unit and its working parts; at the
 * duration, finish settles the unit and the kind's event is posted.
 */
#include "vhost/firmware/background_tasks.h"

#include <algorithm>
#include <string>

#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Example: a rebuild at 900 of its 1800 seconds shows 50 percent.
constexpr TaskKind kTaskKinds[] = {
    {"initializing", 3600, kEventInitializeCompleted},
    {"rebuilding", 1800, kEventRebuildCompleted},
    {"verifying", 2400, kEventVerifyCompleted},
    {"migrating", 7200, kEventMigrationCompleted},
};

/// Sets the progress of the unit and of whatever part of it runs the task.
void showProgress(json& unit, const std::string& status, int64_t percent) {
  // Only members and subunits whose status names the same task get the percent; other parts keep
  // theirs.
  unit["progress"] = percent;
  auto each = [&](json& members) {
    for (json& member : members)
      if (member.is_object() && textAt(member, "status") == status) member["progress"] = percent;
  };
  if (unit.contains("members")) each(unit["members"]);
  if (unit.contains("subunits"))
    for (json& subunit : unit["subunits"]) {
      if (textAt(subunit, "status") == status) subunit["progress"] = percent;
      if (subunit.contains("members")) each(subunit["members"]);
    }
}

/// A member or subunit that took part in the task is plain again.
void settle(json& part) {
  part.erase("status");
  part.erase("progress");
  part.erase("paused");
}

void finish(json& unit, const std::string& status) {
  // A migrating unit with exactly two subunits is replaced by the second one, after the unit's
  // identity keys are copied onto it; any other unit settles in place.
  if (status == "migrating" && unit.contains("subunits") && unit["subunits"].size() == 2) {
    // The unit is now what it became.
    json became = unit["subunits"][1];
    for (const char* key : {"number", "name", "serial", "flags", "cachePolicy", "autoVerify",
                            "ignoreEcc", "queuing", "datasafe", "ignoreBbuNotReady", "powerSaveTimer",
                            "powerSaveStatus", "volumes", "volumeSizes"})
      if (unit.contains(key)) became[key] = unit[key];
    settle(became);
    unit = became;
    return;
  }
  auto settleMembers = [](json& members) {
    for (json& member : members)
      if (member.is_object()) {
        // A member that is an object while the task runs becomes its "port" value again, or null
        // when it has none.
        const json port = member.value("port", json());
        member = port;
      }
  };
  if (unit.contains("members")) settleMembers(unit["members"]);
  if (unit.contains("subunits"))
    for (json& subunit : unit["subunits"]) {
      settle(subunit);
      if (subunit.contains("members")) settleMembers(subunit["members"]);
    }
  unit.erase("progress");
  unit.erase("taskSeconds");
  unit["status"] = "ok";
  if (status == "initializing") unit["initialized"] = true;
}

}  // namespace

const TaskKind* taskKindFor(const std::string& status) {
  for (const TaskKind& kind : kTaskKinds)
    if (status == kind.status) return &kind;
  return nullptr;
}

void advanceTasks(json& controller, int64_t seconds, const EventPoster& post) {
  if (seconds <= 0 || !controller.contains("units")) return;
  // Spares added since the last tick go to work first.
  useSpares(controller, post);
  for (json& unit : controller["units"]) {
    const std::string status = textAt(unit, "status");
    const TaskKind* kind = taskKindFor(status);
    if (kind == nullptr || flagAt(unit, "paused", false)) continue;
    // A task set up by hand starts from the progress it shows.
    const int64_t done = unit.contains("taskSeconds")
                             ? numberAt(unit, "taskSeconds", 0)
                             : numberAt(unit, "progress", 0) * kind->seconds / 100;
    const int64_t now = std::min(kind->seconds, done + seconds);
    if (now >= kind->seconds) {
      finish(unit, status);
      // Posted after finish, so a migrated unit reports the number carried onto it; -1 when the
      // unit has none.
      post(kind->doneEvent, kSeverityInformation, unitParam(numberAt(unit, "number", -1)));
      continue;
    }
    unit["taskSeconds"] = now;
    // Integer division keeps the percent below 100 until finish: 1799 of 1800 rebuild seconds
    // shows 99.
    showProgress(unit, status, now * 100 / kind->seconds);
  }
}

}  // namespace zt::vhost
