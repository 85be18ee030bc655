// "show" of the battery unit: its table, its attribute lines and the
// voltage report.
#include <functional>
#include <optional>

#include "mgmt/operations.h"
#include "objects/capabilities.h"
#include "objects/enclosure/battery_table.h"
#include "objects/enclosure/bbu.h"
#include "objects/enclosure/optional_reads.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

/// One attribute line of "show": the word, the attribute, and how the
/// value is read.
struct BatteryAttribute {
  // The word typed after "show". "temp" and "tempstat", and "cap" and "capacity", are separate
  // rows with the same attribute.
  const char* word;
  Attribute attribute;
  // Called only when its word is shown, so each show reads the value afresh.
  std::function<AttributeValue(const BBU& bbu)> value;
};

namespace {

/// What "show all" lists, in its order.
const char* const kAllAttributes[] = {"fw",       "serial",   "module",     "ready", "status",
                                      "volt",     "tempstat", "tempval",    "cap",   "lasttest",
                                      "batinst",  "bootloader", "pcb"};

/// A millivolt reading of the voltage report, or "not reportable".
AttributeValue millivoltsText(int (*read)(std::uint64_t, int*), std::uint64_t id) {
  // A failed read prints "not reportable". A value such as 4100 prints as "4100 mv", and the bare
  // number is passed alongside.
  const std::optional<int> millivolts = readOptional(read, id);
  if (!millivolts) return "not reportable";
  return AttributeValue::number(std::to_string(*millivolts) + " mv", *millivolts);
}

// The voltage report's lines.
const Attribute kVoltage{"voltage", " battery voltage = ", ValueKind::kNumber, "millivolts"};
const Attribute kHighCurrentVoltage{
    "high_current_test_voltage",
    " battery voltage measured at time of high current test = ", ValueKind::kNumber, "millivolts"};
const Attribute kChargeLevel{"charge_level", " battery charge voltage level = "};

std::string chargeLevelText(std::optional<int> level) {
  if (!level) return "not reportable";
  // Only 0 and 1 are named levels. Any other value read, such as 2, prints "N/A", which differs
  // from the failed read's text.
  if (*level == 0) return "Low Charge";
  if (*level == 1) return "Full Charge";
  return "N/A";
}

/// The estimated backup capacity line's value from the battery's hours
/// ("255", or "-" when unknown): "255 Hours".
AttributeValue backupHours(const std::string& hours) {
  // "-" stays text ("- Hours") because it has no number. Otherwise capacityText gives a decimal
  // int, which std::stoll reads.
  if (hours == "-") return hours + " Hours";
  return AttributeValue::number(hours + " Hours", std::stoll(hours));
}

}  // namespace

