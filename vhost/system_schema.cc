#include "vhost/system_schema.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <unordered_map>

#include "vhost/faults.h"
#include "vhost/firmware/unit_configuration.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

enum class Kind {
  kObject,      ///< an object of the keys below it
  kMap,         ///< an object whose keys are names chosen by the file ("*" below it)
  kList,        ///< an array ("[]" below it)
  kText,
  kNumber,      ///< a JSON number or a decimal or 0x text
  kFlag,        ///< true or false
  kCode,        ///< a word of the field's own (a status, a type) or a number
  kFlagOrList,  ///< true, false or an array
  kMember,      ///< a unit's member: a port number (bounded), null (missing) or an object
  kUnitType,    ///< a unit type's word or code (unit_configuration.h)
  kAny,
};

constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();
/// 9999-12-31 23:59:59: the last second every date routine can show.
constexpr int64_t kLastClock = 253402300799;

/// The keys of `parent` (a path with "[]" for any element and "*" for any
/// name of a map) that hold values of one kind, blank-separated.
struct SchemaRow {
  const char* parent;
  Kind kind;
  const char* keys;
  int64_t lowest = kLowest;
  int64_t highest = kHighest;
};

#define SUB "controllers[].enclosures[].subEnclosures[]"

/// A drive, in the controller's list or out of it (pulled, not yet seen).
#define DRIVE_ROWS(P) \
  {P, Kind::kNumber, "port", 0, 0xFFFF}, \
  {P, Kind::kNumber, \
   "status capacity unit configFlags interface drivePorts connections queuingSupported " \
   "queuingEnabled linkSpeedSupported linkSpeed reallocatedSectors powerOnHours temperature " \
   "wwn enclosure slot phy spindleSpeed pendingIo identify monitorPeriods"}, \
  {P, Kind::kText, "model serial firmware stagedFirmware"}, \
  /* false: pulled, but a spare's configuration still names it. */ \
  {P, Kind::kFlag, "inBay"}, \
  /* An exported unit's configuration, kept on each of its drives. */ \
  {P, Kind::kObject, "carries statistics storedStatistics"}, \
  UNIT_ROWS(P ".carries"), \
  {P, Kind::kList, "counters trace smart longCommands"}, \
  {P ".counters", Kind::kNumber, "[]"}, \
  {P ".smart", Kind::kNumber, "[]"}, \
  {P ".statistics", Kind::kNumber, "iops kilobytesPerSecond responseMilliseconds queueDepth"}, \
  {P ".statistics", Kind::kList, "histogram"}, \
  {P ".statistics.histogram", Kind::kNumber, "[]"}, \
  {P ".storedStatistics", Kind::kNumber, \
   "iops kilobytesPerSecond responseMilliseconds queueDepth"}, \
  {P ".storedStatistics", Kind::kList, "histogram"}, \
  {P ".storedStatistics.histogram", Kind::kNumber, "[]"}, \
  {P ".trace", Kind::kObject, "[]"}, \
  {P ".trace[]", Kind::kNumber, "queueDepth bytes start end valid"}, \
  /* Two record sets of long commands. */ \
  {P ".longCommands", Kind::kList, "[]"}, \
  {P ".longCommands[]", Kind::kObject, "[]"}, \
  {P ".longCommands[][]", Kind::kNumber, "start end timeStamp"}, \
  {P ".longCommands[][]", Kind::kList, "command"}, \
  {P ".longCommands[][].command", Kind::kNumber, "[]"}

