/*
 * Serves reads and writes of a controller's parameters by table and index, handing them to
 * checkedRead and checkedWrite when the store is checked. Otherwise a read looks in the
 * controller's "parameters" object first, then in the field kNamedParameters names, then in values
 * computed from the drive and unit lists through index_, and encodes what it finds into the
 * request's bytes. A write decodes the bytes in the shape of the value it replaces, stores them in
 * the named field or as a "parameters" override, and then invalidates index_ so later lookups see
 * the change.
 */
#include "vhost/firmware/parameter_store.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

// Maps a table and index to a key of the controller object; storedValue consults it only when
// "parameters" holds no override for the pair.
constexpr NamedParameter kNamedParameters[] = {
    {0x0008, 2, "enclosureProtocol"},
    {0x0402, 2, "monitorVersion"},
    {0x0402, 3, "firmwareVersion"},
    {0x0402, 4, "biosVersion"},
    {0x0402, 5, "pcbVersion"},
    {0x0402, 6, "achipVersion"},
    {0x0402, 7, "pchipVersion"},
    {0x0402, 8, "model"},
    {0x0402, 9, "serial"},
    {0x0402, 10, "memorySize"},
    {0x0402, 11, "featureLevel"},
    {0x0402, 14, "archId"},
    {0x0403, 3, "ports"},
    {0x0403, 26, "featureWord"},
};

// Linear search over the table above; null for any pair that is not named.
const NamedParameter* namedParameter(uint16_t table, uint16_t index) {
  for (const NamedParameter& named : kNamedParameters)
    if (named.table == table && named.index == index) return &named;
  return nullptr;
}

/// Parameters of the per-port and per-unit tables, from the fields of a
/// drive or unit of the controller's lists.
struct ListField {
  uint16_t index;
  const char* key;
  // kNumber32 reads the same number as kNumber but clamps it to 0xFFFFFFFF; fallback is the value
  // used when the drive or unit lacks the key.
  enum Kind { kText, kNumber, kNumber32 } kind;
  int64_t fallback;
};
// Indexes 2 and 23 both read "capacity": a drive of 5000000000 sectors reads 0xFFFFFFFF at index 2
// and the full count at 23; a drive without "unit" reads 0xFF at index 11.
constexpr ListField kDriveFields[] = {
    {2, "capacity", ListField::kNumber32, 0},  // 32-bit capacity in sectors, saturated
    {3, "model", ListField::kText, 0},        {4, "serial", ListField::kText, 0},
    {11, "unit", ListField::kNumber, 0xFF},   {14, "firmware", ListField::kText, 0},
    {23, "capacity", ListField::kNumber, 0},
};
// A unit without "volumes" reads 1 at index 16.
constexpr ListField kUnitFields[] = {
    {16, "volumes", ListField::kNumber, 1},
    {17, "name", ListField::kText, 0},
    {18, "serial", ListField::kText, 0},
    {19, "capacity", ListField::kNumber, 0},
};

/// Tables every controller has.
constexpr uint16_t kControllerTables[] = {0x0002, 0x0003, 0x0008, 0x0402, 0x0403};

}  // namespace

// The index is written in decimal after the table's text, so table 0x0402 index 14 gives
// "0x0402:14".
std::string ParameterStore::key(uint16_t table, uint16_t index) {
  return hexText(table) + ":" + std::to_string(index);
}

// An override in "parameters" wins over the named field, so the test's "0x0402:14" of 9 is read
// rather than "archId" of 7; a "parameters" that is not an object is ignored.
const nlohmann::json* ParameterStore::storedValue(uint16_t table, uint16_t index) const {
  const auto parameters = controller_.find("parameters");
  if (parameters != controller_.end() && parameters->is_object()) {
    const auto found = parameters->find(key(table, index));
    if (found != parameters->end()) return &*found;
  }
  if (const NamedParameter* named = namedParameter(table, index)) {
    const auto found = controller_.find(named->field);
    if (found != controller_.end()) return &*found;
  }
  return nullptr;
}

