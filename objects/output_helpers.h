// Output services shared by every object of the command layer: the yes/no
// question, the column helpers of the fixed-format tables, the capacity
// text and the name tables of the older reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

class OutputSink;

/// A stream that hands everything written to it to the current output sink
/// as it is written (std::flush flushes the sink), for code that writes to a
/// std::ostream: the help pages and the yes/no question.
std::ostream& sinkStream();

/// Asks whether to go on: writes `message`, a newline and
/// "Do you want to continue ? Y|N [N]: ", reads one line. "y"/"yes" (any
/// case) go on; "n"/"no" or an empty answer (end of input included) abort
/// with "The command is aborted."; anything else asks again. A dry run asks
/// nothing and goes on, as "quiet" would.
bool confirm(const std::string& message);  // standard input, the output sink
bool confirm(const std::string& message, std::istream& in, std::ostream& out);
/// The same through `out`, which learns the question and the answer.
bool confirm(const std::string& message, std::istream& in, OutputSink& out);

/// Exactly `width` characters: a longer text is cut to width - 1 characters
/// and one blank, a shorter one is filled with blanks.
std::string padText(const std::string& text, std::size_t width);

/// The number in decimal, filled with blanks up to `width`; never cut.
std::string padNumber(std::int32_t value, std::size_t width);
std::string padNumber(std::uint32_t value, std::size_t width);
std::string padNumber(std::uint64_t value, std::size_t width);

/// Bytes in one sector of the sizes the firmware counts in sectors.
constexpr std::uint64_t kSectorBytes = 512;

/// Longest text formatCapacity writes, terminating zero included.
constexpr std::size_t kCapacityTextSize = 24;

/// A size in 512-byte sectors as "<whole>.<hundredths> MB|GB|TB", the unit
/// picked before rounding (so just below 1 GB may read "1024.00 MB").
std::string formatCapacity(std::uint64_t sectors);
/// The same into a caller's buffer of at least kCapacityTextSize bytes;
/// -1 and nothing written when `out` is null, else 0.
int formatCapacity(std::uint64_t sectors, char* out);

/// Replaces every `character` by a blank, in place, so that slash- or
/// colon-separated forms can be read as words.
void replaceWithBlank(std::string& text, char character);
void replaceWithBlank(char* text, char character);

/// Buffer sizes of the older reports' name tables, terminating zero included.
constexpr std::size_t kUnitTypeNameSize = 64;
constexpr std::size_t kUnitStatusNameSize = 32;

/// The older reports' name of a unit type code ("RAID 5", ..., "UNKNOWN").
std::string unitTypeName(int typeCode);
/// Copies it into a buffer of kUnitTypeNameSize bytes; -1 when null, else 0.
int unitTypeName(int typeCode, char* out);

/// The older reports' name of a unit status byte ("OK", ..., "UNKNOWN MODE").
std::string unitStatusName(int status);
/// Copies it into a buffer of kUnitStatusNameSize bytes; -1 when null, else 0.
int unitStatusName(int status, char* out);
