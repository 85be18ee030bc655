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
#include <vector>

#include "mgmt/object_id.h"
#include "objects/object.h"

class EnclosureNode;

/// Abstract: the family classes (Controller2100, ControllerKestrel and its
/// subclasses) say what differs between controller generations. A controller
/// lives for one command; nothing in it survives to the next.
class Controller : public Object {
 public:
  ~Controller() override;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;

  /// Executes the command after the controller's path: no word is error 32,
  /// "help"/"?" the controller's help page, an unknown word error 31.
  void handleCommand(std::istream& words) override;

  const std::string& name() const { return name_; }
  int number() const { return number_; }
  zt::ObjectId id() const { return id_; }
  /// 3, 4, 6, 7, 8 or 10: selects the family and gates commands and columns.
  int architecture() const { return architecture_; }

  // Lookups by exact name for paths and commands; each raises its own
  // catalog error when there is no such object.
  Object& findUnit(const std::string& name);              ///< error 6
  Object& findPort(const std::string& name);              ///< error 9
  Object& findPhy(const std::string& name);               ///< error 136
  EnclosureNode& findEnclosure(const std::string& name);  ///< error 112
  /// The battery unit; error 50 on a controller that has none, so that
  /// "/cN/bbu" never dispatches to nothing.
  Object& battery();

  // Operations the shell runs on every controller. Until a family supplies
  // them they raise error 24 ("Invalid operation for the specified
  // controller.").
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

  /// This controller's row of the controller summary (the manager prints
  /// the header). Every value is read before the row is written.
  virtual void printSummaryRow();
  virtual std::string getModel();
  /// Drive ports (connections from architecture 8 on); read once and kept.
  /// A failing read is reported on standard output and counts 0.
  virtual int getPortCount();
  virtual int getDriveCount();
  /// Units other than subunits.
  virtual int getUnitCount();
  /// Units whose status is neither OK nor verifying.
  virtual int getNotOptimalCount();
  virtual int getRebuildRate();
  virtual std::string getVerifyRateText() = 0;

 protected:
  /// Reads the architecture code from the management interface; raises its
  /// last-error text when that fails.
  Controller(std::string name, int number, zt::ObjectId id);

  /// Asks the management interface for the architecture code again (the
  /// family constructors that accept more than one code).
  int readArchitecture() const;

  /// Raises error 24: the request is not one this controller carries out.
  [[noreturn]] static void unsupported();

  /// Ids of the controller's units, subunits left out.
  std::vector<zt::ObjectId> unitIds() const;

  std::string name_;
  std::int32_t number_;
  zt::ObjectId id_;
  std::int32_t architecture_ = 0;
  /// 1 when the controller supports basic verify.
  std::int32_t basicVerifySupported_ = 0;
  /// Read on first use and kept; 0 = not read yet.
  std::int32_t portCount_ = 0;
  /// In KB; read on first use and kept, 0 = not read yet.
  std::uint32_t memorySize_ = 0;
  /// "on", "off", empty, or "notsupported" on the oldest series.
  std::string autoCarve_;

  // Children by name: "u" N, "p" N, "phy" N, "e" N.
  std::map<std::string, std::unique_ptr<Object>> units_;
  std::map<std::string, std::unique_ptr<Object>> ports_;
  std::map<std::string, std::unique_ptr<Object>> phys_;
  std::map<std::string, std::unique_ptr<EnclosureNode>> enclosures_;
  std::unique_ptr<Object> battery_;
  /// Unit names collected by the old-style flush command.
  std::set<std::string> flushList_;

 private:
  /// A command word that no family carries out yet.
  void commandNotSupported(std::istream& words);
  void showHelp(std::istream& words);

  /// One row of the command table: the first word and its handler.
  struct Command {
    const char* word;
    void (Controller::*handler)(std::istream& words);
  };
  static const Command kCommands[];
};
