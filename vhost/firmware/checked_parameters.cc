// The parameter store of a command-queue controller: the directory's
// layout, the objects each table belongs to, and the parameters that are
// computed from the controller's drives, units, battery unit, schedules and
// statistics.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_operations.h"
#include "mgmt/unit_codes.h"
#include "vhost/firmware/enclosure_processor.h"
#include "vhost/firmware/event_capture.h"
#include "vhost/firmware/parameter_blocks.h"
#include "vhost/firmware/parameter_layout.h"
#include "vhost/firmware/parameter_store.h"
#include "vhost/firmware/unit_configuration.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Schedule objects run kind by kind: object k * kScheduleSlots + s is slot s of kScheduleNames[k],
// so kScheduleSlots + 2 is the third verify slot.
constexpr const char* kScheduleNames[kScheduleKinds] = {"rebuild", "verify", "selftest"};
// A slot whose start holds this value is free: its state and duration read as 0.
constexpr uint16_t kFreeStart = 0xFFFF;
// The byte for no unit or no port, in drive-unit answers and in the port mapping.
constexpr int kNoneByte = 0xFF;
// Writes pad a drive's counters to this many entries before setting one.
constexpr size_t kExtendedCounterCount = 7;
// Written over the start of each fill-pattern capture segment.
constexpr const char kCaptureMark[] = "ZTCAPTURE";

/// Battery status names (parameter 65) and their codes.
struct StatusName {
  const char* name;
  int code;
};
// The code read for each status name; code 1 has no name here.
constexpr StatusName kBatteryStatuses[] = {
    {"OK", 0},    {"NoBattery", 2}, {"Testing", 3}, {"Charging", 4},
    {"Fault", 5}, {"Error", 6},     {"WeakBat", 7}, {"Failed", 8},
};

int batteryStatusCode(const json& value) {
  // A name from the table gives its code; a number, or any other value, goes through numberValue,
  // so 5 and "Fault" read alike.
  if (value.is_string())
    for (const StatusName& status : kBatteryStatuses)
      if (value.get<std::string>() == status.name) return status.code;
  return static_cast<int>(numberValue(value, 0));
}

/// `count` bytes of layouts as a parameter value of `size` bytes: cut, or
/// padded with zeros.
std::vector<int> bytesOf(const void* layouts, size_t count, size_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(layouts);
  // Zeros come first, so a short source pads: 6 bytes into a size of 8 leave the last 2 at 0, and
  // 12 bytes are cut to 8.
  std::vector<int> value(size, 0);
  std::copy(bytes, bytes + std::min(count, size), value.begin());
  return value;
}

template <class Layout>
std::vector<int> bytesOf(const Layout& layout) {
  // A single layout fills exactly its own size.
  return bytesOf(&layout, sizeof layout, sizeof layout);
}

template <class Layout>
std::vector<int> bytesOf(const std::vector<Layout>& layouts, size_t size) {
  // Three 8-byte layouts give 24 source bytes, which are then padded or cut to size.
  return bytesOf(layouts.data(), layouts.size() * sizeof(Layout), size);
}