// Tables 0x0002 and 0x0003 give counts and per-port or per-unit arrays; the per-port and per-unit
// tables give the fields listed in kDriveFields and kUnitFields of the object the table stands
// for.
bool ParameterStore::derivedValue(uint16_t table, uint16_t index, nlohmann::json* value) const {
  const nlohmann::json& drives = index_.drives();
  const nlohmann::json& units = index_.units();
  if (table == 0x0002 && index == 2) {
    *value = drives.size();
    return true;
  }
  if (table == 0x0002 && index == 3) {
    // One byte per port: bit 7 a drive is present, bit 0 it is usable.
    std::vector<int> status(kPortLimit, 0);
    for (const nlohmann::json& item : drives) {
      const int64_t port = numberAt(item, "port", -1);
      if (port >= 0 && port < kPortLimit)
        status[static_cast<size_t>(port)] = static_cast<int>(numberAt(item, "status", 0x81));
    }
    *value = status;
    return true;
  }
  if (table == 0x0003 && index == 2) {
    *value = units.size();
    return true;
  }
  if (table == 0x0003 && index == 3) {
    // One byte per unit number 0..63, 1 where a unit with that number exists, 0 elsewhere.
    std::vector<int> present(kUnitLimit, 0);
    for (const nlohmann::json& item : units) {
      const int64_t number = numberAt(item, "number", -1);
      if (number >= 0 && number < kUnitLimit) present[static_cast<size_t>(number)] = 1;
    }
    *value = present;
    return true;
  }
  // Drive tables run 0x0200..0x027F and unit tables 0x0300..0x033F; table 0x0202 stands for the
  // drive on port 2, 0x0303 for unit 3.
  const bool driveTable = table >= kDriveTableBase && table < kDriveTableBase + kPortLimit;
  const bool unitTable = table >= kUnitTableBase && table < kUnitTableBase + kUnitLimit;
  if (driveTable || unitTable) {
    const nlohmann::json* item =
        driveTable ? drive(table - kDriveTableBase) : unit(table - kUnitTableBase);
    // With no object on that port or number nothing is derived, and tableExists also fails for the
    // table, so the read reports kNoSuchTable.
    if (item == nullptr) return false;
    const ListField* first = driveTable ? std::begin(kDriveFields) : std::begin(kUnitFields);
    const ListField* last = driveTable ? std::end(kDriveFields) : std::end(kUnitFields);
    // The first row whose index matches gives the value; an index with no row falls through to
    // false.
    for (const ListField* field = first; field != last; ++field) {
      if (field->index != index) continue;
      if (field->kind == ListField::kText)
        *value = textAt(*item, field->key);
      else if (field->kind == ListField::kNumber32)
        *value = std::min<int64_t>(numberAt(*item, field->key, field->fallback), 0xFFFFFFFF);
      else
        *value = numberAt(*item, field->key, field->fallback);
      return true;
    }
  }
  return false;
}

// A table exists when it is one every controller has, when its per-port or per-unit object is
// present, or when any override key starts with its text, so a table such as 0x0407 can exist
// through "parameters" alone.
bool ParameterStore::tableExists(uint16_t table) const {
  if (std::find(std::begin(kControllerTables), std::end(kControllerTables), table) !=
      std::end(kControllerTables))
    return true;
  if (table >= kDriveTableBase && table < kDriveTableBase + kPortLimit)
    return drive(table - kDriveTableBase) != nullptr;
  if (table >= kUnitTableBase && table < kUnitTableBase + kUnitLimit)
    return unit(table - kUnitTableBase) != nullptr;
  const auto parameters = controller_.find("parameters");
  if (parameters == controller_.end() || !parameters->is_object()) return false;
  // The colon keeps the prefix from matching a key whose table text only begins with this table's
  // text.
  const std::string prefix = hexText(table) + ":";
  for (const auto& entry : parameters->items())
    if (entry.key().compare(0, prefix.size(), prefix) == 0) return true;
  return false;
}

