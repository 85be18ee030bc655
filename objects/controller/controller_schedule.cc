/*
 * Reads and edits the controller's rebuild, verify and selftest schedules, each a table of slot
 * start times counted in minutes from Sunday 00:00, with a duration in minutes for rebuild and
 * verify. Showing reads a table with mgmt_get_ctl_schedule_table and prints one row per slot
 * through printSlotRows, with a status taken from a separate switch, mode or flag read. Adding
 * parses a day, an hour and, for rebuild and verify, a duration, then addSlot finds the first free
 * slot and writes it through writeSlot. Deleting writes the free start into a slot. The slot words
 * and the words handled by scheduleLegacy share addSlot, deleteScheduleSlot and the enable/disable
 * setters.
 */
#include "objects/controller/controller_schedule.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_tasks.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/report_table.h"
#include "objects/value_words.h"
#include "shell/zt_exception.h"

namespace {

/// Starts above this one read as free in the tables; adding a slot takes
/// 10066 and above as free (a week has 10080 minutes).
constexpr int kLastShownStart = 10064;
// When adding, a start of 10066 or more counts as a free slot; deleteScheduleSlot uses the same
// bound to count used slots, and kFreeSlotStart (65535) lies above it.
constexpr int kFirstFreeStartWhenAdding = 10066;
// Starts are day * 1440 + hour * 60, so Tuesday 23:00 is 2 * 1440 + 1380 = 4260.
constexpr int kMinutesPerDay = 1440;
/// The self-test flag of the SMART self-test, shown in its table.
constexpr int kSmartFlag = 0x02;

/// The start a free slot is written with.
constexpr int kFreeSlotStart = 0xFFFF;
/// The schedule switch words.
constexpr ValueWord kSwitchWords[] = {{"enable", 1}, {"disable", 0}};

// Indexed by dayOf, with 0 as Sunday; parseDay uses the same order, so a parsed day prints back
// under the same name.
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kFullDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

/// One schedule: its word, its kind for the requests and its slot writer.
struct Schedule {
  // Matched against the task word in scheduleOf, and used in slot paths and action texts.
  const char* word;  ///< "rebuild", "verify", "selftest"
  const char* title;  ///< "Rebuild", ...
  // Selects the table read by mgmt_get_ctl_schedule_table and the setter chosen in writeSlot.
  int kind;
  // When set, adding takes a duration of 1 to 24 hours and the tables gain a Duration column.
  bool withDuration;
};

// The show functions index this array directly, so the order must stay rebuild, verify, selftest.
const Schedule kSchedules[] = {
    {"rebuild", "Rebuild", zt::kScheduleRebuild, true},
    {"verify", "Verify", zt::kScheduleVerify, true},
    {"selftest", "Selftest", zt::kScheduleSelftest, false},
};

// A task word that matches no entry gets the rebuild entry rather than an error.
const Schedule& scheduleOf(const std::string& task) {
  for (const Schedule& schedule : kSchedules)
    if (task == schedule.word) return schedule;
  return kSchedules[0];
}

// Without the policies capability, slots can be neither added nor deleted; deletes are refused
// with kInvalidAddArgument too.
void requireSlots(const Controller& controller) {
  if (!controller.caps().controller.policies) throw ZT_Exception(CliError::kInvalidAddArgument);
}

/// "11:00PM": the hour on a 12-hour clock; `upper` picks "AM"/"PM" over
/// "am"/"pm".
std::string hourText(int hour, bool upper) {
  // Hour 0 shows 12:00am, hour 12 shows 12:00pm, and hour 23 shows 11:00pm: 23 % 12 = 11, and 23
  // >= 12 picks pm.
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  const char* half = hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
  return std::to_string(shown) + ":00" + half;
}

// dayOf(4260) = 4260 / 1440 = 2, which is Tue, and % 7 keeps larger starts inside the week;
// hourOf(4260) = 1380 / 60 = 23.
int dayOf(int start) { return (start / kMinutesPerDay) % 7; }
int hourOf(int start) { return start % kMinutesPerDay / 60; }

// The table starts zeroed, so any field the call leaves unset reads 0.
ScheduleTable readTable(const Controller& controller, const Schedule& schedule) {
  ScheduleTable table{};
  mgmtCheck(mgmt_get_ctl_schedule_table(controller.id(), schedule.kind, &table));
  return table;
}

// Leaves the read verify mode in *mode and returns true only when basic verify is supported and
// the mode reads 2.
bool verifyBasicMode(Controller& controller, int* mode) {
  mgmtCheck(mgmt_get_ctl_verify_mode(controller.id(), mode));
  return controller.basicVerifySupported() && *mode == 2;
}

/// The schedule tables' columns, for machine-readable output: the reports
/// lay the tables out by tabs. A free slot shows "-" in each column. Each
/// slot is named by a path the reports do not print: the controller's, the
/// schedule's word and the slot's number ("/c0/rebuild/2", the slot that
/// "/c0 del rebuild=2" removes).
Column slotColumn(const char* title, const char* key, ValueKind kind = ValueKind::kText) {
  // Every slot column shares these settings; only the title, key and value kind vary.
  return Column{title, 0, Align::kLeft, false, 0, key}.as(kind);
}
const Column kSlotPath = slotColumn("Path", "path", ValueKind::kPath).dataOnly();
/// The columns every slot table opens with, and those with a duration.
const Column kSlotNumber = slotColumn("Slot", "slot", ValueKind::kNumber);
const Column kSlotDay = slotColumn("Day", "day");
const Column kSlotHour = slotColumn("Hour", "time");
const Column kSlotDuration = slotColumn("Duration", "duration_hours", ValueKind::kNumber);
// printSlotRows pushes its cells in this order: number, day, hour, duration, status, path.
const TableLayout kRebuildSlots =
    TableLayout{{kSlotNumber, kSlotDay, kSlotHour, kSlotDuration,
                 slotColumn("Status", "status", ValueKind::kStatus), kSlotPath},
                56}
        .named("rebuild_schedule");
// The verify schedule without the advanced column is laid out as the
// rebuild schedule.
const TableLayout kVerifySlots = kRebuildSlots.named("verify_schedule");
// Used when basic verify is supported: the fifth cell then carries the AdvVerify value in place of
// a status.
const TableLayout kAdvancedVerifySlots =
    TableLayout{{kSlotNumber, kSlotDay, kSlotHour, kSlotDuration,
                 slotColumn("AdvVerify", "adv_verify", ValueKind::kSwitch), kSlotPath},
                56}
        .named("verify_schedule");
// With no duration column, selftest rows have five cells.
const TableLayout kSelftestSlots =
    TableLayout{{kSlotNumber, kSlotDay, kSlotHour,
                 slotColumn("SMART", "smart", ValueKind::kStatus), kSlotPath},
                43}
        .named("selftest_schedule");

/// The path that names a slot ("/c0/rebuild/2"), in the tables and as the
/// subject of the actions on it.
std::string slotPath(const Controller& controller, const Schedule& schedule, int slot) {
  // The slot number in the path is 1-based, as in the tables.
  return controller.path() + "/" + schedule.word + "/" + std::to_string(slot);
}

/// The seven rows of `schedule`'s table; a duration column when the table
/// has one.
void printSlotRows(const Controller& controller, const Schedule& schedule,
                   const TableLayout& layout, const ScheduleTable& table,
                   const std::string& status) {
  // cells feeds the layout's columns and the tab-joined string is the printed line, so a change to
  // one must be matched in the other.
  const bool withDuration = schedule.withDuration;
  for (int slot = 0; slot < zt::kScheduleSlots; ++slot) {
    const int start = table.start[slot];
    const std::string number = std::to_string(slot + 1);
    const std::string path = slotPath(controller, schedule, slot + 1);
    // A start above kLastShownStart prints as a row of dashes, still with the shared status and
    // the slot's path.
    if (start > kLastShownStart) {
      std::vector<std::string> cells{number, "-", "-"};
      if (withDuration) cells.push_back("-");
      cells.push_back(status);
      cells.push_back(path);
      outputSink().tabbedRow(layout, cells,
                             number + "\t-  \t-   \t\t" + (withDuration ? "-          \t" : "") +
                                 status + '\n');
      continue;
    }
    // Start 4260 in the first slot gives cells 1, Tue and 11:00pm.
    std::vector<std::string> cells{number, kDayNames[dayOf(start)], hourText(hourOf(start), false)};
    std::string row = number + '\t' + cells[1] + '\t' + cells[2] + "\t\t";
    if (withDuration) {
      char hours[8];
      // Durations are kept in minutes: 240 prints as " 4 hr(s)", padded to two places, while the
      // cell gets a plain 4.
      std::snprintf(hours, sizeof hours, "%2d", table.duration[slot] / 60);
      cells.push_back(std::to_string(table.duration[slot] / 60));
      row += std::string(hours) + " hr(s)" + '\t';
    }
    cells.push_back(status);
    cells.push_back(path);
    outputSink().tabbedRow(layout, cells, row + status + '\n');
  }
}

const char kEquals56[] = "========================================================\n";
const char kDashes56[] = "--------------------------------------------------------\n";

void showRebuildTable(Controller& controller) {
  int state = 0;
  // A state of 0 or 2 shows disabled; any other state shows enabled.
  mgmtCheck(mgmt_get_ctl_rebuild_schedule_state(controller.id(), &state));
  const ScheduleTable table = readTable(controller, kSchedules[0]);
  outputSink().tabbedHeader(kRebuildSlots, "\nRebuild Schedule for Controller /c" +
                                               std::to_string(controller.number()) + '\n' +
                                               kEquals56 + "Slot\tDay\tHour\t\tDuration\tStatus\n" +
                                               kDashes56);
  printSlotRows(controller, kSchedules[0], kRebuildSlots, table,
                state == 0 || state == 2 ? "disabled" : "enabled");
}

void showVerifyTable(Controller& controller) {
  int mode = 0;
  // Without basic verify support, mode 1 shows enabled and any other mode shows disabled.
  mgmtCheck(mgmt_get_ctl_verify_mode(controller.id(), &mode));
  const ScheduleTable table = readTable(controller, kSchedules[1]);
  const bool basic = controller.basicVerifySupported();
  std::string status = mode == 1 ? "enabled" : "disabled";
  if (basic) {
    // In mode 2 only one line with the preferred start is printed and no table; start 8641, for
    // example, prints Saturday, 12:00AM.
    if (mode == 2) {
      int start = 0;
      mgmtCheck(mgmt_get_ctl_basic_verify_pref(controller.id(), &start));
      print() << "/c" << controller.number() << " basic verify weekly " << "preferred start: "
              << kFullDayNames[dayOf(start)] << ", " << hourText(hourOf(start), true) << '\n';
      return;
    }
    // With basic verify supported, the column is AdvVerify: on for mode 1, empty otherwise.
    status = mode == 1 ? "on" : "";
  }
  const TableLayout& layout = basic ? kAdvancedVerifySlots : kVerifySlots;
  outputSink().tabbedHeader(layout, "\nVerify Schedule for Controller /c" +
                                        std::to_string(controller.number()) + '\n' + kEquals56 +
                                        (basic ? "Slot\tDay\tHour\t\tDuration\tAdvVerify\n"
                                               : "Slot\tDay\tHour\t\tDuration\tStatus\n") +
                                        kDashes56);
  printSlotRows(controller, kSchedules[1], layout, table, status);
  // Only the verify table is followed by an extra blank line.
  print() << '\n';
}

void showSelftestTable(Controller& controller) {
  int flags = 0;
  // Only the SMART bit decides the status column; the UDMA bit is not shown.
  mgmtCheck(mgmt_get_ctl_selftest_flags(controller.id(), &flags));
  const ScheduleTable table = readTable(controller, kSchedules[2]);
  outputSink().tabbedHeader(kSelftestSlots, "\nSelftest Schedule for Controller /c" +
                                                std::to_string(controller.number()) + '\n' +
                                                std::string(43, '=') + '\n' +
                                                "Slot\tDay\tHour\t\tSMART\n" +
                                                std::string(43, '-') + '\n');
  printSlotRows(controller, kSchedules[2], kSelftestSlots, table,
                (flags & kSmartFlag) != 0 ? "enabled" : "disabled");
}

// slot is 1-based here. Any kind other than rebuild or verify takes the selftest setter, which has
// no duration, so duration goes unused for it. The mgmt result is returned for runAction to judge.
int writeSlot(const Controller& controller, const Schedule& schedule, int slot, int start,
              int duration) {
  switch (schedule.kind) {
    case zt::kScheduleRebuild:
      return mgmt_log_set_rebuild_task(controller.id(), slot, start, duration);
    case zt::kScheduleVerify:
      return mgmt_log_set_verify_task(controller.id(), slot, start, duration);
    default:
      return mgmt_log_set_selftest_task(controller.id(), slot, start);
  }
}

/// A day word ("sun".."sat", any case); error 61 otherwise.
int parseDay(std::string word) {
  // The word is lower-cased first, so Sat, SAT and sat all give 6.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const char* const kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  for (int day = 0; day < 7; ++day)
    if (word == kDays[day]) return day;
  throw ZT_Exception(CliError::kInvalidTaskDay);
}

/// A whole number in [low, high]; error 49 otherwise.
int parseTimeNumber(const std::string& text, int low, int high) {
  // At most three digits are accepted, which also keeps stoi within range; 007 reads as 7, and
  // signs or spaces fail the digit test.
  if (text.empty() || text.size() > 3) throw ZT_Exception(CliError::kInvalidTaskTime);
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) throw ZT_Exception(CliError::kInvalidTaskTime);
  const int number = std::stoi(text);
  if (number < low || number > high) throw ZT_Exception(CliError::kInvalidTaskTime);
  return number;
}

