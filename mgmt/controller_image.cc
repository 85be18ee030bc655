/*
 * Holds the pure judgments behind a controller image: the header decode, the byte sum for its
 * checksum, whether the image suits the controller, the interface and the driver, the filled
 * compatibility record, and the download's pieces and lock time. Nothing here does I/O, because
 * callers pass in the header, the driver's CompatibilityInfo and the running firmware text.
 */
#include "mgmt/controller_image.h"

#include <algorithm>
#include <cstring>

namespace zt {
namespace {

constexpr const char kInterfaceVersion[] = "2.08.00.027";

// Both ends count: with 24..29, both 24 and 29 are within.
bool within(uint16_t srl, uint16_t lowest, uint16_t highest) {
  return srl >= lowest && srl <= highest;
}

/// Copies a text field that may lack its NUL into a NUL-terminated field.
template <size_t N>
void copyField(char (&field)[N], const char* text, size_t textSize) {
  // Zeroing first leaves every byte after the text as NUL. Copying at most N-1 bytes keeps the
  // last byte a terminator even when the source has none.
  std::memset(field, 0, N);
  std::memcpy(field, text, std::min(strnlen(text, textSize), N - 1));
}

// Compares srl, then branch, then build, and stops at the first that differ; an identical level is
// not newer. Example: running 30/2/5 against an image of 30/2/7 is newer by build.
bool newerThan(const ControllerImageHeader& image, const FirmwareLevel& running) {
  if (image.srl != running.srl) return image.srl > running.srl;
  if (image.branch != running.branch) return image.branch > running.branch;
  return image.build > running.build;
}

}  // namespace

bool decodeImageHeader(const void* bytes, size_t size, ControllerImageHeader* header) {
  // Copied out with memcpy rather than read in place, so the input needs no alignment; with too
  // few bytes the header is left untouched.
  if (size < sizeof *header) return false;
  std::memcpy(header, bytes, sizeof *header);
  return true;
}

uint32_t byteSumWithout(const void* image, size_t size, size_t fieldOffset) {
  const auto* bytes = static_cast<const uint8_t*>(image);
  uint32_t sum = 0;
  for (size_t i = 0; i < size; ++i)
    if (i < fieldOffset || i >= fieldOffset + sizeof(uint32_t)) sum += bytes[i];
  return sum;
}

uint32_t imageChecksum(const void* image, size_t size) {
  return byteSumWithout(image, size, offsetof(ControllerImageHeader, checksum));
}

bool imageNeedsFeatureWord(const ControllerImageHeader& header) {
  return header.srl >= kFeatureWordSrl;
}

bool imageSuitsController(const ControllerImageHeader& header, uint32_t architectureId,
                          uint32_t featureWord) {
  if (header.architectureId != architectureId) return false;
  return !imageNeedsFeatureWord(header) || (featureWord & kNewImageFeatureBits) != 0;
}

uint8_t interfaceVerdict(const ControllerImageHeader& header) {
  return within(header.srl, kInterfaceLowestSrl, kInterfaceHighestSrl) ||
                 within(header.secondSrl, kInterfaceLowestSrl, kInterfaceHighestSrl)
             ? 1
             : 0;
}

uint8_t driverVerdict(const ControllerImageHeader& header, const CompatibilityInfo& driver) {
  // Newer is judged before the range, so a newer image gets kImageNewer even when its SRLs lie
  // within the driver's range.
  if (newerThan(header, driver.firmware)) return kImageNewer;
  const uint16_t lowest = driver.lowest.srl;
  const uint16_t highest = driver.highest.srl;
  return within(header.srl, lowest, highest) || within(header.secondSrl, lowest, highest)
             ? kDriverSuited
             : kDriverUnsuited;
}

FirmwareImageCheck makeImageCheck(const ControllerImageHeader& header,
                                  const CompatibilityInfo& driver,
                                  const std::string& runningFirmware) {
  FirmwareImageCheck check{};
  check.apiCompatible = interfaceVerdict(header);
  copyField(check.apiVersion, kInterfaceVersion, sizeof kInterfaceVersion);
  check.driverVerdict = driverVerdict(header, driver);
  copyField(check.driverVersion, driver.driverVersion, sizeof driver.driverVersion);
  check.filled = 1;
  copyField(check.currentFirmware, runningFirmware.c_str(), runningFirmware.size());
  copyField(check.newFirmware, header.version, sizeof header.version);
  return check;
}

std::vector<uint32_t> imagePieceLengths(uint32_t size) {
  // Example: 26000 bytes gives three pieces of 8192 and a last one of 1424. An exact multiple gets
  // no empty piece, and size 0 gives no pieces.
  std::vector<uint32_t> pieces(size / kImagePieceBytes, kImagePieceBytes);
  if (size % kImagePieceBytes != 0) pieces.push_back(size % kImagePieceBytes);
  return pieces;
}

uint32_t downloadLockTimeout(uint32_t size) {
  // Divides first: 26000 bytes gives 12 * 1000 = 12000 ms, and images under 2048 bytes get 0.
  return size / kLockBytesPerSecond * 1000;
}

CommandPacket makeDownloadPiecePacket(const char* machine) {
  CommandPacket packet{};
  // Sized like a parameter packet, but bytes 6..7 carry kDownloadPieceField instead of a parameter
  // count.
  packet.opcode = kCommandDownloadPiece;
  packet.sizeInWords = static_cast<uint8_t>(scatterGatherEntryWords(machine) + 2);
  packet.parameterCount = kDownloadPieceField;
  return packet;
}

}  // namespace zt