uint16_t ParameterStore::read(uint16_t table, uint16_t index, uint8_t* value, size_t size) const {
  if (checked_) return checkedRead(table, index, value, size);
  if (const nlohmann::json* stored = storedValue(table, index)) {
    encodeValue(*stored, value, size);
    return kParameterOk;
  }
  nlohmann::json derived;
  if (derivedValue(table, index, &derived)) {
    encodeValue(derived, value, size);
    return kParameterOk;
  }
  // No value found: kNoSuchIndex when the table exists, kNoSuchTable otherwise.
  return tableExists(table) ? kNoSuchIndex : kNoSuchTable;
}

uint16_t ParameterStore::write(uint16_t table, uint16_t index, const uint8_t* value, size_t size) {
  const uint16_t error = checked_ ? checkedWrite(table, index, value, size)
                                  : uncheckedWrite(table, index, value, size);
  // A write may change what the lookups go by: a port, a unit's number, a
  // drive's status.
  index_.invalidate();
  return error;
}

uint16_t ParameterStore::uncheckedWrite(uint16_t table, uint16_t index, const uint8_t* value,
                                        size_t size) {
  // Unknown tables are refused before anything is stored.
  if (!tableExists(table)) return kNoSuchTable;
  const NamedParameter* named = namedParameter(table, index);
  auto parameters = controller_.find("parameters");
  const bool overridden =
      parameters != controller_.end() && parameters->contains(key(table, index));
  // A named parameter is written to its controller field only while no override exists; once one
  // does, the write goes to the override, since reads prefer it.
  if (named != nullptr && !overridden) {
    // operator[] creates the field as null when absent; decodeValue then makes a number for 1, 2,
    // 4 or 8 bytes and a byte array otherwise.
    nlohmann::json& field = controller_[named->field];
    field = decodeValue(field, value, size);
    return kParameterOk;
  }
  // The shape is the stored value, else the derived one; with neither it stays null. A written
  // derived value becomes an override and shadows the derivation from then on.
  nlohmann::json shape;
  if (const nlohmann::json* stored = storedValue(table, index))
    shape = *stored;
  else
    derivedValue(table, index, &shape);
  // Test case: a 3-byte write to 0x0403:62, which has no value, is stored as the array [1, 2, 3].
  nlohmann::json& slot = controller_["parameters"][key(table, index)];
  slot = decodeValue(shape, value, size);
  return kParameterOk;
}

void encodeValue(const nlohmann::json& value, uint8_t* bytes, size_t size) {
  // Zeroing first pads every shorter value with zero bytes.
  std::memset(bytes, 0, size);
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    // At most size - 1 bytes are copied so the last byte stays NUL: "ZC-5224ML" read into 8 bytes
    // gives "ZC-5224"; a size of 0 copies nothing.
    std::memcpy(bytes, text.data(), std::min(text.size(), size > 0 ? size - 1 : 0));
  } else if (value.is_array()) {
    // Array elements beyond size are dropped, and each element keeps only its low byte.
    for (size_t i = 0; i < value.size() && i < size; ++i)
      bytes[i] = static_cast<uint8_t>(numberValue(value[i]));
  } else {
    // Numbers go out little-endian; bytes past the eighth stay zero, and a negative number travels
    // as its two's-complement bits.
    const uint64_t number = static_cast<uint64_t>(numberValue(value));
    for (size_t i = 0; i < size && i < sizeof number; ++i)
      bytes[i] = static_cast<uint8_t>(number >> (8 * i));
  }
}

nlohmann::json decodeValue(const nlohmann::json& shape, const uint8_t* bytes, size_t size) {
  // A text ends at the first NUL or after size bytes, whichever comes first.
  if (shape.is_string())
    return std::string(reinterpret_cast<const char*>(bytes),
                       strnlen(reinterpret_cast<const char*>(bytes), size));
  const bool integerSize = size == 1 || size == 2 || size == 4 || size == 8;
  // Bytes of 1, 2, 4 or 8 under a number or null shape are read little-endian as an unsigned
  // number; any other size, or any other shape, becomes an array of the raw bytes.
  if ((shape.is_number() || shape.is_null()) && integerSize) {
    uint64_t number = 0;
    for (size_t i = 0; i < size; ++i) number |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return number;
  }
  return std::vector<int>(bytes, bytes + size);
}

}  // namespace zt::vhost