// Declared here because addScheduleSlot, outside this namespace, calls it before its definition
// further down.
void addSlot(Controller& controller, const Schedule& schedule, int day, int hour, int hours);

}  // namespace

namespace {
// Kept in the same order as kSchedules.
const char* const kScheduleTasks[] = {"rebuild", "verify", "selftest"};
}  // namespace

// Returns the first task for which wordContains accepts word together with the task and "=", for
// example "rebuild"; returns nullptr when no task matches.
const char* scheduleTask(const std::string& word) {
  for (const char* task : kScheduleTasks)
    if (wordContains(word, (std::string(task) + "=").c_str())) return task;
  return nullptr;
}

// One entry per task, holding the task with its trailing "=" and an empty second member.
std::vector<SettingWords> scheduleSlotWords() {
  std::vector<SettingWords> words;
  for (const char* task : kScheduleTasks) words.push_back({std::string(task) + "=", {}});
  return words;
}

// Returns false for any other word without reading anything. A controller without the policies
// capability is refused before any table is read.
bool showSchedule(Controller& controller, const std::string& word) {
  if (word != "rebuild" && word != "verify" && word != "selftest") return false;
  if (!controller.caps().controller.policies) refuseControllerOperation();
  if (word == "rebuild") showRebuildTable(controller);
  if (word == "verify") showVerifyTable(controller);
  if (word == "selftest") showSelftestTable(controller);
  return true;
}

