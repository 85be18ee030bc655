/*
 * Parses and builds expander firmware data without doing I/O. It tells the processor family from
 * INQUIRY text, reads running versions from INQUIRY revision fields, and reads image versions from
 * ESM text headers or Norvik binary headers. It also compares versions, checks and seals Norvik
 * headers, pulls identifiers from image descriptors or a device identification page, and builds
 * SES microcode download pages. Versions travel as an ExpanderVersion with a count of 2 or 4
 * bytes, most significant first. The text form differs per family.
 */
#include "mgmt/expander_image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zt {
namespace {

constexpr size_t kVersionCharacters = 8;
constexpr size_t kShortVersionCharacters = 4;

/// Whether `needle` occurs within the first `size` bytes.
bool containsText(const uint8_t* bytes, size_t size, const char* needle) {
  const size_t length = std::strlen(needle);
  const uint8_t* end = bytes + size;
  return std::search(bytes, end, needle, needle + length) != end;
}

/// A blank- or NUL-padded text field as it stands.
std::string fieldText(const uint8_t* bytes, size_t size, size_t offset, size_t width) {
  // An offset past the data gives an empty text, and the width is cut to what remains, so short
  // INQUIRY data is never read past `size`.
  if (offset >= size) return std::string();
  width = std::min(width, size - offset);
  const char* start = reinterpret_cast<const char*>(bytes + offset);
  return std::string(start, strnlen(start, width));
}

ExpanderVersion versionFromPairs(const char* text, size_t count) {
  ExpanderVersion version;
  version.count = count;
  // Each byte comes from two characters. Example: "12" gives 0x12.
  for (size_t i = 0; i < count; ++i) version.bytes[i] = pairByte(text[2 * i], text[2 * i + 1]);
  return version;
}

void putBigEndian(uint8_t* bytes, size_t width, uint32_t value) {
  for (size_t i = 0; i < width; ++i)
    bytes[i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
}

/// A version in one family's notation: `four` and `two` are printf formats
/// taking the bytes, most significant first.
std::string versionText(const ExpanderVersion& version, const char* four, const char* two) {
  char text[32];
  // Any count other than 4 prints two bytes.
  if (version.count == 4)
    std::snprintf(text, sizeof text, four, version.bytes[0], version.bytes[1], version.bytes[2],
                  version.bytes[3]);
  else
    std::snprintf(text, sizeof text, two, version.bytes[0], version.bytes[1]);
  return text;
}

/// 32-bit sum of the bytes from `start` to the end.
uint32_t byteSumFrom(const std::string& image, size_t start) {
  uint32_t sum = 0;
  // The sum wraps modulo 2^32, and a start at or past the end gives 0.
  for (size_t i = start; i < image.size(); ++i) sum += static_cast<uint8_t>(image[i]);
  return sum;
}

}  // namespace

const char* const kEsmBoardNames[5] = {"Tallis", "Orrin", "Quillon", "Varro", "Pell"};

SepFamily sepFamily(const uint8_t* inquiry, size_t size) {
  // The board text runs from offset 36 to the end of the data.
  const std::string board = fieldText(inquiry, size, kInquiryBoardTextOffset, size);
  // Board names are tested before the vendor, so an ESM board name wins even when the vendor field
  // would say Norvik.
  for (const char* name : kEsmBoardNames)
    if (board.find(name) != std::string::npos) return SepFamily::kEsm;
  const std::string vendor = fieldText(inquiry, size, kInquiryVendorOffset, 8);
  if (vendor.find("Norvik") != std::string::npos || vendor.find("RELDATA") != std::string::npos)
    return SepFamily::kNorvik;
  return SepFamily::kUnknown;
}

std::string expanderVersionText(const ExpanderVersion& version) {
  return versionText(version, "%x.%02x.%02x.%02x", "%x.%02x");
}

std::optional<ExpanderVersion> parseExpanderVersionText(const std::string& text) {
  ExpanderVersion version;
  size_t start = 0;
  // The loop runs once more with start equal to the size after a trailing dot, so a trailing dot
  // gives an empty part and is rejected. Examples: "1.02.0a.ff" gives four bytes, while "", "1..2"
  // and "123.4" all fail.
  while (start <= text.size()) {
    const size_t dot = std::min(text.find('.', start), text.size());
    const std::string part = text.substr(start, dot - start);
    // The count check comes before the write, so a fifth part is rejected before it could index
    // past the four bytes.
    if (part.empty() || part.size() > 2 || version.count == 4 ||
        part.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      return std::nullopt;
    version.bytes[version.count++] = static_cast<uint8_t>(std::stoul(part, nullptr, 16));
    start = dot + 1;
  }
  if (version.count != 2 && version.count != 4) return std::nullopt;
  return version;
}

std::string expanderVersionDigits(const ExpanderVersion& version) {
  // The inverse of pairByte: nibbles 10..15 become ':' to '?'.
  std::string digits;
  // Eight digits are always produced from four bytes, even when the count is 2. Example: 0x1A
  // gives '1' and then ':'.
  for (size_t i = 0; i < 4; ++i) {
    digits += static_cast<char>('0' + (version.bytes[i] >> 4));
    digits += static_cast<char>('0' + (version.bytes[i] & 0x0F));
  }
  return digits;
}

uint8_t pairByte(char high, char low) {
  // Only the low nibbles count: '1','2' give 0x12, and ':' to '?' stand for 10 to 15.
  return static_cast<uint8_t>((high & 0x0F) << 4 | (low & 0x0F));
}

std::optional<std::string> esmHeaderField(const uint8_t* head, size_t size, const char* key) {
  const size_t keyLength = std::strlen(key);
  const uint8_t* end = head + size;
  // The value runs from just after the first occurrence of the key to the next CR, LF or NUL, or
  // to `size`. No spaces are trimmed.
  const uint8_t* found = std::search(head, end, key, key + keyLength);
  if (found == end) return std::nullopt;
  const uint8_t* value = found + keyLength;
  const uint8_t* stop =
      std::find_if(value, end, [](uint8_t c) { return c == '\n' || c == '\r' || c == '\0'; });
  return std::string(value, stop);
}

bool esmHeaderHasSignature(const uint8_t* head, size_t size) {
  return containsText(head, size, kEsmSignature);
}

bool esmImageSizeFits(const uint8_t* head, size_t size, uint64_t fileSize) {
  if (fileSize < kEsmHeaderBytes) return false;
  const std::optional<std::string> text = esmHeaderField(head, size, kEsmSizeKey);
  // A header without the size key passes as long as the file is at least the header size.
  if (!text) return true;
  char* end = nullptr;
  const unsigned long long said = std::strtoull(text->c_str(), &end, 10);
  // The digits must parse and match the file size exactly. Text after the digits is not examined.
  return end != text->c_str() && said == fileSize;
}

std::optional<ExpanderVersion> esmImageVersion(const uint8_t* head, size_t size) {
  const std::optional<std::string> text = esmHeaderField(head, size, kEsmVersionKey);
  // Eight characters are needed for four byte pairs, and any characters beyond them are ignored.
  if (!text || text->size() < kVersionCharacters) return std::nullopt;
  return versionFromPairs(text->data(), 4);
}

std::optional<ExpanderVersion> runningExpanderVersion(const uint8_t* inquiry, size_t size) {
  if (size < kInquiryRevisionOffset + kShortVersionCharacters) return std::nullopt;
  const char* revision = reinterpret_cast<const char*>(inquiry + kInquiryRevisionOffset);
  // A first pair below kLongVersionForm means a two-byte version sits in the revision field.
  // Otherwise four bytes come from the long version field, which needs more data.
  if (pairByte(revision[0], revision[1]) < kLongVersionForm) return versionFromPairs(revision, 2);
  if (size < kInquiryLongVersionOffset + kVersionCharacters) return std::nullopt;
  return versionFromPairs(reinterpret_cast<const char*>(inquiry + kInquiryLongVersionOffset), 4);
}

int compareExpanderVersions(const ExpanderVersion& image, const ExpanderVersion& running) {
  const size_t count = std::min(image.count, running.count);
  for (size_t i = 0; i < count; ++i) {
    if (image.bytes[i] > running.bytes[i]) return 1;
    if (image.bytes[i] < running.bytes[i]) return 2;
  }
  return 3;
}

int norvikExpanderType(const uint8_t* inquiry, size_t size) {
  const std::string product = fieldText(inquiry, size, kInquiryProductOffset, 16);
  // Product text containing "2x" or "2X" means type 2. Anything else, including empty data, means
  // type 1.
  return product.find("2x") != std::string::npos || product.find("2X") != std::string::npos ? 2 : 1;
}

std::optional<std::string> rawImageDescriptor(const std::string& image, uint16_t field,
                                              size_t bytes) {
  constexpr size_t kDescriptorHead = 8;
  const auto byteAt = [&](size_t i) { return static_cast<uint8_t>(image[i]); };
  if (image.size() < 4) return std::nullopt;
  // Descriptors start at the offset held in byte 3. Each has an 8-byte head: bytes 4 and 5 give
  // the length minus 4, and bytes 6 and 7 give the field code. The step is at least 4, so the walk
  // always moves forward. Example: length bytes 00 0C give a 16-byte step.
  for (size_t offset = byteAt(3); offset + kDescriptorHead <= image.size();) {
    const size_t length = (size_t{byteAt(offset + 4)} << 8 | byteAt(offset + 5)) + 4;
    const uint16_t found = static_cast<uint16_t>(byteAt(offset + 6) << 8 | byteAt(offset + 7));
    if (found == field) {
      // A matching descriptor too short for `bytes` gives nothing rather than a partial value.
      if (offset + kDescriptorHead + bytes > image.size()) return std::nullopt;
      return image.substr(offset + kDescriptorHead, bytes);
    }
    offset += length;
  }
  return std::nullopt;
}

std::optional<ExpanderIdentifier> rawImageIdentifier(const std::string& image) {
  const std::optional<std::string> found =
      rawImageDescriptor(image, kRawIdentifierField, sizeof(ExpanderIdentifier));
  if (!found) return std::nullopt;
  ExpanderIdentifier identifier{};
  std::memcpy(identifier.data(), found->data(), identifier.size());
  return identifier;
}

std::optional<ExpanderIdentifier> naaDesignator(const uint8_t* page, size_t size) {
  constexpr size_t kPageHead = 4;
  constexpr size_t kDesignatorHead = 4;
  // Byte 1 must be the page code. Bytes 2 and 3 give the page length, which is cut to `size`.
  if (size < kPageHead || page[1] != kDeviceIdentificationPage) return std::nullopt;
  const size_t end = std::min(size, kPageHead + (size_t{page[2]} << 8 | page[3]));
  for (size_t offset = kPageHead; offset + kDesignatorHead <= end;) {
    const size_t length = page[offset + 3];
    // The low nibble of a designator's byte 1 is its type, and byte 3 is its length. The first NAA
    // designator of at least 8 bytes that fits gives its first 8 bytes.
    if ((page[offset + 1] & 0x0F) == kDesignatorTypeNaa && length >= 8 &&
        offset + kDesignatorHead + 8 <= end) {
      ExpanderIdentifier identifier{};
      std::memcpy(identifier.data(), page + offset + kDesignatorHead, 8);
      return identifier;
    }
    offset += kDesignatorHead + length;
  }
  return std::nullopt;
}

uint32_t esmImageChecksum(const std::string& image) {
  // The ESM sum covers every byte after the text header. The Norvik sum below covers every byte
  // after the binary header.
  return byteSumFrom(image, kEsmHeaderBytes);
}

uint32_t norvikImageChecksum(const std::string& image) {
  return byteSumFrom(image, sizeof(NorvikImageHeader));
}

uint32_t norvikHeaderNumber(const uint8_t (&field)[4]) {
  return uint32_t{field[0]} << 24 | uint32_t{field[1]} << 16 | uint32_t{field[2]} << 8 | field[3];
}

// Size and checksum are written into the header copy, which then overwrites the image's first
// bytes. The checksum skips the header, so writing it does not change the sum. The image must be
// at least as long as the header.
void sealNorvikImage(NorvikImageHeader header, std::string* image) {
  putBigEndian(header.imageSize, 4, static_cast<uint32_t>(image->size()));
  putBigEndian(header.checksum, 4, norvikImageChecksum(*image));
  std::memcpy(image->data(), &header, sizeof header);
}

NorvikImageHeader norvikImageHeader(const std::string& image) {
  NorvikImageHeader header{};
  // A short image leaves the rest of the header zero.
  std::memcpy(&header, image.data(), std::min(image.size(), sizeof header));
  return header;
}

NorvikHeaderFault validateNorvikImage(const std::string& image) {
  // Checks run in this order and the first failure is the one reported, so a short image never
  // reaches the signature test.
  if (image.size() < sizeof(NorvikImageHeader)) return NorvikHeaderFault::kShort;
  const NorvikImageHeader header = norvikImageHeader(image);
  if (std::memcmp(header.signature, kNorvikImageSignature, sizeof header.signature) != 0)
    return NorvikHeaderFault::kSignature;
  if (header.expanderType != 1 && header.expanderType != 2) return NorvikHeaderFault::kType;
  if (norvikHeaderNumber(header.imageSize) != image.size()) return NorvikHeaderFault::kSize;
  if (norvikHeaderNumber(header.checksum) != norvikImageChecksum(image))
    return NorvikHeaderFault::kChecksum;
  return NorvikHeaderFault::kNone;
}

ExpanderVersion norvikImageVersion(const NorvikImageHeader& header) {
  ExpanderVersion version;
  version.count = 4;
  std::copy(std::begin(header.version), std::end(header.version), version.bytes.begin());
  return version;
}

std::string norvikVersionText(const ExpanderVersion& version) {
  // Decimal: bytes 1, 2, 3, 4 print as 1.02.03.004.
  return versionText(version, "%d.%02d.%02d.%03d", "%d.%02d");
}

std::vector<uint8_t> makeMicrocodeControlPage(uint8_t mode, uint8_t bufferId, uint32_t offset,
                                              uint32_t imageSize, const uint8_t* piece,
                                              uint32_t length) {
  // Data is padded to a multiple of 4: length 5 gives 8 bytes, the last 3 of them zero.
  const size_t padded = (static_cast<size_t>(length) + 3) / 4 * 4;
  std::vector<uint8_t> page(kSesMicrocodeHeaderBytes + padded, 0);
  MicrocodeControlPageHeader head{};
  head.pageCode = kSesMicrocodePage;
  // The page length counts everything after the first 4 bytes of the page.
  putBigEndian(head.pageLength, 2, static_cast<uint32_t>(page.size() - 4));
  head.mode = mode;
  head.bufferId = bufferId;
  putBigEndian(head.bufferOffset, 4, offset);
  putBigEndian(head.imageLength, 4, imageSize);
  putBigEndian(head.dataLength, 4, length);
  std::memcpy(page.data(), &head, sizeof head);
  // A zero length skips the copy, so `piece` is not read then.
  if (length > 0) std::memcpy(&page[kSesMicrocodeHeaderBytes], piece, length);
  return page;
}

}  // namespace zt
