/*
 * Defines the fixed description of each unit type: its name, row kind, whether it is redundant and
 * which operations it refuses. It also holds the table of types the create command accepts, with
 * their allowed words, stripe sizes and drive-count rules in both the current and the legacy
 * syntax. Existing units are built through kUnitClasses, which maps a type code to a factory for
 * the matching LogicalDisk subclass, and each subclass constructor hands its Kind to LogicalDisk.
 * RAID-6 adds status and percent reporting read per component, plus a cached parity count.
 */
#include "objects/unit/raid_types.h"

#include <initializer_list>

#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/unit/id_list.h"
#include "objects/unit/logical_disk_migrator.h"
#include "shell/zt_exception.h"

namespace {

using LD = LogicalDisk;
// Every kind that is not redundant refuses a rebuild; the kinds below OR further refusals onto
// this.
constexpr unsigned kNoRedundancy = LD::kRefusesRebuild;

const LD::Kind kRaid0{.typeCode = zt::kUnitRaid0, .typeName = "RAID-0", .rows = UnitRowKind::kStriped,
                      .refusals = kNoRedundancy | LD::kRefusesLegacyVerify};
const LD::Kind kRaid1{.typeCode = zt::kUnitRaid1Mirror, .typeName = "RAID-1",
                      .rows = UnitRowKind::kStriped, .redundant = true};
const LD::Kind kRaid5{.typeCode = zt::kUnitRaid5, .typeName = "RAID-5", .rows = UnitRowKind::kStriped,
                      .redundant = true};
const LD::Kind kRaid6{.typeCode = zt::kUnitRaid6, .typeName = "RAID-6", .rows = UnitRowKind::kStriped,
                      .redundant = true};
const LD::Kind kRaid10{.typeCode = zt::kUnitRaid10, .typeName = "RAID-10",
                       .rows = UnitRowKind::kNested, .redundant = true};
const LD::Kind kRaid50{.typeCode = zt::kUnitRaid50, .typeName = "RAID-50",
                       .rows = UnitRowKind::kNested, .redundant = true};
const LD::Kind kSingle{.typeCode = zt::kUnitSingle, .typeName = "SINGLE",
                       .rows = UnitRowKind::kSingleDrive, .refusals = kNoRedundancy};
// Spares refuse the most: rebuild, flush, cache, datasafe and legacy verify.
const LD::Kind kSpare{.typeCode = zt::kUnitSpare, .typeName = "SPARE",
                      .rows = UnitRowKind::kSingleDrive,
                      .refusals = kNoRedundancy | LD::kRefusesFlush | LD::kRefusesCache |
                                  LD::kRefusesDatasafe | LD::kRefusesLegacyVerify};
const LD::Kind kJbod{.typeCode = zt::kUnitJbod, .typeName = "JBOD", .rows = UnitRowKind::kSingleDrive,
                     .refusals = kNoRedundancy | LD::kRefusesLegacyVerify};
// A unit of unknown type shows as "UNKNOWN" and refuses rebuilds like the other non-redundant
// kinds.
const LD::Kind kDead{.typeCode = zt::kUnitDead, .typeName = "UNKNOWN",
                     .rows = UnitRowKind::kSingleDrive, .refusals = kNoRedundancy};

// One instantiation per subclass gives kUnitClasses a plain function pointer for each type code.
template <typename Unit>
std::unique_ptr<LogicalDisk> make(Controller* controller, const std::string& name, int number,
                                  std::uint64_t id) {
  return std::make_unique<Unit>(controller, name, number, id);
}

struct UnitClassRow {
  int typeCode;
  std::unique_ptr<LogicalDisk> (*make)(Controller*, const std::string&, int, std::uint64_t);
};

// A migrating unit is built as LogicalDiskMigrator, which has no Kind in this file. Any code
// missing from this table makes makeExistingUnit return null.
const UnitClassRow kUnitClasses[] = {
    {zt::kUnitRaid0, make<LogicalDiskRaid0>},
    {zt::kUnitRaid1Mirror, make<LogicalDiskRaid1>},
    {zt::kUnitRaid5, make<LogicalDiskRaid5>},
    {zt::kUnitRaid10, make<LogicalDiskRaid10>},
    {zt::kUnitRaid6, make<LogicalDiskRaid6>},
    {zt::kUnitRaid50, make<LogicalDiskRaid50>},
    {zt::kUnitSingle, make<LogicalDiskSingle>},
    {zt::kUnitSpare, make<LogicalDiskSpare>},
    {zt::kUnitJbod, make<LogicalDiskJBOD>},
    {zt::kUnitMigrating, make<LogicalDiskMigrator>},
    {zt::kUnitDead, make<LogicalDiskDead>},
};

// Turns a list of stripe codes into a bit set, with bit n standing for code n. It is constexpr, so
// the masks below are fixed at compile time. Example: {5, 7, 9} gives 32 + 128 + 512 = 672.
constexpr unsigned stripeCodes(std::initializer_list<int> codes) {
  unsigned bits = 0;
  for (int code : codes) bits |= 1u << code;
  return bits;
}

constexpr unsigned kStriped16To256 = stripeCodes({5, 7, 9});
constexpr unsigned kStriped64To1024 = stripeCodes({7, 8, 9, 10, 11});
constexpr unsigned kRaid6Stripes = stripeCodes({7, 9});
// Allows a single stripe code, bit 7, which is 128.
constexpr unsigned k64Only = stripeCodes({7});

/// Words every type with user data takes.
constexpr unsigned kDataWords = kWordDisk | kWordNoScan | kWordNoCache | kWordReadCache |
                                kWordAutoVerify | kWordQueuing | kWordName | kWordDatasafe |
                                kWordFastResync;
// Arrays add kWordIgnoreEcc and kWordVolumes to the data words. The single-drive types below use
// kDataWords or narrower sets.
constexpr unsigned kArrayWords = kDataWords | kWordIgnoreEcc | kWordVolumes;
/// The older syntax: "p" + list, "noscan", "nocache", "autoverify"; the
/// redundant arrays add "ignoreecc", the striped ones "k" + size.
constexpr unsigned kLegacySingleWords = kWordDisk | kWordNoScan | kWordNoCache | kWordAutoVerify;
constexpr unsigned kLegacyMirrorWords = kLegacySingleWords | kWordIgnoreEcc;
constexpr unsigned kLegacyStripedWords = kLegacyMirrorWords | kWordStripe;
constexpr unsigned kLegacyRaid0Words = kLegacySingleWords | kWordStripe;
// In the legacy syntax, spares take neither nocache nor a stripe size.
constexpr unsigned kLegacySpareWords = kWordDisk | kWordNoScan | kWordAutoVerify;

using R = DriveCountRule;
// findCreationType and creationTypeWords walk this table in order, so its order is the order in
// which the type words are listed. Each row's default stripe code is a bit of its matching mask: 9
// lies in kStriped16To256, kStriped64To1024 and kRaid6Stripes, and raid5's legacy 7 is the only
// bit of k64Only. Only raid6 sets needsRaid6, and raid6 and raid50 are the two rows without
// everyFamily. raid50 alone takes a group word, with groupSize 3.
const CreationType kCreationTypes[] = {
    {.word = "raid0", .typeCode = zt::kUnitRaid0, .words = kArrayWords | kWordStripe,
     .fastResyncNoticeOnly = true, .stripeCode = 9, .legacyStripeCode = 9, .count = R::kAtLeastTwo,
     .stripes = kStriped16To256, .legacyStripes = kStriped64To1024, .everyFamily = true,
     .legacyWords = kLegacyRaid0Words},
    {.word = "raid1", .typeCode = zt::kUnitRaid1Mirror, .redundant = true, .words = kArrayWords,
     .count = R::kExactlyTwo, .legacyOptionCheckFirst = true, .everyFamily = true,
     .legacyWords = kLegacyMirrorWords},
    {.word = "raid5", .typeCode = zt::kUnitRaid5, .redundant = true,
     .words = kArrayWords | kWordStripe, .stripeCode = 9, .legacyStripeCode = 7,
     .count = R::kAtLeastThree, .stripes = kStriped16To256, .legacyStripes = k64Only,
     .everyFamily = true, .legacyWords = kLegacyStripedWords},
    {.word = "raid6", .typeCode = zt::kUnitRaid6, .redundant = true,
     .words = kArrayWords | kWordStripe, .stripeCode = 9, .legacyStripeCode = 9,
     .count = R::kAtLeastFive, .stripes = kRaid6Stripes, .legacyStripes = kRaid6Stripes,
     .needsRaid6 = true, .legacyWords = kLegacyStripedWords},
    {.word = "raid10", .typeCode = zt::kUnitRaid10, .redundant = true,
     .words = kArrayWords | kWordStripe, .stripeCode = 9, .legacyStripeCode = 9,
     .count = R::kAtLeastFourEven, .stripes = kStriped16To256, .legacyStripes = kStriped64To1024,
     .everyFamily = true, .legacyWords = kLegacyStripedWords},
    {.word = "raid50", .typeCode = zt::kUnitRaid50, .redundant = true,
     .words = kArrayWords | kWordStripe | kWordGroup, .stripeCode = 9, .legacyStripeCode = 9,
     .groupSize = 3, .count = R::kRaid50Groups, .stripes = kStriped16To256,
     .legacyStripes = kStriped16To256, .legacyWords = kLegacyStripedWords},
    {.word = "single", .alias = "singledisk", .typeCode = zt::kUnitSingle, .words = kDataWords,
     .fastResyncNoticeOnly = true, .count = R::kExactlyOne, .legacyWords = kLegacySingleWords},
    {.word = "spare", .typeCode = zt::kUnitSpare,
     .words = kWordDisk | kWordNoScan | kWordAutoVerify | kWordName | kWordFastResync,
     .fastResyncNoticeOnly = true, .writeCacheOn = 0, .count = R::kExactlyOne,
     .everyFamily = true, .legacyWords = kLegacySpareWords},
    {.word = "jbod", .typeCode = zt::kUnitJbod,
     .words = kWordDisk | kWordNoScan | kWordNoCache | kWordAutoVerify | kWordQueuing | kWordName |
              kWordFastResync,
     .fastResyncNoticeOnly = true, .count = R::kExactlyOne, .everyFamily = true,
     .legacyWords = kLegacySingleWords},
};

}  // namespace

