// MainBackEnd: events, feature checks, schedules and event capture.
#include <cstring>

#include "driver/driver_command.h"
#include "driver/driver_table.h"
#include "driver/os.h"
#include "mgmt/back_end_support.h"
#include "mgmt/directory_io.h"
#include "mgmt/follow_up_warnings.h"
#include "mgmt/last_error.h"
#include "mgmt/main_back_end.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/schedule_time.h"

namespace zt {
namespace {

/// The start of a slot not in use.
constexpr uint16_t kFreeSlotStart = 0xFFFF;
/// The capture's enable value 1 stands for 1024 events.
constexpr uint32_t kCaptureDefaultEvents = 1024;

/// The slot's parameter `row` (state, start or duration).
ParameterAddress slotParameter(const ParameterRow& row, int kind, int slot) {
  return row.at(scheduleTaskNumber(kind, slot));
}

bool validSchedule(int kind, int slot) {
  return kind >= 0 && kind < kScheduleKinds && slot >= 0 && slot < kScheduleSlots;
}

/// Controllers behind a virtual-machine driver keep UTC; 0 for the others.
long controllerClockOffset(ObjectId controller) {
  return drv_is_virtual(controller) ? localUtcOffsetSeconds(os().now()) : 0;
}

}  // namespace

int MainBackEnd::getEvent(ObjectId controller, uint32_t request, EventRecord* event) {
  const ObjectId id = controllerOf(controller);
  RequestHeader header{};
  header.requestCode = request;
  CommandArea area{};
  ControllerEvent driverEvent{};
  driverEvent.sequence = event->sequence;
  const int fd = drv_open(id);
  if (fd < 0) return -1;
  const int result = drv_command(fd, &header, &area, &driverEvent, sizeof driverEvent);
  drv_close(fd);
  if (result != 0) return -1;
  // No more events: an empty event, whose record says so with sequence 0.
  if (header.status == kDriverStatusNoMoreEvents) driverEvent = ControllerEvent{};
  *event = decodeControllerEvent(driverEvent, controllerClockOffset(id));
  return 0;
}

int MainBackEnd::getDriverVersion(ObjectId controller, char* text, size_t size) {
  uint8_t buffer[kCompatibilityRequestBytes] = {};
  if (drv_get_compat_info(controllerOf(controller), buffer) != 0) return -1;
  CompatibilityInfo info;
  std::memcpy(&info, buffer, sizeof info);
  copyText(info.driverVersion, sizeof info.driverVersion, text, size);
  return 0;
}

int MainBackEnd::supports(ObjectId controller, LevelFeature feature, int* supported) {
  uint32_t level = 0;
  if (readFeatureLevel(controller, &level) != 0) return -1;
  *supported = featureLevelSupports(level, feature) ? 1 : 0;
  return 0;
}

int MainBackEnd::getScheduleTable(ObjectId controller, int kind, ScheduleTable* table) {
  if (!validSchedule(kind, 0)) return failWith(kApiInvalidArgument);
  const ObjectId id = controllerOf(controller);
  const long offset = controllerClockOffset(id);
  for (int slot = 0; slot < kScheduleSlots; ++slot) {
    uint64_t state = 0;
    uint64_t start = 0;
    uint64_t duration = 0;
    if (readNumberParameter(id, slotParameter(param::kScheduleSlotState, kind, slot), &state) !=
            0 ||
        readNumberParameter(id, slotParameter(param::kScheduleSlotStart, kind, slot), &start) !=
            0 ||
        readNumberParameter(id, slotParameter(param::kScheduleSlotDuration, kind, slot),
                            &duration) != 0)
      return -1;
    table->state[slot] = static_cast<uint16_t>(state);
    table->start[slot] = scheduleStartToLocal(static_cast<uint16_t>(start), offset);
    table->duration[slot] = static_cast<uint16_t>(duration);
  }
  return 0;
}

int MainBackEnd::setScheduleSlot(ObjectId controller, int kind, int slot, uint16_t start,
                                 uint16_t duration) {
  if (!validSchedule(kind, slot)) return failWith(kApiInvalidArgument);
  const ObjectId id = controllerOf(controller);
  const uint16_t stored = scheduleStartToController(start, controllerClockOffset(id));
  const ParameterAddress startAt = slotParameter(param::kScheduleSlotStart, kind, slot);
  const ParameterAddress durationAt = slotParameter(param::kScheduleSlotDuration, kind, slot);
  // Two writes, ordered so that a failed second one leaves the slot as it
  // was in use: the start decides whether a slot is in use, so a slot being
  // freed is freed by its start first, and one being filled gets its
  // duration first and comes into use with its start.
  if (start == kFreeSlotStart) {
    if (writeNumberParameter(id, startAt, stored) != 0) return -1;
    if (writeNumberParameter(id, durationAt, duration) != 0)
      noteFollowUpFailure("The free slot keeps its former duration");
    return 0;
  }
  if (writeNumberParameter(id, durationAt, duration) != 0) return -1;
  return writeNumberParameter(id, startAt, stored);
}

int MainBackEnd::getEventCaptureState(ObjectId controller, int* enabled, uint32_t* events) {
  uint64_t value = 0;
  if (readNumberParameter(controllerOf(controller), param::kCaptureEnable, &value) != 0) return -1;
  *enabled = value != 0 ? 1 : 0;
  *events = value == 1 ? kCaptureDefaultEvents : static_cast<uint32_t>(value);
  return 0;
}

int MainBackEnd::getEventCaptureSize(ObjectId controller, uint32_t* segmentBytes,
                                     uint32_t* segments) {
  uint64_t bytes = 0;
  uint64_t count = 0;
  const ObjectId id = controllerOf(controller);
  if (readNumberParameter(id, param::kCaptureSegmentBytes, &bytes) != 0 ||
      readNumberParameter(id, param::kCaptureSegments, &count) != 0)
    return -1;
  *segmentBytes = static_cast<uint32_t>(bytes);
  *segments = static_cast<uint32_t>(count);
  return 0;
}

int MainBackEnd::readEventCapture(ObjectId controller, uint32_t segment, void* buffer,
                                  uint32_t segmentBytes) {
  const ObjectId id = controllerOf(controller);
  if (segmentBytes == 0 || segmentBytes > parameterCapacity(param::kCaptureData))
    return failWith(kApiInvalidCaptureSize);
  if (writeNumberParameter(id, param::kCaptureSegment, segment) != 0) return -1;
  return readSizedParameter(id, param::kCaptureData, segmentBytes, buffer, segmentBytes);
}

}  // namespace zt
