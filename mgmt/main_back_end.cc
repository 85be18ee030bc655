// MainBackEnd's plain parameter operations and the checks they share.
#include "mgmt/main_back_end.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "mgmt/back_end_support.h"
#include "mgmt/directory_io.h"
#include "mgmt/last_error.h"
#include "mgmt/management_lock.h"
#include "mgmt/parameter_directory.h"

namespace zt {
namespace {

// A zero mask means the row covers the whole value. Otherwise the field is shifted down and
// masked: shift 4, mask 3 and raw 0x35 give 3.
uint64_t fieldOf(const ParameterOperation& row, uint64_t raw) {
  if (row.mask == 0) return raw;
  return (raw >> row.shift) & row.mask;
}

// Clears the field's bits, then inserts the shifted value; value bits beyond the mask are dropped.
// With shift 4, mask 3, raw 0x35 and value 1 the result is 0x15. The mask is widened to 64 bits
// before it is shifted.
uint64_t withField(const ParameterOperation& row, uint64_t raw, uint64_t value) {
  const uint64_t field = uint64_t{row.mask} << row.shift;
  return (raw & ~field) | ((value << row.shift) & field);
}

}  // namespace

// MainBackEnd looks operations up in its main table, ExtendedBackEnd in its extended table.
const ParameterOperation* MainBackEnd::parameterOperation(OperationId operation) const {
  return mainParameterOperation(operation);
}

const ParameterOperation* ExtendedBackEnd::parameterOperation(OperationId operation) const {
  return extendedParameterOperation(operation);
}

const ParameterOperation* MainBackEnd::rowFor(OperationId operation, bool write) const {
  const ParameterOperation* row = parameterOperation(operation);
  // Reads need a kRead row and writes need any other access. An unknown operation or a mismatch in
  // either direction reports not supported and yields null.
  if (row == nullptr || (row->access != Access::kRead) != write) {
    notSupported();
    return nullptr;
  }
  return row;
}

// Controller parameters use the base table itself; drives and units add their port or unit number,
// so port 5 reads table base + 5. Each id is checked first.
int MainBackEnd::resolveTable(Subject subject, ObjectId id, uint16_t base, uint16_t* table) {
  switch (subject) {
    case Subject::kController:
      *table = base;
      return 0;
    case Subject::kDrive: {
      int port = 0;
      if (checkDriveId(id, &port) != 0) return -1;
      *table = static_cast<uint16_t>(base + port);
      return 0;
    }
    case Subject::kUnit: {
      int unit = 0;
      if (checkExistingUnit(id, kApiInvalidUnitId, &unit) != 0) return -1;
      *table = static_cast<uint16_t>(base + unit);
      return 0;
    }
  }
  // Reached only for a subject value outside the three cases.
  return failWith(kApiInvalidArgument);
}

int MainBackEnd::checkPrecondition(Precondition precondition, ObjectId id) {
  switch (precondition) {
    case Precondition::kNone:
      return 0;
    case Precondition::kBattery:
      return checkBatteryUnit(id);
    case Precondition::kLevelAbove35:
    case Precondition::kLevelAbove36: {
      uint32_t level = 0;
      if (readFeatureLevel(id, &level) != 0) return -1;
      const uint32_t above = precondition == Precondition::kLevelAbove35 ? 35 : 36;
      // The level must be strictly above the threshold: 36 passes kLevelAbove35, 35 fails it.
      return level > above ? 0 : failWith(kApiNotSupported);
    }
  }
  return 0;
}

// Each read and write follows this order: find the row, check its precondition, resolve the table,
// then talk to the id's controller.
int MainBackEnd::readValue(OperationId operation, ObjectId id, uint64_t* value) {
  const ParameterOperation* row = rowFor(operation, false);
  uint16_t table = 0;
  if (row == nullptr || checkPrecondition(row->precondition, id) != 0 ||
      resolveTable(row->subject, id, row->table, &table) != 0)
    return -1;
  uint64_t raw = 0;
  if (readNumberParameter(controllerOf(id), table, row->index, &raw) != 0) return -1;
  *value = fieldOf(*row, raw);
  return 0;
}

int MainBackEnd::readText(OperationId operation, ObjectId id, char* text, size_t size) {
  // Cleared first, so a caller whose read fails sees an empty text rather than stale contents.
  if (size > 0) text[0] = '\0';
  const ParameterOperation* row = rowFor(operation, false);
  uint16_t table = 0;
  if (row == nullptr || checkPrecondition(row->precondition, id) != 0 ||
      resolveTable(row->subject, id, row->table, &table) != 0)
    return -1;
  // A text of variable length (the diagnostic text) is asked for at its
  // full capacity; the firmware pads it with NULs.
  const ParameterRow* parameter = findParameter(table, row->index);
  const size_t valueSize = parameter == nullptr ? 0 : parameterCapacity(*parameter);
  // One byte more than the field, so the copy is terminated even when the firmware fills every
  // byte. An unknown parameter gives a zero-size read.
  std::vector<char> value(valueSize + 1, '\0');
  if (readSizedParameter(controllerOf(id), table, row->index, valueSize, value.data(),
                         valueSize) != 0)
    return -1;
  copyText(value.data(), valueSize, text, size);
  return 0;
}

int MainBackEnd::readBytes(OperationId operation, ObjectId id, void* data, size_t size) {
  const ParameterOperation* row = rowFor(operation, false);
  uint16_t table = 0;
  if (row == nullptr || checkPrecondition(row->precondition, id) != 0 ||
      resolveTable(row->subject, id, row->table, &table) != 0)
    return -1;
  // The caller's buffer and size go straight to the directory read, with no copy in between.
  return readDirectoryParameter(controllerOf(id), table, row->index, data, size);
}

int MainBackEnd::writeValue(OperationId operation, ObjectId id, uint64_t value) {
  const ParameterOperation* row = rowFor(operation, true);
  uint16_t table = 0;
  if (row == nullptr || checkPrecondition(row->precondition, id) != 0 ||
      resolveTable(row->subject, id, row->table, &table) != 0)
    return -1;
  // A kWriteFixed row ignores the caller's value and writes the row's own constant.
  const uint64_t wanted = row->access == Access::kWriteFixed ? row->fixed : value;
  const ObjectId controller = controllerOf(id);
  // A whole-value write needs no read first.
  if (row->mask == 0) return writeNumberParameter(controller, table, row->index, wanted);
  auto readModifyWrite = [&]() {
    uint64_t raw = 0;
    if (readNumberParameter(controller, table, row->index, &raw) != 0) return -1;
    return writeNumberParameter(controller, table, row->index, withField(*row, raw, wanted));
  };
  // Holding the lock across both the read and the write keeps other lock holders from changing the
  // value between them.
  if (row->locked) return withManagementLock(controller, kSettingLockTimeout, readModifyWrite);
  return readModifyWrite();
}

int MainBackEnd::writeText(OperationId operation, ObjectId id, const char* text) {
  const ParameterOperation* row = rowFor(operation, true);
  uint16_t table = 0;
  if (row == nullptr || checkPrecondition(row->precondition, id) != 0 ||
      resolveTable(row->subject, id, row->table, &table) != 0)
    return -1;
  // The firmware's field keeps a terminating NUL.
  const size_t valueSize = parameterSize(table, row->index);
  std::vector<char> value(valueSize, '\0');
  // At most valueSize − 1 bytes are copied, so at least one NUL remains: with a 16-byte field, a
  // 20-character text keeps 15 characters. A zero-size field copies nothing.
  const size_t length = valueSize == 0 ? 0 : strnlen(text, valueSize - 1);
  std::memcpy(value.data(), text, length);
  // The whole field is sent, padded with NULs after the text.
  return writeDirectoryParameter(controllerOf(id), table, row->index, value.data(), value.size());
}

}  // namespace zt
