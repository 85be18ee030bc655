// A controller firmware image: its 64-byte header, the compatibility record
// the image check fills for the update report, and the pure judgments
// behind both (which image suits this interface, the driver, the running
// firmware) and behind the download (pieces, lock time).
//
// The header layout is shared with the virtual firmware and zt_vhost, which
// write and check images the same way; nothing here talks to a controller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "driver/request_layout.h"
#include "mgmt/command_packet.h"

namespace zt {

constexpr uint32_t kImageMagic = 0xBADDECAF;
constexpr size_t kImageHeaderBytes = 64;
/// Bytes of one download piece (request 0x108, command 0x56).
constexpr uint32_t kImagePieceBytes = 8192;
/// Packet byte 0 of a download piece: opcode 0x16 with list offset 2.
constexpr uint8_t kCommandDownloadPiece = 0x56;
/// Packet bytes 6..7 of a download piece.
constexpr uint16_t kDownloadPieceField = 8;
/// The lock is held 1000 ms longer for every this many bytes of image.
constexpr uint32_t kLockBytesPerSecond = 2048;

/// SRLs of images this management interface can manage.
constexpr uint16_t kInterfaceLowestSrl = 24;
constexpr uint16_t kInterfaceHighestSrl = 29;
/// From this SRL on an image needs a controller whose feature word has one
/// of kNewImageFeatureBits.
constexpr uint16_t kFeatureWordSrl = 36;
constexpr uint32_t kNewImageFeatureBits = 0x300;

/// Little-endian, at the start of the image file.
struct ControllerImageHeader {
  uint32_t reserved0;
  uint32_t imageSize;  ///< bytes; must equal the file's size
  /// Sum of every byte of the image, with these four taken as zero. The
  /// firmware checks it once the last piece is in (error 0x0234); the
  /// management interface does not.
  uint32_t checksum;
  uint32_t architectureId;  ///< must equal the controller's (table 0x402, index 14)
  uint32_t reserved16;
  uint16_t branch;
  uint16_t build;
  uint16_t srl;
  uint16_t secondSrl;
  uint32_t magic;  ///< kImageMagic
  uint8_t reserved32[16];
  char version[16];  ///< the image's version text, NUL-padded
};
static_assert(sizeof(ControllerImageHeader) == kImageHeaderBytes);
static_assert(offsetof(ControllerImageHeader, imageSize) == 4);
static_assert(offsetof(ControllerImageHeader, checksum) == 8);
static_assert(offsetof(ControllerImageHeader, architectureId) == 12);
static_assert(offsetof(ControllerImageHeader, branch) == 20);
static_assert(offsetof(ControllerImageHeader, build) == 22);
static_assert(offsetof(ControllerImageHeader, srl) == 24);
static_assert(offsetof(ControllerImageHeader, secondSrl) == 26);
static_assert(offsetof(ControllerImageHeader, magic) == 28);
static_assert(offsetof(ControllerImageHeader, version) == 48);

/// Driver verdicts of the compatibility record.
constexpr uint8_t kDriverUnsuited = 0;
constexpr uint8_t kDriverSuited = 1;
constexpr uint8_t kImageNewer = 2;

/// What mgmt_check_firmware_image found (227 bytes, zeroed first).
struct FirmwareImageCheck {
  uint8_t apiCompatible;     ///< 1: either image SRL lies in 24..29
  char apiVersion[32];       ///< "2.08.00.027"
  uint8_t driverVerdict;     ///< kDriverUnsuited, kDriverSuited or kImageNewer
  char driverVersion[128];   ///< from the driver's CompatibilityInfo
  uint8_t filled;            ///< 1 once the record is filled: the image fits the controller
  char currentFirmware[32];  ///< running firmware (table 0x402, index 3)
  char newFirmware[32];      ///< the image's 16-byte version text, then zeros
};
static_assert(sizeof(FirmwareImageCheck) == 227);
static_assert(offsetof(FirmwareImageCheck, apiVersion) == 1);
static_assert(offsetof(FirmwareImageCheck, driverVerdict) == 33);
static_assert(offsetof(FirmwareImageCheck, driverVersion) == 34);
static_assert(offsetof(FirmwareImageCheck, filled) == 162);
static_assert(offsetof(FirmwareImageCheck, currentFirmware) == 163);
static_assert(offsetof(FirmwareImageCheck, newFirmware) == 195);

/// The header at the start of `bytes`; false when fewer than 64 bytes.
bool decodeImageHeader(const void* bytes, size_t size, ControllerImageHeader* header);

/// The sum of the image's bytes with the four at `fieldOffset` (the
/// checksum field itself) taken as zero.
uint32_t byteSumWithout(const void* image, size_t size, size_t fieldOffset);
/// The checksum the header's field must hold for this image.
uint32_t imageChecksum(const void* image, size_t size);

/// Whether the controller can take the image: same architecture id, and
/// for images of SRL 36 on a feature word with a bit of 0x300.
bool imageSuitsController(const ControllerImageHeader& header, uint32_t architectureId,
                          uint32_t featureWord);
/// Whether the controller's feature word matters for the image.
bool imageNeedsFeatureWord(const ControllerImageHeader& header);

/// 1 when either SRL lies in the interface's range.
uint8_t interfaceVerdict(const ControllerImageHeader& header);
/// kDriverSuited when either SRL lies within the driver's supported range,
/// kImageNewer when the image is newer than the running firmware (greater
/// SRL; at equal SRLs a greater branch, or an equal branch and a greater
/// build), whatever the driver says; else kDriverUnsuited.
uint8_t driverVerdict(const ControllerImageHeader& header, const CompatibilityInfo& driver);

/// The record for an image that fits the controller.
FirmwareImageCheck makeImageCheck(const ControllerImageHeader& header,
                                  const CompatibilityInfo& driver,
                                  const std::string& runningFirmware);

/// Lengths of the pieces an image of `size` bytes goes in: 8192 each, the
/// remainder last.
std::vector<uint32_t> imagePieceLengths(uint32_t size);
/// Milliseconds the management lock is asked for during a download.
uint32_t downloadLockTimeout(uint32_t size);
/// The packet of one download piece (the size byte is the SG entry size + 2).
CommandPacket makeDownloadPiecePacket(const char* machine);

}  // namespace zt
