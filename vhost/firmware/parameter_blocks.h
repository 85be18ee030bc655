// Byte layouts of the parameters the virtual firmware builds from the system
// file (checked_parameters.cc) that the product has no struct for: it reads
// these blocks field by field, or hands them on as bytes. The drive
// statistics' averages and the long-command records are the product's own
// DriveStatistics and LongCommandRecord. All fields are
// little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/operations.h"

namespace zt::vhost {

// The attributes lie on odd offsets.
#pragma pack(push, 1)

/// One attribute of a drive's S.M.A.R.T. data.
struct SmartAttribute {
  uint8_t id;
  uint16_t flags;
  uint8_t current;
  uint8_t worst;
  uint8_t raw[6];  ///< a 48-bit count
  uint8_t reserved;
};
constexpr size_t kSmartAttributes = 30;
/// A drive's S.M.A.R.T. data (table 0x0200 + port, index 35).
struct SmartData {
  uint16_t revision;
  SmartAttribute attributes[kSmartAttributes];
  uint8_t rest[kSmartDataBytes - 2 - kSmartAttributes * sizeof(SmartAttribute)];
};

#pragma pack(pop)

/// The monitor's configuration (table 0x0009, index 5); PmstatConfig is
/// what the product makes of it.
struct MonitorConfiguration {
  uint8_t version;
  uint8_t reserved1;
  uint16_t capability;
  uint8_t reserved4[8];
  uint16_t averagedCommands;
  uint16_t longCommands;
  uint32_t tickNanoseconds;
  uint8_t reserved20[8];
};

/// One entry of a drive's command trace (table 0x0100 + port, index 2).
struct TraceEntry {
  uint8_t flags;  ///< kTraceEntryValid
  uint8_t reserved1[5];
  uint16_t queueDepth;
  uint32_t bytes;
  uint32_t start;  ///< in monitor ticks
  uint32_t end;
  uint8_t reserved20[4];
};
constexpr uint8_t kTraceEntryValid = 0x01;

/// A drive's running averages and histogram (indexes 3 and 4).
struct StatisticsBlock {
  DriveStatistics averages;
  uint32_t histogram[kHistogramCounters];
};

/// The head of a segment of captured event data (table 0x0407, index 6);
/// the firmware fills the rest with a pattern of its own.
struct CaptureSegmentHead {
  char mark[9];  ///< "ZTCAPTURE", not terminated
  uint8_t pattern[3];
  uint32_t segment;
};

static_assert(sizeof(SmartAttribute) == 12);
static_assert(offsetof(SmartAttribute, flags) == 1);
static_assert(offsetof(SmartAttribute, current) == 3);
static_assert(offsetof(SmartAttribute, worst) == 4);
static_assert(offsetof(SmartAttribute, raw) == 5);
static_assert(sizeof(SmartData) == kSmartDataBytes);
static_assert(offsetof(SmartData, attributes) == 2);

static_assert(sizeof(MonitorConfiguration) == 28);
static_assert(offsetof(MonitorConfiguration, capability) == 2);
static_assert(offsetof(MonitorConfiguration, averagedCommands) == 12);
static_assert(offsetof(MonitorConfiguration, longCommands) == 14);
static_assert(offsetof(MonitorConfiguration, tickNanoseconds) == 16);

static_assert(sizeof(TraceEntry) == 24);
static_assert(offsetof(TraceEntry, queueDepth) == 6);
static_assert(offsetof(TraceEntry, bytes) == 8);
static_assert(offsetof(TraceEntry, start) == 12);
static_assert(offsetof(TraceEntry, end) == 16);

static_assert(sizeof(DriveStatistics) == 16);
static_assert(offsetof(DriveStatistics, kilobytesPerSecond) == 4);
static_assert(offsetof(DriveStatistics, responseMilliseconds) == 8);
static_assert(offsetof(DriveStatistics, queueDepth) == 12);
static_assert(sizeof(StatisticsBlock) == 168);
static_assert(offsetof(StatisticsBlock, histogram) == 16);


static_assert(sizeof(CaptureSegmentHead) == 16);
static_assert(offsetof(CaptureSegmentHead, segment) == 12);

}  // namespace zt::vhost