// value holds colon-separated parts: sat:3:2 becomes "sat 3 2", which gives day 6, hour 3 and 2
// hours for rebuild or verify.
void addScheduleSlot(Controller& controller, const std::string& value, const std::string& task) {
  requireSlots(controller);
  const Schedule& schedule = scheduleOf(task);
  if (value.empty()) throw ZT_Exception(CliError::kInvalidTaskSlot);
  std::string spaced = value;
  for (char& c : spaced)
    if (c == ':') c = ' ';
  std::istringstream parts(spaced);
  std::string dayWord, hourWord, durationWord, extra;
  // A missing part leaves its word empty, and parseTimeNumber rejects an empty word.
  parts >> dayWord >> hourWord;
  if (schedule.withDuration) parts >> durationWord;
  // The times and any extra word are checked before the day word, so a bad hour is reported ahead
  // of a bad day.
  const int hour = parseTimeNumber(hourWord, 0, 23);
  const int hours = schedule.withDuration ? parseTimeNumber(durationWord, 1, 24) : 0;
  if (parts >> extra) throw ZT_Exception(CliError::kInvalidSchedArgument);
  addSlot(controller, schedule, parseDay(dayWord), hour, hours);
}

namespace {

/// Steps after the time is read: the basic-verify warning, the first free
/// slot (a full schedule is said, not an error), the write and its texts.
void addSlot(Controller& controller, const Schedule& schedule, int day, int hour, int hours) {
  // This is only a warning: with basic verify active, the slot is still added.
  if (schedule.kind == zt::kScheduleVerify) {
    int mode = 0;
    if (verifyBasicMode(controller, &mode))
      print() << "WARNING: A background verify task will be added "
              << "to the schedule,\nhowever, this operation is associated "
              << "with Advanced Verify only,\nand not Basic Verify.\n\n";
  }
  const ScheduleTable table = readTable(controller, schedule);
  int slot = 0;
  while (slot < zt::kScheduleSlots && table.start[slot] < kFirstFreeStartWhenAdding) ++slot;
  if (slot == zt::kScheduleSlots) {
    print() << schedule.title << " schedule full - "
            << "delete one or more slots before adding.\n\n";
    return;
  }
  const ReportSubject subject(slotPath(controller, schedule, slot + 1));
  std::string when = std::string("[") + kDayNames[day] + ", " + hourText(hour, true);
  if (schedule.withDuration) when += ", " + std::to_string(hours) + "hr(s)";
  // The text ends at "for ", and afterSend holds the bracketed time, for example [Sat, 3:00AM,
  // 2hr(s)] ... .
  runAction({.text = std::string("Adding scheduled ") + schedule.word + " to slot " +
                     std::to_string(slot + 1) + " for ",
             .afterSend = when + "] ... ",
             .failureLeavesLineOpen = true},
            [&] {
              // The start and duration are written in minutes: Saturday at 3 with 2 hours gives 6
              // * 1440 + 180 = 8820 and 120.
              return writeSlot(controller, schedule, slot + 1, day * kMinutesPerDay + hour * 60,
                               hours * 60);
            });
}

}  // namespace

