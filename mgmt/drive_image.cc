/*
 * Reads a drive firmware image's fixed 64-byte header and answers questions about it. The header
 * is copied from raw bytes and accepted only when its signature matches. The checksum is summed
 * over the whole image with the header's checksum field left out. The NUL-padded model and
 * revision texts are extracted, the model is matched against the drive's with blanks trimmed, and
 * revisions are ordered with result codes 1, 2 and 3 rather than a sign.
 */
#include "mgmt/drive_image.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "mgmt/controller_image.h"

namespace zt {
namespace {

std::string fieldText(const char* field, size_t size) {
  // strnlen stops at the first NUL or at the field's size, so a field filled to its last byte
  // without a NUL still yields all its bytes.
  return std::string(field, strnlen(field, size));
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // An empty or all-blank text trims to an empty string.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool decodeDriveImageHeader(const void* bytes, size_t size, DriveImageHeader* header) {
  if (size < sizeof *header) return false;
  std::memcpy(header, bytes, sizeof *header);
  // The header is filled even when the signature does not match, so callers must check the result
  // before using it.
  return std::memcmp(header->signature, kDriveImageSignature, sizeof kDriveImageSignature) == 0;
}

uint32_t driveImageChecksum(const void* image, size_t size) {
  // The checksum field's offset is passed so that the field's own bytes are left out of the sum
  // the header must hold.
  return byteSumWithout(image, size, offsetof(DriveImageHeader, checksum));
}

std::string driveImageModel(const DriveImageHeader& header) {
  return fieldText(header.model, sizeof header.model);
}

std::string driveImageRevision(const DriveImageHeader& header) {
  return fieldText(header.revision, sizeof header.revision);
}

bool driveImageFitsModel(const DriveImageHeader& header, const std::string& model) {
  return trimmed(driveImageModel(header)) == trimmed(model);
}

int compareRevisions(const std::string& image, const std::string& current) {
  const std::string a = trimmed(image);
  const std::string b = trimmed(current);
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      size_t endA = i, endB = j;
      while (endA < a.size() && isDigit(a[endA])) ++endA;
      while (endB < b.size() && isDigit(b[endB])) ++endB;
      // Leading zeros aside, a longer run of digits is the greater number.
      std::string numberA = a.substr(i, endA - i), numberB = b.substr(j, endB - j);
      // Taking the min with size-1 keeps one digit: "000" gives npos, min(npos, 2) = 2, leaving
      // "0"; "007" leaves "7".
      numberA.erase(0, std::min(numberA.find_first_not_of('0'), numberA.size() - 1));
      numberB.erase(0, std::min(numberB.find_first_not_of('0'), numberB.size() - 1));
      // Once the zeros are stripped, the longer run is the larger number: "B7C10" against "B7C9"
      // returns 1.
      if (numberA.size() != numberB.size()) return numberA.size() > numberB.size() ? 1 : 2;
      if (numberA != numberB) return numberA > numberB ? 1 : 2;
      i = endA;
      j = endB;
      continue;
    }
    // Other characters, including a digit met against a letter, compare by their char value.
    if (a[i] != b[j]) return a[i] > b[j] ? 1 : 2;
    ++i;
    ++j;
  }
  // With an equal prefix, the longer text is the newer one: "B7C4a" against "B7C4" returns 1.
  if (i < a.size()) return 1;
  if (j < b.size()) return 2;
  // Texts whose numbers differ only in leading zeros are equal: "B07" against "B7" returns 3.
  return 3;
}

}  // namespace zt
