// Diagnostic triggers and counters, advanced event capture and the drive
// performance monitor.
#include <cstring>

#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

// Reads the on/off state of the controller-reset trigger into *on. This read and the two after it
// differ only in the operation id they pass on, and that id decides where the request is routed.
int mgmt_get_ctl_trigger_ctlreset(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_trigger_ctlreset, controller, on);
}
int mgmt_get_ctl_trigger_fwassert(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_trigger_fwassert, controller, on);
}
int mgmt_get_ctl_trigger_driveerr(ObjectId controller, int* on) {
  return routeReadValue(OperationId::mgmt_get_ctl_trigger_driveerr, controller, on);
}
// Enable, disable and clear calls carry no value from the caller, so only the operation id tells
// them apart.
int mgmt_enable_ctl_trigger_ctlreset(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_trigger_ctlreset, controller);
}
int mgmt_enable_ctl_trigger_fwassert(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_trigger_fwassert, controller);
}
int mgmt_enable_ctl_trigger_driveerr(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_trigger_driveerr, controller);
}
int mgmt_disable_ctl_trigger_ctlreset(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_trigger_ctlreset, controller);
}
int mgmt_disable_ctl_trigger_fwassert(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_trigger_fwassert, controller);
}
int mgmt_disable_ctl_trigger_driveerr(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_trigger_driveerr, controller);
}
// The save mode is read into *once. The two setters that follow pick once or continuous by
// operation id, not by an argument.
int mgmt_get_ctl_diag_save_mode(ObjectId controller, int* once) {
  return routeReadValue(OperationId::mgmt_get_ctl_diag_save_mode, controller, once);
}
int mgmt_set_ctl_diag_save_mode_once(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_set_ctl_diag_save_mode_once, controller);
}
int mgmt_set_ctl_diag_save_mode_cont(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_set_ctl_diag_save_mode_cont, controller);
}
int mgmt_get_ctl_diag_trigger_count(ObjectId controller, int* count) {
  return routeReadValue(OperationId::mgmt_get_ctl_diag_trigger_count, controller, count);
}
// The count is checked here, before any routing, and only 1 through 65535 (0xFFFF) pass. A count
// of 0, a negative count or 65536 fails with kApiInvalidArgument and nothing is forwarded. A count
// that passes is widened to uint64_t for routeWriteValue.
int mgmt_set_ctl_diag_trigger_count(ObjectId controller, int count) {
  if (count < 1 || count > 0xFFFF) return failWith(kApiInvalidArgument);
  return routeWriteValue(OperationId::mgmt_set_ctl_diag_trigger_count, controller,
                         static_cast<uint64_t>(count));
}
// These counter reads cover the three trigger kinds, and each has a matching clear below that
// takes no value.
int mgmt_get_ctl_ctlreset_counter(ObjectId controller, int* count) {
  return routeReadValue(OperationId::mgmt_get_ctl_ctlreset_counter, controller, count);
}
int mgmt_get_ctl_fwassert_counter(ObjectId controller, int* count) {
  return routeReadValue(OperationId::mgmt_get_ctl_fwassert_counter, controller, count);
}
int mgmt_get_ctl_driveerr_counter(ObjectId controller, int* count) {
  return routeReadValue(OperationId::mgmt_get_ctl_driveerr_counter, controller, count);
}
int mgmt_clear_ctl_ctlreset_counter(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_clear_ctl_ctlreset_counter, controller);
}
int mgmt_clear_ctl_fwassert_counter(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_clear_ctl_fwassert_counter, controller);
}
int mgmt_clear_ctl_driveerr_counter(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_clear_ctl_driveerr_counter, controller);
}

