// The controller firmware image operations of the main back end: the
// compatibility check, which only reads, and the download in pieces under
// the management lock.
#include <cstring>
#include <string>
#include <vector>

#include "driver/driver_command.h"
#include "mgmt/controller_image.h"
#include "mgmt/directory_io.h"
#include "mgmt/firmware_command.h"
#include "mgmt/image_file.h"
#include "mgmt/logged_requests.h"
#include "mgmt/main_back_end.h"
#include "mgmt/management_lock.h"
#include "mgmt/operations.h"
#include "mgmt/parameter_io.h"
#include "mgmt/routed_operation.h"

using namespace zt;

namespace {

constexpr size_t kVersionTextBytes = param::kFirmwareVersion.size;

/// Firmware codes of the download (message table 3).
constexpr uint32_t kNextImageBufferExpected = 0x0231;
constexpr uint32_t kImageChecksumError = 0x0234;
/// A download that failed with a checksum error is sent once more.
constexpr int kDownloadAttempts = 2;

/// Images this large could not be described to the firmware (their size
/// and the lock time are 32-bit).
constexpr uint64_t kLargestImage = 0xFFFFFFFFu;

bool failedWithFirmwareCode(uint32_t code) {
  const LastError& record = lastError();
  return (record.sources & kSourceFirmware) != 0 && record.firmwareCode == code;
}

int readCompatibility(ObjectId controller, CompatibilityInfo* info) {
  uint8_t buffer[kCompatibilityRequestBytes] = {};
  if (drv_get_compat_info(controller, buffer) != 0) return -1;
  std::memcpy(info, buffer, sizeof *info);
  return 0;
}

/// The controller's answer on whether it can take the image, asked only
/// after the file itself was found sound in size.
int checkArchitecture(ObjectId controller, const ControllerImageHeader& header) {
  uint64_t architectureId = 0;
  if (readNumberParameter(controller, param::kArchitectureId, &architectureId) != 0) return -1;
  uint64_t featureWord = 0;
  if (header.architectureId == architectureId && imageNeedsFeatureWord(header) &&
      readNumberParameter(controller, param::kFeatureWord, &featureWord) != 0)
    return -1;
  if (!imageSuitsController(header, static_cast<uint32_t>(architectureId),
                            static_cast<uint32_t>(featureWord)))
    return failWith(kApiIncompatibleImageArchitecture);
  return 0;
}

int checkControllerImage(ObjectId id, const char* path, FirmwareImageCheck* result) {
  const ObjectId controller = controllerOf(id);
  if (!imageFileNameUsable(path)) return -1;
  uint8_t head[kImageHeaderBytes];
  if (!readImageStart(path, head, sizeof head, kApiInvalidImageSize)) return -1;
  ControllerImageHeader header{};
  decodeImageHeader(head, sizeof head, &header);
  uint64_t fileSize = 0;
  if (!imageFileSize(path, &fileSize)) return -1;
  if (fileSize != header.imageSize) return failWith(kApiInvalidImageSize);
  if (checkArchitecture(controller, header) != 0) return -1;
  if (header.magic != kImageMagic) return failWith(kApiInvalidImageMagic);
  char running[kVersionTextBytes + 1] = {};
  if (readDirectoryParameter(controller, param::kFirmwareVersion, running, kVersionTextBytes) != 0)
    return -1;
  CompatibilityInfo driver{};
  if (readCompatibility(controller, &driver) != 0) return -1;
  *result = makeImageCheck(header, driver, running);
  return 0;
}

/// One pass over the pieces, the lock already held. The firmware answers
/// 0x0231 to every piece but the last while it waits for the rest; the
/// last one must succeed, for only then does the firmware hold the image.
int sendPieces(ObjectId controller, const std::string& image) {
  const CommandPacket packet = makeDownloadPiecePacket(machineName().c_str());
  const std::vector<uint32_t> pieces = imagePieceLengths(static_cast<uint32_t>(image.size()));
  std::vector<uint8_t> piece;
  size_t offset = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // A copy: the driver hands the data area back, and a retry sends the image again.
    piece.assign(image.begin() + static_cast<std::ptrdiff_t>(offset),
                 image.begin() + static_cast<std::ptrdiff_t>(offset + pieces[i]));
    offset += pieces[i];
    const bool last = i + 1 == pieces.size();
    if (sendCommandPacket(controller, packet, piece.data(), pieces[i]) == 0) continue;
    if (!last && failedWithFirmwareCode(kNextImageBufferExpected)) continue;
    return -1;
  }
  return 0;
}

int downloadControllerImage(ObjectId id, const char* path) {
  const ObjectId controller = controllerOf(id);
  if (!imageFileNameUsable(path)) return -1;
  std::string image;
  if (!readImageFile(path, kLargestImage, kApiInvalidImageSize, &image)) return -1;
  const uint32_t timeout = downloadLockTimeout(static_cast<uint32_t>(image.size()));
  int result = -1;
  for (int attempt = 0; attempt < kDownloadAttempts; ++attempt) {
    result =
        withManagementLock(controller, timeout, [&]() { return sendPieces(controller, image); });
    if (result == 0 || !failedWithFirmwareCode(kImageChecksumError)) break;
  }
  return result;
}

}  // namespace

int mgmt_check_firmware_image(ObjectId controller, const char* path, FirmwareImageCheck* result) {
  if (missingOutput(result)) return failWith(kApiInvalidArgument);
  *result = FirmwareImageCheck{};
  return apiDispatcher().forward(
      OperationId::mgmt_check_firmware_image, controller, [](BackEnd&) { return -1; },
      [&](int) { return checkControllerImage(controller, path, result); });
}

int mgmt_download_ctl_firmware(ObjectId controller, const char* path) {
  if (missingOutput(path)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_download_ctl_firmware, controller,
                                 [&](BackEnd& b) { return b.downloadFirmware(controller, path); });
}

namespace zt {

int MainBackEnd::downloadFirmware(ObjectId controller, const char* path) {
  return downloadControllerImage(controller, path);
}

}  // namespace zt