/// A number of the system file as a field of `width` bytes (up to 8).
void putLittle(uint8_t* field, uint64_t value, size_t width) {
  // Least significant byte first, and bytes above width are dropped: 0x0102 at width 2 gives 02
  // 01.
  for (size_t i = 0; i < width; ++i) field[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t number32(const json& object, const char* key, int64_t fallback = 0) {
  // The value is cut to its low 32 bits.
  return static_cast<uint32_t>(numberAt(object, key, fallback));
}

/// A drive's S.M.A.R.T. data: the "smart" bytes of the drive when it has
/// them, else attributes made from the drive's own values.
std::vector<int> smartBytes(const json& drive) {
  const auto given = drive.find("smart");
  // An empty "smart" list counts as none and falls through to the built attributes.
  if (given != drive.end() && !given->empty()) {
    std::vector<int> bytes(kSmartDataBytes, 0);
    for (size_t i = 0; i < given->size() && i < bytes.size(); ++i)
      bytes[i] = static_cast<int>(numberValue((*given)[i], 0) & 0xFF);
    return bytes;
  }
  struct Attribute {
    uint8_t id;
    uint64_t raw;
  };
  // Attribute 1 has raw 0; the others take the drive's reallocated sectors, power-on hours and
  // temperature, which defaults to 30.
  const Attribute attributes[] = {
      {1, 0},
      {5, static_cast<uint64_t>(numberAt(drive, "reallocatedSectors", 0))},
      {9, static_cast<uint64_t>(numberAt(drive, "powerOnHours", 0))},
      {194, static_cast<uint64_t>(numberAt(drive, "temperature", 30))},
  };
  SmartData data{};
  data.revision = 0x0010;
  SmartAttribute* slot = data.attributes;
  for (const Attribute& attribute : attributes) {
    slot->id = attribute.id;
    slot->flags = 0x000F;
    slot->current = 100;
    slot->worst = 100;
    putLittle(slot->raw, attribute.raw, sizeof slot->raw);
    ++slot;
  }
  return bytesOf(data);
}

uint64_t getLittle(const uint8_t* bytes, size_t width) {
  uint64_t value = 0;
  // Reads from the highest byte down, the inverse of putLittle: 02 01 at width 2 gives 0x0102.
  for (size_t i = width; i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

bool sizeFits(const ParameterRow& row, size_t size) {
  // A fixed row takes only its exact size; an entries row needs whole entries, so with 8-byte
  // entries 24 passes and 20 fails; the others must stay within parameterCapacity.
  if (row.sizeKind == ParameterSizeKind::kFixed) return size == row.size;
  if (row.sizeKind == ParameterSizeKind::kEntries && size % row.size != 0) return false;
  return size <= parameterCapacity(row);
}

bool tableKnown(uint16_t table) {
  // A row covers its table id and one id per object after it, so a row at T with 4 objects knows
  // T..T+3.
  for (size_t i = 0; i < kParameterDirectorySize; ++i) {
    const ParameterRow& row = kParameterDirectory[i];
    const int offset = static_cast<int>(table) - static_cast<int>(row.table);
    if (offset >= 0 && offset < parameterObjectCount(row)) return true;
  }
  return false;
}

/// Four averages and the histogram of a drive's statistics object.
std::vector<int> statisticsBlock(const json& statistics) {
  StatisticsBlock block{};
  block.averages.iops = number32(statistics, "iops");
  block.averages.kilobytesPerSecond = number32(statistics, "kilobytesPerSecond");
  block.averages.responseMilliseconds = number32(statistics, "responseMilliseconds");
  block.averages.queueDepth = number32(statistics, "queueDepth");
  const json histogram =
      statistics.is_object() ? statistics.value("histogram", json::array()) : json::array();
  for (size_t i = 0; i < kHistogramCounters && i < histogram.size(); ++i)
    block.histogram[i] = static_cast<uint32_t>(numberValue(histogram[i]));
  return bytesOf(block);
}

json statisticsObject(const uint8_t* bytes) {
  StatisticsBlock block;
  // Reads sizeof(StatisticsBlock) bytes from the value written.
  std::memcpy(&block, bytes, sizeof block);
  return json{{"iops", block.averages.iops},
              {"kilobytesPerSecond", block.averages.kilobytesPerSecond},
              {"responseMilliseconds", block.averages.responseMilliseconds},
              {"queueDepth", block.averages.queueDepth},
              {"histogram", block.histogram}};
}

/// The command trace: entries of {"queueDepth", "bytes", "start", "end"}
/// (valid unless "valid" is false), padded with invalid entries.
std::vector<int> traceBytes(const json& trace, size_t size) {
  // Whole entries only: leftover bytes of size are zeros from bytesOf, and unfilled entries stay
  // TraceEntry{} without the valid flag.
  std::vector<TraceEntry> entries(size / sizeof(TraceEntry), TraceEntry{});
  for (size_t i = 0; trace.is_array() && i < trace.size() && i < entries.size(); ++i) {
    const json& item = trace[i];
    TraceEntry& entry = entries[i];
    entry.flags = flagAt(item, "valid", true) ? kTraceEntryValid : 0;
    entry.queueDepth = static_cast<uint16_t>(numberAt(item, "queueDepth"));
    entry.bytes = number32(item, "bytes");
    entry.start = number32(item, "start");
    entry.end = number32(item, "end");
  }
  return bytesOf(entries, size);
}

/// Long-command records: each an object {"command": [bytes...], "start",
/// "end" (in microseconds), "timeStamp" (seconds since the epoch)}.
std::vector<int> longCommandBytes(const json& records, size_t size) {
  // Whole records only, size / sizeof(LongCommandRecord); the rest is padded with zeros.
  std::vector<LongCommandRecord> kept(size / sizeof(LongCommandRecord), LongCommandRecord{});
  for (size_t i = 0; records.is_array() && i < records.size() && i < kept.size(); ++i) {
    const json& item = records[i];
    LongCommandRecord& record = kept[i];
    const json command = item.value("command", json::array());
    // Command bytes are masked to 8 bits and cut at the size of the record's command field.
    for (size_t b = 0; b < command.size() && b < sizeof record.command; ++b)
      record.command[b] = static_cast<uint8_t>(numberValue(command[b]) & 0xFF);
    record.startMicroseconds = number32(item, "start");
    record.endMicroseconds = number32(item, "end");
    record.timeStamp = static_cast<uint64_t>(numberAt(item, "timeStamp"));
  }
  return bytesOf(kept, size);
}

/// Captured event data: segment s of the controller's capture, filled with
/// a recognisable pattern (the capture's content is the firmware's own).
std::vector<int> capturedSegment(int64_t segment, size_t size) {
  // At least a head's worth, so the head fits even when less is asked for; bytesOf cuts back to
  // size.
  std::vector<uint8_t> bytes(std::max(size, sizeof(CaptureSegmentHead)));
  // Byte i is segment * 31 + i modulo 256, so segment 2 starts 62, 63, 64.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(segment * 31 + i);
  CaptureSegmentHead head;
  // The head is taken from the pattern, so its other fields keep pattern bytes; only the mark and
  // the segment number are set.
  std::memcpy(&head, bytes.data(), sizeof head);
  std::memcpy(head.mark, kCaptureMark, sizeof head.mark);
  head.segment = static_cast<uint32_t>(segment);
  std::memcpy(bytes.data(), &head, sizeof head);
  return bytesOf(bytes, size);
}

const json& scheduleSlot(const json& controller, int task) {
  static const json none = json::object();
  // The copies only bound the lookup; the reference returned points into the controller itself,
  // since one into a local copy would dangle.
  const json schedules = controller.value("schedules", json::object());
  const json slots = schedules.value(kScheduleNames[task / kScheduleSlots], json::array());
  const size_t slot = static_cast<size_t>(task % kScheduleSlots);
  // Without schedules or that slot, the shared empty object answers; its missing start reads as
  // kFreeStart, a free slot.
  if (!controller.contains("schedules") || slot >= slots.size()) return none;
  return controller["schedules"][kScheduleNames[task / kScheduleSlots]][slot];
}

}  // namespace

uint16_t tableOfRequest(uint16_t sent) {
  // A known id is kept as sent; otherwise bit 15 is cleared, so 0x8402 becomes 0x0402 unless
  // 0x8402 is itself a table.
  if (tableKnown(sent)) return sent;
  return static_cast<uint16_t>(sent & ~0x8000u);
}

// Clamped to 0..kPortLimit whether the count comes from the file or from the drives.
int ParameterStore::portCount() const {
  // Without a port count in the system file, the ports reach the highest drive.
  return static_cast<int>(std::clamp<int64_t>(
      numberAt(controller_, "ports", index_.portsSpanned()), 0, kPortLimit));
}

uint16_t ParameterStore::objectError(uint16_t table, uint16_t index, int object) const {
  // Expects a known row; checkedRead and checkedWrite look it up first.
  const ParameterRow* row = findParameter(table, index);
  switch (row->scope) {
    case ParameterScope::kPort:
      // Past the port count the table itself is missing; within it, a port without a drive refuses
      // the operation.
      if (object >= portCount()) return kNoSuchTable;
      return drive(object) == nullptr ? kInvalidPortOperation : 0;
    case ParameterScope::kUnit:
      return unit(object) == nullptr ? kUnitNotPresent : 0;
    // Other scopes fall through to the battery check.
    default:
      break;
  }
  // Only the presence word answers without a battery unit.
  if (row->table == kTableBattery && index != param::kBatteryPresence.index &&
      !controller_.contains("bbu"))
    return kBatteryNotPresent;
  return 0;
}

const json* ParameterStore::fieldOwner(uint16_t table, uint16_t index, int object) const {
  // Shares the non-const lookup; there the battery is reached only after contains, so operator[]
  // adds no "bbu" key.
  return const_cast<ParameterStore*>(this)->fieldOwner(table, index, object);
}

json* ParameterStore::fieldOwner(uint16_t table, uint16_t index, int object) {
  const FieldRow* row = fieldRowFor(table, index);
  // Null for a parameter with no field row, for a missing battery, or for a drive or unit that
  // index_ does not hold.
  if (row == nullptr) return nullptr;
  switch (row->owner) {
    case FieldOwner::kController:
      return &controller_;
    case FieldOwner::kBattery:
      return controller_.contains("bbu") ? &controller_["bbu"] : nullptr;
    case FieldOwner::kDrive:
      return index_.drive(object);
    case FieldOwner::kUnit:
      return index_.unit(object);
  }
  return nullptr;
}

// False leaves the index without a value, which checkedRead answers with kNoSuchIndex.
bool ParameterStore::computedValue(uint16_t table, uint16_t index, int object, size_t size,
                                   json* value) const {
  const json& drives = index_.drives();
  const ParameterRow* row = findParameter(table, index);
  // The drive and unit directory tables come from derivedValue.
  if (row->table == kTableDrives || row->table == kTableUnits)
    return derivedValue(table, index, value);
  switch (row->table) {
    case kTableDriveMonitor: {
      if (index == param::kPortPendingIo.index) {
        // A 16-bit count per port.
        std::vector<uint16_t> pending(row->size / sizeof(uint16_t), 0);
        for (const json& item : drives) {
          const int64_t port = numberAt(item, "port", -1);
          if (port >= 0 && port < kPortLimit && static_cast<size_t>(port) < pending.size())
            pending[static_cast<size_t>(port)] = static_cast<uint16_t>(numberAt(item, "pendingIo"));
        }
        *value = bytesOf(pending, row->size);
        return true;
      }
      if (index == param::kMonitorConfiguration.index) {
        const json monitor = controller_.value("monitor", json::object());
        MonitorConfiguration configuration{};
        // Without a "monitor" object the defaults are version 1, capability 0x000F, 100 averaged
        // and 10 long commands, and a 1000 ns tick.
        configuration.version = static_cast<uint8_t>(numberAt(monitor, "version", 1));
        configuration.capability = static_cast<uint16_t>(numberAt(monitor, "capability", 0x000F));
        configuration.averagedCommands =
            static_cast<uint16_t>(numberAt(monitor, "averagedCommands", 100));
        configuration.longCommands = static_cast<uint16_t>(numberAt(monitor, "longCommands", 10));
        configuration.tickNanoseconds = number32(monitor, "tickNanoseconds", 1000);
        *value = bytesOf(configuration);
        return true;
      }
      return false;
    }
    case kTableDriveStatisticsBase: {
      // objectError runs before this and refuses a port-scoped parameter whose port has no drive.
      const json& item = *drive(object);
      switch (index) {
        case param::kDriveTrace.index:
          *value = traceBytes(item.value("trace", json::array()), size);
          return true;
        case param::kDriveStatistics.index:
          *value = statisticsBlock(item.value("statistics", json::object()));
          return true;
        case param::kDriveStoredStatistics.index:
          *value = statisticsBlock(item.value("storedStatistics", json::object()));
          return true;
        case param::kDriveLongCommands.index:
        case param::kDriveStoredLongCommands.index: {
          const json sets = item.value("longCommands", json::array());
          // The offset from kDriveLongCommands picks the set: 0 for the live records, 1 for the
          // stored ones; a missing set reads as none.
          const auto which = static_cast<size_t>(index - param::kDriveLongCommands.index);
          *value = longCommandBytes(which < sets.size() ? sets[which] : json::array(), size);
          return true;
        }
        default: {
          const json counters = item.value("counters", json::array());
          // Other indices are extended counters, chosen by their offset from kDriveCounter0; a
          // counter missing from the list reads 0.
          const auto at = static_cast<size_t>(index - param::kDriveCounter0.index);
          *value = at < counters.size() ? numberValue(counters[at]) : 0;
          return true;
        }
      }
    }
    case kTableDriveBase: {
      const json& item = *drive(object);
      const uint64_t capacity = static_cast<uint64_t>(numberAt(item, "capacity", 0));
      switch (index) {
        case param::kDriveCapacity.index:
          *value = std::min<uint64_t>(capacity, 0xFFFFFFFFu);
          return true;
        case param::kDriveLargeCapacity.index:
          *value = capacity;
          return true;
        case param::kDriveUnit.index: {
          if (item.contains("unit")) {
            *value = numberAt(item, "unit", kNoneByte);
            return true;
          }
          // A drive belongs to the unit that lists it as a member.
          const json* owner = index_.unitWithMember(object);
          *value = owner != nullptr ? numberAt(*owner, "number", kNoneByte) : kNoneByte;
          return true;
        }
        case param::kDrivePhy.index:
          *value = numberAt(item, "phy", object);
          return true;
        case param::kDriveSmart.index:
          *value = smartBytes(item);
          return true;
        default:
          return false;
      }
    }
    case kTableEnclosureSupport: {
      if (index != param::kEnclosureKinds.index) return false;
      if (controller_.contains("enclosureKinds")) {
        *value = controller_["enclosureKinds"];
        return true;
      }
      // The kind byte of each position that has a processor.
      std::vector<int> kinds(row->size, 0);
      for (const json& enclosure : index_.enclosures()) {
        const int position = enclosurePosition(enclosure);
        if (position >= 0 && position < static_cast<int>(kinds.size()))
          kinds[static_cast<size_t>(position)] = enclosureKind(enclosure);
      }
      *value = kinds;
      return true;
    }
    case kTablePhys: {
      if (index != param::kPhyLinkLimits.index) return false;
      // One link limit byte per phy; phys without an entry run on auto.
      const json limits = controller_.value("phyLinkLimits", json::array());
      std::vector<int> bytes(row->size, 0);
      // Limits [2, 0, 3] give the bytes 2, 0, 3 and zeros to the end of the row.
      for (size_t phy = 0; phy < limits.size() && phy < bytes.size(); ++phy)
        bytes[phy] = static_cast<int>(numberValue(limits[phy], 0) & 0xFF);
      *value = bytes;
      return true;
    }
    case kTableUnitBase: {
      const json& item = *unit(object);
      switch (index) {
        case param::kUnitNodeCount.index:
          *value = descriptorNodes(item).size();
          return true;
        case param::kUnitNodeSize.index:
          *value = kDescriptorNodeSize;
          return true;
        case param::kUnitNodes.index: {
          // The nodes, then 0xFF for "no node".
          const std::vector<DescriptorNode> nodes = descriptorNodes(item);
          std::vector<int> bytes = bytesOf(nodes, size);
          // Bytes past the nodes become 0xFF; when the nodes fill size, nothing is filled.
          std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(
                                        std::min(size, nodes.size() * sizeof(DescriptorNode))),
                    bytes.end(), 0xFF);
          *value = bytes;
          return true;
        }
        case param::kUnitCapacity.index:
          *value = item.contains("capacity")
                       ? numberAt(item, "capacity")
                       : static_cast<int64_t>(derivedUnitCapacity(item, drives));
          return true;
        case param::kUnitVolumeEntries.index:
          *value = numberAt(item, "volumes", 1);
          return true;
        case param::kUnitVolumeSizes.index: {
          // Volume sizes in sectors, 64 bits each.
          std::vector<uint64_t> volumes(row->size / sizeof(uint64_t), 0);
          json sizes = item.value("volumeSizes", json::array());
          // An uncarved unit is one volume of the whole unit.
          if (sizes.empty())
            sizes.push_back(item.contains("capacity")
                                ? numberAt(item, "capacity")
                                : static_cast<int64_t>(derivedUnitCapacity(item, drives)));
          // Sizes beyond the row's slots are dropped.
          for (size_t v = 0; v < sizes.size() && v < volumes.size(); ++v)
            volumes[v] = static_cast<uint64_t>(numberValue(sizes[v]));
          *value = bytesOf(volumes, row->size);
          return true;
        }
        default:
          return false;
      }
    }
    case kTableControllerSettings:
      if (index == param::kPortCount.index) {
        *value = portCount();
        return true;
      }
      if (index == param::kAutoDetectPorts.index) {
        // One byte per port, 1 while the port detects drives by itself.
        std::vector<int> bytes(row->size, 0);
        // The port list [0, 3] gives the bytes 1, 0, 0, 1; numbers outside the row are ignored.
        for (const json& port : controller_.value("autoDetectPorts", json::array())) {
          const int64_t number = numberValue(port, -1);
          if (number >= 0 && number < static_cast<int64_t>(bytes.size()))
            bytes[static_cast<size_t>(number)] = 1;
        }
        *value = bytes;
        return true;
      }
      if (index == param::kLockTime.index) {
        const json lock = controller_.value("lock", json::object());
        *value = numberAt(lock, "time", 0);
        return true;
      }
      if (index == param::kVportMapping.index) {
        if (controller_.contains("vportMapping")) {
          *value = controller_["vportMapping"];
          return true;
        }
        // Each port within portCount maps to itself and the rest stay 0xFF: with 4 ports, 0, 1, 2,
        // 3, then 0xFF.
        std::vector<int> mapping(row->size, kNoneByte);
        for (int port = 0; port < portCount() && port < static_cast<int>(mapping.size()); ++port)
          mapping[static_cast<size_t>(port)] = port;
        *value = mapping;
        return true;
      }
      return false;
    case kTableEventCapture: {
      // Segments are 4096 bytes unless the file says otherwise.
      const uint32_t segmentBytes = number32(controller_, "captureSegmentBytes", 4096);
      if (index == param::kCaptureSegments.index) {
        *value = captureSegmentCount(controller_, segmentBytes);
        return true;
      }
      if (index == param::kCaptureControl.index) {
        *value = numberAt(controller_, "captureControl", 0);
        return true;
      }
      if (index == param::kCaptureData.index) {
        // The segment read is the controller's "captureSegment", 0 when absent.
        const int64_t segment = numberAt(controller_, "captureSegment", 0);
        // A capture the file sizes itself, with no events behind it, reads
        // as the firmware's fill pattern.
        if (capturedEvents(controller_).empty())
          *value = capturedSegment(segment, size);
        else
          *value = bytesOf(captureSegmentBytes(controller_, static_cast<uint32_t>(segment), size),
                           size);
        return true;
      }
      return false;
    }
    case kTableDiagnostics:
      if (index == param::kDiagnosticText.index) {
        *value = diagnosticText(controller_);
        return true;
      }
      if (index == param::kControllerLogText.index) {
        *value = controllerLogText(controller_);
        return true;
      }
      return false;
    case kTableBattery: {
      const json battery = controller_.value("bbu", json());
      if (index == param::kBatteryPresence.index) {
        uint64_t word = 0;
        // No battery object reads as 0; with one, the unit bit is set, and the pack bit too unless
        // "pack" is false.
        if (battery.is_object()) {
          word = param::kBatteryUnitPresent.withAll(word, true);
          if (flagAt(battery, "pack", true)) word = param::kBatteryPackPresent.withAll(word, true);
        }
        *value = word;
        return true;
      }
      if (index == param::kBatteryStatusWord.index) {
        uint64_t bits = 0;
        // Online and ready are set unless the battery says false; voltage and temperature status
        // go into their own fields of the word.
        if (flagAt(battery, "online", true)) bits = param::kBatteryOnline.withAll(bits, true);
        if (flagAt(battery, "ready", true)) bits = param::kBatteryReady.withAll(bits, true);
        bits = param::kBatteryVoltageStatus.with(
            bits, static_cast<uint64_t>(numberAt(battery, "voltageStatus", 0)));
        bits = param::kBatteryTemperatureStatus.with(
            bits, static_cast<uint64_t>(numberAt(battery, "temperatureStatus", 0)));
        *value = bits;
        return true;
      }
      if (index == param::kBatteryStatus.index) {
        *value = batteryStatusCode(battery.value("status", json(0)));
        return true;
      }
      return false;
    }
    case kTableScheduleBase: {
      const json& slot = scheduleSlot(controller_, object);
      const int64_t start = numberAt(slot, "start", kFreeStart);
      switch (index) {
        case param::kScheduleSlotState.index:
          *value = start == kFreeStart ? 0 : 1;
          return true;
        case param::kScheduleSlotStart.index:
          *value = start;
          return true;
        // Any other index is the duration, which a free slot reads as 0 whatever the file holds.
        default:
          *value = start == kFreeStart ? 0 : numberAt(slot, "duration", 0);
          return true;
      }
    }
    default:
      return false;
  }
}

// Writes a value back into the document; false sends it to checkedWrite's raw "parameters" store
// instead.
bool ParameterStore::storeComputed(uint16_t table, uint16_t index, int object, const uint8_t* value,
                                   size_t size) {
  const ParameterRow* row = findParameter(table, index);
  switch (row->table) {
    case kTableDriveStatisticsBase: {
      json& item = *index_.drive(object);
      if (index == param::kDriveStatistics.index || index == param::kDriveStoredStatistics.index) {
        item[index == param::kDriveStatistics.index ? "statistics" : "storedStatistics"] =
            statisticsObject(value);
      } else if (index == param::kDriveLongCommands.index ||
                 index == param::kDriveStoredLongCommands.index) {
        // Long commands are cleared by writing an empty record set.
        json sets = item.value("longCommands", json::array({json::array(), json::array()}));
        while (sets.size() < 2) sets.push_back(json::array());
        sets[static_cast<size_t>(index - param::kDriveLongCommands.index)] = json::array();
        item["longCommands"] = sets;
      } else {
        json counters = item.value("counters", json::array());
        while (counters.size() < kExtendedCounterCount) counters.push_back(0);
        // Up to 4 bytes, little-endian: 10 27 00 00 stores 10000.
        counters[static_cast<size_t>(index - param::kDriveCounter0.index)] =
            getLittle(value, std::min<size_t>(size, 4));
        item["counters"] = counters;
      }
      return true;
    }
    // Settings indices other than the two handled here return false and end in the raw store.
    case kTableControllerSettings:
      if (index == param::kAutoDetectPorts.index) {
        json ports = json::array();
        // The bytes 1, 0, 0, 1 store the list [0, 3], the inverse of the read.
        for (size_t port = 0; port < size; ++port)
          if (value[port] != 0) ports.push_back(port);
        controller_["autoDetectPorts"] = ports;
        return true;
      }
      // The lock time is the firmware's to handle (VirtualFirmware::writeParameter).
      return index == param::kLockTime.index;
    case kTableEventCapture:
      if (index != param::kCaptureControl.index) return false;
      storeCaptureControl(controller_, static_cast<uint32_t>(getLittle(value, std::min<size_t>(size, 4))));
      return true;
    case kTablePhys: {
      if (index != param::kPhyLinkLimits.index) return false;
      json limits = json::array();
      // The bytes 2, 0, 3, 0, 0 store [2, 0, 3].
      for (size_t phy = 0; phy < size; ++phy) limits.push_back(value[phy]);
      // Trailing phys on auto need no entry.
      while (!limits.empty() && limits.back() == 0) limits.erase(limits.size() - 1);
      controller_["phyLinkLimits"] = limits;
      return true;
    }
    case kTableBattery: {
      if (index != param::kBatteryStatusWord.index) return false;
      const uint64_t word = getLittle(value, std::min<size_t>(size, 4));
      // Only the online bit is taken; objectError has already refused this index when there is no
      // "bbu", so no battery is created here.
      controller_["bbu"]["online"] = param::kBatteryOnline.of(word) != 0;
      return true;
    }
    case kTableScheduleBase: {
      // A missing list is made and padded with free slots so that the addressed slot exists.
      json& slots = controller_["schedules"][kScheduleNames[object / kScheduleSlots]];
      while (slots.size() < static_cast<size_t>(kScheduleSlots))
        slots.push_back(json{{"start", kFreeStart}, {"duration", 0}});
      json& slot = slots[static_cast<size_t>(object % kScheduleSlots)];
      // Up to 4 little-endian bytes are read, whatever size was sent.
      const uint64_t number = getLittle(value, std::min<size_t>(size, 4));
      // Start and duration keep their low 16 bits.
      if (index == param::kScheduleSlotStart.index) slot["start"] = number & 0xFFFF;
      if (index == param::kScheduleSlotDuration.index) slot["duration"] = number & 0xFFFF;
      return true;
    }
    default:
      return false;
  }
}

// Checks the row, then the object, then the size. The value then comes from the first source that
// has it: the raw "parameters" entry, the owning object's field or its default, or computedValue.
uint16_t ParameterStore::checkedRead(uint16_t table, uint16_t index, uint8_t* value,
                                     size_t size) const {
  int object = -1;
  const ParameterRow* row = findParameter(table, index, &object);
  // An unknown index in a known table is told apart from an unknown table.
  if (row == nullptr) return tableKnown(table) ? kNoSuchIndex : kNoSuchTable;
  if (const uint16_t error = objectError(table, index, object)) return error;
  if (!sizeFits(*row, size)) return kSizeMismatch;
  const auto parameters = controller_.find("parameters");
  // A raw entry overrides both the field and the computed value.
  if (parameters != controller_.end() && parameters->contains(key(table, index))) {
    encodeValue((*parameters)[key(table, index)], value, size);
    return kParameterOk;
  }
  if (const FieldRow* field = fieldRowFor(table, index)) {
    const json* owner = fieldOwner(table, index, object);
    // A missing owner or field reads the field's default.
    const json stored = owner != nullptr && owner->contains(field->field) ? (*owner)[field->field]
                                                                          : fieldDefault(*field);
    encodeValue(stored, value, size);
    return kParameterOk;
  }
  json computed;
  if (!computedValue(table, index, object, size, &computed)) return kNoSuchIndex;
  encodeValue(computed, value, size);
  return kParameterOk;
}

// Same order as checkedRead, with writability checked before size, so a read-only row of the wrong
// size reports read-only.
uint16_t ParameterStore::checkedWrite(uint16_t table, uint16_t index, const uint8_t* value,
                                      size_t size) {
  int object = -1;
  const ParameterRow* row = findParameter(table, index, &object);
  if (row == nullptr) return tableKnown(table) ? kNoSuchIndex : kNoSuchTable;
  if (const uint16_t error = objectError(table, index, object)) return error;
  // The battery table has its own read-only code.
  if (!row->writable) return row->table == kTableBattery ? kBatteryReadOnly : kNotChangeable;
  if (!sizeFits(*row, size)) return kSizeMismatch;
  auto parameters = controller_.find("parameters");
  if (parameters != controller_.end() && parameters->contains(key(table, index))) {
    json& slot = (*parameters)[key(table, index)];
    // The existing value serves as the shape, so the stored JSON keeps its form.
    slot = decodeValue(slot, value, size);
    return kParameterOk;
  }
  if (const FieldRow* field = fieldRowFor(table, index)) {
    json* owner = fieldOwner(table, index, object);
    // Unlike a read, a write has nowhere to go without the owning object.
    if (owner == nullptr) return kNoSuchTable;
    const json shape =
        owner->contains(field->field) ? (*owner)[field->field] : fieldDefault(*field);
    (*owner)[field->field] = decodeValue(shape, value, size);
    return kParameterOk;
  }
  if (storeComputed(table, index, object, value, size)) return kParameterOk;
  // Anything left is kept raw, and from then on checkedRead returns it from its first source.
  controller_["parameters"][key(table, index)] = decodeValue(json(), value, size);
  return kParameterOk;
}

}  // namespace zt::vhost
