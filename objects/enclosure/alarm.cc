/*
 * Reads an enclosure alarm's status through the management interface and prints it as one row of
 * the alarm table. State and audibility are added only for statuses that report them.
 */
#include "objects/enclosure/alarm.h"

#include "mgmt/operations.h"
#include "objects/enclosure/element_rows.h"
#include "objects/enclosure/element_texts.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"

Alarm::Alarm(Enclosure* enclosure, int number, std::uint64_t id)
    : EnclosureElement(enclosure, "alm", number, id) {}

Alarm::~Alarm() = default;

int Alarm::status() const {
  int code = 0;
  mgmtCheck(mgmt_get_alarm_status(id_, &code));
  return code;
}

void Alarm::printRow(bool withHeader) {
  AlarmRow row;
  row.name = name_;
  row.status = alarmStatusText(status());
  // When the status does not report a state, the state and audibility cells keep the row's
  // defaults.
  if (alarmReportsState(row.status)) {
    int on = 0;
    int muted = 0;
    mgmtCheck(mgmt_get_alarm_state(id_, &on));
    mgmtCheck(mgmt_get_alarm_audibility(id_, &muted));
    row.state = alarmStateText(on);
    row.audibility = alarmAudibilityText(muted);
  }
  if (withHeader) outputSink().tableHeader(kAlarmTable);
  outputSink().tableRow(kAlarmTable, alarmCells(row));
}
