// What the enclosure objects can do on each architecture code, as data: one
// row per code. Objects ask a row (caps().enclosure.x) instead of comparing
// architecture numbers.
#pragma once

struct EnclosureCapabilities {
  int architecture = 0;
  /// Help topic of an enclosure: "/ex" where enclosures are addressed from
  /// the shell level by a running number, else "/cx/ex".
  const char* helpTopic = "/cx/ex";
  /// SES reports name the enclosure and its elements with the controller
  /// ("/c0/e0"): the enclosure table then has no controller column.
  bool sesPathsWithController = false;
  /// The controller lists the firmware of its enclosures' SEPs ("show
  /// firmware", part of "show all").
  bool sepFirmwareList = false;
  /// Expander (SEP) firmware can be updated through the controller.
  bool expanderUpdate = false;
  /// The controller has a battery unit to report (online state, presence).
  bool batteryUnit = false;
  /// The battery unit measures its voltage under a high current and its
  /// charge level ("/cN/bbu show voltage"), and its tests can be started
  /// and stopped by name ("start test=...", "stop").
  bool batteryVoltageReport = false;
};

/// The row of an architecture code; null for a code without one.
const EnclosureCapabilities* findEnclosureCapabilities(int architecture);
