/*
 * Turns a "type=" word and its option words into a checked UnitRequest, has the management library
 * create the unit, then applies the settings the create call cannot carry. createUnit calls
 * prepareUnitRequest, which fills defaults from the CreationType row, reads each word through
 * readWord or readLegacyWord, and runs validateUnitRequest. createUnit then checks the unit limit,
 * sends the create call inside runAction, and ends with applyFollowUps. The controller's
 * capability row (caps().unit) decides which words, checks and follow-up steps apply. Once the
 * create call succeeds the unit exists, so later failures are printed as warnings instead of
 * undoing it.
 */
#include "objects/unit/unit_creation.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "driver/dry_run.h"
#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/enclosure/bbu.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/action_runner.h"
#include "objects/unit/creation_words.h"
#include "objects/unit/port_texts.h"
#include "objects/unit/unit_settings.h"
#include "objects/unit/unit_value_words.h"
#include "shell/zt_exception.h"

namespace {

// A label of exactly 20 characters passes; one of 21 raises kUnitNameTooLong.
constexpr std::size_t kLongestLabel = 20;
// The group size used for RAID 50 drive counts not listed in kGroupDefaults.
constexpr int kSmallestGroup = 3;
/// A verify mode of 2: basic verify.
constexpr int kBasicVerifyMode = 2;
/// Interface codes: SATA direct or in an enclosure, SAS likewise.
bool isSata(int code) {
  return code == 1 || code == 5;
}
bool isSas(int code) {
  return code == 3 || code == 7;
}

/// Drive count -> drives per subunit when no "group=" was given.
struct GroupDefault {
  std::size_t drives;
  int group;
};
// For example, 12 drives default to groups of 4 (three subunits) and 21 drives to groups of 7. A
// count not listed, such as 9, gets kSmallestGroup.
constexpr GroupDefault kGroupDefaults[] = {
    {8, 4},   {10, 5},  {12, 4},  {14, 7},  {15, 5},  {16, 8},  {18, 9},  {20, 10}, {21, 7},
    {22, 11}, {24, 12}, {26, 13}, {27, 9},  {28, 7},  {30, 15}, {32, 16}, {33, 11},
};
/// A RAID 50 divides its drives by one of these.
constexpr int kRaid50Divisors[] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

/// "ON"/"OFF", as the creation lines print a switch.
std::string capitalOnOff(bool on) {
  return fillActionText("{VALUE}", "", wordOf(kUnitOnOff, on, ""));
}

void requireWord(const UnitRequest& request, unsigned word) {
  // For example, "group=" on a type whose row lacks kWordGroup is refused here, before its value
  // is parsed.
  if ((request.type->words & word) == 0) throw ZT_Exception(CliError::kInvalidAddArgument);
}

// The checks run in this order: the type takes the word, then the controller offers it, then the
// value is known, then the controller confirms support. The value is stored only after all of them
// pass.
void readFastResync(Controller& controller, UnitRequest* request, const std::string& value) {
  requireWord(*request, kWordFastResync);
  // Returning here leaves fastResyncWord empty, so followUps adds no fast resync step.
  if (request->type->fastResyncNoticeOnly) {
    print() << "Fast Resync Tracking is not supported for this " << "array type.\n";
    return;
  }
  if (!controller.caps().unit.fastResyncWords) throw ZT_Exception(CliError::kInvalidAddArgument);
  if (!codeOf(kUnitFastResync, value)) throw ZT_Exception(CliError::kInvalidCommand);
  int supported = 0;
  // A failed query and an answer other than 1 are both treated as unsupported.
  if (mgmt_supports_fastresync(controller.id(), &supported) != 0 || supported != 1)
    throw ZT_Exception(CliError::kFeatureNotSupported);
  request->fastResyncWord = value;
}

/// One creation word; refused words raise error 57.
void readWord(Controller& controller, UnitRequest* request, const std::string& word) {
  const std::string value = afterFirstEquals(word);
  if (wordContains(word, "stripe=")) {
    requireWord(*request, kWordStripe);
    request->stripeCode = parseStripe(value);
  } else if (wordContains(word, "disk=")) {
    requireWord(*request, kWordDisk);
    request->drivePorts = parseDriveList(value, controller.drivePortCount());
  } else if (wordContains(word, "group=")) {
    requireWord(*request, kWordGroup);
    request->groupSize = parseGroupSize(value);
    // groupGiven keeps checkDriveCount from replacing this size with the RAID 50 default.
    request->groupGiven = true;
  } else if (wordContains(word, "name=")) {
    requireWord(*request, kWordName);
    request->label = value;
  } else if (wordContains(word, "datasafe=")) {
    requireWord(*request, kWordDatasafe);
    request->datasafeText = value;
  } else if (wordContains(word, "v0=") || wordContains(word, "vol=")) {
    requireWord(*request, kWordVolumes);
    // Volume words need both the type's bit and the controller's capability; either one missing
    // gives the same error.
    if (!controller.caps().unit.volumeWords) throw ZT_Exception(CliError::kInvalidAddArgument);
    // Both forms fill the kVolumeSlots-long volumeSizes; sendCreate stops reading it at the first
    // zero.
    if (wordContains(word, "v0="))
      parseFirstVolume(value, &request->volumeSizes);
    else
      parseVolumeList(value, &request->volumeSizes);
  } else if (wordContains(word, "fastresync=") || wordContains(word, "frt=")) {
    readFastResync(controller, request, value);
  } else if (word == "noscan") {
    requireWord(*request, kWordNoScan);
    request->scanAfterCreate = 0;
  } else if (word == "nocache" || word == "nowrcache") {
    requireWord(*request, kWordNoCache);
    request->writeCacheOn = 0;
  } else if (word == "nordcache" || word == "rdcachebasic") {
    requireWord(*request, kWordReadCache);
    // readCacheCode stays empty unless one of these words is given, and setReadCache then changes
    // nothing.
    request->readCacheCode = word == "nordcache" ? read_cache::kOff : read_cache::kBasic;
  } else if (word == "autoverify" || word == "noautoverify") {
    requireWord(*request, kWordAutoVerify);
    request->autoVerifyOn = word == "autoverify" ? 1 : 0;
  } else if (word == "noqpolicy") {
    requireWord(*request, kWordQueuing);
    request->queuingOff = 1;
  } else if (word == "ignoreecc") {
    requireWord(*request, kWordIgnoreEcc);
    request->ignoreEccOn = 1;
  } else {
    // Any other word is refused, including a known key without its "=".
    throw ZT_Exception(CliError::kInvalidAddArgument);
  }
}

/// One word of the older syntax: "k" + size, "p" + list or a flag word the
/// type takes; any other word is error 16.
void readLegacyWord(Controller& controller, UnitRequest* request, const std::string& word) {
  struct LegacyFlag {
    const char* word;
    unsigned bit;
  };
  // Only these four flags exist in the old syntax. Each is handed to readWord, so it must be taken
  // by both legacyWords and the type's words.
  static constexpr LegacyFlag kFlags[] = {
      {"noscan", kWordNoScan},
      {"nocache", kWordNoCache},
      {"autoverify", kWordAutoVerify},
      {"ignoreecc", kWordIgnoreEcc},
  };
  const unsigned taken = request->type->legacyWords;
  // Words read with >> are never empty, so word[0] is valid. For example, "k64" passes "64" to
  // parseStripe, but only when the type takes a stripe; otherwise the word falls through to the
  // error below.
  if (word[0] == 'k' && (taken & kWordStripe)) {
    request->stripeCode = parseStripe(word.substr(1));
    return;
  }
  if (word[0] == 'p' && (taken & kWordDisk)) {
    request->drivePorts = parseDriveList(word.substr(1), controller.drivePortCount());
    return;
  }
  for (const LegacyFlag& flag : kFlags)
    if (word == flag.word && (taken & flag.bit)) return readWord(controller, request, word);
  // Old-syntax words are refused with kInvalidMaintArgument, not the kInvalidAddArgument that
  // readWord raises.
  throw ZT_Exception(CliError::kInvalidMaintArgument);
}

/// The drive count rule of the type; error 10 when it is not met.
void checkDriveCount(UnitRequest* request) {
  // Source ports count toward the rule as well as the listed drives.
  const std::size_t n = request->drivePorts.size() + request->sourcePorts.size();
  bool fits = false;
  switch (request->type->count) {
    case DriveCountRule::kAtLeastTwo: fits = n >= 2; break;
    case DriveCountRule::kExactlyTwo: fits = n == 2; break;
    case DriveCountRule::kAtLeastThree: fits = n >= 3; break;
    case DriveCountRule::kAtLeastFourEven: fits = n >= 4 && n % 2 == 0; break;
    case DriveCountRule::kAtLeastFive: fits = n >= 5; break;
    case DriveCountRule::kExactlyOne: fits = n == 1; break;
    case DriveCountRule::kRaid50Groups: {
      // Example: 12 drives pass the divisor test, default to a group of 4, and 12 % 4 == 0 and 12
      // >= 8 both hold. 7 drives pass the divisor test, but the default group of 3 does not divide
      // 7, so the count is refused.
      fits = n >= 6 && std::any_of(std::begin(kRaid50Divisors), std::end(kRaid50Divisors),
                                   [n](int d) { return n % static_cast<std::size_t>(d) == 0; });
      if (!fits) break;
      if (!request->groupGiven) request->groupSize = defaultRaid50Group(n);
      const std::size_t group = static_cast<std::size_t>(request->groupSize);
      // The group must split the drives into at least two whole subunits. A group of 0 fails
      // before the modulo, so there is no division by zero.
      fits = group > 0 && n % group == 0 && n >= 2 * group;
      break;
    }
  }
  if (!fits) throw ZT_Exception(CliError::kInvalidDriveCount);
}


/// The oldest series takes no auto-verify, queuing or ignore-ECC choice.
void checkLegacyOptions(Controller& controller, const UnitRequest& request, bool withEcc) {
  if (!controller.caps().unit.legacyCreation) return;
  // With withEcc false, ignoreecc is not checked here; validateUnitRequest passes false only for
  // single-drive types whose check comes after the drive check.
  if (request.autoVerifyOn || request.queuingOff || (withEcc && request.ignoreEccOn))
    throw ZT_Exception(CliError::kInvalidForArchitectureAndType);
}

}  // namespace

