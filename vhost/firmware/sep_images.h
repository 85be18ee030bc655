// What a virtual SEP (a logical unit of an SES enclosure processor) does
// with an expander firmware image: an ESM board takes WRITE BUFFER pieces
// in mode 14, in order, until the size its image header names is reached,
// then checks the whole image (signature, size, board, checksum; layout in
// mgmt/expander_image.h) and keeps its version staged in the sub-enclosure's
// object; the next restart runs it ("firmware"). The other family's
// processors take images with an 84-byte header (checked as a whole, for
// their expander type) and raw images (raw_sep_image.h): type 2 in WRITE
// BUFFER mode 2 to buffer 0xE2 or 0xE3, type 1 in SES download microcode
// control pages (mode 7) to buffer 2 or 3, whose status page then tells
// how the download ended. Other processors refuse microcode pieces, as do
// processors in any other mode.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "mgmt/expander_image.h"
#include "vhost/firmware/enclosure_processor.h"
#include "vhost/firmware/scsi_pass_through.h"

namespace zt::vhost {

/// An expander image download under way on one logical unit, and how the
/// last one ended, for the status page.
struct SepDownload {
  std::string image;         ///< the pieces so far
  uint32_t imageLength = 0;  ///< the size the SES pages announce
  uint8_t bufferId = 0;      ///< the buffer the SES pages fill
  MicrocodeStatus outcome = MicrocodeStatus::kIdle;
};

/// A WRITE BUFFER carrying a piece of an image rather than a processor
/// command (mode 1).
bool isMicrocodeWrite(const ScsiRequest& request);

/// Answers one piece for logical unit `lun` of an SES processor. `image`
/// holds the pieces so far and is emptied when the answer is final.
ScsiAnswer answerSepImagePiece(nlohmann::json& enclosure, const ScsiRequest& request,
                               const uint8_t* data, size_t length, std::string& image);

/// A SEND DIAGNOSTIC of the download microcode control page, or a RECEIVE
/// DIAGNOSTIC RESULTS of its status page.
bool isMicrocodePageRequest(const ScsiRequest& request, const uint8_t* data, size_t length);

/// Answers such a request for a processor that takes the pages (the other
/// family's type 1); none for any other, whose own page handling answers.
/// `data` holds the page sent, or receives the status page.
std::optional<ScsiAnswer> answerMicrocodePage(nlohmann::json& enclosure, const ScsiRequest& request,
                                              uint8_t* data, size_t length, SepDownload& download);

/// The running firmware of a sub-enclosure's SEP, for its INQUIRY data:
/// none while it runs the version its revision gives.
const nlohmann::json* sepFirmware(const nlohmann::json& enclosure, int subEnclosure);

/// A restart: every SEP with a staged image runs it.
void restartSeps(nlohmann::json& controller);

}  // namespace zt::vhost
