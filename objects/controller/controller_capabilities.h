// What the controller objects can do on each architecture code, as data: one
// row per code. Objects ask a row (caps().controller.x) instead of comparing
// architecture numbers.
#pragma once

/// The class family that builds a controller of a code.
enum class ControllerFamily { k2100, k5000, k5200M, k6000 };

/// Where a controller's enclosures are kept as objects.
enum class EnclosureHome {
  kNone,        ///< no enclosure objects
  kShellLevel,  ///< by the controller manager, addressable as "/e" N
  /// by the controller as "/c" N "/e" M; the manager keeps summary rows
  kBelowController,
};

/// Whether a controller has phy objects.
enum class PhySupport {
  kNone,
  kWithPhyFeature,  ///< when the controller reports the phy/basic-verify feature
  kAlways,
};

/// A row states what its code has; what it leaves out is absent.
struct ControllerCapabilities {
  int architecture = 0;
  /// The family class of the code; a family built for a code not its own
  /// treats the controller as code 4.
  ControllerFamily family = ControllerFamily::k2100;
  EnclosureHome enclosures = EnclosureHome::kNone;
  PhySupport phys = PhySupport::kNone;
  /// The policies and tasks of the newer series exist: drive cache, AV mode,
  /// LBA reordering, spin-up, auto-carving, task rates, schedule slots, the
  /// bus report, the verify rate, and the battery lines of "show all".
  bool policies = false;
  /// The ignore-FUA and cache-on-degrade policies exist.
  bool cachePolicies = false;
  /// The auto-rebuild policy exists; "show all" also lists auto-carving,
  /// task rates and modes and the bus report.
  bool autoRebuild = false;
  /// The pending-I/O report ("show iostat") exists.
  bool pendingIo = false;
  /// Drives attach through connections rather than ports: counts are
  /// connections, and the drive, unit and connection limits are reported.
  bool connections = false;
  /// Connections the controller can address (reported with `connections`).
  int maxConnections = 0;
  /// Units of type JBOD can be created.
  bool jbodUnits = false;
  /// The JBOD export policy's fixed text; null: it is read.
  const char* exportJbodText = nullptr;
  /// Firmware can be loaded by the shell-wide "update".
  bool firmwareUpdate = false;
  /// The diagnostic report adds the controller log, the capture of internal
  /// events exists, and the drive monitor's tables can be read.
  bool eventCapture = false;
  /// The drive performance monitor can be switched and its statistics
  /// shown for the controller and cleared per drive.
  bool performanceMonitor = false;
  /// The diagnostic event triggers, their counters and the virtual-port
  /// map exist.
  bool diagnosticTriggers = false;
  /// The controller's statistics tables leave out ports without a drive.
  bool statisticsSkipEmptyPorts = false;
  /// The largest spin-up count and stagger time (seconds) it accepts.
  int maxSpinup = 128;
  int maxStagger = 60;
  /// The auto export, force halt timer, force peer read and PCI reset
  /// policies exist.
  bool haltAndResetPolicies = false;
};

/// The row of an architecture code; null for a code without one.
const ControllerCapabilities* findControllerCapabilities(int architecture);