// The order of the checks decides which error the user sees when several apply: RAID 6
// availability, drive count, drives, label, stripe, then the oldest series' options, which some
// types check right after the drive count.
void validateUnitRequest(Controller& controller, UnitRequest* request) {
  const CreationType& type = *request->type;
  const bool legacy = controller.caps().unit.legacyCreation;
  if (type.needsRaid6 && !controller.caps().unit.raid6Offered)
    throw ZT_Exception(CliError::kInvalidForArchitectureAndType);
  // checkDriveCount may fill in the RAID 50 default group, so it must run before anything reads
  // groupSize.
  checkDriveCount(request);
  const bool singleDrive = type.count == DriveCountRule::kExactlyOne;
  if (type.legacyOptionCheckFirst) checkLegacyOptions(controller, *request, true);
  checkDrives(controller, request->drivePorts, request->type->typeCode);
  if (request->label.size() > kLongestLabel) throw ZT_Exception(CliError::kUnitNameTooLong);
  const unsigned stripes = legacy ? type.legacyStripes : type.stripes;
  // The 0..31 range keeps the shift inside an unsigned. For example, stripe code 5 passes only if
  // bit 0x20 is set. A mask of 0 skips the check entirely.
  if (stripes != 0 && (request->stripeCode < 0 || request->stripeCode > 31 ||
                       (stripes & (1u << request->stripeCode)) == 0))
    throw ZT_Exception(CliError::kInvalidStripeSize);
  if (!type.legacyOptionCheckFirst) checkLegacyOptions(controller, *request, !singleDrive);
  if (request->parityCount < 2) throw ZT_Exception(CliError::kInvalidParityNumber);
}

