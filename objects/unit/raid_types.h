// The unit class of every RAID type, and the factory that picks the class
// for a configuration type code read from the controller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

/// Creation words a type takes (Part of its creation row).
enum CreationWord : unsigned {
  kWordStripe = 1u << 0,
  kWordDisk = 1u << 1,
  kWordGroup = 1u << 2,
  kWordNoScan = 1u << 3,
  kWordNoCache = 1u << 4,
  kWordReadCache = 1u << 5,
  kWordAutoVerify = 1u << 6,
  kWordQueuing = 1u << 7,
  kWordIgnoreEcc = 1u << 8,
  kWordName = 1u << 9,
  kWordDatasafe = 1u << 10,
  kWordVolumes = 1u << 11,
  kWordFastResync = 1u << 12,
};

/// How a type counts its drives before a unit is created.
enum class DriveCountRule {
  kAtLeastTwo,
  kExactlyTwo,
  kAtLeastThree,
  kAtLeastFourEven,
  kAtLeastFive,
  kRaid50Groups,
  kExactlyOne,
};

/// What a RAID type's class fixes about creating a unit of it: the words it
/// takes, its defaults and its checks.
struct CreationType {
  const char* word;  ///< the "type=" word
  const char* alias = nullptr;  ///< a second word for the same type
  int typeCode;
  bool redundant = false;
  /// The words taken, and the Fast Resync words that only print a notice.
  unsigned words;
  bool fastResyncNoticeOnly = false;
  /// Default stripe code (the oldest series has its own).
  int stripeCode = 0;
  int legacyStripeCode = 0;
  int groupSize = 0;
  int writeCacheOn = 1;
  DriveCountRule count;
  /// Stripe codes accepted, one bit per code; 0: no stripe check.
  unsigned stripes = 0;
  unsigned legacyStripes = 0;
  /// The oldest series' option check comes before the drive check.
  bool legacyOptionCheckFirst = false;
  /// The type is offered by every controller family, the oldest included.
  bool everyFamily = false;
  /// RAID 6 needs a series that offers it.
  bool needsRaid6 = false;
  /// The words the older "createunit" syntax takes for the type ("k" +
  /// size is kWordStripe, "p" + list kWordDisk).
  unsigned legacyWords;
};

/// The creation row of a "type=" word; null for a word that names none.
const CreationType* findCreationType(const std::string& word);
/// Every "type=" word, in table order (aliases left out).
std::vector<std::string> creationTypeWords();

/// The object for an existing unit of configuration type `typeCode`; null for
/// a code that has no class (subunit halves of a migration included).
std::unique_ptr<LogicalDisk> makeExistingUnit(int typeCode, Controller* controller,
                                              const std::string& name, int number,
                                              std::uint64_t id);
