/*
 * Matches the virtual host's calls against the "faults" list of its system document, and builds
 * and checks the entries of that list. faultFromWords turns zt_vhost's key=value words into a
 * fault and runs it through checkFault. At each call, FaultInjector::take scans the list with
 * matches and counts skip and times down inside the document, so used faults leave it. faultErrno
 * and errnoName share one name table.
 */
#include "vhost/faults.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

struct ErrnoName {
  const char* name;
  int value;
};
// Only these fifteen names can be written as text; any other errno needs its number.
constexpr ErrnoName kErrnoNames[] = {
    {"EPERM", EPERM},   {"ENOENT", ENOENT}, {"EIO", EIO},
    {"ENXIO", ENXIO},   {"EAGAIN", EAGAIN}, {"ENOMEM", ENOMEM},
    {"EACCES", EACCES}, {"EFAULT", EFAULT}, {"EBUSY", EBUSY},
    {"EEXIST", EEXIST}, {"ENODEV", ENODEV}, {"EINVAL", EINVAL},
    {"ENOTTY", ENOTTY}, {"ENOSPC", ENOSPC}, {"ETIMEDOUT", ETIMEDOUT},
};

/// The seam calls a fault can spoil.
const char* const kOps[] = {"ioctl", "open", "read", "write"};

/// "0xTTTT:I" (table in hexadecimal, index in decimal).
bool parseParameter(const std::string& text, int* table, int* index) {
  char* end = nullptr;
  // Base 16 lets strtol take the "0x" itself and stop at the colon, so "0x0402:14" reads table
  // 0x402.
  const long parsedTable = std::strtol(text.c_str(), &end, 16);
  // The prefix test refuses "402:14", which strtol alone would read; "0x402" fails on the missing
  // colon.
  if (text.compare(0, 2, "0x") != 0 || end == text.c_str() + 2 || *end != ':') return false;
  const char* indexText = end + 1;
  const long parsedIndex = std::strtol(indexText, &end, 10);
  // Both numbers must lie in 0..0xFFFF and the index must end the text: "0x0402:14" gives table
  // 1026, index 14.
  if (end == indexText || *end != '\0' || parsedTable < 0 || parsedTable > 0xFFFF ||
      parsedIndex < 0 || parsedIndex > 0xFFFF)
    return false;
  *table = static_cast<int>(parsedTable);
  *index = static_cast<int>(parsedIndex);
  return true;
}

bool matches(const nlohmann::json& fault, const FaultSite& site) {
  // A fault without "op" matches ioctl calls; the other keys narrow the match only when they are
  // present.
  if (textAt(fault, "op", "ioctl") != site.op) return false;
  if (fault.contains("path") && textAt(fault, "path") != site.path) return false;
  if (fault.contains("request") && numberAt(fault, "request", -2) != site.request) return false;
  if (fault.contains("parameter")) {
    int table = -1;
    int index = -1;
    // Only sites with a table, the parameter commands, can match here; a parameter text that does
    // not parse matches no call.
    if (site.table < 0 || !parseParameter(textAt(fault, "parameter"), &table, &index))
      return false;
    if (table != site.table || index != site.index) return false;
  }
  if (fault.contains("access") && textAt(fault, "access") != site.access) return false;
  return true;
}

/// Keys zt_vhost accepts, with the key the fault object uses.
struct WordKey {
  const char* word;
  const char* key;
  bool text;  ///< kept as a text rather than a number
};
// Text entries keep the value as typed, so "errno=13" stays the text "13"; the others go through
// numberWord.
constexpr WordKey kWordKeys[] = {
    {"op", "op", true},
    {"path", "path", true},
    {"request", "request", false},
    {"parameter", "parameter", true},
    {"access", "access", true},
    {"times", "times", false},
    {"skip", "skip", false},
    {"errno", "errno", true},
    {"driver-status", "driverStatus", false},
    {"firmware-error", "firmwareError", false},
    {"legacy-status", "legacyStatus", false},
    {"legacy-flags", "legacyFlags", false},
};

const char* const kEffects[] = {"errno", "driverStatus", "firmwareError", "legacyStatus"};

bool hasEffect(const nlohmann::json& fault) {
  for (const char* effect : kEffects)
    if (fault.contains(effect)) return true;
  return false;
}

nlohmann::json numberWord(const std::string& word, const std::string& value) {
  char* end = nullptr;
  // Base 0 reads "0x1002" as hexadecimal; the empty test is needed because "" also leaves end on
  // the terminating zero.
  const long long parsed = std::strtoll(value.c_str(), &end, 0);
  if (value.empty() || *end != '\0')
    throw std::invalid_argument("not a number in \"" + word + "\"");
  return parsed;
}

}  // namespace

