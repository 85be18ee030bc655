// The unit class of every RAID type, and the factory that picks the class
// for a configuration type code read from the controller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "objects/unit/logical_disk.h"

class LogicalDiskRaid0 : public LogicalDisk {
 public:
  LogicalDiskRaid0(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

class LogicalDiskRaid1 : public LogicalDisk {
 public:
  LogicalDiskRaid1(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

class LogicalDiskRaid5 : public LogicalDisk {
 public:
  LogicalDiskRaid5(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

/// The status and percentages are composed from the unit's components.
class LogicalDiskRaid6 : public LogicalDisk {
 public:
  LogicalDiskRaid6(Controller* controller, const std::string& name, int number, std::uint64_t id);

  std::string statusText() override;

 protected:
  PercentColumns percentColumns() override;
  int parityNumber() override;

 private:
  /// The number of parity drives; 0 until read.
  int parityCount_ = 0;
};

class LogicalDiskRaid10 : public LogicalDisk {
 public:
  LogicalDiskRaid10(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

class LogicalDiskRaid50 : public LogicalDisk {
 public:
  LogicalDiskRaid50(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

class LogicalDiskSingle : public LogicalDisk {
 public:
  LogicalDiskSingle(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

class LogicalDiskSpare : public LogicalDisk {
 public:
  LogicalDiskSpare(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

class LogicalDiskJBOD : public LogicalDisk {
 public:
  LogicalDiskJBOD(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

/// A unit the controller reports with a configuration it does not know.
class LogicalDiskDead : public LogicalDisk {
 public:
  LogicalDiskDead(Controller* controller, const std::string& name, int number, std::uint64_t id);
};

/// A unit whose migration is in progress: the source ("su") and destination
/// ("du") halves, read from its two subunits.
class LogicalDiskMigrator : public LogicalDisk {
 public:
  /// Raises "I can not have more than 2 subunits for a migrator" unless the
  /// unit has exactly two subunits, and catalog error 18 for a half of a
  /// type without a class.
  LogicalDiskMigrator(Controller* controller, const std::string& name, int number,
                      std::uint64_t id);
  ~LogicalDiskMigrator() override;

  void printRow(bool withHeader) override;

  LogicalDisk* source() const { return source_.get(); }
  LogicalDisk* destination() const { return destination_.get(); }

 private:
  std::unique_ptr<LogicalDisk> source_;
  std::unique_ptr<LogicalDisk> destination_;
};

/// The object for an existing unit of configuration type `typeCode`; null for
/// a code that has no class (subunit halves of a migration included).
std::unique_ptr<LogicalDisk> makeExistingUnit(int typeCode, Controller* controller,
                                              const std::string& name, int number,
                                              std::uint64_t id);
