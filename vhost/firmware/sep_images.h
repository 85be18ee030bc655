// What a virtual SEP (a logical unit of an SES enclosure processor) does
// with an expander firmware image: an ESM board takes WRITE BUFFER pieces
// in mode 14, in order, until the size its image header names is reached,
// then checks the whole image (signature, size, board, checksum; layout in
// mgmt/expander_image.h) and keeps its version staged in the sub-enclosure's
// object; the next restart runs it ("firmware"). A processor of the other
// family takes its images with an 84-byte header the same way, in mode 2 to
// buffer 0xE2, and checks the header and its expander type. Other
// processors refuse microcode pieces, as do processors in any other mode.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "vhost/firmware/enclosure_processor.h"
#include "vhost/firmware/scsi_pass_through.h"

namespace zt::vhost {

/// A WRITE BUFFER carrying a piece of an image rather than a processor
/// command (mode 1).
bool isMicrocodeWrite(const ScsiRequest& request);

/// Answers one piece for logical unit `lun` of an SES processor. `image`
/// holds the pieces so far and is emptied when the answer is final.
ScsiAnswer answerSepImagePiece(nlohmann::json& enclosure, const ScsiRequest& request,
                               const uint8_t* data, size_t length, std::string& image);

/// The running firmware of a sub-enclosure's SEP, for its INQUIRY data:
/// none while it runs the version its revision gives.
const nlohmann::json* sepFirmware(const nlohmann::json& enclosure, int subEnclosure);

/// A restart: every SEP with a staged image runs it.
void restartSeps(nlohmann::json& controller);

}  // namespace zt::vhost
