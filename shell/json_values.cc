/*
 * Turns report text into pieces of JSON: jsonString escapes a text and replaces each byte that is
 * not part of valid UTF-8, and typedMembers picks a parser by ValueKind that reads one printed
 * form into typed members. Each parser returns an empty list unless the text matches its form
 * exactly, so placeholders such as "N/A" or "-" add nothing, and kinds without a parser reach the
 * same empty list. The parsers share numbersIn, which keeps decimal numbers as printed so the JSON
 * keeps their digits ("6.0" stays 6.0), and leadingWhole, which allows at most nine digits so the
 * value always fits a long.
 */
#include "shell/json_values.h"

#include <cctype>
#include <cstddef>
#include <cstdlib>

namespace {

/// The length of the UTF-8 sequence at `at`, 0 when the bytes there are
/// none (a stray continuation byte, a cut or overlong sequence, a
/// surrogate, beyond U+10FFFF).
std::size_t utf8Length(const std::string& text, std::size_t at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  // Bounds for the second byte only; narrowing them after E0, ED, F0 and F4 is what rejects
  // overlong forms, surrogates and values past U+10FFFF, e.g. ED A0 80 fails because A0 is above
  // 9F.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are refused as lead bytes because they could only start overlong two-byte forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid, so each of its bytes is then
  // replaced on its own.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = at + 2; i < at + length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// The decimal numbers in `text` ("1.5", "6.0"), as written.
std::vector<std::string> numbersIn(const std::string& text) {
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!isDigit(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end])) ++end;
    // A dot counts only when a digit follows it, and a minus is never taken, so "1.5-6.0" gives
    // "1.5" and "6.0".
    if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
      ++end;
      while (end < text.size() && isDigit(text[end])) ++end;
    }
    numbers.push_back(text.substr(i, end - i));
    i = end;
  }
  return numbers;
}

/// A whole number of at most 9 digits at the start of `text` (after an
/// optional "-"), and where it ends; false when there is none.
bool leadingWhole(const std::string& text, long* value, std::size_t* end) {
  // i starts past a leading minus and first marks where the digits begin, so a lone "-" or a text
  // with no digits fails the i == first test.
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t first = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  if (i == first || i - first > 9) return false;
  *value = std::strtol(text.substr(0, i).c_str(), nullptr, 10);
  *end = i;
  return true;
}

/// "64K" -> 65536.
std::vector<TypedMember> stripeMembers(const std::string& text) {
  long kilobytes = 0;
  std::size_t end = 0;
  // The whole text must be digits followed only by "K": "64K" gives 64 * 1024 = 65536, while
  // "64KB" or "N/A" give nothing.
  if (!leadingWhole(text, &kilobytes, &end) || kilobytes < 0 || text.substr(end) != "K") return {};
  return {{"bytes", std::to_string(kilobytes * 1024)}};
}

/// "RiW": read cache on (intelligent), write cache on; "ON"/"OFF" on a
/// controller without a read cache: the write cache alone.
std::vector<TypedMember> cacheMembers(const std::string& text) {
  if (text == "ON") return {{"write", "true"}};
  if (text == "OFF") return {{"read", "false"}, {"write", "false"}};
  std::string rest = text;
  std::vector<TypedMember> members;
  // For "W" or an empty text the two-character compare simply finds no match, so they take the
  // else branch.
  if (rest.compare(0, 2, "Ri") == 0 || rest.compare(0, 2, "Rb") == 0) {
    members.push_back({"read", "true"});
    members.push_back({"read_mode", rest[1] == 'i' ? "\"intelligent\"" : "\"basic\""});
    rest.erase(0, 2);
  } else {
    members.push_back({"read", "false"});
  }
  // After the optional read prefix only "W" or nothing may remain: "Rx" leaves "x" and adds
  // nothing, "Rb" leaves "" and gives write false.
  if (rest != "W" && !rest.empty()) return {};
  members.push_back({"write", rest == "W" ? "true" : "false"});
  return members;
}

/// "31C(87F)" -> 31.
std::vector<TypedMember> temperatureMembers(const std::string& text) {
  long celsius = 0;
  std::size_t end = 0;
  // The digits must be followed directly by "C"; anything after it, such as "(87F)", is ignored,
  // and "-5C(23F)" gives -5 through leadingWhole's minus.
  if (!leadingWhole(text, &celsius, &end) || end >= text.size() || text[end] != 'C') return {};
  return {{"celsius", std::to_string(celsius)}};
}

