// What a virtual drive does with a firmware image sent through the
// controller's SCSI pass-through: WRITE BUFFER pieces in mode 7, in order,
// until the image's size is reached; the whole image must carry the
// signature and checksum of a drive image. The new revision is staged and
// runs from the next restart on (image_staging.h), as a drive's microcode
// does after a power cycle.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "vhost/firmware/enclosure_processor.h"
#include "vhost/firmware/scsi_pass_through.h"

namespace zt::vhost {

/// "Target returned valid sense data during a SCSI PASSTHROUGH" (message table 3).
constexpr uint16_t kTargetSenseData = 0x02C2;

/// A target's refusal of a request it cannot take: sense data with an
/// illegal request and the additional sense code.
ScsiAnswer refusedWithSense(uint8_t code);

/// Answers a request to the drive (null when the port has none). `image`
/// holds the pieces received so far and is emptied when the image is
/// complete or refused.
ScsiAnswer answerDriveRequest(nlohmann::json* drive, const ScsiRequest& request,
                              const uint8_t* data, size_t length, std::string& image);

}  // namespace zt::vhost
