/*
 * Parses, checks and sends a unit migration or mirror split, and builds migrator objects either
 * around a unit about to be migrated or from a migration the controller already reports. A request
 * goes through migrate. The source must read optimal. Then parseMigrateOptions fills request_ from
 * the source's current drives, stripe, cache and auto-verify settings, followed by the command
 * words. Next, validateMigrate checks the source type against the target table and checks the
 * drives. Finally, sendMigration or splitMirror sends a single logged action. The reporting
 * constructor instead reads the unit's two subunits and makes a unit object for each half, which
 * printRow prints under the migrator's own row.
 */
#include "objects/unit/logical_disk_migrator.h"

#include <algorithm>

#include "driver/dry_run.h"
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/command_table.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/unit/creation_words.h"
#include "objects/unit/id_list.h"
#include "objects/unit/raid_types.h"
#include "shell/zt_exception.h"

/// Which units a target takes as its source (error 45 for the others).
enum class MigrationSource {
  kAnyButSpareOrJbod,
  kSingleOnly,  ///< a single drive joins another and becomes a mirror
  kMirrorOnly,  ///< a mirror splits into two single drives
};

// A row of kTargets: sources is checked in validateMigrate, and split sends the request to
// splitMirror and narrows the accepted words to noscan, nocache and autoverify.
struct MigrationTarget {
  const char* word;  ///< also the creation row's word
  MigrationSource sources;
  bool split;
};

namespace {

// clang-format off
constexpr MigrationTarget kTargets[] = {
    {"raid0",  MigrationSource::kAnyButSpareOrJbod, false},
    {"raid1",  MigrationSource::kSingleOnly,        false},
    {"raid10", MigrationSource::kAnyButSpareOrJbod, false},
    {"raid5",  MigrationSource::kAnyButSpareOrJbod, false},
    {"raid50", MigrationSource::kAnyButSpareOrJbod, false},
    {"single", MigrationSource::kMirrorOnly,        true},
    {"raid6",  MigrationSource::kAnyButSpareOrJbod, false},
};
// clang-format on

/// The creation words a migration takes, where the target's type takes them.
constexpr unsigned kMigrationWords =
    kWordDisk | kWordStripe | kWordGroup | kWordNoScan | kWordNoCache | kWordAutoVerify;

/// A migrator is as redundant as its destination; set once that is known.
const LogicalDisk::Kind kMigrator{zt::kUnitMigrating, "Migrator", UnitRowKind::kMigrator, false};

// The kind starts as not redundant and takes the destination's redundancy when one is given; the
// reporting constructor does the same later from its own destination half.
LogicalDisk::Kind migratorKind(const LogicalDisk* destination) {
  LogicalDisk::Kind kind = kMigrator;
  if (destination != nullptr) kind.redundant = destination->redundant();
  return kind;
}

/// The stripe code of a stripe in KB (2^(code-1) KB); -1 for another size.
int stripeCodeOf(std::uint32_t kilobytes) {
  // Example: 64 KB matches at code 7, since 1 << 6 is 64; 48 KB matches no power of two and gives
  // -1, so parseMigrateOptions keeps the type's default stripe code.
  for (int code = 1; code < 32; ++code)
    if ((std::uint32_t{1} << (code - 1)) == kilobytes) return code;
  return -1;
}

bool contains(const std::vector<int>& ports, int port) {
  return std::find(ports.begin(), ports.end(), port) != ports.end();
}

}  // namespace

// An exact match on the target's word; a word such as "spare" or "singledisk" gives null.
const MigrationTarget* findMigrationTarget(const std::string& word) {
  for (const MigrationTarget& target : kTargets)
    if (word == target.word) return &target;
  return nullptr;
}