void deleteScheduleSlot(Controller& controller, int slot, const std::string& task) {
  requireSlots(controller);
  const Schedule& schedule = scheduleOf(task);
  // Slots are 1-based here, as in the tables and paths.
  if (slot < 1 || slot > zt::kScheduleSlots) throw ZT_Exception(CliError::kInvalidTaskSlot);
  const ReportSubject subject(slotPath(controller, schedule, slot));
  std::string text = std::string("Removing scheduled ") + schedule.word + " slot [" +
                     std::to_string(slot) + "] ... ";
  if (schedule.kind == zt::kScheduleVerify) {
    int mode = 0;
    if (verifyBasicMode(controller, &mode))
      print() << "WARNING: A background verify task may be deleted "
              << "from the schedule,\nhowever, this operation is associated "
              << "with Advanced Verify only,\nand not Basic Verify.\n\n";
    // With basic verify supported, nothing is written for a slot that is already free or for the
    // only used slot: each case prints a message and returns.
    if (controller.basicVerifySupported()) {
      const ScheduleTable table = readTable(controller, schedule);
      if (table.start[slot - 1] >= kFirstFreeStartWhenAdding) {
        print() << "Task has already been deleted.\n";
        return;
      }
      int used = 0;
      for (int i = 0; i < zt::kScheduleSlots; ++i)
        if (table.start[i] < kFirstFreeStartWhenAdding) ++used;
      if (used == 1) {
        print() << "Cannot delete last scheduled task. At least one task must remain.\n";
        return;
      }
      // The texts differ only in their brackets and spacing around the slot number.
      text = "Removing scheduled verify slot [" + std::to_string(slot) + "]... ";
    } else {
      text = "Removing scheduled verify slot " + std::to_string(slot) + " ... ";
    }
  }
  // Deleting writes kFreeSlotStart (65535) with no duration, which reads as free both in the
  // tables and in addSlot.
  runAction({.text = text, .failureLeavesLineOpen = true},
            [&] { return writeSlot(controller, schedule, slot, kFreeSlotStart, 0); });
  printFollowUpWarnings();
}

