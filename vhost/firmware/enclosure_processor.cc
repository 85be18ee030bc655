/*
 * Holds the tables and lookups that the SES and SAF-TE answers share. These are the element kinds
 * in configuration-page order with their SES type codes, the status words with each protocol's
 * codes, and walks of an enclosure object's "subEnclosures" list. Kind and word lookups fall back
 * to the first table row instead of failing, and a missing sub-enclosure reads as null or an empty
 * list. DriveSlots indexes the present drives once by (position, slot), so that status pages can
 * ask per slot without rescanning the drive list.
 */
#include "vhost/firmware/enclosure_processor.h"

#include <algorithm>
#include <cstring>

#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// Bit of a drive's port status byte that says a drive is there; a drive
/// the firmware took out (command 0x0A) has lost it and left its slot.
constexpr int64_t kDrivePresentBit = 0x80;
constexpr uint8_t kSenseCurrentFixed = 0x70;
// This counts the bytes after byte 7, and 8 + 10 = 18 is the full size of SenseData.
constexpr uint8_t kSenseAdditionalLength = 10;

// clang-format off
const std::vector<ElementKindRow> kElementKinds = {
  {ElementKind::kSlot,              "slots",              1},
  {ElementKind::kFan,               "fans",               3},
  {ElementKind::kTemperatureSensor, "temperatureSensors", 4},
  {ElementKind::kPowerSupply,       "powerSupplies",      2},
  {ElementKind::kDoorLock,          "doorLocks",          5},
  {ElementKind::kAlarm,             "alarms",             6},
  {ElementKind::kEnclosure,         nullptr,             14},
  {ElementKind::kVoltageSensor,     "voltageSensors",    18},
  {ElementKind::kExpander,          "expanders",         24},
};

constexpr StatusWord kStatusWords[] = {
  // text             SES  SAF-TE fan  SAF-TE power supply
  {"unknown",           6, 0x80,       0x80},
  {"ok",                1, 0x00,       0x00},
  {"failed",            2, 0x01,       0x10},
  {"off",               1, 0x03,       0x01},
  {"not installed",     5, 0x02,       0x20},
  {"critical",          2, 0x01,       0x10},
  {"noncritical",       3, 0x00,       0x00},
  {"warning",           3, 0x00,       0x00},
  {"failure",           2, 0x01,       0x10},
  {"unrecoverable",     4, 0x01,       0x10},
  {"not available",     7, 0x80,       0x80},
  {"unsupported",       0, 0x80,       0x80},
};
// clang-format on

const json* subEnclosureOf(const json& enclosure, int subEnclosure) {
  // A missing or non-array list, or an index outside 0..size-1, gives null, so callers test for
  // null instead of checking bounds.
  const auto list = enclosure.find("subEnclosures");
  if (list == enclosure.end() || !list->is_array() || subEnclosure < 0 ||
      subEnclosure >= static_cast<int>(list->size()))
    return nullptr;
  return &(*list)[static_cast<size_t>(subEnclosure)];
}

}  // namespace

// In the fixed format, byte 2 holds the sense key and bytes 12 and 13 the additional sense code
// and qualifier; every other byte stays zero from the value-initialized array.
SenseData makeSense(uint8_t key, uint8_t code, uint8_t qualifier) {
  SenseData sense{};
  sense[0] = kSenseCurrentFixed;
  sense[2] = key;
  sense[7] = kSenseAdditionalLength;
  sense[12] = code;
  sense[13] = qualifier;
  return sense;
}

ScsiAnswer failedAnswer(uint16_t error, uint8_t key, uint8_t code, uint8_t qualifier) {
  ScsiAnswer answer;
  answer.firmwareError = error;
  answer.hasSense = true;
  answer.sense = makeSense(key, code, qualifier);
  return answer;
}

const std::vector<ElementKindRow>& elementKinds() {
  return kElementKinds;
}

// An unknown kind falls back to the first row, the slots.
const ElementKindRow& elementKind(ElementKind kind) {
  for (const ElementKindRow& row : kElementKinds)
    if (row.kind == kind) return row;
  return kElementKinds.front();
}

// The match is on exact text, so any word not in the table reads as the first row, "unknown".
const StatusWord& statusWord(const std::string& text) {
  for (const StatusWord& word : kStatusWords)
    if (text == word.text) return word;
  return kStatusWords[0];
}

