// A drive firmware image as this system's drives take it: a 64-byte header
// naming the drive model it is for and the firmware revision it carries,
// then the microcode. The management interface reads the header to compare
// revisions and to refuse an image meant for another model; the drive
// checks the checksum once the last piece is in.
//
// Shared with the virtual firmware and zt_vhost; nothing here talks to a
// controller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zt {

constexpr size_t kDriveImageHeaderBytes = 64;
constexpr char kDriveImageSignature[8] = {'D', 'R', 'V', 'F', 'W', 'I', 'M', 'G'};
/// WRITE BUFFER mode 7: download microcode with offsets, save, activate at
/// the next power cycle.
constexpr uint8_t kMicrocodeModeOffsetsSave = 7;
/// Bytes of one piece of a drive image.
constexpr uint32_t kDriveImagePieceBytes = 8192;

/// Little-endian, at the start of the image.
struct DriveImageHeader {
  char signature[8];  ///< kDriveImageSignature
  uint32_t imageSize;
  /// Sum of every byte of the image, with these four taken as zero.
  uint32_t checksum;
  char model[32];     ///< the drive model, NUL-padded
  char revision[16];  ///< the firmware revision text, NUL-padded
};
static_assert(sizeof(DriveImageHeader) == kDriveImageHeaderBytes);
static_assert(offsetof(DriveImageHeader, imageSize) == 8);
static_assert(offsetof(DriveImageHeader, checksum) == 12);
static_assert(offsetof(DriveImageHeader, model) == 16);
static_assert(offsetof(DriveImageHeader, revision) == 48);

/// The header, when `size` bytes hold one with this family's signature.
bool decodeDriveImageHeader(const void* bytes, size_t size, DriveImageHeader* header);

/// The checksum the header's field must hold for this image.
uint32_t driveImageChecksum(const void* image, size_t size);

/// The texts of the header's fields.
std::string driveImageModel(const DriveImageHeader& header);
std::string driveImageRevision(const DriveImageHeader& header);

/// Whether the image names this model (blanks around either are not part of it).
bool driveImageFitsModel(const DriveImageHeader& header, const std::string& model);

/// 1 when the image's revision is newer than the drive's, 2 older, 3 the
/// same: revisions compare as texts, numbers within them by value.
int compareRevisions(const std::string& image, const std::string& current);

}  // namespace zt
