// The other family's raw expander image (a ".bin" file): the processor's
// own format, of which the management interface reads only the identity
// descriptor. A raw image is a copy of the processor's whole firmware
// region, so it is always kRawSepImageBytes long: that is how a processor
// taking it by WRITE BUFFER (which carries no image size) knows it is
// whole.
//
//   bytes 0..2   "NVR"
//   byte  3      offset of the first descriptor (8)
//   descriptors  an 8-byte head (bytes 4..5: the descriptor's length - 4,
//                bytes 6..7: its field) and its bytes:
//                  0xFF01  the version, four bytes, most significant first
//                  0xFF00  the processor the image is for (its NAA name;
//                          optional)
//                  0xFF02  32-bit sum of the body's bytes, big-endian
//                  0x0001  the body: the rest of the region
//
// Pure functions, shared with zt_vhost's image writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "mgmt/expander_image.h"

namespace zt::vhost {

/// Bytes of the firmware region a raw image fills.
constexpr size_t kRawSepImageBytes = 4096;
constexpr char kRawSepImageMagic[] = "NVR";

/// An NAA name as the 8 bytes an image and the identification page carry.
ExpanderIdentifier naaIdentifier(uint64_t name);

/// A sound raw image carrying `version`, naming the processor `target`
/// when there is one.
std::string makeRawSepImage(const ExpanderVersion& version,
                            const std::optional<ExpanderIdentifier>& target);

/// Whether the first bytes received can start a raw image (its magic and
/// descriptor offset); a processor refuses anything else at once.
bool rawSepImageStartKnown(const std::string& head);

/// Why a whole raw image is refused by the processor named `own`.
enum class RawSepImageFault { kNone, kSize, kFormat, kTarget, kChecksum };
RawSepImageFault checkRawSepImage(const std::string& image, const ExpanderIdentifier& own);
/// The version of a raw image that checks sound.
ExpanderVersion rawSepImageVersion(const std::string& image);

}  // namespace zt::vhost