/// A unit, in the controller's list or carried by the drives of an exported one.
#define UNIT_ROWS(P) \
  {P, Kind::kNumber, "number", 0, 0xFFFF}, \
  {P, Kind::kUnitType, "type"}, \
  {P, Kind::kCode, "status"}, \
  {P, Kind::kNumber, \
   "stripe progress flags cachePolicy readCacheKind autoVerify ignoreEcc queuing datasafe " \
   "fastResync ignoreBbuNotReady powerSaveTimer powerSaveStatus capacity volumes"}, \
  /* Seconds of the virtual clock the unit's background task has run. */ \
  {P, Kind::kNumber, "taskSeconds", 0, kHighest}, \
  {P, Kind::kFlag, "paused initialized writeCache"}, \
  {P, Kind::kText, "name serial"}, \
  {P, Kind::kList, "members subunits volumeSizes"}, \
  {P ".volumeSizes", Kind::kNumber, "[]"}, \
  {P ".subunits", Kind::kObject, "[]"}, \
  {P ".subunits[]", Kind::kUnitType, "type"}, \
  {P ".subunits[]", Kind::kCode, "status"}, \
  {P ".subunits[]", Kind::kNumber, "stripe progress"}, \
  {P ".subunits[]", Kind::kFlag, "paused"}, \
  {P ".subunits[]", Kind::kList, "members"}, \
  {P ".members", Kind::kMember, "[]", 0, 0xFFFF}, \
  {P ".members[]", Kind::kMember, "port", 0, 0xFFFF}, \
  {P ".members[]", Kind::kCode, "status"}, \
  {P ".members[]", Kind::kNumber, "progress"}, \
  {P ".members[]", Kind::kFlag, "paused"}, \
  {P ".subunits[].members", Kind::kMember, "[]", 0, 0xFFFF}, \
  {P ".subunits[].members[]", Kind::kMember, "port", 0, 0xFFFF}, \
  {P ".subunits[].members[]", Kind::kCode, "status"}, \
  {P ".subunits[].members[]", Kind::kNumber, "progress"}, \
  {P ".subunits[].members[]", Kind::kFlag, "paused"}



