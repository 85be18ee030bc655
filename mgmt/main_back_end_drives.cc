// MainBackEnd: drive ports, pending I/O and the drive performance monitor.
#include <algorithm>
#include <cstring>
#include <vector>

#include "mgmt/back_end_support.h"
#include "mgmt/directory_io.h"
#include "mgmt/last_error.h"
#include "mgmt/main_back_end.h"
#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

/// The long-command records kept in controller memory and on the drive.
constexpr const ParameterRow* kLongCommandSets[] = {&param::kDriveLongCommands,
                                                    &param::kDriveStoredLongCommands};
/// The extended counters, in the order they are reported.
constexpr const ParameterRow* kExtendedCounterParameters[] = {
    &param::kDriveCounter0, &param::kDriveCounter1, &param::kDriveCounter2, &param::kDriveCounter3,
    &param::kDriveCounter4, &param::kDriveCounter5, &param::kDriveCounter6};
// Ties the length of the counter table to kExtendedCounters, so changing the count without
// changing the table here stops the build.
static_assert(std::size(kExtendedCounterParameters) == kExtendedCounters);
/// A 32-bit capacity of all ones means "too large for 32 bits".
constexpr uint64_t kCapacityOverflow = 0xFFFFFFFF;

// Bytes in one drive statistics block; clearDrivePmstat sizes its zero buffer with it, so both the
// live and the stored block are cleared with this length.
constexpr size_t kStatisticsBlockBytes = param::kDriveStatistics.size;
// Bytes per trace entry; getDrivePmstatInst steps through the trace by this stride and decodes
// bytes 0 to 19 of each entry.
constexpr size_t kTraceEntryBytes = param::kDriveTrace.size;
/// The firmware's trace holds this many entries at most.
constexpr size_t kTraceEntries = param::kDriveTrace.maxEntries;
// getPmstatConfig decodes bytes 0 to 19 of a buffer of this size.
constexpr size_t kMonitorConfigBytes = param::kMonitorConfiguration.size;

// Decodes sizeof(T) little-endian bytes. It walks from the last byte down to the first and shifts
// the sum left 8 bits each time, so bytes[0] lands lowest. Example: {0x34, 0x12} as uint16_t gives
// 0x12, then 0x1234. The caller must supply sizeof(T) readable bytes.
template <class T>
T little(const uint8_t* bytes) {
  T value = 0;
  for (size_t i = sizeof(T); i-- > 0;) value = static_cast<T>((value << 8) | bytes[i]);
  return value;
}

// Reads the whole status array, one byte per port. The id only goes through controllerOf, so
// getDriveStatus passes a drive id and getNumConnections passes a controller id.
int readPortStatuses(ObjectId controller, uint8_t (&statuses)[kParameterPorts]) {
  return readDirectoryParameter(controllerOf(controller), param::kPortStatus, statuses,
                                sizeof statuses);
}

}  // namespace

// Answers the raw status byte of the drive's port, with all its flags; getNumConnections and
// removeDrive test kDrivePresent in the same byte.
int MainBackEnd::getDriveStatus(ObjectId drive, int* status) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  uint8_t statuses[kParameterPorts] = {};
  if (readPortStatuses(drive, statuses) != 0) return -1;
  *status = statuses[port];
  return 0;
}

// The 32-bit capacity answers unless it is all ones. In that case the large-capacity parameter is
// read instead, and if that read fails *sectors is left unset. Example: 0xFFFFFFFF leads to the
// second read, and 0xFFFFFFFE is answered as it is.
int MainBackEnd::getDriveCapacity(ObjectId drive, uint64_t* sectors) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  const ObjectId controller = controllerOf(drive);
  uint64_t capacity = 0;
  if (readNumberParameter(controller, param::kDriveCapacity.at(port), &capacity) != 0) return -1;
  if (capacity == kCapacityOverflow &&
      readNumberParameter(controller, param::kDriveLargeCapacity.at(port), &capacity) != 0)
    return -1;
  *sectors = capacity;
  return 0;
}

