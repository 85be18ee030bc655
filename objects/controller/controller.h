// One RAID controller found by the controller manager: the object named
// "c" + controller number, owner of the units, ports, phys, enclosures and
// battery unit below it.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "objects/capabilities.h"
#include "objects/object.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/phy.h"
#include "objects/unit/port.h"

class Enclosure;
class BBU;

/// Abstract: the family classes (Controller2100, ControllerKestrel and its
/// subclasses) say what differs between controller generations. A controller
/// lives for one command; nothing in it survives to the next. Operations a
/// family does not carry out raise catalog error 24.
class Controller : public Object {
 public:
  ~Controller() override;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  /// Executes the command after the controller's path (first-word table in
  /// controller.cc).
  void handleCommand(std::istream& words) override;

  const std::string& name() const { return name_; }
  int number() const { return number_; }
  std::uint64_t id() const { return id_; }
  /// 3, 4, 6, 7, 8 or 10: selects the family and gates commands and columns.
  int architecture() const { return architecture_; }
  /// What this controller's architecture code can do; objects ask it
  /// instead of comparing architecture numbers.
  const Capabilities& caps() const { return *caps_; }
  /// Whether the controller supports basic verify; on architecture 7 it
  /// also switches the port table to the newer layout.
  bool basicVerifySupported() const { return basicVerifySupported_ != 0; }

  // Lookups by exact name for paths and commands; each raises its own
  // catalog error when there is no such object.
  LogicalDisk& findUnit(const std::string& name);     ///< error 6
  Port& findPort(const std::string& name);            ///< error 9
  Phy& findPhy(const std::string& name);              ///< error 136
  Enclosure& findEnclosure(const std::string& name);  ///< error 112
  /// The battery unit; error 50 on a controller that has none, so that
  /// "/cN/bbu" never dispatches to nothing.
  Object& battery();

  // The children, ordered by name ("u10" before "u2").
  const std::map<std::string, std::unique_ptr<LogicalDisk>>& units() const { return units_; }
  const std::map<std::string, std::unique_ptr<Port>>& ports() const { return ports_; }
  const std::map<std::string, std::unique_ptr<Phy>>& phys() const { return phys_; }
  const std::map<std::string, std::unique_ptr<Enclosure>>& enclosures() const {
    return enclosures_;
  }

  /// Removes a unit from the map and deletes it (after a delete or remove).
  void forgetUnit(const std::string& name);

  // Operations the shell runs on every controller. Until their area is
  // built they raise error 24.
  virtual void showEvents();
  virtual void showEventsReverse();
  virtual void showRebuildSchedule();
  virtual void showVerifySchedule();
  virtual void showSelftestSchedule();
  virtual void showDiag();
  /// The "flush" command with the words after it.
  virtual void flush(std::istream& words);
  /// The "commit"/"shutdown" command with the words after it.
  virtual void commit(std::istream& words);
  /// Rescans for units and drives; `informOs` tells the operating system
  /// about the units found.
  virtual void rescan(bool informOs);
  /// Loads firmware from `file` (as typed); `showWarning` is false for every
  /// controller but the first of a shell-wide update.
  virtual void updateFirmware(const std::string& file, bool force, bool showWarning);

  // Reports (controller_show.cc).

  /// This controller's row of the controller summary (the manager prints
  /// the header).
  virtual void printSummaryRow();
  /// "show" without words: the unit, port and battery tables.
  virtual void showSummary();
  /// The unit table: header, then each unit's row in unit-number order.
  virtual void showUnitTable();
  /// The port table: header, then each port's row in port-number order.
  void showPortTable();
  /// The old-style lists that the OLD output style prints instead of the
  /// unit and port tables.
  void showLegacyUnitList();
  void showLegacyPortList();

  // Values of the reports.
  /// Drive ports (connections from architecture 8 on); read once and kept.
  virtual int getPortCount();
  virtual std::string getModel();
  virtual std::string getDriverVersion();
  virtual std::string getFirmwareVersion();
  virtual std::string getBiosVersion();
  virtual std::string getMonitorVersion();
  virtual std::string getSerialNumber();
  virtual std::string getPcbVersion();
  virtual std::string getPchipVersion();
  virtual std::string getAchipVersion();
  virtual std::int32_t getDriveCount();
  virtual std::int32_t getUnitCount();
  virtual std::int32_t getNotOptimalCount();
  virtual std::int32_t getRebuildRate();
  virtual std::string getVerifyRateText() = 0;
  virtual std::string getIgnoreFuaWrite() = 0;
  virtual std::string getForceDriveCacheOn() = 0;
  virtual std::string getCacheOnDegrade() = 0;
  virtual std::string getAvMode() = 0;
  virtual std::string getLbaReorder() = 0;
  virtual std::string getAutoRebuild();
  virtual void showControllerBus();
  virtual std::string getCarveSize();
  virtual std::int32_t getMaxConnections();
  virtual std::int32_t getPhyIdCount();
  virtual std::int32_t getMaxUnits();
  virtual std::int32_t getMaxDrives();
  virtual std::int32_t getMaxActiveUnits();
  virtual std::int32_t getMaxDrivesPerUnit();
  virtual std::int32_t getPhyCount();
  virtual std::int32_t getActiveDriveCount();
  virtual std::string getSasEnclosureLinkLimit();
  virtual std::string getSataEnclosureLinkLimit();
  virtual std::int32_t getActiveUnitCount();