namespace {

/// The default auto-verify of a new unit on the series that have it.
void readAutoVerifyDefault(Controller& controller, UnitRequest* request) {
  // Without unit policies, autoVerifyOn keeps its default value.
  if (!controller.caps().unit.unitPolicies) return;
  int mode = 0;
  // A failed query prints a message and keeps the default rather than stopping the creation.
  if (mgmt_get_ctl_verify_mode(controller.id(), &mode) != 0) {
    print() << "get verify state API error.\n";
    return;
  }
  if (!controller.basicVerifySupported()) return;
  // A JBOD gets auto-verify only when the verify mode is basic (2). Other types get it whenever
  // the controller supports basic verify. The user's words are read after this call, so they
  // override it.
  if (request->type->typeCode == zt::kUnitJbod && mode != kBasicVerifyMode) return;
  request->autoVerifyOn = 1;
}

// Holds references to createUnit's controller and request, so a NewUnit must not outlive that
// call.
struct NewUnit {
  Controller& controller;
  const UnitRequest& request;
  zt::ObjectId id;
  int number;
  std::string path() const {
    return "/" + controller.name() + "/u" + std::to_string(number);
  }
};

/// The new unit's action line for the setting row of `attributeKey`.
ActionLine createdLine(const NewUnit& unit, const char* attributeKey, const std::string& value,
                       bool byDefault = false) {
  // byDefault selects the row's createdDefaultText in place of createdText.
  const UnitSettingRow& row = unitSetting(attributeKey);
  return unitSettingAction(row, byDefault ? row.createdDefaultText : row.createdText, unit.path(),
                           value);
}

/// Switches an on/off setting of the new unit when it differs from what the
/// controller gave it.
void applySwitch(const NewUnit& unit, const char* attributeKey, int (*read)(zt::ObjectId, int*),
                 bool wanted, int (*on)(zt::ObjectId), int (*off)(zt::ObjectId)) {
  int current = 0;
  mgmtCheck(read(unit.id, &current));
  // Any nonzero reading counts as on. When the setting already matches, nothing is sent and no
  // line is printed.
  if ((current != 0) == wanted) return;
  runAction(createdLine(unit, attributeKey, wordOf(kUnitOnOff, wanted, "")),
            [&] { return wanted ? on(unit.id) : off(unit.id); });
}

void nameUnit(const NewUnit& unit) {
  runAction(createdLine(unit, "name", unit.request.label),
            [&] { return mgmt_log_set_unit_name(unit.id, unit.request.label.c_str()); });
}

void setDatasafe(const NewUnit& unit) {
  const std::string& text = unit.request.datasafeText;
  // A text shorter than two characters, including none at all, means the default "balance" and is
  // reported with the default wording.
  const bool byDefault = text.size() < 2;
  const std::string word = byDefault ? "balance" : text;
  const ActionLine line = createdLine(unit, "datasafe", word, byDefault);
  const std::optional<int> code = codeOf(kUnitDatasafe, word);
  // readWord stored the datasafe text unchecked, so an unknown word is only caught here, after the
  // unit exists.
  if (!code) refuseAction(line, CliError::kInvalidUnitSetDatasafe);
  runAction(line, [&] { return mgmt_log_set_datasafe(unit.id, *code); });
  if (word == "perform")
    print() << "Warning: New unit /c" << unit.controller.number() << "/u" << unit.number
            << " datasafe policy is set to Performance which "
            << "may\ncause data loss in the event of power failure." << "\n";
}

void setFastResync(const NewUnit& unit) {
  const std::string& word = unit.request.fastResyncWord;
  // A non-redundant type prints a notice and leaves the setting unchanged.
  if (!unit.request.type->redundant) {
    print() << "The Fast Resync Tracking setting cannot be changed " << "for this array type.\n";
    return;
  }
  int current = 0;
  mgmtCheck(mgmt_get_unit_fastresync(unit.id, &current));
  // If the controller reports the feature as disabled, its state cannot be changed here, so the
  // step only prints a notice.
  if (current == *codeOf(kUnitFastResync, "disable")) {
    print() << "Current Fast Resync Tracking state is not changable.\n";
    return;
  }
  runAction(createdLine(unit, "fast_resync", word), [&] {
    return mgmt_log_set_fastresync(unit.id, codeOf(kUnitFastResync, word).value_or(0));
  });
}

void setQueuing(const NewUnit& unit) {
  const bool off = unit.request.queuingOff != 0;
  // byDefault is true when queuing stays on, which is the case when no "noqpolicy" word was given.
  runAction(createdLine(unit, "command_queuing", wordOf(kUnitOnOff, !off, ""), !off), [&] {
    return off ? mgmt_log_disable_queuing(unit.id) : mgmt_log_enable_queuing(unit.id);
  });
}

/// The battery unit's state as the write-cache step asks it.
struct BatteryState {
  bool present = false;
  std::string enabled = "-";
  std::string ready = "-";
};

BatteryState batteryState(Controller& controller) {
  BatteryState state;
  // Any ZT_Exception while reading the battery counts as no battery present; enabled keeps
  // whatever was read before the throw.
  try {
    BBU& battery = controller.batteryUnit();
    state.enabled = battery.onlineState();
    state.present = battery.presentNow();
    if (state.present) state.ready = battery.readyText();
  } catch (const ZT_Exception&) {
    state.present = false;
  }
  return state;
}

void setWriteCache(const NewUnit& unit) {
  int on = 0;
  mgmtCheck(mgmt_get_unit_write_cache(unit.id, &on));
  const bool wanted = unit.request.writeCacheOn != 0;
  // Returning here means no battery warning either, even when the cache is on.
  if ((on != 0) == wanted) return;
  const BatteryState battery = batteryState(unit.controller);
  // Returning instead of raising lets the read cache step that follows still run.
  if (battery.present && battery.enabled == "On" && battery.ready != "Yes") {
    // Nothing is sent: the line only tells why the cache stays as it is.
    ActionLine line = createdLine(unit, "write_cache", wordOf(kUnitOnOff, wanted, ""));
    line.text = "Setting write cache=" + capitalOnOff(wanted) + " for the new unit ...";
    outputSink().actionBegun(line.text, line.change);
    printOutcomeWord(Outcome::kFailed, "Failed", "\n.");
    print() << "  BBU is not ready. ";
    print() << "Use /c" << unit.controller.number() << "/u" << unit.number << " set cache="
            << capitalOnOff(wanted) << " command " << "\n";
    print() << "  to change the write cache policy when the BBU is ready." << "\n";
    return;
  }
  runAction(createdLine(unit, "write_cache", wordOf(kUnitOnOff, wanted, "")), [&] {
    return wanted ? mgmt_log_enable_write_cache(unit.id) : mgmt_log_disable_write_cache(unit.id);
  });
  if (!wanted) return;
  // The battery is read again after the cache is switched on, and the warning is printed when
  // there is no battery, it is off, or its state could not be read.
  const BatteryState now = batteryState(unit.controller);
  if (!now.present || now.enabled == "Off" || now.enabled == "-")
    print() << "Warning: You do not have a battery backup unit for /c" << unit.controller.number()
            << "/u" << unit.number << " and the enabled" << "\n"
            << "write cache (default) may cause data loss in the event of power failure."
            << "\n";
}

void setReadCache(const NewUnit& unit) {
  const std::optional<int> code = unit.request.readCacheCode;
  if (!code) return;
  // A controller without read cache support skips the setting silently.
  if (!controllerSupports(mgmt_supports_read_cache, unit.controller.id())) return;
  const bool off = *code == read_cache::kOff;
  runAction(createdLine(unit, "read_cache", wordOf(kUnitReadCache, *code, "")), [&] {
    return off ? mgmt_log_disable_read_cache(unit.id) : mgmt_log_enable_basic_read_cache(unit.id);
  });
}

/// One setting the create request does not carry, applied after it.
struct FollowUp {
  std::string name;  ///< as the warning names it when it is not applied
  std::function<void()> apply;
};

/// What the warning of a follow-up not applied calls the setting.
std::string createdName(const NewUnit& unit, const char* attributeKey) {
  // Fills the row's createdName with the unit's path and label.
  return fillActionText(unitSetting(attributeKey).createdName, unit.path(), unit.request.label);
}

/// The settings the create request does not carry, in their order.
std::vector<FollowUp> followUps(const NewUnit& unit) {
  const UnitCapabilities& caps = unit.controller.caps().unit;
  const UnitRequest& request = unit.request;
  std::vector<FollowUp> steps;
  // The lambdas capture unit by reference, so the steps must run while unit lives; applyFollowUps
  // runs them at once.
  if (caps.unitIdentity && !request.label.empty())
    steps.push_back({createdName(unit, "name"), [&unit] { nameUnit(unit); }});
  // A spare gets at most its name; none of the policy or cache steps apply to it.
  if (request.type->typeCode == zt::kUnitSpare) return steps;
  if (caps.unitPolicies)
    steps.push_back({createdName(unit, "auto_verify"), [&unit, &request] {
                       applySwitch(unit, "auto_verify", mgmt_get_unit_autoverify,
                                   request.autoVerifyOn != 0, mgmt_log_enable_autoverify,
                                   mgmt_log_disable_autoverify);
                     }});
  // Ignore-ECC is applied only to redundant types.
  if (caps.unitPolicies && request.type->redundant)
    steps.push_back({createdName(unit, "ignore_ecc"), [&unit, &request] {
                       applySwitch(unit, "ignore_ecc", mgmt_get_unit_ignore_ecc,
                                   request.ignoreEccOn != 0, mgmt_log_continue_on_ecc,
                                   mgmt_log_halt_on_ecc);
                     }});
  if (caps.datasafe)
    steps.push_back({createdName(unit, "datasafe"), [&unit] { setDatasafe(unit); }});
  if (!request.fastResyncWord.empty())
    steps.push_back({createdName(unit, "fast_resync"), [&unit] { setFastResync(unit); }});
  if (caps.queuing)
    steps.push_back({createdName(unit, "command_queuing"), [&unit] { setQueuing(unit); }});
  // Both cache steps are always queued; each one decides for itself whether to act.
  steps.push_back({createdName(unit, "write_cache"), [&unit] { setWriteCache(unit); }});
  steps.push_back({createdName(unit, "read_cache"), [&unit] { setReadCache(unit); }});
  return steps;
}

/// Applies the follow-ups in order. The unit exists once the create
/// command succeeded: a step that fails does not undo that, so its error is
/// shown and a warning names what was not applied; the command succeeds.
void applyFollowUps(const NewUnit& unit) {
  const std::vector<FollowUp> steps = followUps(unit);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    try {
      steps[i].apply();
    } catch (const ZT_Exception& error) {
      // A refused word is the user's error, found before anything is asked.
      if (!error.fromManagement()) throw;
      // The failed step and every step after it are named, because the loop stops at the first
      // failure.
      std::string rest;
      for (std::size_t j = i; j < steps.size(); ++j) rest += (j > i ? ", " : "") + steps[j].name;
      print() << error.message() << "Warning: Unit " << unit.path()
              << " was created, but these settings were not applied: " << rest << ".\n";
      // Returning skips the remaining steps; the warning has already named them.
      return;
    }
  }
}

