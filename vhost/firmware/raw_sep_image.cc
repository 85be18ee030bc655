/*
 * Builds and checks raw expander images of exactly kRawSepImageBytes bytes: the magic, the
 * descriptor offset byte, four zero bytes, then descriptors each with an 8-byte head.
 * makeRawSepImage appends the version, the optional target identifier, a zeroed checksum and a
 * patterned body that fills the rest, then patches the checksum with the sum of the body.
 * checkRawSepImage tests size, start, version descriptor and body presence, target and checksum in
 * that order and reports the first fault.
 */
#include "vhost/firmware/raw_sep_image.h"

#include <cstring>

namespace zt::vhost {
namespace {

constexpr size_t kDescriptorHead = 8;
// Three magic bytes, the offset byte and four zero bytes put the first descriptor at offset 8.
constexpr size_t kFirstDescriptor = 8;
constexpr uint16_t kVersionField = 0xFF01;
constexpr uint16_t kChecksumField = 0xFF02;
constexpr uint16_t kBodyField = 0x0001;
// The magic without its terminating NUL: 3 bytes.
constexpr size_t kMagicBytes = sizeof kRawSepImageMagic - 1;

void putDescriptor(std::string& image, uint16_t field, const std::string& bytes) {
  // The length field counts the head and data less 4, so the next descriptor starts at offset +
  // length + 4; a 4-byte version gives length 8 and the next head 12 bytes on. The field keeps
  // only the low 16 bits.
  const size_t length = kDescriptorHead + bytes.size() - 4;
  const char head[kDescriptorHead] = {0,
                                      0,
                                      0,
                                      0,
                                      static_cast<char>(length >> 8),
                                      static_cast<char>(length),
                                      static_cast<char>(field >> 8),
                                      static_cast<char>(field)};
  image.append(head, sizeof head);
  image += bytes;
}

std::string bigEndian32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

/// Where the body starts: the region after the fixed descriptors.
size_t bodyOffset(const std::string& image) {
  // Walks at most four descriptors from offset 8, enough for version, identifier, checksum and
  // body; with a target the body's data starts at 56 (heads at 8, 20, 36, 48), without one at 40.
  size_t offset = kFirstDescriptor;
  for (size_t walked = 0; offset + kDescriptorHead <= image.size() && walked < 4; ++walked) {
    const uint16_t field = static_cast<uint16_t>(static_cast<uint8_t>(image[offset + 6]) << 8 |
                                                 static_cast<uint8_t>(image[offset + 7]));
    if (field == kBodyField) return offset + kDescriptorHead;
    // Skips to the next head by the big-endian length plus 4.
    offset += (size_t{static_cast<uint8_t>(image[offset + 4])} << 8 |
               static_cast<uint8_t>(image[offset + 5])) +
              4;
  }
  // Returning the image's size means no body was found; checkRawSepImage takes that as a format
  // fault.
  return image.size();
}

uint32_t bodySum(const std::string& image) {
  uint32_t sum = 0;
  // The sum wraps modulo 2^32 and is 0 for an empty body.
  for (size_t i = bodyOffset(image); i < image.size(); ++i) sum += static_cast<uint8_t>(image[i]);
  return sum;
}

}  // namespace

ExpanderIdentifier naaIdentifier(uint64_t name) {
  ExpanderIdentifier identifier{};
  for (size_t i = 0; i < identifier.size(); ++i)
    identifier[i] = static_cast<uint8_t>(name >> (56 - 8 * i));
  return identifier;
}

std::string makeRawSepImage(const ExpanderVersion& version,
                            const std::optional<ExpanderIdentifier>& target) {
  std::string image(kRawSepImageMagic, kMagicBytes);
  image += static_cast<char>(kFirstDescriptor);
  // Four zero bytes bring the image to the first descriptor's offset, 8.
  image.append(4, '\0');
  putDescriptor(image, kVersionField, std::string(version.bytes.begin(), version.bytes.end()));
  if (target)
    putDescriptor(image, kRawIdentifierField, std::string(target->begin(), target->end()));
  // The checksum's data starts after its own head; its place is remembered so it can be filled
  // once the body exists.
  const size_t checksumAt = image.size() + kDescriptorHead;
  putDescriptor(image, kChecksumField, std::string(4, '\0'));
  // Sized so the whole image is kRawSepImageBytes: without a target the image is 32 bytes after
  // the checksum, leaving 4096 - 32 - 8 = 4056 body bytes.
  const size_t body = kRawSepImageBytes - image.size() - kDescriptorHead;
  std::string bytes(body, '\0');
  for (size_t i = 0; i < body; ++i) bytes[i] = static_cast<char>((i * 13 + 5) & 0xFF);
  putDescriptor(image, kBodyField, bytes);
  // The checksum lies before the body, so writing it leaves the sum unchanged.
  image.replace(checksumAt, 4, bigEndian32(bodySum(image)));
  return image;
}

bool rawSepImageStartKnown(const std::string& head) {
  // Only as many bytes as have arrived, up to four, are compared, so a shorter head passes when
  // what it has matches.
  const size_t known = std::min(head.size(), kMagicBytes + 1);
  const std::string start =
      std::string(kRawSepImageMagic, kMagicBytes) + static_cast<char>(kFirstDescriptor);
  return head.compare(0, known, start, 0, known) == 0;
}

RawSepImageFault checkRawSepImage(const std::string& image, const ExpanderIdentifier& own) {
  if (image.size() != kRawSepImageBytes) return RawSepImageFault::kSize;
  if (!rawSepImageStartKnown(image) || !rawImageDescriptor(image, kVersionField, 4) ||
      bodyOffset(image) == image.size())
    return RawSepImageFault::kFormat;
  const std::optional<ExpanderIdentifier> target = rawImageIdentifier(image);
  // An image without an identifier descriptor is accepted by any processor.
  if (target && *target != own) return RawSepImageFault::kTarget;
  const std::optional<std::string> sum = rawImageDescriptor(image, kChecksumField, 4);
  if (!sum || *sum != bigEndian32(bodySum(image))) return RawSepImageFault::kChecksum;
  return RawSepImageFault::kNone;
}

ExpanderVersion rawSepImageVersion(const std::string& image) {
  const std::string bytes = rawImageDescriptor(image, kVersionField, 4).value_or("");
  ExpanderVersion version;
  // The count is 4 whatever the descriptor holds.
  version.count = 4;
  std::memcpy(version.bytes.data(), bytes.data(), std::min(bytes.size(), version.bytes.size()));
  return version;
}

}  // namespace zt::vhost