  /// Replaces every character of `text` by its lower-case form.
  virtual void toLowerCase(std::string& text) const;

 protected:
  /// Builds every child object from the management interface, in the order
  /// architecture, units, ports, phys, enclosures, basic-verify support; a
  /// failing query raises its last-error text. A unit of a configuration type
  /// without a class is reported on standard error and left out.
  Controller(std::string name, int number, std::uint64_t id);

  /// Asks the management interface for the architecture code; raises its
  /// last-error text when that fails.
  int readArchitecture() const;
  void setArchitecture(int code) {
    architecture_ = code;
    caps_ = findCapabilities(code);
  }
  /// Creates the battery unit object (the families of architecture 4 on).
  void createBattery();
  /// The auto-carving policy read without reporting errors: "on", "off", or
  /// empty when it cannot be read.
  std::string readAutoCarvePolicy() const;

  /// Raises error 24: the request is not one this controller carries out.
  [[noreturn]] static void unsupported();

  // Requests of the areas still to come; each raises error 24 until its
  // area overrides it.
  virtual void settingsCommand(std::istream& words);
  virtual void captureCommand(std::istream& words);
  virtual void removeCommand(std::istream& words);
  virtual void deleteUnitCommand(std::istream& words);
  virtual void createUnitLegacy(std::istream& words);
  virtual void mediaScanCommand(const std::string& command, std::istream& words);
  virtual void rescanCommand(std::istream& words);
  virtual void addScheduleSlot(const std::string& value, const std::string& task);
  virtual void deleteScheduleSlot(int slot, const std::string& task);
  virtual void addUnit(const std::string& options, const std::string& type,
                       const std::string& mode);
  virtual void clearDiagEventCounters(const std::string& word);
  /// The task rate or mode line ("show all" form or the single form);
  /// `task` is "Rebuild" or "Verify".
  virtual void showTaskRateMode(const std::string& task, bool rate, bool showAllForm);
  /// The "show" words that name a report of another area ("alarms", "diag",
  /// "pmstat", "capture", ...), with the words after them.
  virtual void showRoutedReport(const std::string& word, std::istream& words);
  /// The attribute words whose report belongs to another area ("rebuild",
  /// "verifyrate", "diag", ...).
  virtual void showRoutedAttribute(const std::string& word);

  std::string name_;
  std::int32_t number_;
  std::uint64_t id_;
  std::int32_t architecture_ = 0;
  const Capabilities* caps_ = nullptr;
  std::int32_t basicVerifySupported_ = 0;
  /// Read on first use and kept; 0 = not read yet.
  std::int32_t portCount_ = 0;
  /// In KB; read on first use and kept, 0 = not read yet.
  std::uint32_t memorySize_ = 0;
  /// "on", "off", empty, or "notsupported" on the oldest series.
  std::string autoCarve_;

  // Children by name: "u" N, "p" N, "phy" N, "e" N.
  std::map<std::string, std::unique_ptr<LogicalDisk>> units_;
  std::map<std::string, std::unique_ptr<Port>> ports_;
  std::map<std::string, std::unique_ptr<Phy>> phys_;
  std::map<std::string, std::unique_ptr<Enclosure>> enclosures_;
  std::unique_ptr<BBU> battery_;
  /// Unit names collected by the old-style flush command.
  std::set<std::string> flushList_;

 private:
  void buildUnits();
  void buildPorts();
  void buildPhys();
  void buildEnclosures();
  void readBasicVerifySupport();

  /// One row of the command table: the first word and its handler.
  struct Command {
    const char* word;
    void (Controller::*handler)(const std::string& word, std::istream& words);
  };
  static const Command kCommands[];

  void helpCommand(const std::string& word, std::istream& words);
  void setCommand(const std::string& word, std::istream& words);
  void showCommand(const std::string& word, std::istream& words);
  void getCommand(const std::string& word, std::istream& words);
  void removeWord(const std::string& word, std::istream& words);
  void deleteUnitWord(const std::string& word, std::istream& words);
  void createUnitWord(const std::string& word, std::istream& words);
  void flushWord(const std::string& word, std::istream& words);
  void mediaScanWord(const std::string& word, std::istream& words);
  void commitWord(const std::string& word, std::istream& words);
  void rescanWord(const std::string& word, std::istream& words);
  void addCommand(const std::string& word, std::istream& words);
  void delCommand(const std::string& word, std::istream& words);
  void updateCommand(const std::string& word, std::istream& words);
  void clearCommand(const std::string& word, std::istream& words);

  // "show" (controller_show.cc).
  void showAll();
  void showAttribute(const std::string& word);
  void showPhyTable();
  void showPendingIo();
  std::string memoryText();
  std::string autoCarveText();
  std::string exportJbodText();
  std::string spinupValue();
  std::string staggerValue();
};