// The request form takes the source's name, number and unit id, so the migrator addresses the same
// unit; the source stays the controller's object, while the destination is owned and read here
// only for its redundancy.
LogicalDiskMigrator::LogicalDiskMigrator(Controller* c, LogicalDisk* source,
                                         const MigrationTarget& target,
                                         std::unique_ptr<LogicalDisk> destination)
    : LogicalDisk(c, source->name(), source->number(), source->unitId(),
                  migratorKind(destination.get())),
      source_(source),
      destination_(std::move(destination)),
      borrowsSource_(true),
      target_(&target) {}

LogicalDiskMigrator::LogicalDiskMigrator(Controller* c, const std::string& n, int m,
                                         std::uint64_t id)
    : LogicalDisk(c, n, m, id, kMigrator) {
  // The subunit at index 0 becomes the source half named "su" and the one at index 1 the
  // destination half "du", each numbered by the subunit number decoded from its id.
  const std::vector<std::uint64_t> halves = readSubunits(id);
  if (halves.size() != 2) throw ZT_Exception("I can not have more than 2 subunits for a migrator");
  for (std::size_t i = 0; i < 2; ++i) {
    const int type = readType(halves[i]);
    // A half that reads as no type or as a plain drive gets no object; its pointer stays null and
    // printRow prints only a blank line for it.
    if (type == zt::kUnitNoType || type == zt::kUnitDisk) continue;
    int controllerNumber = 0;
    int unit = 0;
    int subunit = 0;
    mgmtCheck(mgmt_decode_unit_id(halves[i], &controllerNumber, &unit, &subunit));
    const std::string halfName = (i == 0 ? "su" : "du") + std::to_string(subunit);
    std::unique_ptr<LogicalDisk> half;
    // A half that is itself migrating or dead, or whose type makeExistingUnit builds nothing for,
    // raises kInvalidUnitConfiguration.
    if (type != zt::kUnitMigrating && type != zt::kUnitDead)
      half = makeExistingUnit(type, c, halfName, subunit, halves[i]);
    if (!half) throw ZT_Exception(CliError::kInvalidUnitConfiguration);
    (i == 0 ? ownedSource_ : destination_) = std::move(half);
  }
  // source_ points at the owned half so later code reads source_ the same way in both forms; it
  // stays null when the first half was skipped.
  source_ = ownedSource_.get();
  // Without a destination half the migrator keeps the not-redundant kind of kMigrator.
  if (destination_) kind_.redundant = destination_->redundant();
}

LogicalDiskMigrator::~LogicalDiskMigrator() = default;

// The migrator's own row shows "-" for port, stripe and size; each half then follows on a new line
// with its own rows and no header, source first.
void LogicalDiskMigrator::printRow(bool withHeader) {
  if (withHeader) outputSink().tableHeader(unitTable(caps().portColumns));
  UnitTableRow row = ownRow();
  row.port = "-";
  row.stripe = "-";
  row.size = "-";
  printUnitRow(row);
  for (LogicalDisk* half : {source_, destination_.get()}) {
    print() << '\n';
    if (half) half->printRow(false);
  }
}

// ---------------------------------------------------------------- request

void LogicalDiskMigrator::migrate(std::istream& words) {
  // Only the request constructor sets target_, so on a migration the controller reports this
  // returns without doing anything.
  if (target_ == nullptr) return;  // a migration already running takes no request
  // The source's status is checked before any word is parsed, so a unit that is not optimal is
  // refused even with bad words.
  if (!isOptimalText(source_->statusText())) throw ZT_Exception(CliError::kInvalidUnitState);
  parseMigrateOptions(words);
  validateMigrate();
  if (target_->split)
    splitMirror();
  else
    sendMigration();
}

// The controller number decoded from each drive id is dropped; only the port is kept, in the
// list's order.
std::vector<int> LogicalDiskMigrator::readSourcePorts() const {
  zt::IdList list;
  mgmtCheck(mgmt_get_unit_drive_list(source_->unitId(), &list));
  std::vector<int> ports;
  for (std::uint64_t drive : idsOf(list)) {
    int controllerNumber = 0;
    int port = 0;
    mgmtCheck(mgmt_decode_drive_id(drive, &controllerNumber, &port));
    ports.push_back(port);
  }
  return ports;
}