void setRebuildSchedule(Controller& controller, const std::string& value, std::istream& words) {
  // codeOf gives 1 for enable, 0 for disable and no value for any other word.
  const std::optional<int> enable = codeOf(kSwitchWords, value);
  if (!enable) throw ZT_Exception(CliError::kInvalidSetRebuild);
  std::string extra;
  // Any word after the value is error kInvalidSetRebuild.
  if (words >> extra) throw ZT_Exception(CliError::kInvalidSetRebuild);
  runAction({.text = std::string(*enable ? "Enabling" : "Disabling") +
                     " scheduled rebuilds on controller /c" + std::to_string(controller.number()) +
                     " ...",
             .change = {"rebuild_schedule", AttributeValue::flag(value, *enable != 0)},
             .doneWord = " Done."},
            [&] {
              return *enable ? mgmt_log_enable_rebuild_schedule(controller.id())
                             : mgmt_log_disable_rebuild_schedule(controller.id());
            });
}

namespace {

/// "verify=basic [pref=day:hour]": basic verify with its preferred start.
void setBasicVerify(Controller& controller, std::istream& words) {
  // 8641 minutes is day 6, hour 0, which shows as Sat, 12:00AM when no pref word is given.
  int start = 6 * kMinutesPerDay + 1;  // Saturday, the controller's own default
  std::string word;
  if (words >> word) {
    const std::string pref = afterFirstEquals(word);
    // The colon may sit no later than index 4, and a pref exactly four characters long is
    // rejected; sat:3 passes, with its colon at 3 and a size of 5.
    const std::size_t colon = pref.rfind(':');
    if (word.rfind("pref=", 0) != 0 || colon == std::string::npos || colon > 4 ||
        pref.size() == 4)
      throw ZT_Exception(CliError::kInvalidSetVerify);
    const int day = parseDay(pref.substr(0, colon));
    const int hour = parseTimeNumber(pref.substr(colon + 1), 0, 23);
    // pref=sat:3 gives 6 * 1440 + 180 = 8820.
    start = day * kMinutesPerDay + hour * 60;
    std::string extra;
    if (words >> extra) throw ZT_Exception(CliError::kInvalidSchedArgument);
  }
  // Basic verify is the schedule's off state with a preferred start.
  runAction({.text = "Setting /c" + std::to_string(controller.number()) +
                     " basic verify preferred time to [",
             .afterSend = std::string(kDayNames[dayOf(start)]) + ", " +
                          hourText(hourOf(start), true) + "] ... ",
             .failureLeavesLineOpen = true},
            [&] {
              // The schedule is switched off first, and the preferred start is written only if
              // that step returned 0; the first non-zero result is returned.
              const int result = mgmt_log_disable_verify_schedule(controller.id());
              return result != 0 ? result : mgmt_set_ctl_basic_verify_pref(controller.id(), start);
            });
}

}  // namespace

