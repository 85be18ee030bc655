// The parameters of one virtual controller, addressed by table and index as
// the firmware's parameter commands address them.
//
// A command-queue controller follows the parameter directory
// (mgmt/parameter_directory.h): a parameter the directory lacks does not
// exist, a request must carry the parameter's size, writes to read-only
// parameters are refused, and per-port and per-unit tables exist only for
// ports with a drive and units that exist. Values come, in this order, from
// the controller's "parameters" object (keys "0xTTTT:I"), from the fields
// parameter_layout.h names, and from code that computes them from the
// controller's drives, units, battery unit and schedules.
//
// The legacy firmware keeps tables of its own and is not checked: its
// values come from "parameters", the named fields and the drive and unit
// lists.
//
// A value is encoded into as many bytes as the request asks for: numbers
// little-endian, texts NUL-padded, arrays byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "vhost/firmware/controller_index.h"

namespace zt::vhost {

/// Firmware error codes of parameter commands (message table 3).
enum ParameterError : uint16_t {
  kParameterOk = 0,
  kUnitNotPresent = 0x010A,        ///< "Logical unit not present"
  kNoSuchTable = 0x010B,           ///< "Parameter table does not exist"
  kNoSuchIndex = 0x010C,           ///< "Parameter index does not exist"
  kInvalidPortOperation = 0x010E,  ///< "Invalid operation for specified port"
  kSizeMismatch = 0x010F,          ///< "Parameter item size mismatch"
  kNotChangeable = 0x01D2,         ///< "Parameter not changeable"
  kBatteryReadOnly = 0x0322,       ///< "Cannot write a read-only BBU parameter"
  kBatteryNotPresent = 0x0382,     ///< "BBU not present"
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
  /// `checked`: the controller follows the parameter directory (every
  /// command-queue controller); the legacy firmware's tables are its own.
  explicit ParameterStore(nlohmann::json& controller, bool checked = false)
      : controller_(controller), checked_(checked), index_(controller) {}

  /// Fills `value` (size bytes). kParameterOk or a ParameterError.
  uint16_t read(uint16_t table, uint16_t index, uint8_t* value, size_t size) const;
  /// Stores size bytes. kParameterOk or a ParameterError.
  uint16_t write(uint16_t table, uint16_t index, const uint8_t* value, size_t size);

  /// "0x0402:14"
  static std::string key(uint16_t table, uint16_t index);

  /// The drive on a port, or null.
  const nlohmann::json* drive(int port) const { return index_.drive(port); }
  /// The unit with a number, or null.
  const nlohmann::json* unit(int number) const { return index_.unit(number); }

  /// The lookups into the controller's lists that the store reads through.
  /// Whoever changes a drive, a unit or an enclosure invalidates it; the
  /// store does after each write.
  ControllerIndex& index() { return index_; }

 private:
  uint16_t checkedRead(uint16_t table, uint16_t index, uint8_t* value, size_t size) const;
  uint16_t checkedWrite(uint16_t table, uint16_t index, const uint8_t* value, size_t size);
  /// A write to the legacy firmware's tables.
  uint16_t uncheckedWrite(uint16_t table, uint16_t index, const uint8_t* value, size_t size);
  /// The firmware error of addressing a per-object table whose object is
  /// absent, or of a battery parameter without a battery unit; 0 when fine.
  uint16_t objectError(uint16_t table, uint16_t index, int object) const;
  /// The object of the system file a field lives in; null when absent.
  nlohmann::json* fieldOwner(uint16_t table, uint16_t index, int object);
  const nlohmann::json* fieldOwner(uint16_t table, uint16_t index, int object) const;
  /// A computed parameter of a command-queue controller; false when it is not one.
  bool computedValue(uint16_t table, uint16_t index, int object, size_t size,
                     nlohmann::json* value) const;
  /// Stores a computed parameter that may be written; false when it is not one.
  bool storeComputed(uint16_t table, uint16_t index, int object, const uint8_t* value,
                     size_t size);
  int portCount() const;

  /// The stored value of a parameter, or null when none is stored or named.
  const nlohmann::json* storedValue(uint16_t table, uint16_t index) const;
  /// Values derived from the drive and unit lists; false when not derived.
  bool derivedValue(uint16_t table, uint16_t index, nlohmann::json* value) const;
  bool tableExists(uint16_t table) const;

  nlohmann::json& controller_;
  bool checked_;
  ControllerIndex index_;
};

/// The table a command-queue parameter command names. Table ids travel
/// with bit 15 set, and some tables have it set already (0x8006 ...): the
/// id as sent is taken when the directory has such a table, else the id
/// without the bit.
uint16_t tableOfRequest(uint16_t sent);

/// Encodes a value into `size` bytes (see the file comment).
void encodeValue(const nlohmann::json& value, uint8_t* bytes, size_t size);
/// Decodes written bytes in the shape of the value they replace: a text
/// stays a text, a number (or nothing) of 1, 2, 4 or 8 bytes a number, the
/// rest an array of bytes.
nlohmann::json decodeValue(const nlohmann::json& shape, const uint8_t* bytes, size_t size);

}  // namespace zt::vhost
