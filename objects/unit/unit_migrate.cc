// "/cN/uM migrate type=<RaidType> [disk=...] [stripe=...] [group=...]
// [noscan] [nocache] [autoverify]": migrates the unit to another type,
// stripe or drive set, or (type=single) splits a mirror.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/object_help.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/logical_disk_migrator.h"
#include "objects/unit/raid_types.h"
#include "objects/unit/unit_commands.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

/// The migrator stands in the controller's map for the unit while the
/// request runs; the unit object goes back in its place however the request
/// ends, and the migrator (with its destination object) goes away.
class MigrationStandIn {
 public:
  MigrationStandIn(Controller& controller, const std::string& name,
                   std::unique_ptr<LogicalDiskMigrator> migrator)
      : controller_(controller), name_(name), migrator_(migrator.get()) {
    unit_ = controller_.replaceUnit(name_, std::move(migrator));
  }
  ~MigrationStandIn() { controller_.replaceUnit(name_, std::move(unit_)); }
  MigrationStandIn(const MigrationStandIn&) = delete;
  MigrationStandIn& operator=(const MigrationStandIn&) = delete;

  LogicalDiskMigrator& migrator() { return *migrator_; }

 private:
  Controller& controller_;
  std::string name_;
  LogicalDiskMigrator* migrator_;
  std::unique_ptr<LogicalDisk> unit_;
};

}  // namespace

void unitMigrate(LogicalDisk& unit, const std::string&, std::istream& words) {
  std::string targetWord;
  bool typeGiven = false;
  std::string rest;
  for (std::string word; words >> word;) {
    if (isHelpWord(word)) return showObjectHelp(kUnitHelpTopic, "migrate");
    if (wordContains(word, "type=")) {
      targetWord = afterFirstEquals(word);
      typeGiven = true;
    } else {
      rest += " " + word;
    }
  }
  if (!typeGiven) throw ZT_Exception(CliError::kInvalidUnitValue);
  Controller& controller = unit.controller();
  if (!controller.caps().unit.migration) throw ZT_Exception(CliError::kInvalidControllerOperation);
  const MigrationTarget* target = findMigrationTarget(targetWord);
  const CreationType* type = findCreationType(targetWord);
  if (target == nullptr || type == nullptr) throw ZT_Exception(CliError::kInvalidMigrationRaidType);
  std::unique_ptr<LogicalDisk> destination =
      makeExistingUnit(type->typeCode, &controller, unit.name(), unit.number(), unit.unitId());
  MigrationStandIn standIn(
      controller, unit.name(),
      std::make_unique<LogicalDiskMigrator>(&controller, &unit, *target, std::move(destination)));
  std::istringstream options(rest);
  standIn.migrator().migrate(options);
}