void setVerifySchedule(Controller& controller, const std::string& value, std::istream& words) {
  const bool basicSupported = controller.basicVerifySupported();
  // basic and advanced need basic verify support; basic hands the remaining words to
  // setBasicVerify.
  if (value == "basic" || value == "advanced") {
    if (!basicSupported) throw ZT_Exception(CliError::kVerifyModeUnsupported);
    if (value == "basic") return setBasicVerify(controller, words);
  } else if (!codeOf(kSwitchWords, value)) {
    throw ZT_Exception(CliError::kInvalidSetVerify);
  }
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidSetVerify);
  // "advanced" switches the schedule on.
  const bool enable = codeOf(kSwitchWords, value).value_or(1) != 0;
  // With basic verify, switching advanced verify off means basic verify;
  // without it, plain off.
  runAction({.text = std::string(enable ? "Enabling" : "Disabling") +
                     " scheduled verifies on controller /c" + std::to_string(controller.number()) +
                     " ... ",
             .change = {"verify_schedule", AttributeValue::flag(value, enable)},
             .afterSend = " ",
             .failureLeavesLineOpen = true},
            [&] {
              // advanced is not a switch word, so value_or(1) above turns it into enable; enable
              // gives 1 and disable gives 0.
              return enable ? mgmt_log_enable_verify_schedule(controller.id())
                            : mgmt_log_disable_verify_schedule(controller.id());
            });
}

