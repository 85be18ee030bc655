// Expander (SEP) firmware images and the enclosure processors that take
// them: which board family a processor belongs to (from its INQUIRY data),
// the version an ESM image carries in its text header and the version the
// processor runs, and the pieces of the two transfer methods.
//
// ESM image header (the first 512 bytes of the file), lines of text, NUL
// padding after the last:
//
//   ESMFWHDR
//   ESM_FILE_VERSION=01020304     four pairs, one byte each (1.02.03.04)
//   ESM_FILE_BOARD=Orrin          the board code name the image is for
//   ESM_FILE_SIZE=40960           bytes of the whole file
//   ESM_FILE_CHECKSUM=0003A2F1    sum of the bytes after the header, hex
//
// The management interface reads only the signature and the version; the
// processor checks the rest once the image is whole. Every parse stays
// inside the bytes it is given: a header need not end its last line.
//
// Pure functions, shared with the virtual firmware and zt_vhost.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zt {

/// Bytes of the processor's INQUIRY data read for an image check.
constexpr size_t kSepInquiryBytes = 512;
/// Bytes of an ESM image searched for its header.
constexpr size_t kEsmHeaderBytes = 512;
constexpr char kEsmSignature[] = "ESMFWHDR";
constexpr char kEsmVersionKey[] = "ESM_FILE_VERSION=";
constexpr char kEsmBoardKey[] = "ESM_FILE_BOARD=";
constexpr char kEsmSizeKey[] = "ESM_FILE_SIZE=";
constexpr char kEsmChecksumKey[] = "ESM_FILE_CHECKSUM=";

/// INQUIRY offsets the family and version checks read.
constexpr size_t kInquiryVendorOffset = 8;
constexpr size_t kInquiryProductOffset = 16;
constexpr size_t kInquiryRevisionOffset = 32;
constexpr size_t kInquiryBoardTextOffset = 36;
/// Where a processor running a four-byte version puts it: eight hex digits
/// in the vendor-specific part of its INQUIRY data.
constexpr size_t kInquiryLongVersionOffset = 96;
/// The first pair of the revision of a processor running a four-byte
/// version reads this or more; a two-byte version's first byte is below it.
constexpr uint8_t kLongVersionForm = 3;
/// The revision such a processor reports.
constexpr char kLongVersionRevision[] = "0400";

/// The board families whose processors take expander images.
enum class SepFamily {
  kEsm,      ///< an ESM board: one of the code names in its INQUIRY text
  kNorvik,   ///< vendor "Norvik" or "RELDATA"
  kUnknown,  ///< neither
};
SepFamily sepFamily(const uint8_t* inquiry, size_t size);
/// Code names of the ESM boards.
extern const char* const kEsmBoardNames[5];

/// A version as bytes, most significant first: two or four of them.
struct ExpanderVersion {
  std::array<uint8_t, 4> bytes{};
  size_t count = 0;
};
/// "%x.%02x.%02x.%02x" (four bytes) or "%x.%02x" (two).
std::string expanderVersionText(const ExpanderVersion& version);
/// The bytes of a version text ("1.02.03.04" or "2.10", hexadecimal parts);
/// none for a text of another shape.
std::optional<ExpanderVersion> parseExpanderVersionText(const std::string& text);
/// The eight characters of ESM_FILE_VERSION= (and of a processor's
/// vendor-specific version) for a four-byte version: digits, and ':' to '?'
/// for nibbles 10 to 15, as pairByte reads them.
std::string expanderVersionDigits(const ExpanderVersion& version);
/// One byte from two characters: the low 4 bits of the first are its high
/// nibble, those of the second its low nibble.
uint8_t pairByte(char high, char low);

/// The text after `key` up to the end of its line, within the first
/// `size` bytes; none when the key is not there.
std::optional<std::string> esmHeaderField(const uint8_t* head, size_t size, const char* key);
bool esmHeaderHasSignature(const uint8_t* head, size_t size);
/// Whether a file of `fileSize` bytes holds the whole ESM image: at least
/// its header, and the bytes ESM_FILE_SIZE= names when the header names any.
bool esmImageSizeFits(const uint8_t* head, size_t size, uint64_t fileSize);
/// The image's version from "ESM_FILE_VERSION=": none when the line is
/// missing or holds fewer than 8 characters.
std::optional<ExpanderVersion> esmImageVersion(const uint8_t* head, size_t size);

