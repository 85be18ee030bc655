// Creating a unit: "/cN add type=... disk=..." picks the type's creation
// row (raid_types.h), reads the creation words into a request, checks it
// against the type and the controller, sends it, and applies the settings
// the create request does not carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "objects/command_table.h"
#include "objects/unit/raid_types.h"

class Controller;

/// A unit about to be created: the type's defaults, then the words typed.
struct UnitRequest {
  const CreationType* type = nullptr;
  int stripeCode = 0;
  int groupSize = 0;
  bool groupGiven = false;
  /// The make-OS-aware flag: tell the operating system about the unit.
  int scanAfterCreate = 1;
  /// The drives named for the new unit; for a migration, the added ones.
  std::vector<int> drivePorts;
  /// A migration's unit drives, counted with drivePorts but not checked
  /// again (they are in use: by the unit being migrated).
  std::vector<int> sourcePorts;
  std::string label;
  int writeCacheOn = 1;
  /// The read cache code asked for; none leaves the controller's choice.
  std::optional<int> readCacheCode;
  int autoVerifyOn = 0;
  int ignoreEccOn = 0;
  int queuingOff = 0;
  std::string datasafeText;
  /// The Fast Resync Tracking word asked for; empty leaves it.
  std::string fastResyncWord;
  /// KB per volume; a zero entry ends the list.
  std::vector<std::uint64_t> volumeSizes;
  int parityCount = 2;
};

/// How the option text is written: "stripe=64 disk=0:1" after "add", or
/// the older "k64 p0:1" after "createunit".
enum class CreationSyntax { kNew, kOld };

/// The request a type word and the option text (each word preceded by a
/// blank) describe on this controller; raises the catalog error of a word
/// the type does not take or a request it refuses. Nothing is sent but the
/// reads of the checks.
UnitRequest prepareUnitRequest(Controller& controller, const std::string& typeWord,
                               const std::string& options, CreationSyntax syntax);

/// A type's checks of a request: drive count (drivePorts and sourcePorts
/// together), drives, name length, stripe and the oldest series' options.
void validateUnitRequest(Controller& controller, UnitRequest* request);

/// Creates the unit and applies its follow-up settings, printing the
/// action lines; raises on the first failure.
void createUnit(Controller& controller, const std::string& typeWord, const std::string& options,
                CreationSyntax syntax);

/// The listed drives against the controller: limits, presence, use and
/// interface (`typeCode` is the unit's, for the JBOD rule); raises the
/// catalog error of the first fault.
void checkDrives(Controller& controller, const std::vector<int>& ports, int typeCode);

/// The drives per RAID-50 subunit that `drives` drives use when no group
/// size was asked for (3 unless the count names another).
int defaultRaid50Group(std::size_t drives);

/// The words "/cN add" takes for a new unit, for the completion and the
/// manual: keys with their "=" (and fixed values), then the flag words.
/// Kept beside readWord, which is the reader of these words.
std::vector<SettingWords> unitCreationWords();