/// "14-Nov-2025" -> "2025-11-14".
std::vector<TypedMember> dateMembers(const std::string& text) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Fixed DD-Mon-YYYY layout: length 11, dashes at positions 2 and 6, and digits at the six
  // positions outside the month.
  if (text.size() != 11 || text[2] != '-' || text[6] != '-') return {};
  for (const std::size_t i : {0, 1, 7, 8, 9, 10})
    if (!isDigit(text[i])) return {};
  for (int month = 0; month < 12; ++month) {
    if (text.compare(3, 3, kMonths[month]) != 0) continue;
    // Pads the month to two digits: index 10 for "Nov" gives "11", index 2 for "Mar" gives "03".
    const std::string number = (month < 9 ? "0" : "") + std::to_string(month + 1);
    // The year comes from positions 7 to 10 and the day from 0 to 1, rebuilt year first as a
    // quoted JSON string.
    return {{"date", "\"" + text.substr(7, 4) + "-" + number + "-" + text.substr(0, 2) + "\""}};
  }
  return {};
}

/// "6.0", "6.0 Gbps" -> 6.0; a range or list ("1.5-6.0", "1.5 Gbps and
/// 3.0 Gbps") -> its lowest and highest.
std::vector<TypedMember> linkSpeedMembers(const std::string& text) {
  const std::vector<std::string> numbers = numbersIn(text);
  if (numbers.empty()) return {};
  if (numbers.size() == 1) return {{"gbps", numbers.front()}};
  // The numbers are compared with strtod but output as their text, so "1.5Gbps, 3.0 Gbps and 6.0
  // Gbps" gives 1.5 and 6.0 with their digits as printed.
  std::string lowest = numbers.front();
  std::string highest = numbers.front();
  for (const std::string& number : numbers) {
    if (std::strtod(number.c_str(), nullptr) < std::strtod(lowest.c_str(), nullptr))
      lowest = number;
    if (std::strtod(number.c_str(), nullptr) > std::strtod(highest.c_str(), nullptr))
      highest = number;
  }
  return {{"gbps_min", lowest}, {"gbps_max", highest}};
}

/// The unit words a quantity is printed with, and the suffix each gives.
struct UnitWord {
  const char* printed;
  const char* suffix;
};
// Each printed word must equal the whole text after the one blank, which is why "lane" and "lanes"
// need separate rows.
const UnitWord kUnitWords[] = {
    {"lane", "lanes"}, {"lanes", "lanes"}, {"bits", "bits"},
    {"Mhz", "mhz"},    {"Gbps", "gbps"},   {"Gbps/lane", "gbps_per_lane"},
};

/// "4 lanes" -> lanes 4, "5.0 Gbps/lane" -> gbps_per_lane 5.0.
std::vector<TypedMember> quantityMembers(const std::string& text) {
  const std::vector<std::string> numbers = numbersIn(text);
  // Exactly one number, and it must start the text: "4 lanes" passes, while "Unknown" holds no
  // number.
  if (numbers.size() != 1 || text.compare(0, numbers.front().size(), numbers.front()) != 0)
    return {};
  const std::size_t blank = numbers.front().size();
  if (blank >= text.size() || text[blank] != ' ') return {};
  const std::string unit = text.substr(blank + 1);
  for (const UnitWord& word : kUnitWords)
    if (unit == word.printed) return {{word.suffix, numbers.front()}};
  return {};
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      const std::size_t length = utf8Length(text, i);
      // An invalid byte is replaced alone and the scan moves one byte on, so "ab\xE2\x82" gives
      // two replacements, one per byte.
      out += length == 0 ? std::string("\\ufffd") : text.substr(i, length);
      i += length == 0 ? 1 : length;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
    ++i;
  }
  return out + "\"";
}

std::string switchValue(const std::string& text) {
  std::string lower;
  // Each char goes through unsigned char because tolower needs a value that fits unsigned char or
  // is EOF.
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "on" || lower == "yes") return "true";
  if (lower == "off" || lower == "no") return "false";
  // The empty result means no match; the kFlagText case relies on it to add no flag member.
  return {};
}

std::vector<TypedMember> typedMembers(ValueKind kind, const std::string& text) {
  switch (kind) {
    case ValueKind::kStripe:
      return stripeMembers(text);
    case ValueKind::kCache:
      return cacheMembers(text);
    case ValueKind::kFlagText: {
      const std::string flag = switchValue(text);
      if (flag.empty()) return {};
      return {{"flag", flag}};
    }
    case ValueKind::kTemperature:
      return temperatureMembers(text);
    case ValueKind::kDate:
      return dateMembers(text);
    case ValueKind::kLinkSpeed:
      return linkSpeedMembers(text);
    case ValueKind::kQuantity:
      return quantityMembers(text);
    // These kinds add no typed members here and leave the switch to return the empty list.
    case ValueKind::kText:
    case ValueKind::kNumber:
    case ValueKind::kPercent:
    case ValueKind::kStatus:
    case ValueKind::kSize:
    case ValueKind::kSwitch:
    case ValueKind::kHex:
    case ValueKind::kPath:
    case ValueKind::kReference:
      break;
  }
  return {};
}
