// "/cN show diag" and the diagnostic event triggers: their settings
// ("set diagevt=", "diagsavemode=", "diagtrigcnt="), their reports ("show
// diagevt", ...) and the counter clears ("clear diagevtcnt=").
#include <sys/utsname.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "driver/os.h"
#include "mgmt/mgmt_frame.h"
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_diag.h"
#include "objects/controller/controller_tasks.h"
#include "objects/enclosure/bbu.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/switch_words.h"
#include "shell/cli_version.h"
#include "shell/shell.h"
#include "shell/zt_exception.h"

namespace {

/// Whether the diagnostic log is saved at the first trigger or at each.
constexpr ValueWord kSaveModeWords[] = {{"once", 1, "once (first trigger)"},
                                        {"cont", 0, "cont (continuous/last trigger)"}};


/// The largest diagnostic text or controller log the controller hands out.
constexpr std::size_t kDiagTextBytes = 32768;

// Rules that frame the diagnostic section of "show diag", one line of 74 characters each.
const char kEquals74[] = "==========================================================================\n";
const char kDashes74[] = "--------------------------------------------------------------------------\n";

/// One diagnostic trigger: its command word, the name its setting shows,
/// the label of its reports, and its requests.
struct Trigger {
  // The value after "diagevt=" or "diagevtcnt=" that selects this trigger.
  const char* word;
  const char* shownName;
  const char* label;
  // Reads whether the trigger is switched on; a nonzero result is a failed read.
  int (*read)(zt::ObjectId, int*);
  int (*enable)(zt::ObjectId);
  int (*disable)(zt::ObjectId);
  // Reads the trigger's event counter. The first row's counter also serves as the probe for
  // counter support.
  int (*readCounter)(zt::ObjectId, int*);
  int (*clearCounter)(zt::ObjectId);
};

// Order matters: the index of each row matches kCounterNames. Row 0 (ctlreset) is also the probe
// in showDiagEventCounters and is renamed for "all" in clearDiagEventCounters.
const Trigger kTriggers[] = {
    {"ctlreset", "controller soft reset", "ctlreset (controller soft reset) ",
     mgmt_get_ctl_trigger_ctlreset, mgmt_enable_ctl_trigger_ctlreset,
     mgmt_disable_ctl_trigger_ctlreset, mgmt_get_ctl_ctlreset_counter,
     mgmt_clear_ctl_ctlreset_counter},
    {"fwassert", "firmware assert", "fwassert (firmware assert) ", mgmt_get_ctl_trigger_fwassert,
     mgmt_enable_ctl_trigger_fwassert, mgmt_disable_ctl_trigger_fwassert,
     mgmt_get_ctl_fwassert_counter, mgmt_clear_ctl_fwassert_counter},
    {"driveerr", "drive error", "driveerr (drive error) ", mgmt_get_ctl_trigger_driveerr,
     mgmt_enable_ctl_trigger_driveerr, mgmt_disable_ctl_trigger_driveerr,
     mgmt_get_ctl_driveerr_counter, mgmt_clear_ctl_driveerr_counter},
};

/// The counter reports name the controller reset "ctlrreset".
const char* const kCounterNames[] = {"ctlrreset", "fwassert", "driveerr"};

/// The triggers a word's value selects ("all": every one); empty when it
/// names none.
std::vector<const Trigger*> selectTriggers(const std::string& value) {
  // "all" returns all three triggers in table order. An unknown word, or an empty one, returns
  // none.
  std::vector<const Trigger*> selected;
  for (const Trigger& trigger : kTriggers)
    if (value == "all" || value == trigger.word) selected.push_back(&trigger);
  return selected;
}

/// Every trigger command needs architecture 7 and above and stands last on
/// its line.
void checkTriggerCommand(const Controller& controller, std::istream& words) {
  // The capability is checked before the extra word, so an unsupported controller is refused even
  // when the line is also malformed.
  if (!controller.caps().controller.diagnosticTriggers) refuseControllerOperation();
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidDiagTrigger);
}

