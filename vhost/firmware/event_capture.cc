/*
 * Turns the controller object's "events" list into the capture the firmware holds, serves it in
 * fixed-size segments, and formats the diagnostic and log texts. capturedEvents is the single
 * source: captureSegmentCount and captureSegmentBytes each recompute it. Because of that, every
 * segment read follows the current enable value, start flag and host mask. storeCaptureControl can
 * only set the started flag.
 */
#include "vhost/firmware/event_capture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "vhost/firmware/parameter_blocks.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

constexpr const char kCaptureMark[] = "ZTCAPTURE";
/// The stored number of events 1 stands for the firmware's default.
constexpr uint32_t kDefaultEvents = 1024;

// Counts the whole events that fit after the segment head: 1024 bytes give (1024 - 16) / 64 = 15,
// and a segment no larger than the head holds none.
size_t eventsPerSegment(size_t segmentBytes) {
  return segmentBytes > sizeof(CaptureSegmentHead)
             ? (segmentBytes - sizeof(CaptureSegmentHead)) / sizeof(CapturedEvent)
             : 0;
}

// Formats into 160 bytes, so longer lines are cut, and ends each line with "\r\n". Arguments a
// format does not use are passed as 0 and ignored.
std::string line(const char* format, long long a, long long b = 0, long long c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c);
  return std::string(text) + "\r\n";
}

}  // namespace

std::vector<CapturedEvent> capturedEvents(const json& controller) {
  std::vector<CapturedEvent> events;
  const uint32_t enabled = static_cast<uint32_t>(numberAt(controller, "captureEnable", 0));
  if (enabled == 0 || !flagAt(controller, "captureStarted", false)) return events;
  // An enable of 1 stands for 1024 events; any other nonzero value is the limit itself.
  const uint32_t limit = enabled == 1 ? kDefaultEvents : enabled;
  const uint32_t mask = static_cast<uint32_t>(numberAt(controller, "captureHostMask", 0));
  for (const json& item : controller.value("events", json::array())) {
    if (events.size() >= limit) break;
    const uint32_t code = static_cast<uint32_t>(numberAt(item, "code", 0));
    // Codes map onto the 32 mask bits by code % 32, so code 33 tests bit 1 just as code 1 does.
    if (mask != 0 && (mask & (1u << (code % 32))) == 0) continue;
    CapturedEvent event{};
    event.sequence = static_cast<uint32_t>(numberAt(item, "seq", 0));
    event.time = static_cast<uint32_t>(numberAt(item, "time", 0));
    event.code = static_cast<uint16_t>(code);
    event.severity = static_cast<uint8_t>(numberAt(item, "severity", 0));
    const std::string text = textAt(item, "description");
    // At most 51 bytes are copied, so the last byte of the zeroed text stays NUL.
    std::memcpy(event.text, text.data(), std::min(text.size(), sizeof event.text - 1));
    events.push_back(event);
  }
  return events;
}

uint32_t captureSegmentCount(const json& controller, uint32_t segmentBytes) {
  if (controller.contains("captureSegments"))
    return static_cast<uint32_t>(numberAt(controller, "captureSegments", 0));
  // The count rounds up: 100 events at 15 per segment fill 7 segments.
  const size_t perSegment = eventsPerSegment(segmentBytes);
  const size_t events = capturedEvents(controller).size();
  if (perSegment == 0 || events == 0) return 0;
  return static_cast<uint32_t>((events + perSegment - 1) / perSegment);
}

std::vector<uint8_t> captureSegmentBytes(const json& controller, uint32_t segment, size_t size) {
  // The buffer is at least head-sized so the head copy fits, then it is cut or grown to `size`;
  // event slots left unused stay zero.
  std::vector<uint8_t> bytes(std::max(size, sizeof(CaptureSegmentHead)), 0);
  CaptureSegmentHead head{};
  std::memcpy(head.mark, kCaptureMark, sizeof head.mark);
  head.segment = segment;
  std::memcpy(bytes.data(), &head, sizeof head);
  const std::vector<CapturedEvent> events = capturedEvents(controller);
  const size_t perSegment = eventsPerSegment(size);
  for (size_t i = 0; i < perSegment; ++i) {
    // Segment 6 at 15 events per segment starts at event index 90.
    const size_t at = segment * perSegment + i;
    if (at >= events.size()) break;
    std::memcpy(&bytes[sizeof head + i * sizeof(CapturedEvent)], &events[at],
                sizeof(CapturedEvent));
  }
  bytes.resize(size);
  return bytes;
}

void storeCaptureControl(json& controller, uint32_t control) {
  controller["captureControl"] = control;
  // Nothing here clears the flag, so the events stay readable after a stop until the enable goes
  // to 0.
  if (control == 1) controller["captureStarted"] = true;
}

std::string diagnosticText(const json& controller) {
  // A "diagText" in the file replaces the whole generated text.
  if (controller.contains("diagText")) return textAt(controller, "diagText");
  std::string text = "DIAG firmware " + textAt(controller, "firmwareVersion") + "\r\n";
  text += line("DIAG trigger flags 0x%04llx, trigger count %lld",
               numberAt(controller, "diagTriggers", 0), numberAt(controller, "diagTriggerCount", 1));
  text += line("DIAG trigger events: ctlreset %lld, fwassert %lld, driveerr %lld",
               numberAt(controller, "ctlresetCounter", 0), numberAt(controller, "fwassertCounter", 0),
               numberAt(controller, "driveerrCounter", 0));
  // Adds one line per drive, in list order.
  for (const json& drive : controller.value("drives", json::array()))
    text += line("DIAG port %lld: reallocated sectors %lld, pending I/O %lld",
                 numberAt(drive, "port", 0), numberAt(drive, "reallocatedSectors", 0),
                 numberAt(drive, "pendingIo", 0));
  return text;
}

std::string controllerLogText(const json& controller) {
  // A "logText" in the file replaces the lines built from the events.
  if (controller.contains("logText")) return textAt(controller, "logText");
  std::string text;
  for (const json& item : controller.value("events", json::array()))
    text += line("LOG seq %lld code 0x%04llx severity %lld", numberAt(item, "seq", 0),
                 numberAt(item, "code", 0), numberAt(item, "severity", 0)) ;
  return text;
}

}  // namespace zt::vhost
