// A unit (logical disk) of a controller, addressed as /cN/uM. Every value
// is read from the controller when it is printed; the report layouts are the
// pure formatters of unit_table.h and unit_texts.h.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "objects/command_table.h"
#include "objects/object.h"
#include "objects/unit/unit_capabilities.h"
#include "objects/unit/unit_table.h"
#include "objects/unit/unit_texts.h"

class Controller;

/// How a kind of unit lays out its rows of the unit table.
enum class UnitRowKind {
  kSingleDrive,  ///< SINGLE, SPARE, JBOD, UNKNOWN: one row with the drive's port
  kStriped,      ///< RAID-0, -1, -5, -6: the unit row and one row per drive
  kNested,       ///< RAID-10, -50: subunit rows with their drives under them
  kMigrator,     ///< a migration in progress: its own row, then both halves
};

/// How a unit setting asks and reports: "confirm" asks the questions that
/// guard risky values; "quiet" (the "q"/"quiet" word) does not;
/// "quiet no message" also leaves out the write cache's action line and
/// "Done." (a split mirror takes over its settings that way).
enum class UnitSetMode { kConfirm, kQuiet, kQuietNoMessage };

/// The base of every RAID type's class (raid_types.h).
class LogicalDisk : public Object {
 public:
  /// The first words of a unit's command line, for the completion and the
  /// manual.
  static std::vector<std::string> commandWords();
  /// The keys of "set" and their values (unit_settings.h).
  static std::vector<SettingWords> settingWords();

  /// Operations a RAID type refuses (error 25, the older verify error 29 on
  /// the oldest series), one bit each.
  enum Refusal : unsigned {
    kRefusesRebuild = 1u << 0,        ///< start, pause, resume and the older rebuild
    kRefusesFlush = 1u << 1,          ///< after "Flushing ... ...Failed."
    kRefusesCache = 1u << 2,          ///< the Cache column shows "-"
    kRefusesDatasafe = 1u << 3,       ///< show and set
    kRefusesLegacyVerify = 1u << 4,   ///< the older "maint verify" on the oldest series
  };

  /// What a RAID type's class fixes about its units.
  struct Kind {
    int typeCode;
    const char* typeName;
    UnitRowKind rows;
    bool redundant = false;
    unsigned refusals = 0;
  };

  /// An existing unit; `name` is its path element ("u0", or "su1"/"du2" for
  /// the halves of a migration).
  LogicalDisk(Controller* controller, const std::string& name, int number, std::uint64_t unitId,
              const Kind& kind);
  ~LogicalDisk() override;
  LogicalDisk(const LogicalDisk&) = delete;
  LogicalDisk& operator=(const LogicalDisk&) = delete;

  void handleCommand(std::istream& words) override;

  const std::string& name() const { return name_; }
  int number() const { return number_; }
  std::uint64_t unitId() const { return unitId_; }
  int typeCode() const { return kind_.typeCode; }
  std::string typeName() const { return kind_.typeName; }
  bool redundant() const { return kind_.redundant; }
  /// Raises error 25 when the unit's type refuses the operation.
  void refuseByType(Refusal operation) const;
  bool refusesByType(Refusal operation) const { return (kind_.refusals & operation) != 0; }
  Controller& controller() const { return *controller_; }
  /// "/c0/u1".
  std::string path() const;

  /// The Status column and the " status = " line.
  virtual std::string statusText();
  /// The Stripe column of this unit's own row.
  virtual std::string stripeText();
  /// The Stripe column for any unit or subunit id: "64K" or "-".
  std::string stripeTextOf(std::uint64_t id) const;
  /// The Cache column of the controller's unit table.
  std::string cacheText() const;
  /// "ON" or "OFF"; "-" where units have no auto-verify policy.
  std::string autoVerifyText() const;

  /// This unit's row of the controller's unit table.
  virtual void printControllerRow();
  /// This unit's rows of the unit table, optionally under the header.
  virtual void printRow(bool withHeader);
  /// The older command syntax: attribute lines for the words, else the unit
  /// table or, in the OLD output style, the report block.
  virtual void legacyShow(std::istream& words);
  /// The " Datasafe Policy = " line.
  virtual void printDatasafe();

  // Maintenance (unit_flush.cc, unit_start.cc). Each prints its action line
  // and "Done.", or "Failed." and raises the interface's error.