// clang-format off
constexpr SchemaRow kSchema[] = {
  {"", Kind::kNumber, "version"},
  {"", Kind::kObject, "host"},
  {"", Kind::kMap, "drivers dev"},
  {"", Kind::kList, "controllers scsiDevices faults"},
  {"host", Kind::kText, "name machine"},
  {"host", Kind::kNumber, "uid", 0, 0xFFFFFFFE},
  {"host", Kind::kNumber, "clock", 0, kLastClock},
  {"host", Kind::kFlag, "procScsiScsi"},
  {"host", Kind::kList, "otherScsiHosts procDevicesExtra"},
  {"host.otherScsiHosts", Kind::kNumber, "[]", 0, 0x7FFFFFFF},
  {"host.procDevicesExtra", Kind::kText, "[]"},
  {"drivers", Kind::kObject, "*"},
  {"drivers.*", Kind::kNumber, "major", 0, 0xFFF},
  {"drivers.*", Kind::kFlag, "procScsi"},
  {"dev", Kind::kText, "*"},
  {"scsiDevices", Kind::kText, "[]"},
  {"faults", Kind::kObject, "[]"},
  {"faults[]", Kind::kText, "op path parameter access"},
  {"faults[]", Kind::kCode, "errno"},
  {"faults[]", Kind::kNumber, "request driverStatus firmwareError legacyStatus legacyFlags"},
  {"faults[]", Kind::kNumber, "times", 1, kHighest},
  {"faults[]", Kind::kNumber, "skip", 0, kHighest},
  {"faults[]", Kind::kList, "details"},
  {"faults[].details", Kind::kText, "[]"},

  {"controllers", Kind::kObject, "[]"},
  {"controllers[]", Kind::kText, "driver model serial statsText monitorVersion firmwareVersion diagText logText "
                                 "biosVersion pcbVersion achipVersion pchipVersion"},
  {"controllers[]", Kind::kNumber, "host node", 0, 0x7FFFFFFF},
  {"controllers[]", Kind::kNumber, "major", 0, 0xFFF},
  {"controllers[]", Kind::kNumber, "ports", 0, 0xFFFF},
  // The oldest series' task rates and the size of the last image it took.
  {"controllers[]", Kind::kNumber, "rebuildRate verifyRate", 0, 0xFF},
  {"controllers[]", Kind::kNumber, "legacyImageBytes"},
  {"controllers[]", Kind::kNumber,
   "archId featureWord featureLevel memorySize phys enclosureProtocol enclosureKinds pendingIo "
   "monitorOn controllerLimits spinup stagger driveCoercion carveSize sataLinkLimit "
   "sasLinkLimit unitLimit maxDrivesPerUnit maxUnits modePageControl "
   "captureSegment captureEnable captureMode "
   "captureControl captureHostMask captureIntUnmask captureIntMask diagTriggers "
   "diagTriggerCount ctlresetCounter fwassertCounter driveerrCounter rebuildScheduleState "
   "verifyMode rebuildRate verifyRate selftestFlags basicVerifyPref rebuildTaskMode "
   "verifyTaskMode autoCarve autoRebuild exportJbod avMode lbaReorder ignoreFuaWrite "
   "cacheOffOnDegrade forceDriveCacheOn autoExport forceHaltTimer forcePeerRead pciReset"},
  // The capture buffer in controller memory: at most 1024 segments of 64 KB.
  {"controllers[]", Kind::kNumber, "captureSegments", 0, 1024},
  {"controllers[]", Kind::kNumber, "captureSegmentBytes", 0, 65536},
  {"controllers[]", Kind::kFlag, "captureStarted"},
  // The oldest series' media scan, while it runs.
  {"controllers[]", Kind::kFlag, "mediaScan"},
  {"controllers[]", Kind::kObject, "compat bbu schedules monitor lock stagedFirmware"},
  {"controllers[]", Kind::kMap, "parameters"},
  {"controllers[]", Kind::kList,
   "drives units events enclosures phyLinkLimits vportMapping pulled unseen autoDetectPorts"},
  {"controllers[].vportMapping", Kind::kNumber, "[]", 0, 0xFF},
  // Drives pulled from their bays, kept for "zt_vhost insert", and drives
  // put into bays that the controller has not seen yet (a rescan finds them).
  {"controllers[].pulled", Kind::kObject, "[]"},
  {"controllers[].unseen", Kind::kObject, "[]"},
  DRIVE_ROWS("controllers[].pulled[]"),
  DRIVE_ROWS("controllers[].unseen[]"),
  {"controllers[].parameters", Kind::kAny, "*"},
  {"controllers[].phyLinkLimits", Kind::kNumber, "[]"},
  // Ports that detect drives by themselves.
  {"controllers[].autoDetectPorts", Kind::kNumber, "[]", 0, 127},
  {"controllers[].compat", Kind::kText, "driverVersion"},
  {"controllers[].compat", Kind::kList, "working highest lowest firmware"},
  {"controllers[].compat", Kind::kNumber, "fileSize", 0, 0xFFFF},
  {"controllers[].compat.working", Kind::kNumber, "[]"},
  {"controllers[].compat.highest", Kind::kNumber, "[]"},
  {"controllers[].compat.lowest", Kind::kNumber, "[]"},
  {"controllers[].compat.firmware", Kind::kNumber, "[]"},
  // A firmware image taken whole, run from the next restart on.
  {"controllers[].stagedFirmware", Kind::kText, "version"},
  {"controllers[].stagedFirmware", Kind::kList, "level"},
  {"controllers[].stagedFirmware.level", Kind::kNumber, "[]", 0, 0xFFFF},
  {"controllers[].lock", Kind::kText, "holder"},
  {"controllers[].lock", Kind::kNumber, "expires time"},
  {"controllers[].monitor", Kind::kNumber,
   "version capability averagedCommands longCommands tickNanoseconds"},
  {"controllers[].schedules", Kind::kList, "rebuild verify selftest"},
  {"controllers[].schedules.rebuild", Kind::kObject, "[]"},
  {"controllers[].schedules.verify", Kind::kObject, "[]"},
  {"controllers[].schedules.selftest", Kind::kObject, "[]"},
  {"controllers[].schedules.rebuild[]", Kind::kNumber, "start duration"},
  {"controllers[].schedules.verify[]", Kind::kNumber, "start duration"},
  {"controllers[].schedules.selftest[]", Kind::kNumber, "start duration"},
  {"controllers[].events", Kind::kObject, "[]"},
  {"controllers[].events[]", Kind::kNumber, "slot seq time code severity retrieved repeat"},
  {"controllers[].events[]", Kind::kText, "description"},
  {"controllers[].bbu", Kind::kFlag, "pack online ready"},
  {"controllers[].bbu", Kind::kCode, "status"},
  {"controllers[].bbu", Kind::kText, "serial firmwareVersion bootloaderVersion pcbRevision "
                                     "extraText installDate lastTestDate"},
  {"controllers[].bbu", Kind::kNumber, "voltageStatus temperatureStatus capacityHours "
                                       "chargeLevel highCurrentVoltage temperature voltage "
                                       "stepSeconds"},

  {"controllers[].drives", Kind::kObject, "[]"},
  DRIVE_ROWS("controllers[].drives[]"),

  {"controllers[].units", Kind::kObject, "[]"},
  UNIT_ROWS("controllers[].units[]"),

  {"controllers[].enclosures", Kind::kObject, "[]"},
  {"controllers[].enclosures[]", Kind::kNumber, "position", 0, 15},
  {"controllers[].enclosures[]", Kind::kNumber, "kind generation"},
  {"controllers[].enclosures[]", Kind::kText, "vendor product revision vendorText logicalId"},
  {"controllers[].enclosures[]", Kind::kFlagOrList, "failing"},
  {"controllers[].enclosures[]", Kind::kFlag, "celsius"},
  {"controllers[].enclosures[]", Kind::kList, "globalFlags subEnclosures"},
  {"controllers[].enclosures[].globalFlags", Kind::kNumber, "[]"},
  {"controllers[].enclosures[].subEnclosures", Kind::kObject, "[]"},
  {SUB, Kind::kText, "vendor product revision logicalId firmware stagedFirmware"},
  {SUB, Kind::kCode, "status"},
  {SUB, Kind::kFlag, "identify arraySlots"},
  {SUB, Kind::kList, "slots fans temperatureSensors powerSupplies doorLocks alarms "
                     "voltageSensors expanders"},
  {SUB ".slots", Kind::kObject, "[]"},
  {SUB ".fans", Kind::kObject, "[]"},
  {SUB ".temperatureSensors", Kind::kObject, "[]"},
  {SUB ".powerSupplies", Kind::kObject, "[]"},
  {SUB ".doorLocks", Kind::kObject, "[]"},
  {SUB ".alarms", Kind::kObject, "[]"},
  {SUB ".voltageSensors", Kind::kObject, "[]"},
  {SUB ".expanders", Kind::kObject, "[]"},
  {SUB ".slots[]", Kind::kFlag, "identify"},
  {SUB ".fans[]", Kind::kCode, "status"},
  {SUB ".fans[]", Kind::kNumber, "step rpm maxRpm"},
  {SUB ".fans[]", Kind::kFlag, "identify"},
  {SUB ".temperatureSensors[]", Kind::kNumber, "degrees"},
  {SUB ".temperatureSensors[]", Kind::kFlag,
   "overFailure overWarning underFailure underWarning identify"},
  {SUB ".powerSupplies[]", Kind::kCode, "status condition"},
  {SUB ".powerSupplies[]", Kind::kFlag, "identify"},
  {SUB ".doorLocks[]", Kind::kFlag, "locked"},
  {SUB ".alarms[]", Kind::kCode, "status"},
  {SUB ".alarms[]", Kind::kNumber, "tone"},
  {SUB ".alarms[]", Kind::kFlag, "muted identify"},
};
// clang-format on
#undef SUB
#undef DRIVE_ROWS
#undef UNIT_ROWS