// Advanced event capture.
int mgmt_get_ctl_event_capture_state(ObjectId controller, int* enabled, uint32_t* events) {
  // Both output pointers are checked before forwarding, so the back end is only reached when
  // missingOutput accepts them. The lambda captures the caller's pointers by reference, and the
  // back end fills them.
  if (missingOutput(enabled, events)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_get_ctl_event_capture_state, controller,
      [&](BackEnd& b) { return b.getEventCaptureState(controller, enabled, events); });
}
// The event mask is passed through without a range check, and disabling takes no mask.
int mgmt_set_ctl_event_capture_enable(ObjectId controller, uint32_t events) {
  return routeWriteValue(OperationId::mgmt_set_ctl_event_capture_enable, controller, events);
}
int mgmt_set_ctl_event_capture_disable(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_set_ctl_event_capture_disable, controller);
}
// Mode, control and the three masks are plain 32-bit reads and writes routed by operation id. None
// of them is validated in this file.
int mgmt_get_ctl_event_capture_mode(ObjectId controller, uint32_t* mode) {
  return routeReadValue(OperationId::mgmt_get_ctl_event_capture_mode, controller, mode);
}
int mgmt_set_ctl_event_capture_mode(ObjectId controller, uint32_t mode) {
  return routeWriteValue(OperationId::mgmt_set_ctl_event_capture_mode, controller, mode);
}
int mgmt_get_ctl_event_capture_control(ObjectId controller, uint32_t* control) {
  return routeReadValue(OperationId::mgmt_get_ctl_event_capture_control, controller, control);
}
int mgmt_start_ctl_event_capture(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_start_ctl_event_capture, controller);
}
int mgmt_stop_ctl_event_capture(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_stop_ctl_event_capture, controller);
}
int mgmt_get_ctl_event_capture_hostmask(ObjectId controller, uint32_t* mask) {
  return routeReadValue(OperationId::mgmt_get_ctl_event_capture_hostmask, controller, mask);
}
int mgmt_set_ctl_event_capture_hostmask(ObjectId controller, uint32_t mask) {
  return routeWriteValue(OperationId::mgmt_set_ctl_event_capture_hostmask, controller, mask);
}
int mgmt_get_ctl_event_capture_intmask(ObjectId controller, uint32_t* mask) {
  return routeReadValue(OperationId::mgmt_get_ctl_event_capture_intmask, controller, mask);
}
int mgmt_set_ctl_event_capture_intmask(ObjectId controller, uint32_t mask) {
  return routeWriteValue(OperationId::mgmt_set_ctl_event_capture_intmask, controller, mask);
}
int mgmt_get_ctl_event_capture_intunmask(ObjectId controller, uint32_t* mask) {
  return routeReadValue(OperationId::mgmt_get_ctl_event_capture_intunmask, controller, mask);
}
int mgmt_set_ctl_event_capture_intunmask(ObjectId controller, uint32_t mask) {
  return routeWriteValue(OperationId::mgmt_set_ctl_event_capture_intunmask, controller, mask);
}
int mgmt_get_ctl_event_capture_size(ObjectId controller, uint32_t* segmentBytes,
                                    uint32_t* segments) {
  // Both the bytes per segment and the segment count are reported, and both pointers must be
  // present. The preset tests expect 4096 bytes per segment.
  if (missingOutput(segmentBytes, segments)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_get_ctl_event_capture_size, controller,
      [&](BackEnd& b) { return b.getEventCaptureSize(controller, segmentBytes, segments); });
}
// Reads one capture segment into buffer. Only the buffer pointer is checked here; segment and
// segmentBytes go to the back end as given and are not compared with the reported size in this
// file.
int mgmt_read_ctl_event_capture(ObjectId controller, uint32_t segment, void* buffer,
                                uint32_t segmentBytes) {
  if (missingOutput(buffer)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_read_ctl_event_capture, controller,
      [&](BackEnd& b) { return b.readEventCapture(controller, segment, buffer, segmentBytes); });
}

// Drive performance monitor.
int mgmt_get_ctl_pmstat_state(ObjectId controller, int* on) {
  // The monitor's on/off state, enable and disable follow the same routed-read and fixed-write
  // pattern as the triggers.
  return routeReadValue(OperationId::mgmt_get_ctl_pmstat_state, controller, on);
}
int mgmt_enable_ctl_pmstat(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_enable_ctl_pmstat, controller);
}
int mgmt_disable_ctl_pmstat(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_disable_ctl_pmstat, controller);
}
// The back end fills the whole configuration struct in one call. The tests read averagedCommands
// and tickNanoseconds from it.
int mgmt_get_ctl_pmstat_config(ObjectId controller, PmstatConfig* config) {
  if (missingOutput(config)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_ctl_pmstat_config, controller,
                                 [&](BackEnd& b) { return b.getPmstatConfig(controller, config); });
}