namespace {

/// Self-test flag bits: the UDMA and the SMART self-test.
constexpr int kSelftestUdma = 0x01;
constexpr int kSelftestSmart = 0x02;

/// Prints `text` and sets or clears the self-test bits.
void switchSelftests(Controller& controller, bool enable, int bits, std::string text) {
  runAction({.text = std::move(text),
             .after = enable ? " \n\n" : "  \n\n",
             .failureLeavesLineOpen = true},
            [&] {
              // Read, modify, write: bits outside bits keep the values read, and a failed read
              // returns its result without writing. With flags 0x03, switching SMART off writes
              // 0x01.
              int flags = 0;
              const int result = mgmt_get_ctl_selftest_flags(controller.id(), &flags);
              if (result != 0) return result;
              flags = enable ? (flags | bits) : (flags & ~bits);
              return mgmt_log_set_selftest_flags(controller.id(), flags);
            });
}

}  // namespace

void setSelftestSchedule(Controller& controller, const std::string& value, std::istream& words) {
  // The capability is checked before the value, so a controller without the policies capability
  // never reaches the switch-word error.
  if (!controller.caps().controller.policies) refuseControllerOperation();
  if (!codeOf(kSwitchWords, value)) throw ZT_Exception(CliError::kInvalidSetSelftest);
  // Without a task word, both tests are switched.
  int bits = kSelftestUdma | kSelftestSmart;
  const char* which = "all selftests";
  std::string word;
  if (words >> word) {
    if (word == "task=udma") {
      bits = kSelftestUdma;
      which = "UDMA selftest";
    } else if (word == "task=smart") {
      bits = kSelftestSmart;
      which = "SMART selftest";
    } else {
      throw ZT_Exception(CliError::kInvalidSetSelftest);
    }
    std::string extra;
    if (words >> extra) throw ZT_Exception(CliError::kInvalidSchedArgument);
  }
  // The comparison with 1 is true only for enable.
  switchSelftests(controller, codeOf(kSwitchWords, value) == 1, bits,
                  "Sending commands to " + value + " " + which + " ... ");
}