// Matches the main word or, where one is set, the alias, so "singledisk" finds the single row.
// Unknown words return null.
const CreationType* findCreationType(const std::string& word) {
  for (const CreationType& type : kCreationTypes)
    if (word == type.word || (type.alias != nullptr && word == type.alias)) return &type;
  return nullptr;
}

// Lists only the nine main words, in table order; aliases are not included.
std::vector<std::string> creationTypeWords() {
  std::vector<std::string> words;
  for (const CreationType& type : kCreationTypes) words.emplace_back(type.word);
  return words;
}

LogicalDiskRaid0::LogicalDiskRaid0(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kRaid0) {}
LogicalDiskRaid1::LogicalDiskRaid1(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kRaid1) {}
LogicalDiskRaid5::LogicalDiskRaid5(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kRaid5) {}
LogicalDiskRaid6::LogicalDiskRaid6(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kRaid6) {}
LogicalDiskRaid10::LogicalDiskRaid10(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kRaid10) {}
LogicalDiskRaid50::LogicalDiskRaid50(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kRaid50) {}
LogicalDiskSingle::LogicalDiskSingle(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kSingle) {}
LogicalDiskSpare::LogicalDiskSpare(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kSpare) {}
LogicalDiskJBOD::LogicalDiskJBOD(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kJbod) {}
LogicalDiskDead::LogicalDiskDead(Controller* c, const std::string& n, int m, std::uint64_t id)
    : LogicalDisk(c, n, m, id, kDead) {}