/// The controller's text (diagnostic text or log) with "\r\n" made "\n".
std::string readControllerText(zt::ObjectId id, int (*read)(zt::ObjectId, char*, std::size_t)) {
  // The buffer is zero-filled, so short text still ends in a null.
  std::vector<char> buffer(kDiagTextBytes, '\0');
  mgmtCheck(read(id, buffer.data(), buffer.size()));
  // The firmware's text is not trusted to end within the buffer.
  buffer.back() = '\0';
  // strnlen stops at the first null, which the previous line guarantees to lie inside the buffer.
  std::string text(buffer.data(), strnlen(buffer.data(), buffer.size()));
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a '\r' directly followed by '\n' is dropped. "a\r\nb" becomes "a\nb", while a lone '\r'
    // is kept.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return lines;
}

std::string localTimeText(const char* format) {
  const std::time_t now = zt::os().now();
  std::tm local{};
  char text[64] = "";
  // When localtime_r fails, the text stays empty.
  if (localtime_r(&now, &local) != nullptr) std::strftime(text, sizeof text, format, &local);
  return text;
}

std::string osVersionText() {
  struct utsname names {};
  // A failed uname gives empty text; otherwise, for example, "Linux 6.1.0".
  if (zt::os().uname(&names) != 0) return "";
  return std::string(names.sysname) + " " + names.release;
}

}  // namespace

// ------------------------------------------------------------- show diag

void Controller::showDiag() {
  // The error log is read before anything prints, so a failed read leaves no partial report.
  const std::string text = readControllerText(id_, mgmt_log_get_error_log);
  // The full name takes the form "//host/cN" when the controller's name is "cN".
  const std::string fullName = "//" + shell().hostName() + "/" + name_;
  // The banner's lines print without the controller's path; each value is
  // read as its line comes, so a refused read ends the banner there.
  using Read = AttributeValue (*)(Controller&);
  struct BannerLine {
    Attribute attribute;
    Read read;
  };
  // The table order is the print order, and each read lambda runs only when its own line is
  // printed.
  static const BannerLine kBanner[] = {
      {{"time_stamp", "### Time Stamp:        ", ValueKind::kText, nullptr, false},
       [](Controller&) -> AttributeValue { return localTimeText("%H:%M:%S %d-%b-%Y"); }},
      {{"host_name", "### Host Name:         ", ValueKind::kText, nullptr, false},
       [](Controller&) -> AttributeValue { return shell().hostName(); }},
      {{"host_architecture", "### Host Architecture: ", ValueKind::kText, nullptr, false},
       [](Controller&) -> AttributeValue { return "x86_64 (64 bit)"; }},
      {{"os_version", "### OS Version:        ", ValueKind::kText, nullptr, false},
       [](Controller&) -> AttributeValue { return osVersionText(); }},
      {{"model", "### Model:             ", ValueKind::kText, nullptr, false},
       [](Controller& c) -> AttributeValue { return c.getModel(); }},
      {{"serial_number", "### Serial #:          ", ValueKind::kText, nullptr, false},
       [](Controller& c) -> AttributeValue { return c.getSerialNumber(); }},
      {{"controller_id", "### Controller ID:     ", ValueKind::kNumber, nullptr, false},
       [](Controller& c) { return AttributeValue::number(c.number()); }},
      {{"cli_version", "### CLI Version:       ", ValueKind::kText, nullptr, false},
       [](Controller&) -> AttributeValue { return kCliVersion; }},
      {{"api_version", "### API Version:       ", ValueKind::kText, nullptr, false},
       [](Controller&) -> AttributeValue { return mgmt_get_api_version(); }},
      {{"driver_version", "### Driver Version:    ", ValueKind::kText, nullptr, false},
       [](Controller& c) -> AttributeValue { return c.getDriverVersion(); }},
      {{"firmware_version", "### Firmware Version:  ", ValueKind::kText, nullptr, false},
       [](Controller& c) -> AttributeValue { return c.getFirmwareVersion(); }},
      {{"bios_version", "### BIOS Version:      ", ValueKind::kText, nullptr, false},
       [](Controller& c) -> AttributeValue { return c.getBiosVersion(); }},
      {{"available_memory", "### Available Memory:  ", ValueKind::kSize, "bytes", false},
       [](Controller& c) { return c.availableMemory(); }},
  };
  print() << '\n';
  for (const BannerLine& line : kBanner)
    printAttribute("/" + name_, line.attribute, line.read(*this));
  print() << '\n' << kEquals74 << "Diagnostic Information on Controller " << fullName << " ..."
          << '\n' << kDashes74;
  // The trigger section appears only when basic verify is supported. Its first report starts with
  // a newline, so the trigger labels go on the lines after "Triggered Event(s) = ".
  if (basicVerifySupported()) {
    print() << "Event Trigger and Log Information:\n" << "Triggered Event(s) = ";
    showDiagTriggers(*this, true);
    showDiagSaveMode(*this, true);
    showDiagTriggerCount(*this, true);
    showDiagEventCounters(*this, true);
    print() << kDashes74;
  }
  print() << '\n' << text << '\n';
  // The battery status word is read only with event capture and a battery whose online state reads
  // "On".
  if (caps().controller.eventCapture && batteryUnit().onlineState() == "On") {
    std::uint32_t word = 0;
    mgmtCheck(mgmt_get_bbu_status_word(id_, &word));
    static const Attribute kStatusWord{"bbu_status_word", "BBU status word : ",
                                       ValueKind::kNumber, nullptr, false};
    std::ostringstream hex;
    // The status word is printed in lower-case hex without padding, so 255 becomes "0xff", with
    // the number alongside.
    hex << "0x" << std::hex << word;
    printAttribute("/" + name_, kStatusWord, AttributeValue::number(hex.str(), word));
  }
  // The second controller log is read only on controllers with event capture, after the first log
  // has printed.
  if (caps().controller.eventCapture) {
    const std::string log = readControllerText(id_, mgmt_log_get_error_log2);
    print() << '\n'
            << kDashes74 << fullName << " Controller Log Information ..." << '\n'
            << kDashes74 << '\n'
            << log << '\n';
  }
  outputSink().flush();
}

