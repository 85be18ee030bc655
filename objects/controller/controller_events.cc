// "show alarms" (also "aens", "events") of a controller: the event log of
// the newer families, read oldest to newest or back, and the destructive
// event queue of the oldest series.
#include <ctime>
#include <string>
#include <vector>

#include "mgmt/message_tables.h"
#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_tasks.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_table.h"

namespace {

/// Events at most listed from the oldest series' queue in reading order.
constexpr int kQueueListLimit = 1000;
constexpr int kDebugSeverity = 4;
/// Listed by the oldest series only.
constexpr int kHiddenEventCode = 0x31;

const TableLayout kEventTable = eventTable("AEN Message");

struct SeverityName {
  int severity;
  const char* name;
};
constexpr SeverityName kSeverityNames[] = {
    {1, "ERROR"}, {2, "WARNING"}, {3, "INFO"}, {4, "DEBUG"},
};

std::string severityName(int severity) {
  for (const SeverityName& row : kSeverityNames)
    if (row.severity == severity) return row.name;
  return "UNKNOWN";
}

/// The record's time stamp (seconds, UTC) in `format`.
std::string timeText(std::uint32_t seconds, const char* format) {
  const std::time_t time = seconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[64] = {};
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

std::string dateColumn(std::uint32_t seconds) {
  return "[" + timeText(seconds, "%a %b %d %Y %H:%M:%S") + "]";
}

bool isQueue(const Controller& controller) {
  return controller.caps().controller.family == ControllerFamily::k2100;
}

void printEvent(const Controller& controller, const zt::EventRecord& event) {
  // The oldest series' queue keeps no time; its codes are its own table's.
  const bool queue = isQueue(controller);
  const int table = queue ? zt::kTableLegacyEvents : zt::kTableControllerEvents;
  outputSink().tableRow(
      kEventTable,
      {controller.name(), queue ? "-" : dateColumn(event.timeStamp), severityName(event.severity),
       event.message, event.code == 0 ? "-" : zt::messageCode(table, event.code),
       queue ? "-" : timeText(event.timeStamp, "%Y-%m-%dT%H:%M:%SZ")});
}

void printLogHeader() { outputSink().tableHeader(kEventTable); }

/// The newer families' log, from one end to the other.
void walkLog(Controller& controller, bool reverse) {
  printLogHeader();
  zt::EventRecord event{};
  mgmtCheck(reverse ? mgmt_get_aen_newest(controller.id(), &event)
                    : mgmt_get_aen_oldest(controller.id(), &event));
  while (event.code != 0) {
    if (event.severity != kDebugSeverity && event.code != kHiddenEventCode)
      printEvent(controller, event);
    mgmtCheck(reverse ? mgmt_get_aen_before(controller.id(), &event)
                      : mgmt_get_aen_after(controller.id(), &event));
  }
}

}  // namespace

// The message column is not padded; a longer cell is cut to its width
// less one blank. The record's code and time stamp are data the log does
// not print: the code shows only in the messages the firmware did not word
// itself, and the time only as the date text.
TableLayout eventTable(const char* messageTitle) {
  return TableLayout{
      {{"Ctl", 5, Align::kLeft, false, 0, "controller"},
       {"Date", 28, Align::kLeft, false, 0, "date"},
       Column{"Severity", 10, Align::kLeft, false, 0, "severity"}.as(ValueKind::kStatus),
       {messageTitle, 0, Align::kLeft, false, 0, "message"},
       Column{"Code", 0, Align::kLeft, false, 0, "code"}.dataOnly(),
       Column{"Time", 0, Align::kLeft, false, 0, "timestamp"}.dataOnly()},
      78,
      true,
      Overflow::kCut}
      .named("events");
}

void showControllerEvents(Controller& controller) {
  if (!isQueue(controller)) return walkLog(controller, false);
  // The queue is read to its end first and listed newest first. Collected
  // in a loop: a long queue must not cost one stack frame per event.
  std::vector<zt::EventRecord> events;
  for (;;) {
    zt::EventRecord event{};
    mgmtCheck(mgmt_get_aen_oldest(controller.id(), &event));
    if (event.code == 0) break;
    events.push_back(event);
  }
  for (auto event = events.rbegin(); event != events.rend(); ++event)
    printEvent(controller, *event);
}

void showControllerEventsReverse(Controller& controller) {
  if (!isQueue(controller)) return walkLog(controller, true);
  for (int listed = 0; listed < kQueueListLimit; ++listed) {
    zt::EventRecord event{};
    mgmtCheck(mgmt_get_aen_oldest(controller.id(), &event));
    if (event.code == 0) break;
    printEvent(controller, event);
  }
}
