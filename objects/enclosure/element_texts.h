// The value texts of the enclosure and element reports, as pure functions of
// the codes the management interface reports. A read that failed is
// std::nullopt where the report shows "-" instead of failing.
#pragma once

#include <optional>
#include <string>
#include <vector>

/// Enclosure management protocol code: 0 "SAF-TE", 1 "SES", other "Unknown".
std::string protocolText(int protocol);

/// The enclosure's own status code: 0/6 "NOT-REPORTABLE", 1 "OK", 2 "FAIL",
/// 3 "WARNING", 5 "NOT-INSTALLED", other "-"; a failed read "UNKNOWN".
std::string enclosureStatusText(std::optional<int> status);
/// What the alarms of an SES enclosure say about it, alarm statuses in
/// element-number order (failed reads left out): the first sounding alarm
/// (1 or 5) gives "ALARM-ACTIVATED", the first failed one (4) "ALARM-FAIL";
/// none of them: nothing, and the enclosure's own status counts.
std::optional<std::string> alarmVerdict(const std::vector<int>& alarmStatuses);

/// Slot flags: bit 0 clear "NO-DEVICE", else bit 3 "OK", bit 1 "EMPTY",
/// bit 2 "OCCUPIED", else "Unknown".
std::string slotStatusText(std::optional<int> flags);

/// An identify state: 1 "On", anything else "Off".
std::string identifyText(int on);

std::string fanStatusText(std::optional<int> status);
/// Speed step 0..7 as its digit, another value "N/A".
std::string fanStepText(std::optional<int> step);
/// "OFF" for step "0" with status "OFF", "ON" for another step with status
/// "OK", else "-".
std::string fanStateText(const std::string& step, const std::string& status);

/// Status code alone: 0 "OK", 1 "CRITICAL", 2 "NOT-INSTALLED", 128
/// "UNKNOWN", other "-".
std::string tempStatusText(int status);
/// The threshold flags override the status; each later match replaces the
/// earlier: bit 3 "OVER-FAILURE", 2 "OVER-WARNING", 1 "UNDER-FAILURE",
/// 0 "UNDER-WARNING".
std::string tempStatusText(int status, int thresholds);
/// Degrees C as "%dC(%dF)"; "-" when the sensor is not installed or the
/// reading failed.
std::string temperatureText(std::optional<int> celsius, const std::string& status);

/// Power-supply status and state texts of one status code.
struct PowerSupplyStatus {
  const char* status;
  const char* state;
};
PowerSupplyStatus powerSupplyStatus(int status);
struct PowerSupplyCondition {
  const char* voltage;
  const char* current;
};
/// Voltage and current of a supply whose status is "OK", from its condition
/// bits: 0x02 under voltage, 0x04 over voltage, 0x01 or 0x08 over current.
PowerSupplyCondition powerSupplyCondition(int condition);

/// 0/3 "OK", 1/5 "ACTIVATED", 2 "NOT-INSTALLED", 4 "FAIL", other "-".
std::string alarmStatusText(int status);
/// 0 "OFF", 1 "ON", other "-".
std::string alarmStateText(int state);
/// 0 "UNMUTE", 1 "MUTE", other "-".
std::string alarmAudibilityText(int muted);
