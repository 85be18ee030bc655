/*
 * Dispatches the shell-wide tasks onto one controller through a fixed table that pairs each
 * ShellTask with a function, and holds the one refusal used when an operation is not carried out.
 * runShellTask sets the controller's path as the report subject, then scans the table and runs the
 * first row whose task matches. A task with no row ends in refuseControllerOperation. A row either
 * calls the controller or a schedule or event report, or feeds one command word to the
 * controller's own command handler.
 */
#include "objects/controller/controller_tasks.h"

#include <sstream>

#include "objects/controller/controller.h"
#include "objects/controller/controller_schedule.h"
#include "objects/output_sink.h"
#include "shell/zt_exception.h"

namespace {

/// The controller's own command word with no further words, so that the
/// shell-wide form does what "/cN word" does.
template <const char* kWord>
void wordAlone(Controller& controller) {
  // The one-word stream goes through handleCommand, so the shell-wide flush and commit get the
  // same parsing and checks as "/cN flush" and "/cN commit".
  std::istringstream line(kWord);
  controller.handleCommand(line);
}

// These words are namespace-scope arrays with static storage duration, which lets them serve as
// the const char* template arguments of wordAlone.
constexpr char kFlushWord[] = "flush";
constexpr char kCommitWord[] = "commit";

struct ShellTaskRow {
  ShellTask task;
  void (*run)(Controller& controller);
};

// The search is linear and the first match wins, so a duplicated task would hide its later row.
const ShellTaskRow kShellTasks[] = {
    {ShellTask::kEvents, showControllerEvents},
    {ShellTask::kEventsReverse, showControllerEventsReverse},
    {ShellTask::kDiag, [](Controller& controller) { controller.showDiag(); }},
    {ShellTask::kRebuildSchedule, [](Controller& c) { showSchedule(c, "rebuild"); }},
    {ShellTask::kVerifySchedule, [](Controller& c) { showSchedule(c, "verify"); }},
    {ShellTask::kSelftestSchedule, [](Controller& c) { showSchedule(c, "selftest"); }},
    {ShellTask::kFlush, wordAlone<kFlushWord>},
    {ShellTask::kCommit, wordAlone<kCommitWord>},
    {ShellTask::kRescan, [](Controller& controller) { controller.rescan(true); }},
    {ShellTask::kRescanNoScan, [](Controller& controller) { controller.rescan(false); }},
};

}  // namespace

void runShellTask(Controller& controller, ShellTask task) {
  // A shell-wide command's report is about each controller in turn.
  const ReportSubject subject(controller.path());
  for (const ShellTaskRow& row : kShellTasks)
    if (row.task == task) return row.run(controller);
  // This is reached only when no row matches. It throws, so the call never returns normally here.
  refuseControllerOperation();
}

void refuseControllerOperation() {
  throw ZT_Exception(CliError::kInvalidControllerOperation);
}