// The stored unit number becomes a top-level unit id (empty path), whatever its value.
int MainBackEnd::getDriveUnit(ObjectId drive, ObjectId* unit) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  uint64_t number = 0;
  if (readNumberParameter(controllerOf(drive), param::kDriveUnit.at(port), &number) != 0) return -1;
  *unit = unitIdFor(idController(drive), static_cast<int>(number), {});
  return 0;
}

// Lists one drive id per port, from port 0 upward, each a blank drive id with only its port byte
// set. A port count of 0 gives an empty list, and a count above kIdListCapacity lists only the
// first kIdListCapacity ports.
int MainBackEnd::getAllPortsList(ObjectId controller, IdList* ports) {
  uint64_t count = 0;
  if (readNumberParameter(controllerOf(controller), param::kPortCount, &count) != 0) return -1;
  blankIdList(ports);
  ports->count = 0;
  const uint64_t listed = std::min<uint64_t>(count, kIdListCapacity);
  for (uint64_t port = 0; port < listed; ++port)
    appendId(ports, withIdByte(blankIdFor(kTagDrive, idController(controller)), kIdPort,
                               static_cast<uint8_t>(port)));
  return 0;
}

// Reads the whole per-port flag array, changes it in memory and writes it back once. Every id is
// checked inside the loop before the write, so an invalid id or an id on another controller than
// the first returns without changing anything. An empty list fails with kApiInvalidPortId.
int MainBackEnd::setPortAutoDetect(const IdList* ports, int on) {
  const size_t count = idListSize(*ports);
  if (count == 0) return failWith(kApiInvalidPortId);
  const ObjectId controller = controllerOf(ports->ids[0]);
  uint8_t detecting[kParameterPorts] = {};
  if (readDirectoryParameter(controller, param::kAutoDetectPorts, detecting, sizeof detecting) != 0)
    return -1;
  for (size_t i = 0; i < count; ++i) {
    int port = 0;
    if (checkDriveId(ports->ids[i], &port) != 0) return -1;
    if (controllerOf(ports->ids[i]) != controller) return failWith(kApiInvalidPortId);
    detecting[port] = on != 0 ? 1 : 0;
  }
  return writeDirectoryParameter(controller, param::kAutoDetectPorts, detecting, sizeof detecting);
}

// Only ports whose status has kDrivePresent are asked for their connection count. Any failed read
// returns -1 and leaves *connections unset.
int MainBackEnd::getNumConnections(ObjectId controller, int* connections) {
  uint8_t statuses[kParameterPorts] = {};
  if (readPortStatuses(controller, statuses) != 0) return -1;
  int total = 0;
  for (int port = 0; port < kParameterPorts; ++port) {
    if (!(statuses[port] & kDrivePresent)) continue;
    uint64_t count = 0;
    if (readNumberParameter(controllerOf(controller), param::kDriveConnections.at(port), &count) !=
        0)
      return -1;
    total += static_cast<int>(count);
  }
  *connections = total;
  return 0;
}

// controllerCount may be null and is then skipped. The per-port table holds one little-endian
// 16-bit count per port. A port whose two bytes lie past the table answers 0: with an 8-byte
// table, ports 0 to 3 are decoded and port 4 would need bytes 8 and 9. perPort must hold `ports`
// entries.
int MainBackEnd::getPendingIo(ObjectId controller, uint32_t* controllerCount, uint16_t* perPort,
                              size_t ports) {
  const ObjectId id = controllerOf(controller);
  uint64_t count = 0;
  if (readNumberParameter(id, param::kPendingIo, &count) != 0) return -1;
  std::vector<uint8_t> table(param::kPortPendingIo.size, 0);
  if (readDirectoryParameter(id, param::kPortPendingIo, table.data(), table.size()) != 0) return -1;
  if (controllerCount != nullptr) *controllerCount = static_cast<uint32_t>(count);
  for (size_t port = 0; port < ports; ++port)
    perPort[port] = port * 2 + 1 < table.size() ? little<uint16_t>(&table[port * 2]) : 0;
  return 0;
}

