/*
 * Collects a drive's firmware image one WRITE BUFFER piece at a time in `image`. Once the header
 * is in and the size it declares is reached, it checks the checksum and, on a match, stages the
 * revision on the drive.
 */
#include "vhost/firmware/drive_images.h"

#include "mgmt/drive_image.h"
#include "vhost/firmware/parameter_store.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// Bit of the drive's "status" that marks it present; a drive without a status reads 0xFF and
// counts as present.
constexpr int kDrivePresentBit = 0x80;

}  // namespace

ScsiAnswer refusedWithSense(uint8_t code) {
  return failedAnswer(kTargetSenseData, kSenseIllegalRequest, code);
}

ScsiAnswer answerDriveRequest(json* drive, const ScsiRequest& request, const uint8_t* data,
                              size_t length, std::string& image) {
  if (drive == nullptr || (numberAt(*drive, "status", 0xFF) & kDrivePresentBit) == 0) {
    ScsiAnswer absent;
    // A missing drive gets a firmware error with no sense data.
    absent.firmwareError = kInvalidPortOperation;
    return absent;
  }
  const uint8_t* cdb = request.cdb.data();
  if (cdb[0] != kScsiWriteBuffer || (cdb[1] & 0x1F) != kMicrocodeModeOffsetsSave)
    return refusedWithSense(kInvalidOpcode);
  // Both fields are 24-bit big-endian: the offset in bytes 3 to 5, the count in bytes 6 to 8.
  const uint32_t offset = bigEndian24(&cdb[3]);
  const uint32_t count = bigEndian24(&cdb[6]);
  // Pieces come in order; anything else starts the image over.
  if (offset != image.size() || count > length || data == nullptr) {
    image.clear();
    return refusedWithSense(kInvalidFieldInCdb);
  }
  image.append(reinterpret_cast<const char*>(data), count);
  DriveImageHeader header{};
  const bool known = decodeDriveImageHeader(image.data(), image.size(), &header);
  // Waits for the whole header and, when it decodes, for its full size; a header that does not
  // decode is refused at once.
  if (image.size() < kDriveImageHeaderBytes || (known && image.size() < header.imageSize))
    return ScsiAnswer{};
  // A last piece that overshoots the declared size is refused, even if the data is otherwise
  // sound.
  const bool sound = known && image.size() == header.imageSize &&
                     header.checksum == driveImageChecksum(image.data(), image.size());
  if (sound) (*drive)["stagedFirmware"] = driveImageRevision(header);
  image.clear();
  return sound ? ScsiAnswer{} : refusedWithSense(kInvalidFieldInParameters);
}

}  // namespace zt::vhost
