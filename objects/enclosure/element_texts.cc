/*
 * Turns the numeric codes reported by management into the texts shown in element tables. Most
 * codes are looked up in small code-to-text tables, where the first matching row wins and a
 * fallback text covers any code not listed. Slot flags, temperature thresholds and power supply
 * conditions are bit sets, decoded with a fixed precedence. Some functions take the texts made by
 * others, such as fanStateText and temperatureText, so their inputs must be produced first.
 */
#include "objects/enclosure/element_texts.h"

#include <cstddef>

namespace {

struct CodeText {
  int code;
  const char* text;
};

template <std::size_t N>
std::string lookUp(const CodeText (&table)[N], int code, const char* otherwise) {
  for (const CodeText& row : table)
    if (row.code == code) return row.text;
  return otherwise;
}

const CodeText kProtocols[] = {{0, "SAF-TE"}, {1, "SES"}};
// Codes 0 and 6 share a text. Code 4 and any other unlisted code fall back.
const CodeText kEnclosureStatuses[] = {{0, "NOT-REPORTABLE"}, {1, "OK"},
                                       {2, "FAIL"},           {3, "WARNING"},
                                       {5, "NOT-INSTALLED"},  {6, "NOT-REPORTABLE"}};
const CodeText kAlarmVerdicts[] = {
    {1, "ALARM-ACTIVATED"}, {5, "ALARM-ACTIVATED"}, {4, "ALARM-FAIL"}};
const CodeText kFanStatuses[] = {
    {0, "OK"}, {1, "FAIL"}, {2, "NOT-INSTALLED"}, {3, "OFF"}, {128, "NOT-REPORTABLE"}};
const CodeText kTempStatuses[] = {
    {0, "OK"}, {1, "CRITICAL"}, {2, "NOT-INSTALLED"}, {128, "UNKNOWN"}};
const CodeText kAlarmStatuses[] = {{0, "OK"},        {3, "OK"},   {1, "ACTIVATED"},
                                   {5, "ACTIVATED"}, {4, "FAIL"}, {2, "NOT-INSTALLED"}};
const CodeText kAlarmStates[] = {{0, "OFF"}, {1, "ON"}};
const CodeText kAlarmAudibility[] = {{0, "UNMUTE"}, {1, "MUTE"}};

/// Threshold bits in the order they are tested; a later match wins.
const CodeText kThresholds[] = {
    {0x8, "OVER-FAILURE"}, {0x4, "OVER-WARNING"}, {0x2, "UNDER-FAILURE"}, {0x1, "UNDER-WARNING"}};

struct PowerSupplyCode {
  int code;
  PowerSupplyStatus texts;
};
const PowerSupplyCode kPowerSupplyStatuses[] = {
    {0, {"OK", "on"}},   {1, {"FAIL", "off"}},    {2, {"NOT-INSTALLED", "-"}},
    {3, {"OFF", "off"}}, {128, {"UNKNOWN", "-"}},
};

}  // namespace

std::string protocolText(int protocol) {
  return lookUp(kProtocols, protocol, "Unknown");
}

std::string enclosureStatusText(std::optional<int> status) {
  if (!status) return "UNKNOWN";
  return lookUp(kEnclosureStatuses, *status, "-");
}

// Returns the first status that has a verdict. Example: {0, 4, 1} skips 0 and stops at 4 with
// "ALARM-FAIL". An empty list, or a list with no verdict, gives nullopt.
std::optional<std::string> alarmVerdict(const std::vector<int>& alarmStatuses) {
  for (int status : alarmStatuses) {
    const std::string verdict = lookUp(kAlarmVerdicts, status, "");
    if (!verdict.empty()) return verdict;
  }
  return std::nullopt;
}

std::string slotStatusText(std::optional<int> flags) {
  if (!flags) return "-";
  // Bit 0x1 must be set before any other bit counts. After that, 0x8 beats 0x2, which beats 0x4.
  // Example: 0xB gives "OK", 0x5 gives "OCCUPIED", and 0x1 alone gives "Unknown".
  if ((*flags & 0x1) == 0) return "NO-DEVICE";
  if (*flags & 0x8) return "OK";
  if (*flags & 0x2) return "EMPTY";
  if (*flags & 0x4) return "OCCUPIED";
  return "Unknown";
}

std::string identifyText(int on) {
  // Only exactly 1 reads "On"; 2 or -1 read "Off".
  return on == 1 ? "On" : "Off";
}

std::string fanStatusText(std::optional<int> status) {
  if (!status) return "-";
  return lookUp(kFanStatuses, *status, "-");
}

std::string fanStepText(std::optional<int> step) {
  if (!step) return "-";
  // Steps 0 to 7 are printed as numbers. Example: -1 gives "N/A".
  if (*step < 0 || *step > 7) return "N/A";
  return std::to_string(*step);
}

std::string fanStateText(const std::string& step, const std::string& status) {
  // Works on texts, not codes. Example: step "3" with "OK" gives "ON", step "0" with "OK" gives
  // "-", and step "N/A" with "OK" also gives "ON".
  if (step == "0" && status == "OFF") return "OFF";
  if (step != "0" && status == "OK") return "ON";
  return "-";
}

std::string tempStatusText(int status) {
  return lookUp(kTempStatuses, status, "-");
}

std::string tempStatusText(int status, int thresholds) {
  std::string text = tempStatusText(status);
  for (const CodeText& row : kThresholds)
    if (thresholds & row.code) text = row.text;
  return text;
}

std::string temperatureText(std::optional<int> celsius, const std::string& status) {
  // A value of -1 or an uninstalled sensor shows a dash.
  if (!celsius || *celsius == -1 || status == "NOT-INSTALLED") return "-";
  // Integer arithmetic truncates. Example: 40 gives 360 / 5 + 32 = 104, so the text is
  // "40C(104F)".
  const int fahrenheit = *celsius * 9 / 5 + 32;
  return std::to_string(*celsius) + "C(" + std::to_string(fahrenheit) + "F)";
}

PowerSupplyStatus powerSupplyStatus(int status) {
  for (const PowerSupplyCode& row : kPowerSupplyStatuses)
    if (row.code == status) return row.texts;
  // An unlisted code gives a dash for both status and state.
  return {"-", "-"};
}

PowerSupplyCondition powerSupplyCondition(int condition) {
  PowerSupplyCondition texts{"OK", "OK"};
  // Under-voltage takes precedence over over-voltage. Example: 0x06 gives "UNDER-VOLTAGE" with the
  // current still "OK".
  if (condition & 0x02)
    texts.voltage = "UNDER-VOLTAGE";
  else if (condition & 0x04)
    texts.voltage = "OVER-VOLTAGE";
  // Either bit 0x01 or bit 0x08 marks over-current.
  if (condition & (0x01 | 0x08)) texts.current = "OVER-CURRENT";
  return texts;
}

std::string alarmStatusText(int status) {
  return lookUp(kAlarmStatuses, status, "-");
}

std::string alarmStateText(int state) {
  return lookUp(kAlarmStates, state, "-");
}

std::string alarmAudibilityText(int muted) {
  return lookUp(kAlarmAudibility, muted, "-");
}