/// The version the processor runs: two bytes from its revision, or four
/// from its vendor-specific text; none when the INQUIRY data is too short.
std::optional<ExpanderVersion> runningExpanderVersion(const uint8_t* inquiry, size_t size);

/// 1 when the image is higher, 2 lower, 3 the same, comparing the running
/// version's bytes with the image's from the most significant.
int compareExpanderVersions(const ExpanderVersion& image, const ExpanderVersion& running);

/// Sum of the image's bytes after its header (the ESM_FILE_CHECKSUM value).
uint32_t esmImageChecksum(const std::string& image);

/// The other family's processors: type 2 (a "2x" product) takes raw images
/// by WRITE BUFFER, type 1 by SES download pages.
int norvikExpanderType(const uint8_t* inquiry, size_t size);

/// The header of the other family's images that are not raw (a name
/// without ".bin"): 84 bytes at the start of the file, multi-byte numbers
/// most significant byte first so that the layout is the same on every
/// host. The processor that takes the image and the management interface
/// check the same fields.
struct NorvikImageHeader {
  char signature[8];       ///< kNorvikImageSignature, no NUL
  uint8_t expanderType;    ///< 1 or 2: the processors the image is for
  uint8_t reserved[3];     ///< zero
  uint8_t version[4];      ///< major, minor, patch, build ("%d.%02d.%02d.%03d")
  uint8_t imageSize[4];    ///< bytes of the whole file, header included
  uint8_t checksum[4];     ///< 32-bit sum of the bytes after the header
  char description[60];    ///< free text, NUL padded
};
static_assert(offsetof(NorvikImageHeader, expanderType) == 8);
static_assert(offsetof(NorvikImageHeader, version) == 12);
static_assert(offsetof(NorvikImageHeader, imageSize) == 16);
static_assert(offsetof(NorvikImageHeader, checksum) == 20);
static_assert(offsetof(NorvikImageHeader, description) == 24);
static_assert(sizeof(NorvikImageHeader) == 84);
constexpr char kNorvikImageSignature[] = "XPDRFWIM";
static_assert(sizeof kNorvikImageSignature - 1 == sizeof NorvikImageHeader::signature);

/// Why a header does not validate.
enum class NorvikHeaderFault { kNone, kShort, kSignature, kType, kSize, kChecksum };
/// Checks the header of a whole image: signature, a type of 1 or 2, the
/// size against the bytes given and the checksum of the bytes after it.
NorvikHeaderFault validateNorvikImage(const std::string& image);
/// The header's fields (the image must hold at least the header).
NorvikImageHeader norvikImageHeader(const std::string& image);
/// The header's version as four bytes.
ExpanderVersion norvikImageVersion(const NorvikImageHeader& header);
/// "%d.%02d.%02d.%03d": how this family writes a four-byte version
/// ("%d.%02d" a two-byte one).
std::string norvikVersionText(const ExpanderVersion& version);
/// Sum of the bytes after the header.
uint32_t norvikImageChecksum(const std::string& image);
/// Big-endian 32-bit field of a header.
uint32_t norvikHeaderNumber(const uint8_t (&field)[4]);
/// Puts `header` at the start of `image` (at least 84 bytes) with the
/// image's size and checksum filled in.
void sealNorvikImage(NorvikImageHeader header, std::string* image);

/// An 8-byte identifier (a raw image's target, a processor's NAA name).
using ExpanderIdentifier = std::array<uint8_t, 8>;
/// The identifier a raw image is for: its descriptors start at the offset
/// in its byte 3, each one's length at its bytes 4..5 plus 4; the one whose
/// field at bytes 6..7 is 0xFF00 holds it at bytes 8..15. None when the
/// image has no such descriptor (within its bytes).
std::optional<ExpanderIdentifier> rawImageIdentifier(const std::string& image);
/// The `bytes` after the 8-byte head of the first descriptor of a raw image
/// whose field is `field`, walking the descriptors as above; none when
/// there is no such descriptor or its bytes run past the image.
std::optional<std::string> rawImageDescriptor(const std::string& image, uint16_t field,
                                              size_t bytes);
/// The field of the identifier descriptor.
constexpr uint16_t kRawIdentifierField = 0xFF00;
/// The first designator of type 3 (NAA) of device identification data
/// (INQUIRY page 0x83): its first 8 bytes; none without one.
std::optional<ExpanderIdentifier> naaDesignator(const uint8_t* page, size_t size);
/// INQUIRY page of the device identification data.
constexpr uint8_t kDeviceIdentificationPage = 0x83;
constexpr uint8_t kDesignatorTypeNaa = 3;

