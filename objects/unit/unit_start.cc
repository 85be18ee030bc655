// "/cN/uM start|stop|pause|resume verify|rebuild ...": the unit's background
// tasks. The first "verify" or "rebuild" picks the task; the other words go
// to the task's own parser.
#include <sstream>
#include <vector>

#include "mgmt/id_list.h"
#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "objects/action_runner.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/unit/creation_words.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/unit_commands.h"
#include "objects/unit/unit_creation.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// What each task word takes and the error of a line it does not.
struct TaskWordRow {
  // The task word itself, matched exactly against the line's first word.
  const char* word;
  bool verify;   ///< accepts "verify"
  bool rebuild;  ///< accepts "rebuild"
  // Raised when the line names no task, a task this word refuses, or extra words it does not take.
  CliError refusal;
};

// "start" takes both tasks, "stop" only verify, "pause" and "resume" only rebuild.
const TaskWordRow kTaskWords[] = {
    {"start", true, true, CliError::kInvalidStartCommand},
    {"stop", true, false, CliError::kInvalidStopCommand},
    {"pause", false, true, CliError::kInvalidPauseCommand},
    {"resume", false, true, CliError::kInvalidResumeCommand},
};

// Verifying, initializing and inoperable units are always refused; degraded or rebuilding units
// are refused unless the type is RAID 6. Example: a degraded RAID 5 is refused, a degraded RAID 6
// is not.
bool refusesVerify(int status, int typeCode) {
  if (status == zt::kUnitVerifying || status == zt::kUnitInitializing ||
      status == zt::kUnitInoperable)
    return true;
  return (status == zt::kUnitDegraded || status == zt::kUnitRebuilding) &&
         typeCode != zt::kUnitRaid6;
}

// Only these types get the note that verify will initialize first.
bool initializesBeforeVerify(int typeCode) {
  return typeCode == zt::kUnitRaid1 || typeCode == zt::kUnitRaid5 ||
         typeCode == zt::kUnitRaid10 || typeCode == zt::kUnitRaid6 ||
         typeCode == zt::kUnitRaid50;
}

}  // namespace

// The status check raises before any line is printed.
void LogicalDisk::startVerify() {
  if (refusesVerify(readStatus(unitId_), typeCode()))
    throw ZT_Exception(CliError::kInvalidUnitState);
  const ActionLine line{.text = "Sending start verify message to " + path() + " ... "};
  // Whether the unit was initialized is asked on the line: a failed
  // question closes it as the request would.
  int initialized = 1;
  runAction(line, [this, &initialized] {
    if (!caps().legacyMaintenance) {
      const int asked = mgmt_get_unit_init_state(unitId_, &initialized);
      if (asked != 0) return asked;
    }
    return mgmt_log_verify_unit(unitId_);
  });
  // `initialized` starts at 1, so on legacyMaintenance controllers, which skip the question, the
  // note is never printed.
  if (initialized == 0 && initializesBeforeVerify(typeCode()))
    print() << "Unit was not previously initialized.  Will be initialized first before verified.\n";
}

void LogicalDisk::stopVerify() {
  if (readStatus(unitId_) != zt::kUnitVerifying) throw ZT_Exception(CliError::kInvalidUnitState);
  // The line tells what was done; a refused request raises its error.
  runAction({.text = "Stopped verify on " + path(), .doneWord = ""}, [this] {
    // mgmtCheck raises on a refusal, so the lambda returns 0 only on success.
    mgmtCheck(mgmt_stop_unit_verify(unitId_));
    return 0;
  });
}

// Non-redundant units and legacyMaintenance controllers report false without asking the firmware;
// a failed read raises.
bool LogicalDisk::currentIgnoreEcc() const {
  if (!redundant() || caps().legacyMaintenance) return false;
  int value = 0;
  mgmtCheck(mgmt_get_unit_ignore_ecc(unitId_, &value));
  return value != 0;
}

// Checks run in order: unit type, empty list, then the drives themselves, all before any drive ID
// is made.
void LogicalDisk::startRebuild(const std::vector<int>& ports, bool ignoreEcc) {
  refuseByType(kRefusesRebuild);
  if (ports.empty()) throw ZT_Exception(CliError::kInvalidDriveCount);
  checkDrives(*controller_, ports, typeCode());
  zt::IdList drives;
  zt::emptyIdList(&drives);
  std::ostringstream portText;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    std::uint64_t drive = 0;
    // A failed ID request raises before the action line is printed.
    mgmtCheck(mgmt_make_drive_id(controller_->number(), ports[i], &drive));
    zt::appendId(&drives, drive);
    portText << (i ? ", " : "") << ports[i];
  }
  std::ostringstream line;
  // Example: ports {2, 5} give "... on 2 disk(s) [2, 5] ... ".
  line << "Sending rebuild start request to " << path() << " on " << ports.size() << " disk(s) ["
       << portText.str() << "] ... ";
  runAction({.text = line.str(), .after = "\n\n"},
            [&] { return mgmt_log_rebuild_unit(unitId_, &drives, ignoreEcc ? 1 : 0); });
}