/// The rows by "parent" + '\n' + key, made once: a system file has a value
/// per drive, port and slot, and every one is looked up.
const std::unordered_map<std::string, const SchemaRow*>& schemaIndex() {
  static const std::unordered_map<std::string, const SchemaRow*> index = [] {
    std::unordered_map<std::string, const SchemaRow*> rows;
    for (const SchemaRow& row : kSchema) {
      const std::string parent = std::string(row.parent) + '\n';
      for (const char* word = row.keys; *word != '\0';) {
        const char* end = std::strchr(word, ' ');
        if (end == nullptr) end = word + std::strlen(word);
        rows.emplace(parent + std::string(word, end), &row);
        word = *end == ' ' ? end + 1 : end;
      }
    }
    return rows;
  }();
  return index;
}

/// The row for `key` (a name, "[]" or "*") below `parent`; null when the key is unknown.
const SchemaRow* rowFor(const std::string& parent, const std::string& key) {
  std::string lookup;
  lookup.reserve(parent.size() + 1 + key.size());
  lookup.append(parent).append(1, '\n').append(key);
  const auto found = schemaIndex().find(lookup);
  return found == schemaIndex().end() ? nullptr : found->second;
}

/// Where a value sits in the file ("controllers[0].drives[3].status"),
/// kept as a chain of steps and written out only for a message.
struct KeyPath {
  const KeyPath* parent = nullptr;
  const std::string* name = nullptr;  ///< a key, or null for an array element
  size_t index = 0;