void LogicalDiskMigrator::parseMigrateOptions(std::istream& words) {
  UnitRequest& request = request_;
  request.type = findCreationType(target_->word);
  const bool legacy = caps().legacyCreation;
  // The defaults come from the target's creation row, with the older stripe code on series that
  // use the older creation.
  request.stripeCode = legacy ? request.type->legacyStripeCode : request.type->stripeCode;
  request.groupSize = request.type->groupSize;
  // The unit keeps its place in the operating system's view unless
  // "noscan" says otherwise, as a new unit gets one.
  request.scanAfterCreate = 1;

  // What the unit has now, read from the controller.
  const std::uint64_t sourceId = source_->unitId();
  request.sourcePorts = readSourcePorts();
  // The source's current stripe replaces the type's default only when the source type has a stripe
  // and its size maps to a code; a later "stripe=" word still overrides it.
  if (zt::unitTypeHasStripe(source_->typeCode())) {
    std::uint32_t kilobytes = 0;
    mgmtCheck(mgmt_get_unit_stripe_size(sourceId, &kilobytes));
    if (const int code = stripeCodeOf(kilobytes); code > 0) request.stripeCode = code;
  }
  int on = 0;
  // The source's write cache and, where the series has unit policies, its auto-verify are carried
  // into the request; "nocache" and "autoverify" below can change them.
  mgmtCheck(mgmt_get_unit_write_cache(sourceId, &on));
  request.writeCacheOn = on != 0;
  if (caps().unitPolicies) {
    mgmtCheck(mgmt_get_unit_autoverify(sourceId, &on));
    request.autoVerifyOn = on != 0;
  }
  // For a RAID-50 source the group size defaults to the member count of its first group, e.g. two
  // groups of three drives give 3; "group=" still overrides it.
  if (source_->typeCode() == zt::kUnitRaid50) {
    const std::vector<std::uint64_t> groups = readSubunits(sourceId);
    if (!groups.empty()) request.groupSize = static_cast<int>(readSubunits(groups[0]).size());
  }

  // Only words that both the target type takes and a migration takes are accepted; takes raises
  // kInvalidUnitValue for any other, as does an unknown word.
  unsigned accepted = request.type->words & kMigrationWords;
  if (target_->split) accepted &= kWordNoScan | kWordNoCache | kWordAutoVerify;
  auto takes = [accepted](unsigned word) {
    if ((accepted & word) == 0) throw ZT_Exception(CliError::kInvalidUnitValue);
  };
  std::vector<int> added;
  for (std::string word; words >> word;) {
    const std::string value = afterFirstEquals(word);
    // Each "disk=" word replaces the list of an earlier one rather than adding to it.
    if (wordContains(word, "disk=")) {
      takes(kWordDisk);
      added = parseDriveList(value, controller_->drivePortCount());
    } else if (wordContains(word, "stripe=")) {
      takes(kWordStripe);
      request.stripeCode = parseStripe(value);
    } else if (wordContains(word, "group=")) {
      takes(kWordGroup);
      request.groupSize = parseGroupSize(value);
      request.groupGiven = true;
    } else if (word == "noscan") {
      takes(kWordNoScan);
      request.scanAfterCreate = 0;
    } else if (word == "nocache") {
      takes(kWordNoCache);
      request.writeCacheOn = 0;
    } else if (word == "autoverify") {
      takes(kWordAutoVerify);
      request.autoVerifyOn = 1;
    } else {
      throw ZT_Exception(CliError::kInvalidUnitValue);
    }
  }
  // The drives listed are added to the unit's. A list that names some of
  // the unit's drives but not all reads as a new drive set leaving the
  // others out: the unit's data is on every one of them, so that is refused
  // rather than quietly keeping them.
  const std::size_t named =
      static_cast<std::size_t>(std::count_if(request.sourcePorts.begin(), request.sourcePorts.end(),
                                             [&added](int port) { return contains(added, port); }));
  // With source ports 0 and 1, a list of port 2 names neither, so named is 0 and the request goes
  // on. A list of ports 0 and 2 names one of the two and is refused. A list of ports 0, 1 and 2
  // names both and adds port 2.
  if (named != 0 && named != request.sourcePorts.size())
    throw ZT_Exception(CliError::kInvalidMigrationExcludedDrives);
  // drivePorts keeps only the listed drives the source does not already have, in the order given;
  // sendMigration puts them after the source's.
  request.drivePorts.clear();
  for (int port : added)
    if (!contains(request.sourcePorts, port)) request.drivePorts.push_back(port);
}