// Fields sit at fixed offsets: version at byte 0, capability at 2 to 3, averaged commands at 12 to
// 13, long commands at 14 to 15, and the tick length in nanoseconds at 16 to 19. The other bytes
// are not decoded. Drive ids are passed in too, since only controllerOf is applied.
int MainBackEnd::getPmstatConfig(ObjectId controller, PmstatConfig* config) {
  uint8_t bytes[kMonitorConfigBytes] = {};
  if (readDirectoryParameter(controllerOf(controller), param::kMonitorConfiguration, bytes,
                             sizeof bytes) != 0)
    return -1;
  config->version = bytes[0];
  config->capability = little<uint16_t>(&bytes[2]);
  config->averagedCommands = little<uint16_t>(&bytes[12]);
  config->longCommands = little<uint16_t>(&bytes[14]);
  config->tickNanoseconds = little<uint32_t>(&bytes[16]);
  return 0;
}

// A nonzero `stored` selects the stored copy of the block instead of the live one; `size` is the
// caller's buffer length.
int MainBackEnd::getDriveStatisticsBlock(ObjectId drive, int stored, uint8_t* block, size_t size) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  const ParameterRow& row = stored ? param::kDriveStoredStatistics : param::kDriveStatistics;
  return readDirectoryParameter(controllerOf(drive), row.at(port), block, size);
}

// The output is zeroed first, so every early return with 0 leaves zero statistics. At most
// averagedCommands trace entries are read, and never more than the firmware's trace holds.
int MainBackEnd::getDrivePmstatInst(ObjectId drive, DriveStatistics* statistics) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  *statistics = DriveStatistics{};
  PmstatConfig config{};
  if (getPmstatConfig(drive, &config) != 0) return -1;
  const size_t entries = std::min<size_t>(config.averagedCommands, kTraceEntries);
  const uint32_t tick = config.tickNanoseconds;
  if (entries == 0 || tick == 0) return 0;
  // Example: a 1000 ns tick gives 1,000,000 ticks per second.
  const uint32_t ticksPerSecond = 1000000000u / tick;
  // A tick longer than a second leaves no whole tick per second to divide by.
  if (ticksPerSecond == 0) return 0;
  std::vector<uint8_t> trace(entries * kTraceEntryBytes, 0);
  if (readSizedParameter(controllerOf(drive), param::kDriveTrace.at(port), trace.size(),
                         trace.data(), trace.size()) != 0)
    return -1;

  uint32_t valid = 0;
  uint32_t queueSum = 0;
  uint64_t byteSum = 0;
  uint64_t responseSum = 0;
  // Starts at the largest value so the first valid entry's start replaces it.
  uint32_t firstStart = 0xFFFFFFFF;
  uint32_t lastEnd = 0;
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t* entry = &trace[i * kTraceEntryBytes];
    // Bit 0 of an entry's first byte marks it valid; an entry without it adds nothing to any sum.
    if (!(entry[0] & 1)) continue;
    ++valid;
    queueSum += little<uint16_t>(entry + 6);
    byteSum += little<uint32_t>(entry + 8);
    const uint32_t start = little<uint32_t>(entry + 12);
    const uint32_t end = little<uint32_t>(entry + 16);
    firstStart = std::min(firstStart, start);
    lastEnd = std::max(lastEnd, end);
    // Unsigned subtraction. Example: start 0xFFFFFFF0 and end 0x10 take the second branch, giving
    // 0x20 - 1 = 0x1F ticks.
    responseSum += end > start ? end - start : end - start - 1;
  }
  // The span runs from the earliest start to the latest end, in ticks, worked out the same way as
  // each response time.
  const uint32_t span = lastEnd > firstStart ? lastEnd - firstStart : lastEnd - firstStart - 1;
  if (valid == 0 || span == 0) return 0;
  // Commands per tick times ticks per second. Example: 50 valid entries over 500,000 ticks at
  // 1,000,000 ticks per second give 100.
  statistics->iops = static_cast<uint32_t>(valid * ticksPerSecond) / span;
  // Bytes per second, shifted right by 10 to get kilobytes. Example: 1,048,576 bytes over
  // 1,000,000 ticks at 1,000,000 ticks per second give 1,048,576 bytes per second, which is 1024.
  statistics->kilobytesPerSecond =
      static_cast<uint32_t>(((uint64_t{ticksPerSecond} * byteSum) / span) >> 10);
  // Mean response ticks turned into milliseconds with integer division. Example: a response sum of
  // 5000 over 50 entries at 1,000,000 ticks per second gives 5,000,000 / 50 / 1,000,000 = 0.
  statistics->responseMilliseconds =
      static_cast<uint32_t>(responseSum * 1000 / valid / ticksPerSecond);
  // Integer mean of the queue depths of the valid entries.
  statistics->queueDepth = queueSum / valid;
  return 0;
}