  std::string text() const {
    if (parent == nullptr && name == nullptr) return "";  // the top level
    std::string head = parent != nullptr ? parent->text() : std::string();
    if (name == nullptr) return head + "[" + std::to_string(index) + "]";
    return head.empty() ? *name : head + "." + *name;
  }
};

bool isNumberText(const json& value) {
  if (!value.is_string()) return false;
  const std::string text = value.get<std::string>();
  char* end = nullptr;
  errno = 0;
  std::strtoll(text.c_str(), &end, 0);
  return !text.empty() && *end == '\0' && errno == 0;
}

/// How each kind is named in a message and recognised.
struct KindRow {
  Kind kind;
  const char* name;
  bool (*holds)(const json& value);
};

const KindRow kKinds[] = {
    {Kind::kObject, "an object", [](const json& v) { return v.is_object(); }},
    {Kind::kMap, "an object", [](const json& v) { return v.is_object(); }},
    {Kind::kList, "an array", [](const json& v) { return v.is_array(); }},
    {Kind::kText, "a text", [](const json& v) { return v.is_string(); }},
    {Kind::kNumber, "a number", [](const json& v) { return v.is_number() || isNumberText(v); }},
    {Kind::kFlag, "true or false", [](const json& v) { return v.is_boolean(); }},
    {Kind::kCode, "a text or a number", [](const json& v) { return v.is_string() || v.is_number(); }},
    {Kind::kFlagOrList, "true, false or an array",
     [](const json& v) { return v.is_boolean() || v.is_array(); }},
    {Kind::kMember, "a port number, null or an object",
     [](const json& v) { return v.is_null() || v.is_object() || v.is_number() || isNumberText(v); }},
    {Kind::kUnitType, "a unit type (raid0, raid1, raid5, raid6, raid10, raid50, single, disk, "
                      "spare, jbod, migrating) or its code 0 to 255",
     [](const json& v) {
       if (!v.is_string() && !v.is_number()) return false;
       const int code = unitTypeCode(v);
       return code >= 0 && code <= 0xFF;
     }},
    {Kind::kAny, "a value", [](const json&) { return true; }},
};

const KindRow& kindRow(Kind kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return row;
  return kKinds[std::size(kKinds) - 1];
}

/// Whether a JSON number is one the host can hold: a 64-bit signed whole
/// number, or a fraction within that range.
bool numberFits(const json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(kHighest);
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // -2^63 is exact as a double; 2^63 is the first value above the range.
    return number >= -9223372036854775808.0 && number < 9223372036854775808.0;
  }
  return true;
}

class Checker {
 public:
  SchemaProblem problem;