void LogicalDiskMigrator::validateMigrate() {
  const int sourceType = source_->typeCode();
  bool fits = true;
  switch (target_->sources) {
    case MigrationSource::kAnyButSpareOrJbod:
      fits = sourceType != zt::kUnitJbod && sourceType != zt::kUnitSpare;
      break;
    case MigrationSource::kSingleOnly:
      fits = sourceType == zt::kUnitSingle;
      break;
    case MigrationSource::kMirrorOnly:
      fits = sourceType == zt::kUnitRaid1 || sourceType == zt::kUnitRaid1Mirror;
      break;
  }
  if (!fits) throw ZT_Exception(CliError::kInvalidMigrationPath);
  // A split only has its drive list checked against the target type, while every other target goes
  // through validateUnitRequest with the whole request.
  if (target_->split)
    checkDrives(*controller_, request_.drivePorts, request_.type->typeCode);
  else
    validateUnitRequest(*controller_, &request_);
}

void LogicalDiskMigrator::sendMigration() {
  const UnitRequest& request = request_;
  zt::IdList drives;
  zt::emptyIdList(&drives);
  // The drive list sent is the source's drives followed by the added ones, each turned into a
  // drive id on this controller.
  std::vector<int> ports = request.sourcePorts;
  ports.insert(ports.end(), request.drivePorts.begin(), request.drivePorts.end());
  for (int port : ports) {
    std::uint64_t drive = 0;
    mgmtCheck(mgmt_make_drive_id(controller_->number(), port, &drive));
    zt::appendId(&drives, drive);
  }
  const int type = request.type->typeCode;
  // runAction prints the action line and its outcome; the group size is sent only for a RAID-50
  // target and is 0 otherwise.
  runAction({.text = "Sending migration message to " + path() + " ... "}, [&] {
    return mgmt_log_migrate_unit(source_->unitId(), &drives, type, request.stripeCode,
                                 request.scanAfterCreate,
                                 type == zt::kUnitRaid50 ? request.groupSize : 0);
  });
}

void LogicalDiskMigrator::splitMirror() {
  zt::IdList units;
  zt::emptyIdList(&units);
  // The interface fills units with the ids of the units the split leaves.
  runAction({.text = "Sending migration message to " + path() + " ... "},
            [&] { return mgmt_log_split_mirror(source_->unitId(), request_.scanAfterCreate, &units); });
  // A dry run split nothing: there are no halves to name or to set.
  if (dryRunActive()) return;
  // Prints name_ first and then ", u" and the unit number decoded from each returned id, ending
  // with "].".
  print() << "Split or migrate " << name_ << " to [" << name_;
  for (std::uint64_t id : idsOf(units)) {
    int controllerNumber = 0;
    int unit = 0;
    int subunit = 0;
    mgmtCheck(mgmt_decode_unit_id(id, &controllerNumber, &unit, &subunit));
    print() << ", u" << unit;
  }
  print() << "]."
          << "\n";
  printFollowUpWarnings();
  // The halves keep the mirror's settings.
  source_->setWriteCache(request_.writeCacheOn != 0, UnitSetMode::kQuietNoMessage);
  mgmtCheck(source_->setAutoVerify(request_.autoVerifyOn != 0));
}
