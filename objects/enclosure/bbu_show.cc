// "show" of the battery unit: its table, its attribute lines and the
// voltage report.
#include <optional>

#include "mgmt/operations.h"
#include "objects/capabilities.h"
#include "objects/enclosure/battery_table.h"
#include "objects/enclosure/bbu.h"
#include "objects/enclosure/optional_reads.h"
#include "objects/mgmt_failure.h"
#include "objects/object_help.h"
#include "objects/output_sink.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

/// One attribute line of "show": the word, the label after the controller's
/// path, and how the value is read.
struct BatteryAttribute {
  const char* word;
  const char* label;
  std::string (*value)(const BBU& bbu);
};

namespace {

/// What "show all" lists, in its order.
const char* const kAllAttributes[] = {"fw",       "serial",   "module",     "ready", "status",
                                      "volt",     "tempstat", "tempval",    "cap",   "lasttest",
                                      "batinst",  "bootloader", "pcb"};

/// A millivolt reading of the voltage report, or "not reportable".
std::string millivoltsText(int (*read)(std::uint64_t, int*), std::uint64_t id) {
  const std::optional<int> millivolts = readOptional(read, id);
  return millivolts ? std::to_string(*millivolts) + " mv" : "not reportable";
}

std::string chargeLevelText(std::optional<int> level) {
  if (!level) return "not reportable";
  if (*level == 0) return "Low Charge";
  if (*level == 1) return "Full Charge";
  return "N/A";
}

}  // namespace

const BatteryAttribute BBU::kAttributes[] = {
    {"status", "/bbu BBU Status                = ",
     [](const BBU& bbu) {
       const std::string status = bbu.statusText();
       if (status.find("Weak") != std::string::npos) return std::string("Weak Battery");
       if (status.find("Failed") != std::string::npos) return std::string("Failed Battery");
       return status;
     }},
    {"module", "/bbu Online State              = ", [](const BBU& bbu) { return bbu.onlineState_; }},
    {"battery", "/bbu Battery Pack              = ",
     [](const BBU& bbu) { return std::string(bbu.packInstalled() ? "Present" : "Not Present"); }},
    {"batinst", "/bbu Battery Installation Date = ",
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_install_date, bbu.id()); }},
    {"lasttest", "/bbu Last Capacity Test        = ",
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_last_test_date, bbu.id()); }},
    {"volt", "/bbu Battery Voltage status    = ",
     [](const BBU& bbu) { return batteryLevelText(readOptional(mgmt_get_bbu_voltage_status, bbu.id())); }},
    {"temp", "/bbu Battery Temperature Status= ",
     [](const BBU& bbu) {
       return batteryLevelText(readOptional(mgmt_get_bbu_temperature_status, bbu.id()));
     }},
    {"tempstat", "/bbu Battery Temperature Status= ",
     [](const BBU& bbu) {
       return batteryLevelText(readOptional(mgmt_get_bbu_temperature_status, bbu.id()));
     }},
    {"tempval", "/bbu Battery Temperature Value = ",
     [](const BBU& bbu) {
       int celsius = 0;
       mgmtCheck(mgmt_get_bbu_temperature_value(bbu.id(), &celsius));
       return std::to_string(celsius) + " deg C";
     }},
    {"cap", "/bbu Estimated Backup Capacity = ", [](const BBU& bbu) { return bbu.capacityText() + " Hours"; }},
    {"capacity", "/bbu Estimated Backup Capacity = ",
     [](const BBU& bbu) { return bbu.capacityText() + " Hours"; }},
    {"serial", "/bbu Serial Number             = ",
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_serial, bbu.id()); }},
    {"fw", "/bbu Firmware Version          = ",
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_firmware_version, bbu.id()); }},
    {"bootloader", "/bbu Bootloader Version        = ",
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_bootloader_version, bbu.id()); }},
    {"pcb", "/bbu PCB Revision              = ",
     [](const BBU& bbu) { return readTextOrDash(mgmt_get_bbu_pcb_revision, bbu.id()); }},
    {"ready", "/bbu BBU Ready                 = ", [](const BBU& bbu) { return bbu.readyText(); }},
};

void BBU::showCommand(std::istream& words) {
  std::string word;
  const bool anyWord = static_cast<bool>(words >> word);
  if (present_ == 0) {
    if (anyWord && isHelpWord(word)) return showObjectHelp(kBatteryHelpTopic, "show");
    throw ZT_Exception(CliError::kBbuAbsent);
  }
  if (!anyWord) return printBatteryTable();
  // "all" and "voltage" count only as the first word; later they are
  // attribute words like any other.
  if (word == "all") {
    for (const char* attribute : kAllAttributes) showAttribute(attribute);
    return;
  }
  if (word == "voltage") return showVoltage(words);
  do {
    showAttribute(word);
  } while (words >> word);
}

void BBU::showAttribute(const std::string& word) {
  if (isHelpWord(word)) return showObjectHelp(kBatteryHelpTopic, "show");
  for (const BatteryAttribute& attribute : kAttributes) {
    if (word != attribute.word) continue;
    const std::string value = attribute.value(*this);
    print() << controllerPath() << attribute.label << value << '\n';
    return;
  }
  print() << "'" << word << "' is not a valid bbu parameter of the show command.\n";
}

void BBU::showVoltage(std::istream& words) {
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidBbuSyntax);
  if (!caps().batteryVoltageReport) throw ZT_Exception(CliError::kInvalidControllerOperation);
  const std::string path = controllerPath();
  print() << path << "/bbu battery voltage = " << millivoltsText(mgmt_get_bbu_voltage, id()) << '\n';
  print() << path << "/bbu battery voltage measured at time of high current test = "
          << millivoltsText(mgmt_get_bbu_high_current_voltage, id()) << '\n';
  print() << path << "/bbu battery charge voltage level = "
          << chargeLevelText(readOptional(mgmt_get_bbu_charge_level, id())) << '\n';
}