/// Sends the create request; the new unit's id.
zt::ObjectId sendCreate(Controller& controller, const UnitRequest& request) {
  zt::IdList drives;
  zt::emptyIdList(&drives);
  for (int port : request.drivePorts) {
    std::uint64_t drive = 0;
    mgmtCheck(mgmt_make_drive_id(controller.number(), port, &drive));
    zt::appendId(&drives, drive);
  }
  const int type = request.type->typeCode;
  // Only RAID 50 uses the grouped calls, which take groupSize.
  const bool grouped = type == zt::kUnitRaid50;
  std::vector<std::uint64_t> volumes;
  for (std::uint64_t size : request.volumeSizes) {
    // The first zero ends the list: sizes {100, 200, 0, 300} create two volumes.
    if (size == 0) break;
    volumes.push_back(size);
  }
  zt::ObjectId unit = 0;
  int result = 0;
  // The four calls cover grouped or plain creation, each with or without volumes.
  if (!volumes.empty())
    result = grouped ? mgmt_create_unit_grouped(&drives, type, request.stripeCode,
                                                request.groupSize, request.scanAfterCreate,
                                                volumes.data(), static_cast<int>(volumes.size()),
                                                &unit)
                     : mgmt_create_unit(&drives, type, request.stripeCode, request.scanAfterCreate,
                                        volumes.data(), static_cast<int>(volumes.size()), &unit);
  else
    result = grouped ? mgmt_log_create_unit_grouped(&drives, type, request.stripeCode,
                                                    request.groupSize, request.scanAfterCreate,
                                                    &unit)
                     : mgmt_log_create_unit(&drives, type, request.stripeCode,
                                            request.scanAfterCreate, &unit);
  // A nonzero result raises here, so unit is returned only after a successful create.
  mgmtCheck(result);
  return unit;
}

}  // namespace

