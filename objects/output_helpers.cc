/*
 * Implements the shared output helpers: a stream forwarding to the current sink, the yes/no loop,
 * blank padding, capacity text from sector counts and the older reports' name lookups. Each
 * char-buffer overload builds the std::string first, then copies it with copyText, which returns
 * -1 on a null buffer.
 */
#include "objects/output_helpers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "driver/dry_run.h"
#include "mgmt/unit_codes.h"
#include "objects/output_sink.h"

namespace {

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Pads on the right: 7 in width 4 gives "7   ", and -12 in width 5 gives "-12  ".
template <typename Number>
std::string padDecimal(Number value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() >= width) return digits;
  return digits + std::string(width - digits.size(), ' ');
}

struct NameRow {
  int code;
  const char* name;
};

// Two codes map to "RAID 1", so a name does not lead back to one code.
const NameRow kUnitTypeNames[] = {
    {zt::kUnitRaid0, "RAID 0"},
    {zt::kUnitRaid1, "RAID 1"},
    {zt::kUnitRaid1Mirror, "RAID 1"},
    {zt::kUnitRaid5, "RAID 5"},
    {zt::kUnitRaid10, "RAID 10"},
    {zt::kUnitRaid6, "RAID 6"},
    {zt::kUnitRaid50, "RAID 50"},
    {zt::kUnitSingle, "Single Disk"},
    {zt::kUnitDisk, "CBOD"},
    {zt::kUnitSpare, "SPARE"},
    {zt::kUnitDiskOther, "RAID SUBUNIT"},
    {zt::kUnitJbod, "JBOD"},
};

const NameRow kUnitStatusNames[] = {
    {zt::kUnitInoperable, "INOPERABLE"},     {zt::kUnitMigratingStatus, "MIGRATING"},
    {zt::kUnitRebuilding, "REBUILDING"},     {zt::kUnitDegraded, "DEGRADED"},
    {zt::kUnitInitializing, "INITIALIZING"}, {zt::kUnitVerifying, "VERIFYING"},
    {zt::kUnitOk, "OK"},
};

template <std::size_t N>
const char* lookUpName(const NameRow (&table)[N], int code, const char* otherwise) {
  for (const NameRow& row : table)
    if (row.code == code) return row.name;
  return otherwise;
}

int copyText(const std::string& name, char* out, std::size_t size) {
  if (out == nullptr) return -1;
  // snprintf cuts a longer name to size - 1 characters and always terminates it.
  std::snprintf(out, size, "%s", name.c_str());
  return 0;
}

/// Unbuffered: each write reaches the sink at once, in order with what
/// print() hands it.
class SinkBuffer : public std::streambuf {
 protected:
  // Called for every character because no put area is ever set. eof is not a character, so it is
  // answered with a non-eof value to report success.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    outputSink().text(std::string_view(&character, 1));
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    outputSink().text(std::string_view(text, static_cast<std::size_t>(size)));
    return size;
  }
  int sync() override {
    outputSink().flush();
    return 0;
  }
};

}  // namespace

// Function-local statics, built on first use and shared by every caller. The sink is looked up at
// each write, so a ScopedOutputSink put in place later still gets the text.
std::ostream& sinkStream() {
  static SinkBuffer buffer;
  static std::ostream stream(&buffer);
  return stream;
}

bool confirm(const std::string& message) {
  return confirm(message, std::cin, outputSink());
}

bool confirm(const std::string& message, std::istream& in, std::ostream& out) {
  TextSink sink(out);
  return confirm(message, in, sink);
}

bool confirm(const std::string& message, std::istream& in, OutputSink& out) {
  // Nothing is at risk in a dry run; going on shows the rest of the checks.
  if (dryRunActive()) return true;
  // Starts as a non-answer so the loop runs at least once.
  std::string answer = "any";
  while (answer != "y" && answer != "yes" && answer != "n" && answer != "no") {
    out.question(message + '\n', "Do you want to continue ? Y|N [N]: ");
    out.flush();
    // A failed read (end of input) leaves the answer empty, which declines.
    answer.clear();
    std::getline(in, answer);
    // Lower-cased so "YeS" counts; blanks are kept, so "yes " asks again.
    answer = answer.empty() ? "n" : lowerCase(answer);
    if (answer == "n" || answer == "no") {
      out.answer(false);
      out.text("The command is aborted.\n");
      return false;
    }
  }
  out.answer(true);
  return true;
}

