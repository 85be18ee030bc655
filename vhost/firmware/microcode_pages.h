// The SES download microcode pages as an enclosure processor reads and
// writes them: the control page carrying a piece of an image (the
// management interface builds it with makeMicrocodeControlPage) and the
// status page it reads afterwards. Layouts in mgmt/expander_image.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "mgmt/expander_image.h"

namespace zt::vhost {

/// What one control page carries.
struct MicrocodePiece {
  uint8_t mode = 0;
  uint8_t bufferId = 0;
  uint32_t offset = 0;       ///< of the piece in the image
  uint32_t imageLength = 0;  ///< of the whole image
  const uint8_t* data = nullptr;
  uint32_t length = 0;  ///< of the piece
};

/// The piece of a control page of `size` bytes (the parameter list sent);
/// none when it is not a whole control page: another page code, a page
/// length that disagrees with the bytes sent, or a piece longer than the
/// page holds.
std::optional<MicrocodePiece> parseMicrocodeControlPage(const uint8_t* page, size_t size);

/// What the status page says of the primary (and only) sub-enclosure.
struct MicrocodeState {
  MicrocodeStatus status = MicrocodeStatus::kIdle;
  uint32_t maximumSize = 0;
  uint8_t expectedBuffer = 0;
  uint32_t expectedOffset = 0;
};
std::vector<uint8_t> makeMicrocodeStatusPage(const MicrocodeState& state);

}  // namespace zt::vhost
