// One RAID controller found by the controller manager: the object named
// "c" + controller number, owner of the units, ports, phys, enclosures and
// battery unit below it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "objects/capabilities.h"
#include "objects/object.h"
#include "objects/report_attribute.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/phy.h"
#include "objects/unit/port.h"

class Enclosure;
class BBU;

/// Enclosures a controller can report.
constexpr std::size_t kMaxControllerEnclosures = 32;

/// What differs between architecture codes is the capability row (caps());
/// the family classes (controller_2100.h, ...) only say which codes a family
/// owns. A controller lives for one command; nothing in it survives to the
/// next.
class Controller : public Object {
 public:
  ~Controller() override;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  /// Executes the command after the controller's path (the first-word table
  /// in controller_commands.cc).
  void handleCommand(std::istream& words) override;

  const std::string& name() const { return name_; }
  /// "/c0".
  std::string path() const { return "/" + name_; }
  int number() const { return number_; }
  std::uint64_t id() const { return id_; }
  /// 3, 4, 6, 7, 8 or 10.
  int architecture() const { return caps_->architecture; }
  /// What this controller's architecture code can do; objects ask it
  /// instead of comparing architecture numbers.
  const Capabilities& caps() const { return *caps_; }
  /// Whether the controller supports basic verify; with the phy feature it
  /// also switches the port table to the newer layout. Asked on first use.
  bool basicVerifySupported();

  // Lookups by exact name for paths and commands; each raises its own
  // catalog error when there is no such object.
  LogicalDisk& findUnit(const std::string& name);     ///< error 6
  Port& findPort(const std::string& name);            ///< error 9
  Phy& findPhy(const std::string& name);              ///< error 136
  Enclosure& findEnclosure(const std::string& name);  ///< error 112
  /// The battery unit; error 50 on a controller that has none, so that
  /// "/cN/bbu" never dispatches to nothing.
  Object& battery();

  using UnitMap = std::map<std::string, std::unique_ptr<LogicalDisk>>;
  using PortMap = std::map<std::string, std::unique_ptr<Port>>;
  using PhyMap = std::map<std::string, std::unique_ptr<Phy>>;
  using EnclosureMap = std::map<std::string, std::unique_ptr<Enclosure>>;

  // The children, ordered by name ("u10" before "u2"). Each kind is built
  // when it is first asked for: a command usually names one controller and
  // one kind of child, and every object built costs requests to the
  // controller.
  const UnitMap& units();
  const PortMap& ports();
  const PhyMap& phys();
  const EnclosureMap& enclosures();

  /// Takes a unit offline: exports it alone (`exportOnly`) or removes it
  /// with its drives, telling the operating system when `informOs` is set;
  /// asks first unless `skipConfirmation`. A declined answer changes nothing.
  void removeUnit(const std::string& unitName, bool informOs, bool exportOnly,
                  bool skipConfirmation);
  /// Deletes a unit and its data; asks first unless `skipConfirmation`.
  void deleteUnit(const std::string& unitName, bool informOs, bool skipConfirmation);
  /// Asks the controller for its units and drives and lists what it found.
  void rescan(bool informOs);

  /// Removes a unit from the map and deletes it (after a delete or remove).
  void forgetUnit(const std::string& name);
  /// Adds the object of a unit the controller has just made.
  void adoptUnit(int number, std::uint64_t unitId);
  /// Puts `object` in the map under `name` and hands back what was there
  /// (a migration stands in for its unit while its request runs).
  std::unique_ptr<LogicalDisk> replaceUnit(const std::string& name,
                                           std::unique_ptr<LogicalDisk> object);
  /// The battery unit object, present or not; made on first use.
  BBU& batteryUnit();

  // Reports (controller_show.cc).

  /// This controller's row of the controller summary (the manager prints
  /// the header).
  void printSummaryRow();
  /// "show" without words: the unit, port and battery tables.
  void showSummary();
  /// "show all": the attribute lines the capability row lists.
  void showAll();
  /// One attribute word of "show"; an unknown word is reported, not raised.
  void showAttribute(const std::string& word);
  /// The older "info" command with the words after the controller's name.
  void legacyInfo(std::istream& words);

