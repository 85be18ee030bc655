/*
 * Converts between SES download microcode pages and plain structs. parseMicrocodeControlPage
 * copies the fixed head out of the received bytes, checks it, and returns a piece whose data
 * points into those bytes. makeMicrocodeStatusPage lays a state out as a head followed by one
 * primary status descriptor, with multi-byte fields written most significant byte first.
 */
#include "vhost/firmware/microcode_pages.h"

#include <cstring>

namespace zt::vhost {
namespace {

uint32_t big32(const uint8_t (&field)[4]) {
  return norvikHeaderNumber(field);
}

// Writes the low `width` bytes of value, most significant first. For example, 1536 in width 4
// gives 00 00 06 00, and higher bits are dropped.
void putBig(uint8_t* bytes, size_t width, uint32_t value) {
  for (size_t i = 0; i < width; ++i)
    bytes[i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
}

}  // namespace

std::optional<MicrocodePiece> parseMicrocodeControlPage(const uint8_t* page, size_t size) {
  MicrocodeControlPageHeader head{};
  // The size is checked before the copy, so a short buffer is never read past its end.
  if (page == nullptr || size < sizeof head) return std::nullopt;
  std::memcpy(&head, page, sizeof head);
  // The page length counts the bytes after the first four, so a whole page is pageLength + 4 bytes
  // long.
  const size_t pageLength = size_t{head.pageLength[0]} << 8 | head.pageLength[1];
  MicrocodePiece piece;
  piece.mode = head.mode;
  piece.bufferId = head.bufferId;
  piece.offset = big32(head.bufferOffset);
  piece.imageLength = big32(head.imageLength);
  piece.length = big32(head.dataLength);
  // The piece's data points into the caller's buffer and is valid only while that buffer lives.
  piece.data = page + sizeof head;
  // Padding after the piece inside the page is accepted; only a piece that runs past the bytes
  // sent is refused.
  if (head.pageCode != kSesMicrocodePage || pageLength + 4 != size ||
      piece.length > size - sizeof head)
    return std::nullopt;
  return piece;
}

std::vector<uint8_t> makeMicrocodeStatusPage(const MicrocodeState& state) {
  MicrocodeStatusPageHeader head{};
  MicrocodeStatusDescriptor primary{};
  head.pageCode = kSesMicrocodePage;
  // The length leaves out the first four head bytes; the test's 24-byte page carries 20.
  putBig(head.pageLength, 2, sizeof head - 4 + sizeof primary);
  primary.status = static_cast<uint8_t>(state.status);
  putBig(primary.maximumSize, 4, state.maximumSize);
  primary.expectedBuffer = state.expectedBuffer;
  putBig(primary.expectedOffset, 4, state.expectedOffset);
  std::vector<uint8_t> page(sizeof head + sizeof primary);
  std::memcpy(page.data(), &head, sizeof head);
  std::memcpy(page.data() + sizeof head, &primary, sizeof primary);
  return page;
}

}  // namespace zt::vhost
