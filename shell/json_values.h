// The pieces of a JSON document made from report text: strings escaped
// (bytes that are not UTF-8 included) and the typed members a column or
// attribute of a text kind adds beside the text it keeps ("64K" gives
// "stripe_bytes": 65536).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "objects/report_table.h"

/// `text` as a JSON string: quotes, backslashes and control characters
/// escaped, each byte that is not part of valid UTF-8 written as \ufffd.
std::string jsonString(const std::string& text);

/// A typed member: the suffix of its name ("bytes", "flag", "gbps_min")
/// and its value as JSON.
struct TypedMember {
  std::string suffix;
  std::string json;
};

/// The typed members a value of `kind` printed as `text` adds; none when
/// the kind adds none or the text holds no such value ("-", "N/A",
/// "Auto"). References are resolved by the collector, not here.
std::vector<TypedMember> typedMembers(ValueKind kind, const std::string& text);

/// true/false for an "on"/"off" (or "yes"/"no") text, any case; empty for
/// any other.
std::string switchValue(const std::string& text);