// Reads each component's status in turn and leaves combining them to raid6StatusText.
std::string LogicalDiskRaid6::statusText() {
  std::vector<int> statuses;
  for (std::uint64_t component : readComponents()) statuses.push_back(readStatus(component));
  return raid6StatusText(statuses);
}

PercentColumns LogicalDiskRaid6::percentColumns() {
  std::vector<Raid6Component> components;
  for (std::uint64_t id : readComponents()) {
    Raid6Component component;
    component.status = readStatus(id);
    // Percent and running state are read only for components in a task status; the others keep the
    // Raid6Component defaults.
    if (isTaskStatus(component.status)) {
      component.percent = readPercent(id);
      component.running = taskRunning(id);
    }
    components.push_back(component);
  }
  return raid6PercentColumns(components);
}

int LogicalDiskRaid6::parityNumber() {
  // A count of zero is treated as not yet read, so it is fetched on first use and then reused. A
  // reported count of zero therefore leads to a fresh query on each call.
  if (parityCount_ == 0) mgmtCheck(mgmt_get_unit_parity_number(unitId_, &parityCount_));
  return parityCount_;
}

// Looks the type code up in kUnitClasses. An unknown code yields null, which callers have to check
// before using the result.
std::unique_ptr<LogicalDisk> makeExistingUnit(int typeCode, Controller* controller,
                                              const std::string& name, int number,
                                              std::uint64_t id) {
  for (const UnitClassRow& row : kUnitClasses)
    if (row.typeCode == typeCode) return row.make(controller, name, number, id);
  return nullptr;
}
