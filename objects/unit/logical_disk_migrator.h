// A unit while it is being migrated to another RAID type, stripe or drive
// set, or while a mirror is split. Two lives: standing in for a unit in the
// controller's map for the one command that asks for a migration (it
// borrows the unit object), and reporting a migration the controller
// already runs (a unit of type code 32 whose two subunits are the unit as
// it was, "su", and as it becomes, "du"; it owns both halves).
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "objects/unit/logical_disk.h"
#include "objects/unit/unit_creation.h"

struct MigrationTarget;

/// The row of a "type=" word of migrate; null for a word that names none.
const MigrationTarget* findMigrationTarget(const std::string& word);

class LogicalDiskMigrator : public LogicalDisk {
 public:
  /// A migration request for `source` (the controller's object, borrowed)
  /// to `target`; `destination` is a unit object of the target's class.
  LogicalDiskMigrator(Controller* controller, LogicalDisk* source, const MigrationTarget& target,
                      std::unique_ptr<LogicalDisk> destination);
  /// A migration the controller reports. Raises "I can not have more than
  /// 2 subunits for a migrator" unless the unit has exactly two subunits,
  /// and catalog error 18 for a half of a type without a class.
  LogicalDiskMigrator(Controller* controller, const std::string& name, int number,
                      std::uint64_t id);
  ~LogicalDiskMigrator() override;

  void printRow(bool withHeader) override;

  /// Reads the migration words, checks them against the source and sends
  /// the migration (or the split of a mirror). Every refusal comes before
  /// the action line.
  void migrate(std::istream& words);

  LogicalDisk* source() const { return source_; }
  LogicalDisk* destination() const { return destination_.get(); }
  /// Set when the source belongs to the controller's unit map.
  bool borrowsSource() const { return borrowsSource_; }
  /// The request as read so far (tests).
  const UnitRequest& request() const { return request_; }

 private:
  void parseMigrateOptions(std::istream& words);
  void validateMigrate();
  void sendMigration();
  void splitMirror();
  /// The source's drives, in the controller's order.
  std::vector<int> readSourcePorts() const;

  LogicalDisk* source_ = nullptr;
  std::unique_ptr<LogicalDisk> ownedSource_;
  std::unique_ptr<LogicalDisk> destination_;
  bool borrowsSource_ = false;
  const MigrationTarget* target_ = nullptr;
  UnitRequest request_;
};