std::optional<nlohmann::json> FaultInjector::take(const FaultSite& site) {
  const auto list = system_.find("faults");
  if (list == system_.end() || !list->is_array()) return std::nullopt;
  for (auto fault = list->begin(); fault != list->end(); ++fault) {
    if (!fault->is_object() || !matches(*fault, site)) continue;
    // Calls to let pass first: the read after a change, not the one before it.
    if (const int64_t skip = numberAt(*fault, "skip", 0); skip > 0) {
      (*fault)["skip"] = skip - 1;
      continue;
    }
    // A copy is returned because erasing the entry below destroys it.
    nlohmann::json taken = *fault;
    const int64_t times = numberAt(*fault, "times", 1);
    if (times > 1)
      (*fault)["times"] = times - 1;
    else
      list->erase(fault);
    if (list->empty()) system_.erase("faults");
    return taken;
  }
  return std::nullopt;
}

int faultErrno(const nlohmann::json& fault) {
  const auto found = fault.find("errno");
  if (found == fault.end()) return 0;
  // A name is looked up first; anything else, such as 13 or "13", goes to numberValue, and
  // checkFault refuses a result of 0 or below.
  if (found->is_string())
    for (const ErrnoName& name : kErrnoNames)
      if (found->get<std::string>() == name.name) return name.value;
  return static_cast<int>(numberValue(*found, 0));
}

std::string errnoName(int value) {
  for (const ErrnoName& name : kErrnoNames)
    if (name.value == value) return name.name;
  return std::to_string(value);
}

nlohmann::json faultFromWords(const std::vector<std::string>& words) {
  nlohmann::json fault = nlohmann::json::object();
  nlohmann::json details = nlohmann::json::array();
  for (const std::string& word : words) {
    // Splitting at the first '=' keeps any later ones in the value: "detail=a=b" gives the detail
    // "a=b".
    const size_t equals = word.find('=');
    if (equals == std::string::npos)
      throw std::invalid_argument("expected key=value: \"" + word + "\"");
    const std::string name = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    // Details collect in order into one list; any other key given twice keeps its last value.
    if (name == "detail") {
      details.push_back(value);
      continue;
    }
    const WordKey* key = nullptr;
    for (const WordKey& candidate : kWordKeys)
      if (name == candidate.word) key = &candidate;
    if (key == nullptr) throw std::invalid_argument("unknown key \"" + name + "\"");
    fault[key->key] = key->text ? nlohmann::json(value) : numberWord(word, value);
  }
  if (!details.empty()) fault["details"] = details;
  if (!hasEffect(fault))
    throw std::invalid_argument(
        "no effect: give errno=, driver-status=, firmware-error= or legacy-status=");
  if (const SchemaProblem problem = checkFault(fault); !problem.reason.empty())
    throw std::invalid_argument(problem.reason);
  return fault;
}

namespace {

/// A value as a message quotes it; bytes that are not UTF-8 show as U+FFFD
/// (the whole value's dump would fail on them).
std::string quoted(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

SchemaProblem checkFault(const nlohmann::json& fault) {
  // Checks run in this order and the first failing one is reported, so a fault with both an
  // unknown op and no effect is reported for "op".
  if (!fault.is_object()) return {"", "expected an object"};
  const std::string op = textAt(fault, "op", "ioctl");
  bool knownOp = false;
  for (const char* candidate : kOps) knownOp = knownOp || op == candidate;
  if (!knownOp) return {"op", "unknown op \"" + op + "\" (ioctl, open, read or write)"};
  // Refuses unknown names and numbers of 0 or below: "errno=0" and "errno=EWHAT" both fail.
  if (fault.contains("errno") && faultErrno(fault) <= 0)
    return {"errno", "unknown errno " + quoted(fault["errno"])};
  int table = 0;
  int index = 0;
  if (fault.contains("parameter") && !parseParameter(textAt(fault, "parameter"), &table, &index))
    return {"parameter", "expected 0xTTTT:I, not " + quoted(fault["parameter"])};
  if (fault.contains("access") && textAt(fault, "access") != "read" &&
      textAt(fault, "access") != "write")
    return {"access", "expected read or write, not " + quoted(fault["access"])};
  if (!hasEffect(fault))
    return {"", "no effect: give errno, driverStatus, firmwareError or legacyStatus"};
  return {};
}

}  // namespace zt::vhost