// --------------------------------------------------------------- triggers

bool showDiagTriggers(Controller& controller, bool summary) {
  bool on[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    int value = 0;
    // A trigger that cannot be read is taken as switched on.
    on[i] = kTriggers[i].read(controller.id(), &value) != 0 || value != 0;
  }
  // The summary prints one indented label per trigger that is on, without attribute keys.
  if (summary) {
    print() << '\n';
    bool any = false;
    for (std::size_t i = 0; i < 3; ++i) {
      if (!on[i]) continue;
      any = true;
      print() << "    " << kTriggers[i].label << '\n';
    }
    // When no trigger is on, a single placeholder line stands in the list.
    if (!any) print() << "    No event configured for trigger." << '\n';
    return true;
  }
  // The detail prints one switch line per trigger, keyed for example "fwassert_trigger".
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string key = std::string(kTriggers[i].word) + "_trigger";
    const std::string label = std::string(" trigger event ") + kTriggers[i].label + "= ";
    printAttribute("/" + controller.name(),
                   Attribute{key.c_str(), label.c_str(), ValueKind::kSwitch},
                   onOffWord(on[i] ? 1 : 0));
  }
  return true;
}

void setDiagTrigger(Controller& controller, const std::string& word, std::istream& words) {
  // The capability is checked directly, because this command reads one more word and
  // checkTriggerCommand expects none.
  if (!controller.caps().controller.diagnosticTriggers) refuseControllerOperation();
  const std::string event = afterFirstEquals(word);
  std::string triggerWord;
  // The next word must contain "trigger=", and no word may follow it. For example, "diagevt=all
  // trigger=on" switches all three triggers.
  if (!(words >> triggerWord) || !wordContains(triggerWord, "trigger="))
    throw ZT_Exception(CliError::kInvalidDiagTrigger);
  std::string extra;
  if (words >> extra) throw ZT_Exception(CliError::kInvalidDiagTrigger);
  const std::vector<const Trigger*> selected = selectTriggers(event);
  // Checked before the value, so an unknown event is refused even with a valid switch word.
  if (selected.empty()) throw ZT_Exception(CliError::kInvalidDiagTrigger);
  const std::string value = afterFirstEquals(triggerWord);
  // A nonzero code from kOnOffWords enables the selected triggers; zero disables them.
  const std::optional<int> on = codeOf(kOnOffWords, value);
  if (!on) throw ZT_Exception(CliError::kInvalidDiagTrigger);
  // For a single trigger, the line names it by its shown name, such as "drive error".
  const char* shown = event == "all" ? "all events" : selected.front()->shownName;
  runAction({.text = std::string("Setting trigger event of [") + shown + "] on /" +
                     controller.name() + " to [" + value + "]",
             .afterSend = " ... "},
            [&] {
              // The first refusal ends the switching and is reported.
              for (const Trigger* trigger : selected) {
                // Triggers are switched in table order, so after a refusal the earlier ones are
                // already switched.
                const int result = (*on ? trigger->enable : trigger->disable)(controller.id());
                if (result != 0) return result;
              }
              return 0;
            });
}

