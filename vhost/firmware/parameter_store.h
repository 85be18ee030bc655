// The parameters of one virtual controller, addressed by table and index as
// the firmware's parameter commands address them.
//
// Values come, in this order, from the controller's "parameters" object
// (keys "0xTTTT:I"), from named fields of the controller (the rows of
// kNamedParameters), and from the controller's drive and unit lists. A
// value is encoded into as many bytes as the request asks for: numbers
// little-endian, texts NUL-padded, arrays byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace zt::vhost {

/// Firmware error codes of parameter commands (message table 3).
enum ParameterError : uint16_t {
  kParameterOk = 0,
  kNoSuchTable = 0x010B,  ///< "Parameter table does not exist"
  kNoSuchIndex = 0x010C,  ///< "Parameter index does not exist"
};

/// A controller parameter that the system file names instead of numbering.
struct NamedParameter {
  uint16_t table;
  uint16_t index;
  const char* field;  ///< key in the controller object
};

/// Tables of the per-port and per-unit parameters.
constexpr uint16_t kDriveTableBase = 0x0200;
constexpr uint16_t kUnitTableBase = 0x0300;
constexpr int kPortLimit = 128;
constexpr int kUnitLimit = 64;

class ParameterStore {
 public:
  /// `controller` is the controller's object in the system document; it must outlive the store.
  explicit ParameterStore(nlohmann::json& controller) : controller_(controller) {}

  /// Fills `value` (size bytes). kParameterOk or a ParameterError.
  uint16_t read(uint16_t table, uint16_t index, uint8_t* value, size_t size) const;
  /// Stores size bytes. kParameterOk or a ParameterError.
  uint16_t write(uint16_t table, uint16_t index, const uint8_t* value, size_t size);

  /// "0x0402:14"
  static std::string key(uint16_t table, uint16_t index);

  /// The drive on a port, or null.
  const nlohmann::json* drive(int port) const;
  /// The unit with a number, or null.
  const nlohmann::json* unit(int number) const;

 private:
  /// The stored value of a parameter, or null when none is stored or named.
  const nlohmann::json* storedValue(uint16_t table, uint16_t index) const;
  /// Values derived from the drive and unit lists; false when not derived.
  bool derivedValue(uint16_t table, uint16_t index, nlohmann::json* value) const;
  bool tableExists(uint16_t table) const;

  nlohmann::json& controller_;
};

/// Encodes a value into `size` bytes (see the file comment).
void encodeValue(const nlohmann::json& value, uint8_t* bytes, size_t size);
/// Decodes written bytes in the shape of the value they replace: a text
/// stays a text, a number (or nothing) of 1, 2, 4 or 8 bytes a number, the
/// rest an array of bytes.
nlohmann::json decodeValue(const nlohmann::json& shape, const uint8_t* bytes, size_t size);

}  // namespace zt::vhost
