// The virtual firmware's capture of internal events (table 0x0407): which
// of the controller's events a started capture holds, how they fill the
// segments the management interface reads, and the diagnostic texts
// (table 0x800B, indexes 7 and 8) built from the controller's state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zt::vhost {

/// One captured event as a segment holds it (little-endian).
struct CapturedEvent {
  uint32_t sequence;
  uint32_t time;  ///< seconds since the epoch
  uint16_t code;
  uint8_t severity;
  uint8_t reserved;
  char text[52];  ///< the description, NUL-padded
};
static_assert(sizeof(CapturedEvent) == 64);

/// The events a capture holds: none until it is enabled and has been
/// started; then the controller's events that pass the host mask (0 lets
/// every event pass, else bit code % 32 must be set), oldest first, at most
/// the number it was enabled for.
std::vector<CapturedEvent> capturedEvents(const nlohmann::json& controller);

/// Segments of `segmentBytes` the captured events fill; a controller that
/// names "captureSegments" itself keeps that number.
uint32_t captureSegmentCount(const nlohmann::json& controller, uint32_t segmentBytes);

/// Segment `segment`: its head, then the events that fall in it.
std::vector<uint8_t> captureSegmentBytes(const nlohmann::json& controller, uint32_t segment,
                                         size_t size);

/// Records a write of the capture's run control (index 9): starting it
/// marks the capture as having run, so its events stay after a stop.
void storeCaptureControl(nlohmann::json& controller, uint32_t control);

/// The diagnostic text ("diagText" when the file names one): lines ended
/// by "\r\n" with the firmware, triggers, counters and drive errors.
std::string diagnosticText(const nlohmann::json& controller);
/// The controller log ("logText" when the file names one): one line per
/// event.
std::string controllerLogText(const nlohmann::json& controller);

}  // namespace zt::vhost
