/*
 * Parses the words describing a new unit into ports, stripe codes and volume sizes, throwing a
 * ZT_Exception with a CliError on a malformed word. A drive list is checked for shape first, then
 * read piece by piece with ranges expanded, and the ports are sorted and checked for duplicates.
 * The volume parsers reset the caller's vector to kVolumeSlots zeros before filling entries from
 * index 0, so a throw partway through a list leaves the earlier entries filled.
 */
#include "objects/unit/creation_words.h"

#include <algorithm>
#include <cctype>

#include "objects/output_sink.h"
#include "shell/zt_exception.h"

namespace {

constexpr std::size_t kMostPieces = 128;
constexpr int kSmallestGroup = 3;
constexpr int kLargestGroup = 16;
constexpr std::uint64_t kLargestVolume = 32768;
constexpr std::size_t kMostVolumes = 4;
/// Numbers are read no further than this, so that no digit string overflows.
constexpr std::uint64_t kNumberCeiling = 1000000000;

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

/// The leading digits at `at` (moved past them), held below the ceiling.
std::uint64_t readNumber(const std::string& text, std::size_t* at) {
  std::uint64_t value = 0;
  while (*at < text.size() && isDigit(text[*at])) {
    // Clamping at each digit keeps value * 10 well within uint64. Once the ceiling is reached it
    // stays there, so "99999999999999999999" reads as 1000000000.
    value = std::min(kNumberCeiling, value * 10 + static_cast<std::uint64_t>(text[*at] - '0'));
    ++*at;
  }
  return value;
}

bool wellFormedList(const std::string& list) {
  if (list.empty() || !isDigit(list.front())) return false;
  if (list.back() == ':' || list.back() == '-') return false;
  for (char c : list)
    if (!isDigit(c) && c != ':' && c != '-') return false;
  for (const char* pair : {"::", "--", ":-", "-:"})
    if (list.find(pair) != std::string::npos) return false;
  return true;
}

std::uint64_t volumeSize(const std::string& text) {
  std::size_t at = 0;
  const std::uint64_t gigabytes = readNumber(text, &at);
  if (gigabytes < 1 || gigabytes > kLargestVolume) throw ZT_Exception(CliError::kInvalidLunSize);
  // 1 GB gives 1048576 KB. An empty piece reads as 0 and is refused here.
  return gigabytes * kKilobytesPerGigabyte;
}

void resetVolumes(std::vector<std::uint64_t>* volumes) {
  volumes->assign(kVolumeSlots, 0);
}

}  // namespace

bool wellFormedDriveList(const std::string& list) {
  return wellFormedList(list);
}

std::uint64_t readDriveListNumber(const std::string& list, std::size_t* at) {
  return readNumber(list, at);
}

std::vector<int> parseDriveList(const std::string& list, int portCount) {
  if (!wellFormedList(list)) throw ZT_Exception(CliError::kInvalidDrives);
  std::vector<int> ports;
  std::size_t at = 0;
  // At most kMostPieces pieces are read, and a range counts as one piece.
  for (std::size_t piece = 0; piece < kMostPieces && at < list.size(); ++piece) {
    const std::uint64_t first = readNumber(list, &at);
    if (at < list.size() && list[at] == '-') {
      ++at;
      const std::uint64_t last = readNumber(list, &at);
      // Equal ends are refused as well, so "3-3" prints the ordering message just as "4-2" does.
      if (first >= last) {
        print() << "Disks specified in a range must be in ascending order.\n";
        throw ZT_Exception(CliError::kInvalidDrives);
      }
      // No range reaches past the controller's ports: the bound keeps the
      // list small whatever the numbers typed.
      if (last >= static_cast<std::uint64_t>(std::max(portCount, 0)))
        throw ZT_Exception(CliError::kInvalidDrives);
      // The port bound checked above limits this expansion to at most portCount entries. A
      // negative portCount is taken as 0, which refuses every range.
      for (std::uint64_t port = first; port <= last; ++port) ports.push_back(static_cast<int>(port));
      if (at >= list.size() || list[at] != ':') break;
      ++at;
      continue;
    }
    ports.push_back(static_cast<int>(first));
    if (at < list.size()) ++at;  // the ':'
  }
  // Sorting lets adjacent_find catch a port named twice, whether typed twice ("1:1") or
  // overlapping a range ("2:1-3").
  std::sort(ports.begin(), ports.end());
  if (std::adjacent_find(ports.begin(), ports.end()) != ports.end())
    throw ZT_Exception(CliError::kIdInUse);
  return ports;
}

int parseStripe(const std::string& size) {
  std::size_t at = 0;
  const std::uint64_t kilobytes = readNumber(size, &at);
  // Code c matches 2^(c-1) KB, so 8 gives 4 and 1024 gives 11. readNumber stops at the first
  // non-digit, so "64k" reads as 64, and "x" reads as 0, which matches no code.
  for (int code = 4; code <= 11; ++code)
    if (kilobytes == (std::uint64_t{1} << (code - 1))) return code;
  throw ZT_Exception(CliError::kInvalidStripeSize);
}

void parseFirstVolume(const std::string& size, std::vector<std::uint64_t>* volumes) {
  if (!allDigits(size)) throw ZT_Exception(CliError::kSyntaxError);
  resetVolumes(volumes);
  (*volumes)[0] = volumeSize(size);
}

void parseVolumeList(const std::string& sizes, std::vector<std::uint64_t>* volumes) {
  if (sizes.empty()) throw ZT_Exception(CliError::kInvalidCommand);
  const bool onlyDigitsAndColons = std::all_of(sizes.begin(), sizes.end(),
                                               [](char c) { return isDigit(c) || c == ':'; });
  if (!onlyDigitsAndColons || sizes.front() == ':' || sizes.back() == ':')
    throw ZT_Exception(CliError::kSyntaxError);
  resetVolumes(volumes);
  std::size_t start = 0;
  std::size_t index = 0;
  // colon is clamped to the size, so after the last piece start becomes size + 1 and the loop
  // ends. For example, "1:2" fills entries 0 and 1.
  while (start <= sizes.size()) {
    const std::size_t colon = std::min(sizes.find(':', start), sizes.size());
    // The count is checked before each store, so a fifth size raises kTooManyVolumes after four
    // entries are written.
    if (index >= kMostVolumes) throw ZT_Exception(CliError::kTooManyVolumes);
    (*volumes)[index++] = volumeSize(sizes.substr(start, colon - start));
    start = colon + 1;
  }
}

int parseGroupSize(const std::string& value) {
  // The two-digit limit is tested before std::stoi, so stoi never sees a number too large for int.
  if (!allDigits(value) || value.size() > 2 || std::stoi(value) < kSmallestGroup ||
      std::stoi(value) > kLargestGroup)
    throw ZT_Exception(CliError::kInvalidRaid50Group);
  return std::stoi(value);
}