  void flushCache();
  /// Error 19 for a unit that is verifying, initializing, inoperable, or
  /// (but RAID 6) degraded or rebuilding.
  void startVerify();
  void stopVerify();
  /// Rebuilds onto the drives of `ports` (error 10 when empty).
  void startRebuild(const std::vector<int>& ports, bool ignoreEcc);
  /// Only where the controller pauses rebuilds on command; else error 24.
  void pauseOrResumeRebuild(bool pause);
  /// The older "verify" (nothing or "start", else "stop") and "rebuild"
  /// ("pause", "resume", or a drive list "p..." and "ignoreecc"); any other
  /// word is error 16.
  void legacyVerify(std::istream& words);
  void legacyRebuild(std::istream& words);
  /// The unit's ignore-ECC setting, where a rebuild takes it over; else off.
  bool currentIgnoreEcc() const;

  // Settings shared with other commands (unit_set.cc).

  /// Asks first, without a battery, when switching it on in kConfirm mode.
  void setWriteCache(bool on, UnitSetMode mode);
  /// The interface's result; error 149 where units have no such policy.
  int setAutoVerify(bool on);
  std::optional<CliError> autoVerifyRefusal() const;
  /// Continue on (on) or halt at ECC errors during a rebuild: the
  /// interface's result; error 149 for a unit without redundancy.
  int setIgnoreEcc(bool on);
  std::optional<CliError> ignoreEccRefusal() const;

  /// The status texts the controller counts as optimal.
  static bool isOptimalText(const std::string& statusText);

 protected:
  /// The %RCmpl and %V/I/M columns of this unit's own row.
  virtual PercentColumns percentColumns();
  /// The task percentage shown for a unit or subunit of a type, or "-".
  std::string percentText(std::uint64_t id, int typeCode) const;
  /// This unit's own row, with the "*" mark where it applies.
  UnitTableRow ownRow();
  /// The drive rows of RAID-0/1/5/6 and the subunit rows of RAID-10/50.
  void printStripedRows();
  void printNestedRows();
  void printVolumeRows();

  /// RAID-6 reads the parity number; every other type raises error 25.
  virtual int parityNumber();

  // Reads through the management interface; a failure raises its text.
  int readStatus(std::uint64_t id) const;
  /// Whether the background task of `id` runs (always, where the run state
  /// cannot be read).
  bool taskRunning(std::uint64_t id) const;
  int readPercent(std::uint64_t id) const;
  int readType(std::uint64_t id) const;
  std::uint64_t readCapacity(std::uint64_t id) const;
  std::vector<std::uint64_t> readSubunits(std::uint64_t id) const;
  /// False, and nothing raised, when the subunit list cannot be read.
  bool tryReadSubunits(std::uint64_t id, std::vector<std::uint64_t>* subunits) const;
  /// The RAID-6 component list; empty when it cannot be read.
  std::vector<std::uint64_t> readComponents() const;
  /// The port of the drive of a unit or subunit; zt::kNoId for none.
  int readDrivePort(std::uint64_t id) const;
  /// The unit status text of a subunit: the paused forms follow this unit's
  /// own task, except a rebuilding RAID-6 component's.
  std::string subunitStatusText(std::uint64_t subunitId, int status) const;
  /// As subunitStatusText, "WARNING" for an OK member whose drive is not OK.
  std::string memberStatusText(std::uint64_t subunitId, int status, int port) const;
  const UnitCapabilities& caps() const;
  /// One row of the unit table, in this controller's port columns.
  void printUnitRow(const UnitTableRow& row) const;

  Controller* controller_;
  std::string name_;
  int number_;
  std::uint64_t unitId_;
  Kind kind_;

 private:
  static const CommandRow<LogicalDisk> kCommands[];

  void showCommand(std::istream& words);
  void showAll();
  std::vector<std::string> showAllWords() const;
  void showAttribute(const std::string& word);
  void showPowerSave(const std::string& word, std::istream& words);

  void printStatusLine();
  void printRebuildStatusLine();
  void printVerifyStatusLine();
  void printInitializeStatusLine();
  void printVolumesLine();
  void printSerialLine();
  void printParityLine();

  LegacyUnitReport readLegacyReport() const;
};

/// Asks a yes/no feature question of the controller; a failed question
/// counts as "no".
bool controllerSupports(int (*question)(std::uint64_t, int*), std::uint64_t controllerId);