// A controller with drive interfaces limits the count by its maximum drives per unit; any other
// controller limits it by its port count, with a different error.
void checkDrives(Controller& controller, const std::vector<int>& ports, int typeCode) {
  const std::size_t listed = ports.size();
  if (controller.caps().unit.driveInterfaces) {
    int most = 0;
    mgmtCheck(mgmt_get_ctl_max_drives_per_unit(controller.id(), &most));
    if (listed > static_cast<std::size_t>(most)) throw ZT_Exception(CliError::kTooManyDrivesForUnit);
  } else {
    int portCount = 0;
    mgmtCheck(mgmt_get_ctl_num_ports(controller.id(), &portCount));
    if (listed > static_cast<std::size_t>(portCount)) throw ZT_Exception(CliError::kInvalidDrives);
  }
  std::vector<int> unusable;
  int unitInterface = 0;  // 1 SATA, 2 SAS, 0 not fixed yet
  for (int port : ports) {
    std::uint64_t drive = 0;
    mgmtCheck(mgmt_make_drive_id(controller.number(), port, &drive));
    int status = 0;
    mgmtCheck(mgmt_get_drive_status(drive, &status));
    // The first missing drive stops the loop. Later ports are not checked, and the list holds it
    // plus any in-use drives found before it.
    if ((status & drive_status::kDrivePresent) == 0) {
      unusable.push_back(port);
      break;
    }
    if (controller.caps().unit.driveInUseFlags) {
      int flags = 0;
      mgmtCheck(mgmt_get_drive_config_flags(drive, &flags));
      // In-use drives are collected and the loop goes on, so all of them are listed together.
      if (flags & drive_config::kInUse) unusable.push_back(port);
    }
    if (controller.caps().unit.driveInterfaces) {
      int code = 0;
      mgmtCheck(mgmt_get_drive_interface(drive, &code));
      // Kind 0 (neither SATA nor SAS) neither fixes the unit's kind nor conflicts with it.
      const int kind = isSata(code) ? 1 : isSas(code) ? 2 : 0;
      // The first SATA or SAS drive fixes the kind. A later drive of the other kind raises at
      // once, before any unusable drives are listed.
      if (kind != 0 && unitInterface != 0 && kind != unitInterface)
        throw ZT_Exception(CliError::kMixedDriveInterfaces);
      if (kind != 0 && unitInterface == 0) unitInterface = kind;
      if (typeCode == zt::kUnitJbod && isSas(code))
        throw ZT_Exception(CliError::kSasJbodUnsupported);
    }
  }
  if (unusable.empty()) return;
  std::ostringstream list;
  // For example, ports 2 and 5 print as "2, 5".
  for (std::size_t i = 0; i < unusable.size(); ++i) list << (i ? ", " : "") << unusable[i];
  print() << "The following drive(s) cannot be used [" << list.str() << "].\n";
  throw ZT_Exception(CliError::kInvalidDrives);
}

