// "/cN/uM flush": writes the unit's cached data to its drives.
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/unit_commands.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

// The unit's type is checked before the write-cache flush request is sent.
void LogicalDisk::flushCache() {
  const ReportSubject subject(path());  // also when the controller flushes it
  const ActionLine line{.text = "Flushing write-cache on unit " + path() + " ..."};
  // A type that refuses flushing reports its error against the flushing line, so nothing is sent
  // to the controller.
  if (refusesByType(kRefusesFlush)) refuseAction(line, CliError::kInvalidUnitOperation);
  runAction(line, [this] { return mgmt_log_flush_unit(unitId_); });
}

void unitFlush(LogicalDisk& unit, const std::string&, std::istream& words) {
  std::string word;
  // Only the first word is read. With no word the flush runs, a help word shows the flush help,
  // and any other word raises the invalid-flush error.
  if (!(words >> word)) return unit.flushCache();
  if (!isHelpWord(word)) throw ZT_Exception(CliError::kInvalidFlushCommand);
  showObjectHelp(kUnitHelpTopic, "flush");
}