int enclosureKind(const json& enclosure) {
  return static_cast<int>(numberAt(enclosure, "kind", kKindSingleProcessor));
}

int enclosurePosition(const json& enclosure) {
  return static_cast<int>(numberAt(enclosure, "position", -1));
}

// The listed sub-enclosures are capped by the kind: kind 1 with 10 listed gives 8, kind 2 with 3
// listed gives 1, and a missing list gives 0.
int subEnclosureCount(const json& enclosure) {
  const auto list = enclosure.find("subEnclosures");
  const int listed = list != enclosure.end() && list->is_array() ? static_cast<int>(list->size()) : 0;
  const int most = enclosureKind(enclosure) == kKindUnitPerSubEnclosure ? kMaxSubEnclosures : 1;
  return std::min(listed, most);
}

std::vector<const json*> elementsOf(const json& enclosure, int subEnclosure, ElementKind kind) {
  std::vector<const json*> elements;
  const json* sub = subEnclosureOf(enclosure, subEnclosure);
  if (sub == nullptr) return elements;
  // The enclosure kind has no list key, so its one element is the sub-enclosure object itself.
  const char* key = elementKind(kind).key;
  if (key == nullptr) {
    elements.push_back(sub);
    return elements;
  }
  const auto list = sub->find(key);
  if (list != sub->end() && list->is_array())
    for (const json& element : *list) elements.push_back(&element);
  return elements;
}

// This reuses the const lookup, and the pointers point into the mutable enclosure the caller
// passed, so controls can change elements in place.
std::vector<json*> elementsOf(json& enclosure, int subEnclosure, ElementKind kind) {
  std::vector<json*> elements;
  for (const json* element : elementsOf(static_cast<const json&>(enclosure), subEnclosure, kind))
    elements.push_back(const_cast<json*>(element));
  return elements;
}

// Sums the slot counts of the earlier sub-enclosures: with 4 and 6 slots in sub-enclosures 0 and
// 1, sub-enclosure 2 starts at 10, and an absent one counts as zero.
int firstSlotIndex(const json& enclosure, int subEnclosure) {
  int first = 0;
  for (int sub = 0; sub < subEnclosure; ++sub)
    first += static_cast<int>(elementsOf(enclosure, sub, ElementKind::kSlot).size());
  return first;
}

DriveSlots::DriveSlots(const json& drives) {
  if (!drives.is_array()) return;
  // A drive with no status defaults to 0x81, which has the present bit, so it counts as seated.
  // emplace keeps an existing key, so the first present drive naming a slot holds it.
  for (const json& drive : drives)
    if (numberAt(drive, "status", 0x81) & kDrivePresentBit)
      seated_.emplace(std::make_pair(numberAt(drive, "enclosure", 0xFF), numberAt(drive, "slot", 0xFF)),
                      &drive);
}

const json* DriveSlots::drive(int position, int slotIndex) const {
  const auto found = seated_.find({position, slotIndex});
  return found == seated_.end() ? nullptr : found->second;
}

// Blanks fill the whole field and at most `width` bytes are copied, with no NUL: width 8 and "ABC"
// give "ABC" plus five blanks.
void putPaddedText(uint8_t* bytes, size_t width, const std::string& text) {
  std::memset(bytes, ' ', width);
  std::memcpy(bytes, text.data(), std::min(text.size(), width));
}

// A sub-enclosure that has the key wins; otherwise, or when the sub-enclosure is absent, the
// enclosure-level value is read.
std::string identityText(const json& enclosure, int subEnclosure, const char* key) {
  if (const json* sub = subEnclosureOf(enclosure, subEnclosure))
    if (sub->contains(key)) return textAt(*sub, key);
  return textAt(enclosure, key);
}

// A boolean applies to every page, and an array fails a page when any item's number equals it. Any
// other type, or no key, fails nothing.
bool pageFails(const json& enclosure, int page) {
  const auto failing = enclosure.find("failing");
  if (failing == enclosure.end()) return false;
  if (failing->is_boolean()) return failing->get<bool>();
  if (!failing->is_array()) return false;
  return std::any_of(failing->begin(), failing->end(),
                     [page](const json& item) { return numberValue(item, -1) == page; });
}

}  // namespace zt::vhost