  /// The unit table: header, then each unit's row in unit-number order.
  void showUnitTable();
  /// The port table: header, then each port's row in port-number order.
  void showPortTable();
  /// "show diag": the diagnostic report (controller_diag.cc).
  void showDiag();
  // The report lines of "show" words (controller_show.cc).
  void showControllerBus();
  void showPhyTable();
  void showPendingIo();
  /// The unit table, or the older unit list in the OLD output style.
  void showUnitStatus();
  /// The port table, or the older port list in the OLD output style.
  void showDriveStatus();
  /// How many units there are and how many are not optimal.
  void showAllUnitStatus();
  /// The controller's memory: "256MB", exact in bytes.
  AttributeValue availableMemory();

  // Values of the reports (controller_values.cc). Those the capability row
  // does not offer raise error 24 or read "Not Supported".

  /// Drive ports (connections where the row has them); read once and kept.
  int getPortCount();
  /// The controller's drive ports, whatever the connections: the bound of
  /// port numbers a command may name.
  int drivePortCount() { return static_cast<int>(ports().size()); }
  std::string getModel();
  std::string getDriverVersion();
  std::string getFirmwareVersion();
  std::string getBiosVersion();
  std::string getMonitorVersion();
  std::string getSerialNumber();
  std::string getPcbVersion();
  std::string getPchipVersion();
  std::string getAchipVersion();
  std::int32_t getDriveCount();
  std::int32_t getUnitCount();
  std::int32_t getNotOptimalCount();
  std::int32_t getRebuildRate();
  std::string getVerifyRateText();
  std::int32_t getMaxConnections();
  std::int32_t getMaxUnits();
  std::int32_t getMaxDrives();
  std::int32_t getMaxActiveUnits();
  std::int32_t getMaxDrivesPerUnit();
  std::int32_t getPhyCount();
  std::int32_t getActiveDriveCount();
  /// Units other than spares.
  std::int32_t getActiveUnitCount();
  std::string getSasEnclosureLinkLimit();
  std::string getSataEnclosureLinkLimit();

 protected:
  /// Asks the management interface for the architecture code (its
  /// last-error text when that fails) and keeps it when `family` owns it,
  /// else takes `otherwise`. The children are built on first use; a unit of
  /// a configuration type without a class is then reported on standard
  /// error and left out.
  Controller(std::string name, int number, std::uint64_t id, ControllerFamily family,
             int otherwise);

 private:
  /// Runs `build` the first time only; `built` records that it ran.
  void buildOnce(bool& built, void (Controller::*build)());
  void buildUnits();
  void buildPorts();
  void buildPhys();
  void buildEnclosures();
  void readBasicVerifySupport();

  /// The old-style lists that the OLD output style prints instead of the
  /// unit and port tables.
  void showLegacyUnitList();
  void showLegacyPortList();
  /// The old-style controller report: version lines, unit and port lists.
  void showLegacyReport();
  /// "info cN pM" (controller_info.cc).
  void showLegacyPortInfo(int number, std::istream& words);

  std::string name_;
  std::int32_t number_;
  std::uint64_t id_;
  const Capabilities* caps_ = nullptr;
  /// Read on first use; empty = not read yet.
  std::optional<bool> basicVerifyAnswer_;
  /// Read on first use and kept; 0 = not read yet.
  std::int32_t portCount_ = 0;
  /// In KB; read on first use and kept, 0 = not read yet.
  std::uint32_t memorySize_ = 0;

  // Children by name: "u" N, "p" N, "phy" N, "e" N; each map is filled on
  // first use (the flags say which are), so read them only through units(),
  // ports(), phys(), enclosures() and batteryUnit().
  UnitMap unitMap_;
  PortMap portMap_;
  PhyMap phyMap_;
  EnclosureMap enclosureMap_;
  std::unique_ptr<BBU> batteryUnit_;
  bool unitsBuilt_ = false;
  bool portsBuilt_ = false;
  bool physBuilt_ = false;
  bool enclosuresBuilt_ = false;
};