/// Bytes of one piece of each transfer method.
constexpr uint32_t kWriteBufferPieceBytes = 1024;
constexpr uint32_t kSesPagePieceBytes = 768;
/// WRITE BUFFER mode of an ESM download: microcode with offsets, saved,
/// activated at the next restart.
constexpr uint8_t kModeMicrocodeDeferred = 14;
/// SES download microcode control and status page.
constexpr uint8_t kSesMicrocodePage = 0x0E;
constexpr size_t kSesMicrocodeHeaderBytes = 24;
/// Byte of the status page holding the primary sub-enclosure's download
/// status, and the status that reports an error.
constexpr size_t kMicrocodeStatusByte = 10;
constexpr uint8_t kMicrocodeStatusError = 0x80;

/// The head of a download microcode control page (SEND DIAGNOSTIC); the
/// piece follows, padded with zeros to a multiple of 4. Multi-byte fields
/// most significant byte first.
struct MicrocodeControlPageHeader {
  uint8_t pageCode;       ///< kSesMicrocodePage
  uint8_t subEnclosure;   ///< 0: the primary one
  uint8_t pageLength[2];  ///< bytes after this field
  uint8_t generation[4];  ///< expected generation code
  uint8_t mode;           ///< the download microcode mode
  uint8_t reserved[2];
  uint8_t bufferId;
  uint8_t bufferOffset[4];  ///< the piece's offset in the image
  uint8_t imageLength[4];   ///< bytes of the whole image
  uint8_t dataLength[4];    ///< bytes of the piece, padding not counted
};
static_assert(offsetof(MicrocodeControlPageHeader, pageLength) == 2);
static_assert(offsetof(MicrocodeControlPageHeader, mode) == 8);
static_assert(offsetof(MicrocodeControlPageHeader, bufferId) == 11);
static_assert(offsetof(MicrocodeControlPageHeader, bufferOffset) == 12);
static_assert(offsetof(MicrocodeControlPageHeader, imageLength) == 16);
static_assert(offsetof(MicrocodeControlPageHeader, dataLength) == 20);
static_assert(sizeof(MicrocodeControlPageHeader) == kSesMicrocodeHeaderBytes);

/// The download microcode status page (RECEIVE DIAGNOSTIC RESULTS): this
/// head, then one descriptor per sub-enclosure, the primary one first.
struct MicrocodeStatusPageHeader {
  uint8_t pageCode;                ///< kSesMicrocodePage
  uint8_t secondarySubEnclosures;  ///< descriptors after the primary one's
  uint8_t pageLength[2];           ///< bytes after this field
  uint8_t generation[4];
};
struct MicrocodeStatusDescriptor {
  uint8_t reserved0;
  uint8_t subEnclosure;
  uint8_t status;  ///< one of MicrocodeStatus
  uint8_t additionalStatus;
  uint8_t maximumSize[4];  ///< the largest image the buffer takes
  uint8_t reserved1[3];
  uint8_t expectedBuffer;     ///< the buffer of the next piece
  uint8_t expectedOffset[4];  ///< the offset of the next piece
};
static_assert(sizeof(MicrocodeStatusPageHeader) == 8);
static_assert(offsetof(MicrocodeStatusDescriptor, status) == 2);
static_assert(offsetof(MicrocodeStatusDescriptor, maximumSize) == 4);
static_assert(offsetof(MicrocodeStatusDescriptor, expectedBuffer) == 11);
static_assert(offsetof(MicrocodeStatusDescriptor, expectedOffset) == 12);
static_assert(sizeof(MicrocodeStatusDescriptor) == 16);
static_assert(sizeof(MicrocodeStatusPageHeader) + offsetof(MicrocodeStatusDescriptor, status) ==
              kMicrocodeStatusByte);

/// Sub-enclosure download statuses of the status page.
enum class MicrocodeStatus : uint8_t {
  kIdle = 0x00,                      ///< no download under way
  kInProgress = 0x01,                ///< pieces received, more expected
  kActivateAtReset = 0x11,           ///< complete and saved; runs after the next reset
  kRefused = kMicrocodeStatusError,  ///< discarded: a field or the image was wrong
};

/// The SES download microcode control page carrying one piece, padded with
/// zeros to a multiple of 4.
std::vector<uint8_t> makeMicrocodeControlPage(uint8_t mode, uint8_t bufferId, uint32_t offset,
                                              uint32_t imageSize, const uint8_t* piece,
                                              uint32_t length);

}  // namespace zt
