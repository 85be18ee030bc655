// The parsers of the words that describe a new unit and that migration and
// rebuild share: the drive list ("disk=" 0:2-4:7), the stripe size and the
// volume sizes. Each raises the catalog error of a malformed word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Ports of a drive list such as "0:2-4:7", ascending and without
/// duplicates. Ranges may not reach `portCount` or beyond (error 144), so a
/// range such as 0-4000000000 is refused before anything is listed.
std::vector<int> parseDriveList(const std::string& list, int portCount);

/// The shape every drive list must have: digits, ":" and "-", beginning
/// with a digit, ending with neither separator, no two separators in a row.
bool wellFormedDriveList(const std::string& list);
/// The number at `at` in a drive list (moved past its digits), held at or
/// below 1000000000 so that no digit string overflows.
std::uint64_t readDriveListNumber(const std::string& list, std::size_t* at);

/// The stripe code of a size in KB ("64" or "64k"): 8 .. 1024 give 4 .. 11;
/// error 27 otherwise.
int parseStripe(const std::string& size);

/// The drives per RAID-50 subunit of "group=" + N: 3 to 16 in decimal,
/// else error 30.
int parseGroupSize(const std::string& value);

/// Volume sizes are kept in KB; a size in GB is this many KB.
constexpr std::uint64_t kKilobytesPerGigabyte = std::uint64_t{1} << 20;
constexpr std::size_t kVolumeSlots = 64;

/// "v0=" + size: entry 0. "vol=" + sizes: entries 0..3 from "a:b:c:d".
/// Sizes are GB from 1 to 32768 (error 145); see the errors of each form.
void parseFirstVolume(const std::string& size, std::vector<std::uint64_t>* volumes);
void parseVolumeList(const std::string& sizes, std::vector<std::uint64_t>* volumes);