std::string padText(const std::string& text, std::size_t width) {
  // Width 0 has no room for the trailing blank, so it yields empty; "abcdefg" in width 6 gives
  // "abcde ".
  if (text.size() > width) return width == 0 ? std::string() : text.substr(0, width - 1) + ' ';
  return text + std::string(width - text.size(), ' ');
}

std::string padNumber(std::int32_t value, std::size_t width) {
  return padDecimal(value, width);
}
std::string padNumber(std::uint32_t value, std::size_t width) {
  return padDecimal(value, width);
}
std::string padNumber(std::uint64_t value, std::size_t width) {
  return padDecimal(value, width);
}

std::string formatCapacity(std::uint64_t sectors) {
  // Worked in sectors rather than bytes (a byte is sectors << 9): the same
  // results, but no sector count can overflow 64 bits.
  struct Scale {
    unsigned sectorShift;  // 2^shift sectors make one unit
    const char* unit;
  };
  static const Scale kScales[] = {{31, "TB"}, {21, "GB"}, {11, "MB"}};
  // MB is the fallback, so any count below 2^11 sectors prints as a fraction of a MB.
  const Scale* scale = &kScales[2];
  for (const Scale& candidate : kScales) {
    // The first, largest unit with a nonzero whole part wins: 2^21 - 1 sectors have no whole GB
    // and stay in MB.
    if (sectors >> candidate.sectorShift != 0) {
      scale = &candidate;
      break;
    }
  }
  const std::uint64_t remainderMask = (std::uint64_t{1} << scale->sectorShift) - 1;
  std::uint64_t whole = sectors >> scale->sectorShift;
  // The remainder is below 2^31, so times 1000 stays within 64 bits. For example, 1953525168
  // sectors give 931 whole GB and a remainder of 1076656, and 1076656000 >> 21 is 513 thousandths,
  // which prints as "931.51 GB".
  std::uint64_t thousandths = ((sectors & remainderMask) * 1000) >> scale->sectorShift;
  // Rounds on the thousandths' last digit alone: 256 sectors give 125 thousandths, which round to
  // 126 and print as 0.12.
  if (thousandths % 10 >= 5) ++thousandths;
  std::uint64_t hundredths = thousandths / 10;
  // Reached only when 999 rounds to 1000. For example, 2^21 - 1 sectors give 1023 and 999, which
  // carry to "1024.00 MB".
  if (thousandths >= 1000) {
    ++whole;
    hundredths = 0;
  }
  char text[kCapacityTextSize];
  std::snprintf(text, sizeof text, "%llu.%02llu %s", static_cast<unsigned long long>(whole),
                static_cast<unsigned long long>(hundredths), scale->unit);
  return text;
}

int formatCapacity(std::uint64_t sectors, char* out) {
  return copyText(formatCapacity(sectors), out, kCapacityTextSize);
}

void replaceWithBlank(std::string& text, char character) {
  std::replace(text.begin(), text.end(), character, ' ');
}

void replaceWithBlank(char* text, char character) {
  if (text == nullptr) return;
  for (; *text != '\0'; ++text)
    if (*text == character) *text = ' ';
}

std::string unitTypeName(int typeCode) {
  return lookUpName(kUnitTypeNames, typeCode, "UNKNOWN");
}

int unitTypeName(int typeCode, char* out) {
  return copyText(unitTypeName(typeCode), out, kUnitTypeNameSize);
}

std::string unitStatusName(int status) {
  return lookUpName(kUnitStatusNames, status, "UNKNOWN MODE");
}

int unitStatusName(int status, char* out) {
  return copyText(unitStatusName(status), out, kUnitStatusNameSize);
}