void LogicalDisk::pauseOrResumeRebuild(bool pause) {
  refuseByType(kRefusesRebuild);
  // Pause and resume are offered only on legacyMaintenance controllers.
  if (!caps().legacyMaintenance) throw ZT_Exception(CliError::kInvalidControllerOperation);
  runAction({.text = std::string("Sending rebuild ") + (pause ? "pause" : "resume") +
                     " request to " + path() + " ... "},
            [this, pause] {
              return pause ? mgmt_pause_unit_rebuild(unitId_) : mgmt_resume_unit_rebuild(unitId_);
            });
}

void LogicalDisk::legacyVerify(std::istream& words) {
  if (caps().legacyMaintenance && refusesByType(kRefusesLegacyVerify))
    throw ZT_Exception(CliError::kInvalidForArchitectureAndType);
  std::string word;
  // No word or "start" starts verify; words after the first are not read.
  if (!(words >> word) || word == "start") return startVerify();
  if (word == "stop") return stopVerify();
  throw ZT_Exception(CliError::kInvalidMaintArgument);
}

void LogicalDisk::legacyRebuild(std::istream& words) {
  refuseByType(kRefusesRebuild);
  std::string word;
  // `word` stays empty when the stream has no word, which the check below refuses.
  words >> word;
  if (word == "pause" || word == "resume") return pauseOrResumeRebuild(word == "pause");
  if (word.empty() || word[0] != 'p') throw ZT_Exception(CliError::kInvalidMaintArgument);
  // Everything after the leading "p" is parsed as the drive list, bounded by the controller's port
  // count.
  const std::vector<int> ports = parseDriveList(word.substr(1), controller_->drivePortCount());
  std::string flag;
  // Without "ignoreecc" the unit's current setting is kept.
  if (!(words >> flag)) return startRebuild(ports, currentIgnoreEcc());
  if (flag != "ignoreecc") throw ZT_Exception(CliError::kInvalidMaintArgument);
  startRebuild(ports, true);
}

namespace {

/// "start rebuild" words: "disk=" + list and "ignoreecc".
void startRebuildWords(LogicalDisk& unit, const std::vector<std::string>& words) {
  if (words.empty()) throw ZT_Exception(CliError::kInvalidStartCommand);
  // Refused before the drive list is read or the setting asked.
  unit.refuseByType(LogicalDisk::kRefusesRebuild);
  // The current setting is the default; "ignoreecc" only turns it on. A repeated "disk=" keeps the
  // last list, and none leaves the list empty, which startRebuild refuses.
  bool ignoreEcc = unit.currentIgnoreEcc();
  std::vector<int> ports;
  for (const std::string& word : words) {
    if (word.compare(0, 5, "disk=") == 0) {
      ports = parseDriveList(word.substr(5), unit.controller().drivePortCount());
    } else if (word == "ignoreecc") {
      ignoreEcc = true;
    } else {
      throw ZT_Exception(CliError::kInvalidStartCommand);
    }
  }
  unit.startRebuild(ports, ignoreEcc);
}

}  // namespace

// Dispatches a task word: all remaining words are read first, a help word anywhere shows help
// before any check, the first "verify" or "rebuild" is the task and any later one is kept as an
// extra word.
void unitTaskWord(LogicalDisk& unit, const std::string& word, std::istream& words) {
  const TaskWordRow* row = nullptr;
  for (const TaskWordRow& candidate : kTaskWords)
    if (word == candidate.word) row = &candidate;
  if (row == nullptr) throw ZT_Exception(CliError::kInvalidUnitCommand);
  std::string task;
  std::vector<std::string> kept;
  for (std::string next; words >> next;) {
    if (isHelpWord(next)) return showObjectHelp(kUnitHelpTopic, word);
    if (task.empty() && (next == "verify" || next == "rebuild"))
      task = next;
    else
      kept.push_back(next);
  }
  const bool verify = task == "verify";
  // Example: "pause verify" raises kInvalidPauseCommand; "stop" with no task raises
  // kInvalidStopCommand.
  if (task.empty() || (verify && !row->verify) || (!verify && !row->rebuild))
    throw ZT_Exception(row->refusal);
  // Only "start rebuild" takes words of its own.
  if (!kept.empty() && !(word == std::string("start") && !verify))
    throw ZT_Exception(row->refusal);
  if (word == std::string("start")) return verify ? unit.startVerify() : startRebuildWords(unit, kept);
  if (word == std::string("stop")) return unit.stopVerify();
  // Only "pause" and "resume" reach here.
  unit.pauseOrResumeRebuild(word == std::string("pause"));
}