// This order only decides which row a word hits. "show all" follows kAllAttributes instead, so
// "battery", "temp" and "capacity" show only when named.
const BatteryAttribute BBU::kAttributes[] = {
    {"status",
     {"status", " BBU Status                = ", ValueKind::kStatus},
     [](const BBU& bbu) {
       const std::string status = bbu.statusText();
       // The table text is widened here: "WeakBat" becomes "Weak Battery" and "Failed" becomes
       // "Failed Battery"; other texts pass through.
       if (status.find("Weak") != std::string::npos) return std::string("Weak Battery");
       if (status.find("Failed") != std::string::npos) return std::string("Failed Battery");
       return status;
     }},
    {"module",
     {"online_state", " Online State              = ", ValueKind::kFlagText},
     [](const BBU& bbu) { return bbu.onlineState_; }},
    {"battery",
     {"battery_pack", " Battery Pack              = "},
     [](const BBU& bbu) { return std::string(bbu.packInstalled() ? "Present" : "Not Present"); }},
    {"batinst",
     {"installation_date", " Battery Installation Date = ", ValueKind::kDate},
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_install_date, bbu.id()); }},
    {"lasttest",
     {"last_capacity_test", " Last Capacity Test        = ", ValueKind::kDate},
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_last_test_date, bbu.id()); }},
    {"volt",
     {"voltage_status", " Battery Voltage status    = ", ValueKind::kStatus},
     [](const BBU& bbu) {
       return batteryLevelText(readOptional(mgmt_get_bbu_voltage_status, bbu.id()));
     }},
    {"temp",
     {"temperature_status", " Battery Temperature Status= ", ValueKind::kStatus},
     [](const BBU& bbu) {
       return batteryLevelText(readOptional(mgmt_get_bbu_temperature_status, bbu.id()));
     }},
    {"tempstat",
     {"temperature_status", " Battery Temperature Status= ", ValueKind::kStatus},
     [](const BBU& bbu) {
       return batteryLevelText(readOptional(mgmt_get_bbu_temperature_status, bbu.id()));
     }},
    {"tempval",
     {"temperature", " Battery Temperature Value = ", ValueKind::kNumber, "celsius"},
     [](const BBU& bbu) {
       int celsius = 0;
       // Unlike the text rows, a failed temperature read raises instead of printing a dash.
       mgmtCheck(mgmt_get_bbu_temperature_value(bbu.id(), &celsius));
       return AttributeValue::number(std::to_string(celsius) + " deg C", celsius);
     }},
    {"cap",
     {"backup_capacity", " Estimated Backup Capacity = ", ValueKind::kNumber, "hours"},
     [](const BBU& bbu) { return backupHours(bbu.capacityText()); }},
    {"capacity",
     {"backup_capacity", " Estimated Backup Capacity = ", ValueKind::kNumber, "hours"},
     [](const BBU& bbu) { return backupHours(bbu.capacityText()); }},
    {"serial",
     {"serial_number", " Serial Number             = "},
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_serial, bbu.id()); }},
    {"fw",
     {"firmware_version", " Firmware Version          = "},
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_firmware_version, bbu.id()); }},
    {"bootloader",
     {"bootloader_version", " Bootloader Version        = "},
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_bootloader_version, bbu.id()); }},
    {"pcb",
     {"pcb_revision", " PCB Revision              = "},
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_pcb_revision, bbu.id()); }},
    {"ready",
     {"ready", " BBU Ready                 = ", ValueKind::kSwitch},
     [](const BBU& bbu) { return bbu.readyText(); }},
};

void BBU::showCommand(std::istream& words) {
  std::string word;
  // The first word is read before the presence check, so a help word is still answered without a
  // battery.
  const bool anyWord = static_cast<bool>(words >> word);
  if (present_ == 0) {
    if (anyWord && isHelpWord(word)) return showObjectHelp(kBatteryHelpTopic, "show");
    throw ZT_Exception(CliError::kBbuAbsent);
  }
  // No word prints the table, which prints nothing unless the unit is on and present now.
  if (!anyWord) return printBatteryTable();
  // "all" and "voltage" count only as the first word; later they are
  // attribute words like any other.
  if (word == "all") {
    // Any words after "all" are ignored, since it returns without reading more.
    for (const char* attribute : kAllAttributes) showAttribute(attribute);
    return;
  }
  // "voltage" hands the remaining words to showVoltage, which rejects any of them.
  if (word == "voltage") return showVoltage(words);
  // do-while shows the word already read, then each later one. An unknown word prints its line and
  // the rest still run.
  do {
    showAttribute(word);
  } while (words >> word);
}

void BBU::showAttribute(const std::string& word) {
  // A help word anywhere in the list shows the page, and the loop goes on with the next word.
  if (isHelpWord(word)) return showObjectHelp(kBatteryHelpTopic, "show");
  for (const BatteryAttribute& attribute : kAttributes) {
    // Rows are searched in order, and only the first exact match is read and printed.
    if (word != attribute.word) continue;
    printAttribute(controllerPath() + "/bbu", attribute.attribute, attribute.value(*this));
    return;
  }
  // An unknown word prints a line instead of raising, so the words after it are still shown.
  print() << "'" << word << "' is not a valid bbu parameter of the show command.\n";
}

void BBU::showVoltage(std::istream& words) {
  std::string extra;
  // Extra words are rejected before the capability check, so they give error 52 even where voltage
  // is not reported.
  if (words >> extra) throw ZT_Exception(CliError::kInvalidBbuSyntax);
  if (!caps().batteryVoltageReport) throw ZT_Exception(CliError::kInvalidControllerOperation);
  const std::string path = controllerPath() + "/bbu";
  // The three lines print in turn, and a failed read prints "not reportable" instead of raising.
  printAttribute(path, kVoltage, millivoltsText(mgmt_get_bbu_voltage, id()));
  printAttribute(path, kHighCurrentVoltage,
                 millivoltsText(mgmt_get_bbu_high_current_voltage, id()));
  printAttribute(path, kChargeLevel,
                 chargeLevelText(readOptional(mgmt_get_bbu_charge_level, id())));
}