namespace {

/// "d3", "h23", "t4": the number after the letter, in [low, high]; error 49
/// otherwise (a missing word too).
int timeWord(std::istream& words, char letter, int low, int high) {
  std::string word;
  // d3 gives 3 from the range 0 to 6; a missing word, a bare letter or a wrong first letter is
  // error 49, and t25 passes here but fails the range check.
  if (!(words >> word) || word.size() < 2 || word[0] != letter)
    throw ZT_Exception(CliError::kInvalidTaskTime);
  return parseTimeNumber(word.substr(1), low, high);
}

void requireNoMoreWords(std::istream& words) {
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidSchedArgument);
}

/// "add d<day> h<hour> [t<hours>]".
void schedAdd(Controller& controller, const Schedule& schedule, std::istream& words) {
  // The words must come in d, h, t order, with t only for schedules that have a duration.
  const int day = timeWord(words, 'd', 0, 6);
  const int hour = timeWord(words, 'h', 0, 23);
  const int hours = schedule.withDuration ? timeWord(words, 't', 1, 24) : 0;
  requireNoMoreWords(words);
  addSlot(controller, schedule, day, hour, hours);
}

/// "remove <slot>": the slot, 1 to 7 (error 48), as the last word (error 17).
void schedRemove(Controller& controller, const Schedule& schedule, std::istream& words) {
  std::string word;
  // When no word is left, word stays empty and the slot error follows.
  words >> word;
  int slot = 0;
  // Only a single digit from 1 to 7 is a slot; 0 and 10 both fail.
  if (word.empty() || word.size() > 1 || word[0] < '1' || word[0] > '7')
    throw ZT_Exception(CliError::kInvalidTaskSlot);
  slot = word[0] - '0';
  requireNoMoreWords(words);
  deleteScheduleSlot(controller, slot, schedule.word);
}

/// Self-test "enable|disable [s0|s1]": both tests, or the UDMA (s0) or the
/// SMART (s1) test.
void schedSelftestSwitch(Controller& controller, const std::string& value, std::istream& words) {
  std::string word;
  if (!(words >> word)) {
    // Without s0 or s1, both bits are switched.
    return switchSelftests(controller, codeOf(kSwitchWords, value) == 1, kSelftestUdma | kSelftestSmart,
                           "Sending commands to " + value + " all selftest tasks ... ");
  }
  if (word != "s0" && word != "s1") throw ZT_Exception(CliError::kInvalidSchedArgument);
  requireNoMoreWords(words);
  // The text names the task by its digit, for example selftest task 1... for s1.
  switchSelftests(controller, codeOf(kSwitchWords, value) == 1, word == "s0" ? kSelftestUdma : kSelftestSmart,
                  "Sending commands to " + value + " selftest task " + word[1] + "...");
}

}  // namespace

// With no further word, the schedule is shown. Otherwise add, remove or a switch word must follow,
// and a switch goes, with the remaining words, to the setter for the schedule's kind.
void scheduleLegacy(Controller& controller, const std::string& task, std::istream& words) {
  const Schedule& schedule = scheduleOf(task);
  std::string word;
  if (!(words >> word)) {
    // showSchedule makes its own policies check before reading the table.
    showSchedule(controller, schedule.word);
    return;
  }
  if (!controller.caps().controller.policies) refuseControllerOperation();
  if (word == "add") return schedAdd(controller, schedule, words);
  if (word == "remove") return schedRemove(controller, schedule, words);
  // Any word other than add, remove, enable or disable is error kInvalidSchedArgument.
  if (!codeOf(kSwitchWords, word)) throw ZT_Exception(CliError::kInvalidSchedArgument);
  switch (schedule.kind) {
    case zt::kScheduleRebuild:
      // The setter receives the switch word as its value and rejects any word left after it.
      return setRebuildSchedule(controller, word, words);
    case zt::kScheduleVerify:
      return setVerifySchedule(controller, word, words);
    default:
      return schedSelftestSwitch(controller, word, words);
  }
}