  /// Checks `value`, found at `pattern` (the schema's path) and `key` (the
  /// file's path), against `row` (null for keys the schema does not know).
  void check(const json& value, const std::string& pattern, const KeyPath& key,
             const SchemaRow* row) {
    if (!problem.reason.empty()) return;
    if (value.is_number() && !numberFits(value)) return fail(key, "number out of range");
    if (row != nullptr) {
      if (!kindRow(row->kind).holds(value))
        return fail(key, std::string("expected ") + kindRow(row->kind).name);
      const bool bounded =
          row->kind == Kind::kNumber || (row->kind == Kind::kMember && !value.is_null() && !value.is_object());
      if (bounded && !inRange(value, *row)) return fail(key, rangeText(*row));
    }
    const bool map = row != nullptr && row->kind == Kind::kMap;
    if (value.is_object()) {
      const std::string any = "*";
      for (auto item = value.begin(); item != value.end(); ++item) {
        const std::string& name_or_any = map ? any : item.key();
        const std::string childPattern = pattern.empty() ? name_or_any : pattern + "." + name_or_any;
        check(*item, childPattern, KeyPath{&key, &item.key()}, rowFor(pattern, name_or_any));
        if (!problem.reason.empty()) return;
      }
    } else if (value.is_array()) {
      const std::string elementPattern = pattern + "[]";
      const SchemaRow* elementRow = rowFor(pattern, "[]");
      for (size_t i = 0; i < value.size(); ++i) {
        check(value[i], elementPattern, KeyPath{&key, nullptr, i}, elementRow);
        if (!problem.reason.empty()) return;
      }
    }
  }

 private:
  void fail(const KeyPath& key, std::string reason) {
    problem = {key.text(), std::move(reason)};
  }

  static bool inRange(const json& value, const SchemaRow& row) {
    if (value.is_number_float()) {
      const double number = value.get<double>();
      return number >= static_cast<double>(row.lowest) && number <= static_cast<double>(row.highest);
    }
    int64_t number = 0;
    if (value.is_number())
      number = value.get<int64_t>();
    else
      number = std::strtoll(value.get<std::string>().c_str(), nullptr, 0);
    return number >= row.lowest && number <= row.highest;
  }

  static std::string rangeText(const SchemaRow& row) {
    if (row.highest == kHighest) return "expected at least " + std::to_string(row.lowest);
    return "expected " + std::to_string(row.lowest) + " to " + std::to_string(row.highest);
  }
};

/// A controller numbers its units once each.
SchemaProblem checkUnitNumbers(const json& system) {
  const auto controllers = system.find("controllers");
  if (controllers == system.end()) return {};
  for (size_t c = 0; c < controllers->size(); ++c) {
    const auto units = (*controllers)[c].find("units");
    if (units == (*controllers)[c].end()) continue;
    std::unordered_map<int64_t, size_t> seen;
    for (size_t u = 0; u < units->size(); ++u) {
      const auto number = (*units)[u].find("number");
      if (number == (*units)[u].end()) continue;
      const int64_t value = number->is_number() ? number->get<int64_t>()
                                                : std::strtoll(number->get<std::string>().c_str(), nullptr, 0);
      if (!seen.emplace(value, u).second)
        return {"controllers[" + std::to_string(c) + "].units[" + std::to_string(u) + "].number",
                "unit " + std::to_string(value) + " is already units[" +
                    std::to_string(seen[value]) + "]"};
    }
  }
  return {};
}

}  // namespace

SchemaProblem checkSystem(const json& system) {
  if (!system.is_object()) return {"(top level)", "expected an object"};
  Checker checker;
  checker.check(system, "", KeyPath{}, nullptr);
  if (!checker.problem.reason.empty()) return checker.problem;
  // A drive is known by its port: one without cannot be addressed at all.
  if (const auto controllers = system.find("controllers"); controllers != system.end())
    for (size_t c = 0; c < controllers->size(); ++c) {
      const json& drives = (*controllers)[c].value("drives", json::array());
      for (size_t d = 0; d < drives.size(); ++d)
        if (drives[d].is_object() && !drives[d].contains("port"))
          return {"controllers[" + std::to_string(c) + "].drives[" + std::to_string(d) + "]",
                  "expected a port"};
    }
  if (SchemaProblem problem = checkUnitNumbers(system); !problem.reason.empty()) return problem;
  if (const auto faults = system.find("faults"); faults != system.end())
    for (size_t i = 0; i < faults->size(); ++i)
      if (SchemaProblem problem = checkFault((*faults)[i]); !problem.reason.empty()) {
        const std::string fault = "faults[" + std::to_string(i) + "]";
        return {problem.key.empty() ? fault : fault + "." + problem.key, problem.reason};
      }
  return {};
}

}  // namespace zt::vhost