namespace {

/// The statistics block: four running averages, then the histogram.
constexpr size_t kStatisticsBlockBytes = 168;
// The four averages are 32-bit words, 16 bytes in all, so the histogram starts at byte 16 of the
// block.
constexpr size_t kAveragesBytes = 4 * sizeof(uint32_t);
// Keeps the layout consistent at compile time: 16 bytes of averages plus kHistogramCounters words
// must equal 168, which fixes kHistogramCounters at 38. Changing either constant without the other
// stops the build.
static_assert(kAveragesBytes + kHistogramCounters * sizeof(uint32_t) == kStatisticsBlockBytes);

// Shared by the average read and the histogram read. Both fetch the same whole block and differ
// only in the operation id used for routing and in the part they copy out; stored is passed
// through unchanged.
int readStatisticsBlock(OperationId operation, ObjectId drive, int stored,
                        uint8_t (&block)[kStatisticsBlockBytes]) {
  return apiDispatcher().forward(operation, drive, [&](BackEnd& b) {
    // sizeof block is always 168, because the parameter is a reference to an array of that size
    // and not a decayed pointer.
    return b.getDriveStatisticsBlock(drive, stored, block, sizeof block);
  });
}

}  // namespace

// Takes the four averages from the front of the block; the histogram part is fetched but not used
// here.
int mgmt_get_drive_pmstat(ObjectId drive, int stored, DriveStatistics* statistics) {
  if (missingOutput(statistics)) return failWith(kApiInvalidArgument);
  // Zeroed, so any bytes the back end leaves unwritten read as zero.
  uint8_t block[kStatisticsBlockBytes] = {};
  // A failed read returns -1 at once and leaves *statistics as the caller had it.
  if (readStatisticsBlock(OperationId::mgmt_get_drive_pmstat, drive, stored, block) != 0) return -1;
  uint32_t values[4];
  // memcpy copies the first 16 bytes without the alignment and aliasing problems of casting the
  // byte array to uint32_t. The words keep the block's byte order.
  std::memcpy(values, block, sizeof values);
  *statistics = DriveStatistics{values[0], values[1], values[2], values[3]};
  return 0;
}
// Reads the same 168-byte block as the average read but copies only the 152 bytes after the
// averages into counters. counters must have room for kHistogramCounters entries.
int mgmt_get_drive_pmstat_histogram(ObjectId drive, int stored,
                                    uint32_t counters[kHistogramCounters]) {
  if (missingOutput(counters)) return failWith(kApiInvalidArgument);
  uint8_t block[kStatisticsBlockBytes] = {};
  if (readStatisticsBlock(OperationId::mgmt_get_drive_pmstat_histogram, drive, stored, block) != 0)
    return -1;
  std::memcpy(counters, block + kAveragesBytes, kHistogramCounters * sizeof(uint32_t));
  return 0;
}
// The instantaneous values go from the back end straight into *statistics, not through the
// statistics block. The tests expect iops and queueDepth of zero when the configured tick or
// averaged-command count leaves nothing to divide by.
int mgmt_get_drive_pmstat_inst(ObjectId drive, DriveStatistics* statistics) {
  if (missingOutput(statistics)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_drive_pmstat_inst, drive, [&](BackEnd& b) {
    return b.getDrivePmstatInst(drive, statistics);
  });
}
// counters must hold kExtendedCounters entries, and that count is passed to the back end as the
// limit.
int mgmt_get_drive_pmstat_ext(ObjectId drive, uint32_t counters[kExtendedCounters]) {
  if (missingOutput(counters)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_drive_pmstat_ext, drive, [&](BackEnd& b) {
    return b.getDrivePmstatExt(drive, counters, kExtendedCounters);
  });
}
// capacity counts records, not bytes, as the tests size the buffer at capacity times
// kLongCommandBytes. A null records pointer is accepted only with capacity 0, and count must
// always be given.
int mgmt_get_drive_pmstat_long_cmds(ObjectId drive, int which, uint8_t* records, size_t capacity,
                                    uint32_t* count) {
  if (missingOutput(count) || (records == nullptr && capacity > 0))
    return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_get_drive_pmstat_long_cmds, drive, [&](BackEnd& b) {
        return b.getDrivePmstatLongCommands(drive, which, records, capacity, count);
      });
}
// The third argument is ignored; only kind reaches the back end.
int mgmt_clear_drive_pmstat(ObjectId drive, int kind, int) {
  return apiDispatcher().forward(OperationId::mgmt_clear_drive_pmstat, drive,
                                 [&](BackEnd& b) { return b.clearDrivePmstat(drive, kind); });
}
