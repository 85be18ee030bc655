// The root of one command's object tree: every controller the management
// interface reports, and the enclosures addressed from the shell level.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objects/controller/controller_capabilities.h"
#include "objects/controller/controller_tasks.h"

class Controller;
class Enclosure;

/// Built afresh for every command and destroyed after it, so each command
/// sees the controllers as they are at that moment. Not an Object: no path
/// names it. Every map iterates in the order of its text keys, so "c10"
/// comes before "c2" in every table and every for-every-controller run.
class ControllerMgr {
 public:
  using Controllers = std::map<std::string, std::unique_ptr<Controller>>;
  using Enclosures = std::map<std::string, std::unique_ptr<Enclosure>>;

  /// Enumerates the controllers. Raises the management interface's
  /// last-error text when a query fails, error 4 for an architecture that
  /// has no controller class and error 21 when an object cannot be built.
  ControllerMgr();
  /// Deletes every controller, then the summary enclosures, then the
  /// shell-level enclosures.
  virtual ~ControllerMgr();
  ControllerMgr(const ControllerMgr&) = delete;
  ControllerMgr& operator=(const ControllerMgr&) = delete;

  /// The controller named exactly `name` ("c" + number); a controller the
  /// drivers have but that could not be reached fails with its file and the
  /// operating system's error; else error 3.
  Controller& findController(const std::string& name);
  /// The shell-level enclosure named exactly `name` ("e" + number); else
  /// error 112.
  Enclosure& findEnclosure(const std::string& name);

  const Controllers& controllers() const { return controllers_; }
  /// The enclosures named from the shell level ("e0"), built on first use.
  const Enclosures& shellEnclosures();

  /// The controller summary: a table in the new output style, a list in the
  /// old one; with no controller a notice (not an error).
  void showControllerTable();
  /// One notice per controller the drivers have but that could not be
  /// reached: its file and the operating system's error.
  void showUnopenedControllers();
  /// One row per summary enclosure, then per shell-level enclosure; only the
  /// first row of the listing brings its table's header.
  void showEnclosureTable();

  // For every controller, in map order.
  void showEvents();
  void showEventsReverse();
  void showDiag();
  void showRebuildSchedule();
  void showVerifySchedule();
  void showSelftestSchedule();
  /// Each controller's flush command with no further words.
  void flushAll();
  /// Each controller's commit command with no further words.
  void commitAll();
  /// `informOs`: tell the operating system about the units found.
  void rescanAll(bool informOs);

  /// Firmware update of every controller above the oldest series; `words`
  /// are the words after "update" ("fw=" + file, "force"). Error 23 with no
  /// controller, 95 for another word, 92 for an empty file name; "help"/"?"
  /// shows the update page instead.
  void updateAll(std::istream& words);

  /// The older rescan syntax: controller names ("c" + number, duplicates
  /// collapse) and "noscan"; no names rescans every controller. Any other
  /// word is error 16, a name without a controller error 3.
  void rescanLegacy(std::istream& words);

 private:
  /// A controller as the enumeration found it, in list order.
  struct ListedController {
    std::uint64_t id;
    int number;
    int architectureCode;
    /// Where the manager builds objects for its enclosures, if anywhere.
    EnclosureHome enclosureHome;
  };

  void enumerate();
  /// The shell-level enclosures of the listed controllers, and with
  /// `withSummary` the summary enclosures too, built when a command first
  /// needs them: listing them costs requests to every controller that has
  /// them, most commands name no shell-level enclosure, and one that does
  /// needs no summary enclosure (their names do not count in "/e" N).
  void buildEnclosures(bool withSummary);
  void forEachController(ShellTask task);

  Controllers controllers_;
  /// The controllers in list order, for building the enclosures.
  std::vector<ListedController> listed_;
  bool shellEnclosuresBuilt_ = false;
  bool summaryEnclosuresBuilt_ = false;
  /// "/c" N "/e" M: used only for the summary rows.
  Enclosures summaryEnclosures_;
  /// "e" + a number that runs on across controllers.
  Enclosures shellEnclosures_;
};
