// What the virtual firmware does with a controller firmware image: it takes
// the pieces of a download until the image's size is reached, checks the
// whole image as a controller would (signature, architecture, checksum),
// keeps it staged in the controller's object, and runs it from the next
// restart on (zt_vhost restart), when "show" reports the new version.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace zt::vhost {

/// Firmware codes of an image download (message table 3).
enum ImageError : uint16_t {
  kNextImageBufferExpected = 0x0231,
  kImageArchitectureIncompatible = 0x0232,
  kImageNoSignature = 0x0233,
  kImageChecksumError = 0x0234,
  kImageBufferOverflow = 0x0235,
};

/// The firmware's answer to the image received so far: 0 when it is whole
/// and sound (then staged in `controller`), 0x0231 while more is expected,
/// or the error that rejects it. `image` is emptied when the answer is final.
uint16_t takeImagePiece(nlohmann::json& controller, std::string& image);

/// A restart: the staged image becomes the running firmware (version text
/// and level), the management lock and the staged image go; drives and
/// SEPs with a staged image run it. False when no controller image was staged (the
/// controller restarts with what it ran).
bool restartFirmware(nlohmann::json& controller);

}  // namespace zt::vhost