void setDiagSaveMode(Controller& controller, const std::string& word, std::istream& words) {
  checkTriggerCommand(controller, words);
  const std::string value = afterFirstEquals(word);
  // "once" maps to 1, which selects the once request; "cont" maps to 0.
  const std::optional<int> once = codeOf(kSaveModeWords, value);
  if (!once) throw ZT_Exception(CliError::kInvalidDiagTrigger);
  // The line prints only once the request has answered.
  runAction({.change = {"diag_save_mode", value},
             .doneWord = "Done",
             .afterSend = "Setting diagnostic log save mode on /" + controller.name() + "  to [" +
                          value + "] ... ",
             .failureLeavesLineOpen = true},
            [&] {
              return *once ? mgmt_set_ctl_diag_save_mode_once(controller.id())
                           : mgmt_set_ctl_diag_save_mode_cont(controller.id());
            });
}

bool showDiagSaveMode(Controller& controller, bool summary) {
  static const Attribute kInSummary{"diag_save_mode", "Diagnostic log save mode = ",
                                    ValueKind::kText, nullptr, false};
  static const Attribute kAlone{"diag_save_mode", " diagnostic log save mode = "};
  int once = 0;
  // A failed read prints nothing and returns false. showDiagWord then skips its stand-last check.
  if (mgmt_get_ctl_diag_save_mode(controller.id(), &once) != 0) return false;
  // Any nonzero mode from the firmware shows as "once".
  printAttribute("/" + controller.name(), summary ? kInSummary : kAlone,
                 shownOf(kSaveModeWords, once != 0 ? 1 : 0, ""));
  return true;
}

void setDiagTriggerCount(Controller& controller, const std::string& word, std::istream& words) {
  checkTriggerCommand(controller, words);
  const std::string value = afterFirstEquals(word);
  // An empty value such as "diagtrigcnt=" is a syntax error, as is any character that is not a
  // digit.
  if (value.empty()) throw ZT_Exception(CliError::kSyntaxError);
  for (char c : value)
    if (!std::isdigit(static_cast<unsigned char>(c))) throw ZT_Exception(CliError::kSyntaxError);
  // Long digit strings are out of range, not overflowed.
  const long count = value.size() > 6 ? 0 : std::stol(value);
  // The accepted range is 1 to 65535 inclusive, so 0 and 70000 are both refused.
  if (count < 1 || count > 65535) throw ZT_Exception(CliError::kInvalidDiagTriggerRange);
  runAction({.text = "Setting diagnostic trigger count on /c" +
                     std::to_string(controller.number()) + " to [" + std::to_string(count) + "]",
             .change = {"diag_trigger_count", AttributeValue::number(count)},
             .doneWord = "Done",
             .afterSend = " ... ",
             .failureLeavesLineOpen = true},
            [&] { return mgmt_set_ctl_diag_trigger_count(controller.id(), static_cast<int>(count)); });
}

bool showDiagTriggerCount(Controller& controller, bool summary) {
  static const Attribute kInSummary{"diag_trigger_count", "Diagnostic event trigger counter = ",
                                    ValueKind::kNumber, nullptr, false};
  static const Attribute kAlone{"diag_trigger_count", " diagnostic log trigger count = ",
                               ValueKind::kNumber};
  int count = 0;
  if (mgmt_get_ctl_diag_trigger_count(controller.id(), &count) != 0) return false;
  // This line's path uses "/c" plus the controller number rather than the controller's name.
  printAttribute("/c" + std::to_string(controller.number()), summary ? kInSummary : kAlone,
                 AttributeValue::number(count));
  return true;
}

