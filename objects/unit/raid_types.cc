#include "objects/unit/raid_types.h"

#include "mgmt/operations.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/unit/id_list.h"
#include "shell/zt_exception.h"

namespace {

const LogicalDisk::Kind kRaid0{zt::kUnitRaid0, "RAID-0", UnitRowKind::kStriped, false};
const LogicalDisk::Kind kRaid1{zt::kUnitRaid1Mirror, "RAID-1", UnitRowKind::kStriped, true};
const LogicalDisk::Kind kRaid5{zt::kUnitRaid5, "RAID-5", UnitRowKind::kStriped, true};
const LogicalDisk::Kind kRaid6{zt::kUnitRaid6, "RAID-6", UnitRowKind::kStriped, true};
const LogicalDisk::Kind kRaid10{zt::kUnitRaid10, "RAID-10", UnitRowKind::kNested, true};
const LogicalDisk::Kind kRaid50{zt::kUnitRaid50, "RAID-50", UnitRowKind::kNested, true};
const LogicalDisk::Kind kSingle{zt::kUnitSingle, "SINGLE", UnitRowKind::kSingleDrive, false};
const LogicalDisk::Kind kSpare{zt::kUnitSpare, "SPARE", UnitRowKind::kSingleDrive, false};
const LogicalDisk::Kind kJbod{zt::kUnitJbod, "JBOD", UnitRowKind::kSingleDrive, false};
const LogicalDisk::Kind kDead{zt::kUnitDead, "UNKNOWN", UnitRowKind::kSingleDrive, false};
// A migrator is as redundant as its destination; set once that is known.
const LogicalDisk::Kind kMigrator{zt::kUnitMigrating, "Migrator", UnitRowKind::kMigrator, false};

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

}  // namespace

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

LogicalDiskMigrator::LogicalDiskMigrator(Controller* c, const std::string& n, int m,
                                         std::uint64_t id)
    : LogicalDisk(c, n, m, id, kMigrator) {
  const std::vector<std::uint64_t> halves = readSubunits(id);
  if (halves.size() != 2) throw ZT_Exception("I can not have more than 2 subunits for a migrator");
  for (std::size_t i = 0; i < 2; ++i) {
    const int type = readType(halves[i]);
    if (type == zt::kUnitNoType || type == zt::kUnitDisk) continue;
    int controllerNumber = 0;
    int unit = 0;
    int subunit = 0;
    mgmtCheck(mgmt_decode_unit_id(halves[i], &controllerNumber, &unit, &subunit));
    const std::string halfName = (i == 0 ? "su" : "du") + std::to_string(subunit);
    std::unique_ptr<LogicalDisk> half;
    if (type != zt::kUnitMigrating && type != zt::kUnitDead)
      half = makeExistingUnit(type, c, halfName, subunit, halves[i]);
    if (!half) throw ZT_Exception(CliError::kInvalidUnitConfiguration);
    (i == 0 ? source_ : destination_) = std::move(half);
  }
  if (destination_) kind_.redundant = destination_->redundant();
}

LogicalDiskMigrator::~LogicalDiskMigrator() = default;

void LogicalDiskMigrator::printRow(bool withHeader) {
  if (withHeader) outputSink().tableHeader(unitTable(caps().portColumns));
  UnitTableRow row = ownRow();
  row.port = "-";
  row.stripe = "-";
  row.size = "-";
  printUnitRow(row);
  for (LogicalDisk* half : {source_.get(), destination_.get()}) {
    print() << '\n';
    if (half) half->printRow(false);
  }
}

std::unique_ptr<LogicalDisk> makeExistingUnit(int typeCode, Controller* controller,
                                              const std::string& name, int number,
                                              std::uint64_t id) {
  for (const UnitClassRow& row : kUnitClasses)
    if (row.typeCode == typeCode) return row.make(controller, name, number, id);
  return nullptr;
}
