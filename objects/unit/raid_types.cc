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
constexpr unsigned kNoRedundancy = LD::kRefusesRebuild;

// clang-format off
//                  type code              typeName   rows                       redundant refusals
const LD::Kind kRaid0 {zt::kUnitRaid0,       "RAID-0",  UnitRowKind::kStriped,     false, kNoRedundancy | LD::kRefusesLegacyVerify};
const LD::Kind kRaid1 {zt::kUnitRaid1Mirror, "RAID-1",  UnitRowKind::kStriped,     true};
const LD::Kind kRaid5 {zt::kUnitRaid5,       "RAID-5",  UnitRowKind::kStriped,     true};
const LD::Kind kRaid6 {zt::kUnitRaid6,       "RAID-6",  UnitRowKind::kStriped,     true};
const LD::Kind kRaid10{zt::kUnitRaid10,      "RAID-10", UnitRowKind::kNested,      true};
const LD::Kind kRaid50{zt::kUnitRaid50,      "RAID-50", UnitRowKind::kNested,      true};
const LD::Kind kSingle{zt::kUnitSingle,      "SINGLE",  UnitRowKind::kSingleDrive, false, kNoRedundancy};
const LD::Kind kSpare {zt::kUnitSpare,       "SPARE",   UnitRowKind::kSingleDrive, false,
                       kNoRedundancy | LD::kRefusesFlush | LD::kRefusesCache | LD::kRefusesDatasafe |
                       LD::kRefusesLegacyVerify};
const LD::Kind kJbod  {zt::kUnitJbod,        "JBOD",    UnitRowKind::kSingleDrive, false, kNoRedundancy | LD::kRefusesLegacyVerify};
const LD::Kind kDead  {zt::kUnitDead,        "UNKNOWN", UnitRowKind::kSingleDrive, false, kNoRedundancy};
// clang-format on

template <typename Unit>
std::unique_ptr<LogicalDisk> make(Controller* controller, const std::string& name, int number,
                                  std::uint64_t id) {
  return std::make_unique<Unit>(controller, name, number, id);
}

struct UnitClassRow {
  int typeCode;
  std::unique_ptr<LogicalDisk> (*make)(Controller*, const std::string&, int, std::uint64_t);
};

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

constexpr unsigned stripeCodes(std::initializer_list<int> codes) {
  unsigned bits = 0;
  for (int code : codes) bits |= 1u << code;
  return bits;
}

constexpr unsigned kStriped16To256 = stripeCodes({5, 7, 9});
constexpr unsigned kStriped64To1024 = stripeCodes({7, 8, 9, 10, 11});
constexpr unsigned kRaid6Stripes = stripeCodes({7, 9});
constexpr unsigned k64Only = stripeCodes({7});

/// Words every type with user data takes.
constexpr unsigned kDataWords = kWordDisk | kWordNoScan | kWordNoCache | kWordReadCache |
                                kWordAutoVerify | kWordQueuing | kWordName | kWordDatasafe |
                                kWordFastResync;
constexpr unsigned kArrayWords = kDataWords | kWordIgnoreEcc | kWordVolumes;
/// The older syntax: "p" + list, "noscan", "nocache", "autoverify"; the
/// redundant arrays add "ignoreecc", the striped ones "k" + size.
constexpr unsigned kLegacySingleWords = kWordDisk | kWordNoScan | kWordNoCache | kWordAutoVerify;
constexpr unsigned kLegacyMirrorWords = kLegacySingleWords | kWordIgnoreEcc;
constexpr unsigned kLegacyStripedWords = kLegacyMirrorWords | kWordStripe;
constexpr unsigned kLegacyRaid0Words = kLegacySingleWords | kWordStripe;
constexpr unsigned kLegacySpareWords = kWordDisk | kWordNoScan | kWordAutoVerify;

using R = DriveCountRule;
// clang-format off
const CreationType kCreationTypes[] = {
  // word      alias         type             redund words                                  notice stripe legacy group wc frt count                 stripes           legacyStripes     legacyFirst every raid6  legacyWords
  {"raid0",  nullptr,      zt::kUnitRaid0,       false, kArrayWords | kWordStripe,              true,  9, 9, 0, 1, 1, R::kAtLeastTwo,       kStriped16To256, kStriped64To1024, false, true,  false, kLegacyRaid0Words},
  {"raid1",  nullptr,      zt::kUnitRaid1Mirror, true,  kArrayWords,                            false, 0, 0, 0, 1, 0, R::kExactlyTwo,       0,               0,                true,  true,  false, kLegacyMirrorWords},
  {"raid5",  nullptr,      zt::kUnitRaid5,       true,  kArrayWords | kWordStripe,              false, 9, 7, 0, 1, 0, R::kAtLeastThree,     kStriped16To256, k64Only,          false, true,  false, kLegacyStripedWords},
  {"raid6",  nullptr,      zt::kUnitRaid6,       true,  kArrayWords | kWordStripe,              false, 9, 9, 0, 1, 0, R::kAtLeastFive,      kRaid6Stripes,   kRaid6Stripes,    false, false, true, kLegacyStripedWords},
  {"raid10", nullptr,      zt::kUnitRaid10,      true,  kArrayWords | kWordStripe,              false, 9, 9, 0, 1, 0, R::kAtLeastFourEven,  kStriped16To256, kStriped64To1024, false, true,  false, kLegacyStripedWords},
  {"raid50", nullptr,      zt::kUnitRaid50,      true,  kArrayWords | kWordStripe | kWordGroup, false, 9, 9, 3, 1, 0, R::kRaid50Groups,     kStriped16To256, kStriped16To256,  false, false, false, kLegacyStripedWords},
  {"single", "singledisk", zt::kUnitSingle,      false, kDataWords,                             true,  0, 0, 0, 1, 1, R::kExactlyOne,       0,               0,                false, false, false, kLegacySingleWords},
  {"spare",  nullptr,      zt::kUnitSpare,       false, kWordDisk | kWordNoScan | kWordAutoVerify | kWordName | kWordFastResync,
                                                                                                true,  0, 0, 0, 0, 1, R::kExactlyOne,       0,               0,                false, true,  false, kLegacySpareWords},
  {"jbod",   nullptr,      zt::kUnitJbod,        false, kWordDisk | kWordNoScan | kWordNoCache | kWordAutoVerify | kWordQueuing | kWordName | kWordFastResync,
                                                                                                true,  0, 0, 0, 1, 1, R::kExactlyOne,       0,               0,                false, true,  false, kLegacySingleWords},
};
// clang-format on

}  // namespace

const CreationType* findCreationType(const std::string& word) {
  for (const CreationType& type : kCreationTypes)
    if (word == type.word || (type.alias != nullptr && word == type.alias)) return &type;
  return nullptr;
}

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
    if (isTaskStatus(component.status)) {
      component.percent = readPercent(id);
      component.running = taskRunning(id);
    }
    components.push_back(component);
  }
  return raid6PercentColumns(components);
}

int LogicalDiskRaid6::parityNumber() {
  if (parityCount_ == 0) mgmtCheck(mgmt_get_unit_parity_number(unitId_, &parityCount_));
  return parityCount_;
}

std::unique_ptr<LogicalDisk> makeExistingUnit(int typeCode, Controller* controller,
                                              const std::string& name, int number,
                                              std::uint64_t id) {
  for (const UnitClassRow& row : kUnitClasses)
    if (row.typeCode == typeCode) return row.make(controller, name, number, id);
  return nullptr;
}
