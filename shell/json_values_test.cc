/*
 * Table-driven checks of jsonString and typedMembers: each case pairs an input with the exact
 * expected output, and a failure prints the input. The members helper flattens typedMembers into
 * "suffix=json" pairs joined by blanks, so an empty expectation means the parser added nothing,
 * and the order of members is checked as well.
 */
#include "shell/json_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonValues, StringsAreValidUtf8WhateverTheFirmwareSent) {
  struct Case {
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c\n\x01", "\"a\\\"b\\\\c\\u000a\\u0001\""},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBE",
       "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xBE\""},
      // A Latin-1 byte, a stray continuation, a cut sequence at the end.
      {"caf\xE9", "\"caf\\ufffd\""},
      {"\x80x", "\"\\ufffdx\""},
      {"ab\xE2\x82", "\"ab\\ufffd\\ufffd\""},
      // Overlong, surrogate and beyond U+10FFFF: each byte replaced.
      {"\xC0\xAF", "\"\\ufffd\\ufffd\""},
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
      {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
  };
  for (const Case& c : cases) EXPECT_EQ(jsonString(c.text), c.json) << c.text;
}

// A blank goes only between members, so a single member has no leading blank.
std::string members(ValueKind kind, const std::string& text) {
  std::string out;
  for (const TypedMember& member : typedMembers(kind, text))
    out += (out.empty() ? "" : " ") + member.suffix + "=" + member.json;
  return out;
}

// Each kind with a parser gets a matching text, its variants, and a placeholder that must add
// nothing; the last case shows kText adds nothing even for a text kStripe would parse.
TEST(JsonValues, TextKindsAddTheirTypedMembers) {
  struct Case {
    ValueKind kind;
    const char* text;
    const char* members;
  };
  const Case cases[] = {
      {ValueKind::kStripe, "64K", "bytes=65536"},
      {ValueKind::kStripe, "1024K", "bytes=1048576"},
      {ValueKind::kStripe, "N/A", ""},
      {ValueKind::kCache, "RiW", "read=true read_mode=\"intelligent\" write=true"},
      {ValueKind::kCache, "Rb", "read=true read_mode=\"basic\" write=false"},
      {ValueKind::kCache, "W", "read=false write=true"},
      {ValueKind::kCache, "OFF", "read=false write=false"},
      {ValueKind::kCache, "ON", "write=true"},
      {ValueKind::kCache, "Rx", ""},
      {ValueKind::kFlagText, "On", "flag=true"},
      {ValueKind::kFlagText, "Yes", "flag=true"},
      {ValueKind::kFlagText, "OFF", "flag=false"},
      {ValueKind::kFlagText, "N/A", ""},
      {ValueKind::kTemperature, "31C(87F)", "celsius=31"},
      {ValueKind::kTemperature, "-5C(23F)", "celsius=-5"},
      {ValueKind::kTemperature, "N/A", ""},
      {ValueKind::kDate, "14-Nov-2025", "date=\"2025-11-14\""},
      {ValueKind::kDate, "06-Mar-2025", "date=\"2025-03-06\""},
      {ValueKind::kDate, "-", ""},
      {ValueKind::kDate, "14-Xyz-2025", ""},
      {ValueKind::kLinkSpeed, "6.0", "gbps=6.0"},
      {ValueKind::kLinkSpeed, "3.0 Gbps", "gbps=3.0"},
      {ValueKind::kLinkSpeed, "1.5-6.0", "gbps_min=1.5 gbps_max=6.0"},
      {ValueKind::kLinkSpeed, "1.5Gbps, 3.0 Gbps and 6.0 Gbps", "gbps_min=1.5 gbps_max=6.0"},
      {ValueKind::kLinkSpeed, "Auto", ""},
      {ValueKind::kQuantity, "4 lanes", "lanes=4"},
      {ValueKind::kQuantity, "1 lane", "lanes=1"},
      {ValueKind::kQuantity, "5.0 Gbps/lane", "gbps_per_lane=5.0"},
      {ValueKind::kQuantity, "66 Mhz", "mhz=66"},
      {ValueKind::kQuantity, "64 bits", "bits=64"},
      {ValueKind::kQuantity, "Unknown", ""},
      {ValueKind::kText, "64K", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(members(c.kind, c.text), c.members) << c.text;
}

}  // namespace
