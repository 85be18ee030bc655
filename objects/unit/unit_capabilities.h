// What the unit objects can do on each architecture code, as data: one
// row per code. Objects ask a row (caps().unit.x) instead of comparing
// architecture numbers.
#pragma once

/// How the port columns of the port and unit tables are laid out.
enum class PortColumns {
  kPort,   ///< "Port", with blocks and serial
  kVPort,  ///< "VPort", with drive type, phy, enclosure slot and model
};

struct UnitCapabilities {
  int architecture;

  // Units.
  /// Units carry a name, a serial number and a volume count (the oldest
  /// series has none of them: "name", "serial" and "volumes" are refused).
  bool unitIdentity;
  /// A paused background task is told from a running one by the task's run
  /// state; the oldest series cannot pause, so its tasks always run.
  bool taskRunState;
  /// The unit flag byte marks a unit the controller has not yet made
  /// consistent ("*" after its status).
  bool unitFlags;
  /// Ignore-ECC and auto-verify policies per unit (AVrfy column, lines).
  bool unitPolicies;
  /// The unit table lists the unit's volumes under it.
  bool volumeRows;
  /// Command queuing policy per unit ("qpolicy").
  bool queuing;
  /// Datasafe policy per unit; "show all" adds it, queuing, fast resync
  /// tracking and the RAID-6 parity number.
  bool datasafe;
  /// Power-saving standby timer and status per unit.
  bool powerSaving;
  /// The "ignore BBU not ready" setting per unit.
  bool ignoreBbuNotReady;

  // Ports and phys.
  /// The port columns of the port and unit tables.
  PortColumns portColumns;
  /// The port table switches to kVPort when the controller supports basic
  /// verify (the one series that has both layouts).
  bool vportWithBasicVerify;
  /// The drive reports beyond model, serial, firmware and capacity (drive
  /// interface, link speed, queuing, identify, statistics, pending I/O),
  /// drive identify and drive firmware update. The series without them
  /// takes SATA drives only, so every drive has S.M.A.R.T. data.
  bool driveDetails;
  /// "show all" of a port adds the drive health lines (reallocated
  /// sectors, power-on hours, temperature, spindle speed).
  bool driveHealthInShowAll;
  /// World-wide names and the drive's connections: the "wwn" line, and
  /// "show all" adds wwn, drive interface, ports and connections.
  bool driveWwn;
  /// The drive queuing lines say "Queuing" (SAS and SATA) instead of "NCQ".
  bool queuingNotNcq;
  /// A drive outside a unit may belong to one the controller could not put
  /// together ("u?"): its configuration flags tell.
  bool driveConfigFlags;
  /// Enclosure slot paths name the controller ("/c0/e0/slt3").
  bool slotPathNamesController;
  /// A phy's link speed may be limited to 6.0 Gbps.
  bool linkSpeed6Gbps;

  // Unit creation.
  /// The oldest series' creation rules: its own stripe sizes, and no
  /// auto-verify, queuing or ignore-ECC choice at creation.
  bool legacyCreation;
  /// RAID 6 passes the type's own checks, and the controller creates it.
  bool raid6Offered;
  bool raid6Created;
  /// Units are carved into volumes at creation ("v0=", "vol=").
  bool volumeWords;
  /// Fast Resync Tracking is chosen at creation ("fastresync=", "frt=").
  bool fastResyncWords;
  /// Drives report in-use flags: a drive in use cannot join a new unit.
  bool driveInUseFlags;
  /// Units are limited by the controller's drives per unit, and SATA and
  /// SAS drives do not mix in one unit.
  bool driveInterfaces;

  // Unit maintenance.
  /// The oldest series' maintenance: rebuilds are paused and resumed on
  /// command, a verify starts without reading the initialization state, a
  /// rebuild does not take over the unit's ignore-ECC setting, and the
  /// controller scans its drives' media on command.
  bool legacyMaintenance;
  /// Units migrate to another type, stripe or drive set (and mirrors split)
  /// on command.
  bool migration;
};

/// The row of an architecture code; null for a code without one.
const UnitCapabilities* findUnitCapabilities(int architecture);
