// Attribute lines and change-command outcomes as data. An attribute line
// ("/c0/u1 Write Cache = on") is described once as an Attribute row (its
// machine key, the label it prints, what kind its value is) and printed
// through the output sink with printAttribute, so the text report prints
// it byte for byte as before and a collecting sink gets the typed value.
//
//   const Attribute kWriteCache{"write_cache", " Write Cache = ", ValueKind::kSwitch};
//   printAttribute(path(), kWriteCache, cacheText);
//   printAttribute(path(), kVolumes, AttributeValue::number(count));
//   printAttribute(path_, kCapacity, AttributeValue::bytes(text, blocks * 512));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "objects/report_table.h"

struct Attribute {
  /// Stable machine key ("write_cache"); the same attribute of every
  /// object kind should use the same key.
  const char* key;
  /// Exactly what prints between the object's path and the value, blanks
  /// and " = " included (" Write Cache = ").
  const char* label;
  ValueKind kind = ValueKind::kText;
  /// The unit of a number or size value ("bytes", "hours", "celsius",
  /// "seconds"); null when it has none.
  const char* unit = nullptr;
  /// Whether the line starts with the object's path. The lines of a
  /// report under a heading of its own ("  State = Disabled", the
  /// diagnostic banner's "### Model:  ...") print the label alone; the
  /// path still names the object in the data.
  bool printsPath = true;
};

/// The label without its blanks, "=", a banner's "###" and a closing
/// ":": " Write Cache = " -> "Write Cache", "### Serial #:    " -> "Serial #".
std::string attributeTitle(const Attribute& attribute);

/// An attribute's value: the text the line prints, and for numbers and
/// sizes the typed figure behind it.
struct AttributeValue {
  AttributeValue(std::string printed) : text(std::move(printed)) {}  // NOLINT: a text value
  AttributeValue(const char* printed) : text(printed) {}             // NOLINT: a text value

  /// A whole number printed as its digits, or printed as `printed`
  /// ("255 Hours", "73%").
  static AttributeValue number(std::int64_t value);
  static AttributeValue number(std::string printed, std::int64_t value);
  /// A size printed rounded ("3.63 TB (7814037168 Blocks)"), exact in bytes.
  static AttributeValue bytes(std::string printed, std::uint64_t value);
  /// A yes/no printed as `printed` ("initialized."), given as true/false.
  static AttributeValue flag(std::string printed, bool on);
  /// The same value with the maximum it is counted against ("8 of 32").
  AttributeValue of(std::int64_t most) const;
  /// A list of object paths printed as `printed` ("[/c0/u0, /c0/u1]").
  static AttributeValue paths(std::string printed, std::vector<std::string> items);
  /// The same value about one numbered part of the object, named by
  /// `printed` between the path and the label: the firmware of an
  /// enclosure's SEP 2 prints " SEP=2," before " Firmware Version = ".
  AttributeValue part(int index, std::string printed) const;

  std::string text;
  /// The typed figure as a JSON number (true/false for a flag); empty when
  /// the report has none to give (an error text, "Not Reportable.").
  std::string figure;
  /// The maximum as a JSON number; empty when none.
  std::string maximum;
  /// A list value's items (object paths); `listed` tells an empty list
  /// from no list.
  bool listed = false;
  std::vector<std::string> items;
  /// The numbered part the value is about, and how the line names it;
  /// index -1 when the value is about the whole object.
  int partIndex = -1;
  std::string partText;
};

/// The line as the text report prints it, newline included.
std::string attributeLine(const std::string& path, const Attribute& attribute,
                          const AttributeValue& value);

/// kDeclined: the command asked to go on and the answer was no.
/// kDryRun: a dry run checked the action and sent nothing.
enum class Outcome { kDone, kFailed, kDeclined, kDryRun };
