// Drive firmware images: the comparison with the drive's firmware, and the
// download in WRITE BUFFER pieces through the controller's SCSI
// pass-through, under the management lock. Both refuse an image that is
// not sound, or is meant for another drive model (unless forced), before
// anything is sent to the drive.
#include <algorithm>
#include <string>
#include <vector>

#include "mgmt/back_end_support.h"
#include "mgmt/controller_image.h"
#include "mgmt/drive_image.h"
#include "mgmt/image_file.h"
#include "mgmt/main_back_end.h"
#include "mgmt/management_lock.h"
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"
#include "mgmt/scsi_pass_through.h"

using namespace zt;

namespace {

constexpr size_t kDriveTextBytes = 64;
/// Drive interface codes of SATA and SAS drives, direct or in an enclosure.
constexpr int kKnownInterfaces[] = {1, 3, 5, 7};

/// The drive must be there; its port is the pass-through target.
int checkPresentDrive(ObjectId drive, int* port) {
  if (checkDriveId(drive, port) != 0) return -1;
  int status = 0;
  if (mgmt_get_drive_status(drive, &status) != 0) return -1;
  return status != 0 ? 0 : failWith(kApiDriveNotPresent);
}

int readDriveText(int (*read)(ObjectId, char*, size_t), ObjectId drive, std::string* text) {
  char buffer[kDriveTextBytes] = {};
  if (read(drive, buffer, sizeof buffer) != 0) return -1;
  *text = buffer;
  return 0;
}

/// The header of an image whose size field matches the file.
int readDriveImageHeader(const char* path, DriveImageHeader* header) {
  if (!imageFileNameUsable(path)) return -1;
  uint8_t head[kDriveImageHeaderBytes];
  if (!readImageStart(path, head, sizeof head, kApiInvalidDriveImage)) return -1;
  uint64_t size = 0;
  if (!imageFileSize(path, &size)) return -1;
  if (!decodeDriveImageHeader(head, sizeof head, header) || header->imageSize != size)
    return failWith(kApiInvalidDriveImage);
  return 0;
}

int imageForThisDrive(ObjectId drive, const DriveImageHeader& header) {
  std::string model;
  if (readDriveText(mgmt_get_drive_model, drive, &model) != 0) return -1;
  return driveImageFitsModel(header, model) ? 0 : failWith(kApiInvalidDriveImage);
}

void copyOut(const std::string& text, char (&field)[32]) {
  std::fill(std::begin(field), std::end(field), '\0');
  text.copy(field, sizeof field - 1);
}

int refuseDriveFirmware(int) {
  return failWith(kApiDriveFirmwareNotSupported);
}

}  // namespace

namespace zt {

int ExtendedBackEnd::checkDriveImage(ObjectId drive, const char* path, DriveImageCheck* check) {
  int port = 0;
  if (checkPresentDrive(drive, &port) != 0) return -1;
  DriveImageHeader header{};
  if (readDriveImageHeader(path, &header) != 0 || imageForThisDrive(drive, header) != 0) return -1;
  std::string current;
  if (readDriveText(mgmt_get_drive_firmware_version, drive, &current) != 0) return -1;
  const std::string revision = driveImageRevision(header);
  check->comparison = compareRevisions(revision, current);
  copyOut(current, check->current);
  copyOut(revision, check->image);
  return 0;
}

int ExtendedBackEnd::downloadDriveImage(ObjectId drive, const char* path, int force) {
  int port = 0;
  if (checkPresentDrive(drive, &port) != 0) return -1;
  int interfaceCode = 0;
  if (mgmt_get_drive_interface(drive, &interfaceCode) != 0) return -1;
  if (std::find(std::begin(kKnownInterfaces), std::end(kKnownInterfaces), interfaceCode) ==
      std::end(kKnownInterfaces))
    return failWith(kApiDriveInterfaceUnknown);
  DriveImageHeader header{};
  if (readDriveImageHeader(path, &header) != 0) return -1;
  if (!force && imageForThisDrive(drive, header) != 0) return -1;
  std::string image;
  // The pieces' 24-bit offsets cannot reach beyond 16 MiB.
  if (!readImageFile(path, kMicrocodeOffsetLimit - 1, kApiInvalidDriveImage, &image)) return -1;
  // The file may have changed since its header was read.
  if (!decodeDriveImageHeader(image.data(), image.size(), &header) ||
      header.imageSize != image.size())
    return failWith(kApiInvalidDriveImage);
  const ObjectId controller = controllerOf(drive);
  const uint32_t timeout = downloadLockTimeout(static_cast<uint32_t>(image.size()));
  return withManagementLock(controller, timeout, [&]() {
    return sendMicrocodePieces(controller, port, 0, kMicrocodeModeOffsetsSave, 0, image,
                               kDriveImagePieceBytes);
  });
}

}  // namespace zt

int mgmt_check_drive_firmware_image(ObjectId drive, const char* path, int* comparison,
                                    char* current, size_t currentSize, char* image,
                                    size_t imageSize) {
  if (missingOutput(comparison, current, image)) return failWith(kApiInvalidArgument);
  *comparison = 0;
  DriveImageCheck check{};
  const int result = apiDispatcher().forward(
      OperationId::mgmt_check_drive_firmware_image, drive,
      [&](BackEnd& b) { return b.checkDriveImage(drive, path, &check); }, refuseDriveFirmware);
  copyText(check.current, sizeof check.current, current, currentSize);
  copyText(check.image, sizeof check.image, image, imageSize);
  if (result == 0) *comparison = check.comparison;
  return result;
}

int mgmt_download_drive_firmware(ObjectId drive, const char* path, int force) {
  return apiDispatcher().forward(
      OperationId::mgmt_download_drive_firmware, drive,
      [&](BackEnd& b) { return b.downloadDriveImage(drive, path, force); }, refuseDriveFirmware);
}