// Used by checkDriveCount only when no "group=" was given.
int defaultRaid50Group(std::size_t drives) {
  for (const GroupDefault& row : kGroupDefaults)
    if (row.drives == drives) return row.group;
  return kSmallestGroup;
}

UnitRequest prepareUnitRequest(Controller& controller, const std::string& typeWord,
                               const std::string& options, CreationSyntax syntax) {
  const CreationType* type = findCreationType(typeWord);
  // On the 2100 family, a type not marked everyFamily gives the same error as an unknown word.
  if (type == nullptr ||
      (!type->everyFamily && controller.caps().controller.family == ControllerFamily::k2100))
    throw ZT_Exception(CliError::kInvalidRaidType);
  UnitRequest request;
  request.type = type;
  const bool legacy = controller.caps().unit.legacyCreation;
  // Only the stripe default depends on the series; the group size and write cache defaults come
  // straight from the row.
  request.stripeCode = legacy ? type->legacyStripeCode : type->stripeCode;
  request.groupSize = type->groupSize;
  request.writeCacheOn = type->writeCacheOn;
  // Zero-filled slots mark the volumes as unused until words fill them.
  request.volumeSizes.assign(kVolumeSlots, 0);
  // The auto-verify default is read before any word, so "autoverify" or "noautoverify" can
  // override it.
  readAutoVerifyDefault(controller, &request);
  std::istringstream words(options);
  std::string word;
  // Words are split on whitespace, and the same syntax is used for every word of the request.
  while (words >> word)
    if (syntax == CreationSyntax::kOld)
      readLegacyWord(controller, &request, word);
    else
      readWord(controller, &request, word);
  validateUnitRequest(controller, &request);
  return request;
}