void clearDiagEventCounters(Controller& controller, const std::string& word, std::istream& words) {
  checkTriggerCommand(controller, words);
  const std::string value = afterFirstEquals(word);
  // An unknown value is refused before any counter is cleared.
  const std::vector<const Trigger*> selected = selectTriggers(value);
  if (selected.empty()) throw ZT_Exception(CliError::kInvalidDiagTrigger);
  // Each selected trigger gets its own request and printed line, in table order.
  for (const Trigger* trigger : selected) {
    // For "all" the first line names the reset counter as the reports do.
    const bool allFirst = value == "all" && trigger == &kTriggers[0];
    runAction({.text = std::string("Setting diagnostic event counter for ") +
                       (allFirst ? "ctlrreset" : trigger->word) + " on",
               .afterSend = " /c" + std::to_string(controller.number()) + " to zero ... "},
              [&] { return trigger->clearCounter(controller.id()); });
  }
}

/// One trigger's event counter line; the line without the path names the
/// counter capitalized.
void printEventCounter(Controller& controller, std::size_t trigger, bool withPath,
                       const AttributeValue& value) {
  // The key follows the trigger word, e.g. "driveerr_event_count". The label uses kCounterNames,
  // so the reset counter appears as "ctlrreset".
  const std::string key = std::string(kTriggers[trigger].word) + "_event_count";
  const std::string label = std::string(withPath ? " trigger" : "Trigger") +
                            " event counter for " + kCounterNames[trigger] + " = ";
  printAttribute("/c" + std::to_string(controller.number()),
                 Attribute{key.c_str(), label.c_str(), ValueKind::kNumber, nullptr, withPath},
                 value);
}

bool showDiagEventCounters(Controller& controller, bool summary) {
  int counts[3] = {};
  // The first counter doubles as the support probe. When it cannot be read, all three counters
  // print "N/A" without the path.
  if (kTriggers[0].readCounter(controller.id(), &counts[0]) != 0) {
    for (std::size_t i = 0; i < 3; ++i) printEventCounter(controller, i, false, "N/A");
    print() << "Diagnostic trigger event counters are not supported." << '\n';
    // Returning false makes showDiagWord skip its check that the word stands last.
    return false;
  }
  // Once the probe has succeeded, a failure on the other two counters goes through mgmtCheck
  // instead of the N/A path.
  mgmtCheck(kTriggers[1].readCounter(controller.id(), &counts[1]));
  mgmtCheck(kTriggers[2].readCounter(controller.id(), &counts[2]));
  // The summary in "show diag" prints without the path and with "Trigger" capitalized. The
  // stand-alone report prints with the path.
  for (std::size_t i = 0; i < 3; ++i)
    printEventCounter(controller, i, !summary, AttributeValue::number(counts[i]));
  return true;
}

// ------------------------------------------------- the "show" and "clear" words

bool showDiagWord(Controller& controller, const std::string& word, std::istream& words) {
  using Report = bool (*)(Controller&, bool);
  struct Row {
    const char* word;
    Report report;
  };
  // The plural words are aliases of the singular ones and run the same reports.
  static const Row kRows[] = {
      {"diagevt", showDiagTriggers},          {"diagevts", showDiagTriggers},
      {"diagsavemode", showDiagSaveMode},     {"diagtrigcnt", showDiagTriggerCount},
      {"diagevtcnt", showDiagEventCounters},  {"diagevtcnts", showDiagEventCounters},
  };
  for (const Row& row : kRows) {
    if (word != row.word) continue;
    // The capability is checked only once a word matches, so other words pass through untouched.
    if (!controller.caps().controller.diagnosticTriggers) refuseControllerOperation();
    // The reports read first; a report that could not read skips the
    // check that its word stands last.
    if (!row.report(controller, false)) return true;
    std::string extra;
    // A word after the report's word is refused, but only after the report has already printed.
    if (words >> extra) throw ZT_Exception(CliError::kInvalidDiagTrigger);
    return true;
  }
  // Returning false leaves a word that is not in the table for the caller to handle.
  return false;
}