// Counters are filled in table order, each cut to 32 bits. A `count` above the table size fails,
// but only after the earlier entries are already written.
int MainBackEnd::getDrivePmstatExt(ObjectId drive, uint32_t* counters, size_t count) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  for (size_t i = 0; i < count; ++i) {
    uint64_t value = 0;
    if (i >= std::size(kExtendedCounterParameters)) return failWith(kApiInvalidArgument);
    if (readNumberParameter(controllerOf(drive), kExtendedCounterParameters[i]->at(port), &value) !=
        0)
      return -1;
    counters[i] = static_cast<uint32_t>(value);
  }
  return 0;
}

// `which` 0 selects the records in controller memory and 1 those on the drive. The number kept is
// the smaller of the configuration's long-command count and the set's capacity, and all of them
// are read. The caller then gets min(kept, capacity) records, with `capacity` counted in records,
// not bytes. When nothing is kept there is no read and *count is 0.
int MainBackEnd::getDrivePmstatLongCommands(ObjectId drive, int which, uint8_t* records,
                                            size_t capacity, uint32_t* count) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  if (which < 0 || which > 1) return failWith(kApiInvalidArgument);
  PmstatConfig config{};
  if (getPmstatConfig(drive, &config) != 0) return -1;
  const ParameterRow* row = kLongCommandSets[which];
  const size_t kept = std::min<size_t>(config.longCommands, row->maxEntries);
  const size_t bytes = kept * kLongCommandBytes;
  std::vector<uint8_t> all(bytes, 0);
  if (bytes > 0 &&
      readSizedParameter(controllerOf(drive), row->at(port), bytes, all.data(), all.size()) != 0)
    return -1;
  const size_t copied = std::min(kept, capacity);
  if (copied > 0) std::memcpy(records, all.data(), copied * kLongCommandBytes);
  *count = static_cast<uint32_t>(copied);
  return 0;
}

// Kind 0 zeros the live block and then the stored one; a failure on the first returns before the
// second is touched. Kind 1 empties both long-command sets, and kind 2 zeros every extended
// counter. Any other kind is an invalid argument.
int MainBackEnd::clearDrivePmstat(ObjectId drive, int kind) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  const ObjectId controller = controllerOf(drive);
  switch (kind) {
    case 0: {
      const uint8_t zeros[kStatisticsBlockBytes] = {};
      if (writeDirectoryParameter(controller, param::kDriveStatistics.at(port), zeros,
                                  sizeof zeros) != 0)
        return -1;
      return writeDirectoryParameter(controller, param::kDriveStoredStatistics.at(port), zeros,
                                     sizeof zeros);
    }
    case 1: {
      // An empty record set is written to clear it.
      for (const ParameterRow* set : kLongCommandSets)
        if (writeDirectoryParameter(controller, set->at(port), nullptr, 0) != 0) return -1;
      return 0;
    }
    case 2:
      for (const ParameterRow* counter : kExtendedCounterParameters)
        if (writeNumberParameter(controller, counter->at(port), 0) != 0) return -1;
      return 0;
    default:
      return failWith(kApiInvalidArgument);
  }
}

}  // namespace zt
