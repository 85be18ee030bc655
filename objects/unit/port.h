// A drive port of a controller, addressed as /cN/pM: the drive attached to
// it, its row of the port tables, its attributes, removal and identify.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "mgmt/object_id.h"
#include "objects/object.h"
#include "objects/unit/port_table.h"

class Controller;
struct SettingWords;
template <class Target>
struct CommandRow;

class Port : public Object {
 public:
  static constexpr const char* kHelpTopic = "/cx/px";

  /// The first words of a port's command line and the keys of its "set",
  /// for the completion and the manual.
  static std::vector<std::string> commandWords();
  static std::vector<SettingWords> settingWords();

  Port(Controller* controller, int number, std::uint64_t driveId);
  ~Port() override;
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  void handleCommand(std::istream& words) override;

  const std::string& name() const { return name_; }
  int number() const { return number_; }
  std::uint64_t driveId() const { return driveId_; }
  /// "/c0/p3".
  const std::string& path() const { return path_; }

  /// This port's row in the layout the controller selects, optionally under
  /// the header. Without the header a port with no usable drive prints
  /// nothing in the newer layout (the controller's tables skip it).
  void printPortRow(bool withHeader);
  /// This port's row of the controller's pending-I/O table.
  void printPendingIoRow(std::uint32_t count);

  /// The drive's status byte; 0 when it cannot be read.
  int driveStatus() const;

  /// The unit the drive belongs to, as the port reports show it.
  struct Membership {
    std::string unit = "-";  ///< "u" + number, or "-"
    std::string unitStatus = "Unknown";
    int unitNumber = zt::kNoId;
    int unitType = -1;
  };
  /// Failures are swallowed: they read as "no unit".
  Membership portUnit() const;
  /// As portUnit, but a failure other than "no such unit" raises.
  Membership unitMembership() const;

  // The drive's texts and size; a failed read raises.
  std::string model() const;
  std::string serial() const;
  std::uint64_t blocks() const;

  /// Removes the drive without asking first (the older "remove" syntax).
  void removeQuietly();

  /// Whether the drive sits in an enclosure slot (else it is attached
  /// directly); a failed read raises.
  bool inEnclosureSlot() const;
  /// "/c0/e0/slt4" (below code 8 "/e0/slt4"), "/c?/e?/slt?" when the
  /// drive's slot cannot be read.
  std::string enclosureSlotText() const;

  // Drive statistics (port_dpmstat.cc).
  /// "show dpmstat" with its type words, and "set dpmstat=clear" with the
  /// words after it.
  void showStatistics(std::istream& words);
  void clearStatistics(const std::vector<std::string>& words);
  /// Which averages a statistics row shows.
  enum class AverageKind { kInstantaneous, kRunning, kRunningOnDisk };
  /// The instantaneous or running-average row, optionally under its header.
  /// Without the header (the controller's report) a port without a drive
  /// prints nothing where the controller's tables skip such ports.
  void printAverageRow(AverageKind kind, bool withHeader);
  /// The extended-statistics row, on the same terms.
  void printExtendedRow(bool withHeader);
  /// The port name, status and unit cells that begin a statistics row, and
  /// whether the drive is in a unit, so that its figures mean something.
  struct StatsPrefix {
    std::vector<std::string> cells;
    bool data;
  };
  StatsPrefix statsPrefix();

 private:
  static const CommandRow<Port> kCommands[];
  /// "export" and "remove".
  static void removeWord(Port& port, const std::string& word, std::istream& rest);

  void showCommand(std::istream& words);
  void showAll();
  void showAttribute(const std::string& word);
  void removeCommand(std::istream& words);
  void remove(bool quiet);
  /// The keys of "set" (port_set.cc).
  void setCommand(std::istream& words);
  /// Drive firmware (port_update.cc).
  void updateCommand(std::istream& words);
  bool skippedInControllerTable(bool withHeader);
  void printHistogram(bool stored);
  void printLongCommands(bool stored);
  void printInstantaneousTable();
  void printRunningTable();
  void printRunningOnDiskTable();
  void printHistogramTable();
  void printHistogramOnDiskTable();
  void printLongCommandTable();
  void printLongCommandOnDiskTable();
  void printExtendedTable();
  /// Compares the image with the drive's firmware and shows both; never
  /// stops the update by itself.
  void examineImage(const std::string& fileName);

  PortTableRow tableRow(PortLayout layout);
  int interfaceCode() const;

  // Attribute lines.
  void printStatus();
  void printModel();
  void printSerial();
  void printFirmware();
  void printCapacity();
  void printUnit();
  void printSmart();
  void printDriveInterface();
  void printDrivePorts();
  void printConnections();
  void printReallocatedSectors();
  void printPowerOnHours();
  void printTemperature();
  void printSpindleSpeed();
  void printWwn();
  void printLinkSpeed();
  void printQueuing();
  void printIdentify();
  void printPendingIo();
  void printDriveInfo();
  /// Refusals before a line: 20 without a drive; for the detail lines also
  /// 34 where the controller has none.
  void requireDrive() const;
  void requireDriveDetails() const;
  /// Refusal of a command that changes the drive: 175 without one.
  void requirePresentDrive() const;

  Controller* controller_;
  std::string name_;
  int number_;
  std::uint64_t driveId_;
  std::string path_;
  /// Read when a command starts; 0 = no drive.
  int status_ = 0;
};
