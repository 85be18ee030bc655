#include "objects/controller/controller_schedule.h"

#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_tasks.h"
#include "shell/zt_exception.h"

namespace {

void requireSlots(const Controller& controller) {
  if (!controller.caps().controller.policies) throw ZT_Exception(CliError::kInvalidAddArgument);
}

}  // namespace

const char* scheduleTask(const std::string& word) {
  static const char* const kTasks[] = {"rebuild", "verify", "selftest"};
  for (const char* task : kTasks)
    if (wordContains(word, (std::string(task) + "=").c_str())) return task;
  return nullptr;
}

// The schedule area is not built yet.
void addScheduleSlot(Controller& controller, const std::string&, const std::string&) {
  requireSlots(controller);
  refuseControllerOperation();
}

void deleteScheduleSlot(Controller& controller, int, const std::string&) {
  requireSlots(controller);
  refuseControllerOperation();
}