void createUnit(Controller& controller, const std::string& typeWord, const std::string& options,
                CreationSyntax syntax) {
  const UnitRequest request = prepareUnitRequest(controller, typeWord, options, syntax);
  // This runs after every request check, so a controller that offers RAID 6 but cannot create it
  // fails only at this point.
  if (request.type->needsRaid6 && !controller.caps().unit.raid6Created)
    throw ZT_Exception(CliError::kInvalidRaidType);
  int most = 0;
  mgmtCheck(mgmt_get_ctl_max_units(controller.id(), &most));
  // For example, a controller at its maximum of units refuses the new one before anything is sent.
  if (controller.getUnitCount() >= most) throw ZT_Exception(CliError::kUnitLimitReached);
  zt::ObjectId id = 0;
  int number = 0;
  std::string created;
  std::string afterDone;
  std::optional<ZT_Exception> unseen;
  ActionLine line{.text = "Creating new unit on controller /c" +
                          std::to_string(controller.number()) + " ... "};
  // A dry run meets the controller's own drive checks (a drive in
  // another unit, one missing) and creates nothing.
  line.dryRunCheck = [&] {
    sendCreate(controller, request);
    return 0;
  };
  // The runner closes the line once the controller has answered, so the
  // new unit's path can follow "Done.".
  runAction(line, [&] {
    id = sendCreate(controller, request);
    int controllerNumber = 0;
    int subunit = 0;
    // Only the unit number is kept; the decoded controller and subunit numbers are not used.
    mgmtCheck(mgmt_decode_unit_id(id, &controllerNumber, &number, &subunit));
    // The unit exists from here on: what fails now is reported, not raised.
    try {
      // The error is kept in unseen and printed after the action line has closed.
      controller.adoptUnit(number, id);
    } catch (const ZT_Exception& error) {
      unseen = error;
    }
    created = "/c" + std::to_string(controller.number()) + "/u" + std::to_string(number);
    // The output sink gets the new unit's path before the follow-up steps run.
    outputSink().created(created);
    afterDone = " The new unit is " + created + ".\n";
    line.after = afterDone;
    return 0;
  });
  // A dry run created nothing to apply settings to.
  if (dryRunActive()) return;
  // Even when the unit could not be read back, the follow-up settings are still applied.
  if (unseen)
    print() << unseen->message() << "Warning: The new unit " << created
            << " could not be read back.\n";
  const NewUnit unit{controller, request, id, number};
  applyFollowUps(unit);
  // The spare warning comes last, after the follow-up settings.
  if (request.type->typeCode == zt::kUnitSpare)
    print() << "WARNING: This Spare unit may replace failed drive of " << "same interface type only."
            << "\n";
}

// Keys with a fixed set of values list them from the same tables the settings are checked against;
// the other keys list none.
std::vector<SettingWords> unitCreationWords() {
  std::vector<SettingWords> words = {{"type=", creationTypeWords()}};
  for (const char* key : {"disk=", "stripe=", "group=", "name="}) words.push_back({key, {}});
  words.push_back({"datasafe=", wordsOf(kUnitDatasafe)});
  for (const char* key : {"v0=", "vol="}) words.push_back({key, {}});
  words.push_back({"fastresync=", wordsOf(kUnitFastResync)});
  for (const char* flag : {"noscan", "nocache", "nowrcache", "nordcache", "rdcachebasic",
                           "autoverify", "noautoverify", "noqpolicy", "ignoreecc"})
    words.push_back({flag, {}});
  return words;
}
