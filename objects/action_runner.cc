/*
 * Prints an action line and sends the request, or in a dry run only its optional check. It closes
 * the line with the outcome, and any failure ends in the interface's error.
 */
#include "objects/action_runner.h"

#include "driver/dry_run.h"
#include "objects/mgmt_failure.h"
#include "shell/zt_exception.h"

void runAction(const ActionLine& line, const std::function<int()>& send) {
  OutputSink& sink = outputSink();
  sink.actionBegun(line.text, line.change);
  const bool dryRun = dryRunActive();
  const bool done = dryRun ? !line.dryRunCheck || line.dryRunCheck() == 0 : send() == 0;
  if (done && dryRun) {
    if (!line.afterSend.empty()) sink.text(line.afterSend);
    return printOutcomeWord(Outcome::kDryRun, "(dry run)", line.after);
  }
  // A failure on a line marked to stay open prints nothing more before the throw.
  if (done || !line.failureLeavesLineOpen) {
    if (!line.afterSend.empty()) sink.text(line.afterSend);
    if (done) return printOutcomeWord(Outcome::kDone, line.doneWord, line.after);
    printOutcome(Outcome::kFailed);
  }
  throw mgmtError();
}

void refuseAction(const ActionLine& line, CliError error) {
  outputSink().actionBegun(line.text, line.change);
  printOutcome(Outcome::kFailed);
  throw ZT_Exception(error);
}
