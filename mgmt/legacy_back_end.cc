/*
 * Serves management operations for the oldest controller series by reading and writing the
 * controller's parameter tables and by sending command packets through the driver. Plain gets and
 * sets look up their parameter row in kLegacyParameters, and resolve() then picks the table for
 * the port or unit being addressed. Parameter reads go through a request cache, so repeated reads
 * within one command reach the controller once. Unit queries read the raw unit descriptor and turn
 * it into the generic descriptor tree before answering. Operations that change units check port
 * statuses and the descriptor before sending a packet, and each failure is recorded in the
 * last-error record.
 */
#include "mgmt/legacy_back_end.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "driver/driver_command.h"
#include "driver/dry_run.h"
#include "driver/driver_table.h"
#include "driver/unit_notification.h"
#include "mgmt/back_end_support.h"
#include "mgmt/event_record.h"
#include "mgmt/firmware_command.h"
#include "mgmt/image_file.h"
#include "mgmt/last_error.h"
#include "mgmt/message_lookup.h"
#include "mgmt/message_tables.h"
#include "mgmt/request_cache.h"

namespace zt {
namespace {

/// A plain parameter operation of the oldest series.
struct LegacyParameter {
  // Matched against the requested operation by a linear search; the first matching row wins.
  OperationId operation;
  // Several operations can share one row, such as a get and a set of the same rate, or the port
  // count used as every limit.
  const ParameterRow& parameter;  ///< from the list's legacy rows
};

// clang-format off
constexpr LegacyParameter kLegacyParameters[] = {
    {OperationId::mgmt_get_ctl_monitor_version,    param::kLegacyMonitorVersion},
    {OperationId::mgmt_get_ctl_firmware_version,   param::kLegacyFirmwareVersion},
    {OperationId::mgmt_get_ctl_bios_version,       param::kLegacyBiosVersion},
    {OperationId::mgmt_get_ctl_pcb_version,        param::kLegacyPcbVersion},
    {OperationId::mgmt_get_ctl_achip_version,      param::kLegacyAchipVersion},
    {OperationId::mgmt_get_ctl_pchip_version,      param::kLegacyPchipVersion},
    {OperationId::mgmt_get_ctl_model,              param::kLegacyControllerModel},
    {OperationId::mgmt_get_ctl_serial,             param::kLegacyControllerSerial},
    {OperationId::mgmt_get_ctl_memory_size,        param::kLegacyMemorySize},
    // The series has one drive per port and a unit per drive at most, so
    // the port count is also every limit of units and drives.
    {OperationId::mgmt_get_ctl_num_ports,          param::kLegacyPortCount},
    {OperationId::mgmt_get_ctl_unit_limit,         param::kLegacyPortCount},
    {OperationId::mgmt_get_ctl_max_units,          param::kLegacyPortCount},
    {OperationId::mgmt_get_ctl_max_drives_per_unit, param::kLegacyPortCount},
    {OperationId::mgmt_get_ctl_num_drives,         param::kLegacyDriveCount},
    {OperationId::mgmt_get_ctl_rebuild_rate,       param::kLegacyRebuildRate},
    {OperationId::mgmt_get_ctl_verify_rate,        param::kLegacyVerifyRate},
    {OperationId::mgmt_set_ctl_rebuild_rate,       param::kLegacyRebuildRate},
    {OperationId::mgmt_set_ctl_verify_rate,        param::kLegacyVerifyRate},
    {OperationId::mgmt_get_drive_model,            param::kLegacyDriveModel},
    {OperationId::mgmt_get_drive_serial,           param::kLegacyDriveSerial},
    {OperationId::mgmt_get_drive_firmware_version, param::kLegacyDriveFirmwareVersion},
    {OperationId::mgmt_get_unit_write_cache,       param::kLegacyUnitWriteCache},
    {OperationId::mgmt_get_ctl_diag_text,          param::kLegacyDiagnosticText},
};
// clang-format on

/// A legacy value's size byte: the series' parameters hold 255 bytes at most.
uint8_t legacySize(const ParameterRow& parameter) {
  // Keeps only the low byte of the row's size, which becomes the length of the parameter packet.
  return static_cast<uint8_t>(parameter.size);
}

// Returns nullptr for an operation that is not in the table; rowOrFail turns that case into a
// recorded error.
const LegacyParameter* legacyParameter(OperationId operation) {
  for (const LegacyParameter& row : kLegacyParameters)
    if (row.operation == operation) return &row;
  return nullptr;
}

/// The table the row addresses for `id` and the unit byte of the packet.
int resolve(const LegacyParameter& row, ObjectId id, uint16_t* table, uint8_t* unit) {
  *table = row.parameter.table;
  *unit = 0;
  // Port-scoped rows check the drive id, refuse ports beyond the series' count, and take the table
  // for that port. Unit-scoped rows require a unit id below kLegacyUnits and also put the unit
  // number into the packet. Controller-scoped rows keep the row's own table and unit 0.
  if (row.parameter.scope == ParameterScope::kPort) {
    int port = 0;
    if (checkDriveId(id, &port) != 0) return -1;
    if (port >= kLegacyPorts) return failWith(kApiInvalidDriveId);
    *table = row.parameter.at(port).table;
  } else if (row.parameter.scope == ParameterScope::kUnit) {
    if (idTag(id) != kTagUnit || idByte(id, kIdUnit) >= kLegacyUnits)
      return failWith(kApiInvalidUnitId);
    *unit = idByte(id, kIdUnit);
    *table = row.parameter.at(*unit).table;
  }
  return 0;
}

// Records kApiNotSupported here, so callers only need to return -1 when they get nullptr.
const LegacyParameter* rowOrFail(OperationId operation) {
  const LegacyParameter* row = legacyParameter(operation);
  if (row == nullptr) failWithApiError(kApiNotSupported);
  return row;
}

// Reads a little-endian 32-bit value: the bytes {0x10, 0x27, 0, 0} give 10000. The top byte is
// shifted as an unsigned value, so a set high bit cannot overflow a signed int.
uint32_t wordAt(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) |
         static_cast<uint32_t>(bytes[3]) << 24;
}

DescriptorNode treeNode(uint8_t children, uint8_t type, uint8_t stripe, uint8_t port,
                        uint8_t status, uint8_t percent) {
  DescriptorNode node{};
  node.childCount = children;
  node.type = type;
  node.stripeCode = stripe;
  node.port = port;
  node.status = status;
  // The descriptor holds a percentage, while the node holds progress steps; progressStepsOf
  // converts one to the other.
  node.progress = progressStepsOf(percent);
  return node;
}

/// The index of the first missing member (byte 3 of an array node); 0xFF for none.
uint8_t firstMissing(const LegacyUnitRecord& record) {
  // Stops at memberCount or at kLegacyMemberLimit, whichever comes first, so a corrupt count
  // cannot read past the ports array.
  for (uint8_t j = 0; j < record.memberCount && j < kLegacyMemberLimit; ++j)
    if (record.ports[j] == kLegacyNoUnit) return j;
  return kLegacyNoUnit;
}

// Each member becomes a leaf disk node with no children, carrying the member's port and status.
void appendMembers(const LegacyUnitRecord& record, std::vector<DescriptorNode>* nodes) {
  const size_t members = record.memberCount < kLegacyMemberLimit ? record.memberCount
                                                                  : kLegacyMemberLimit;
  for (size_t j = 0; j < members; ++j)
    nodes->push_back(treeNode(0, kUnitDisk, 0, record.ports[j], record.memberStatus[j], 0));
}

// The controller device is opened for each command and closed again whether the command succeeds
// or fails; an open that fails returns -1 without sending anything.
int sendLegacy(ObjectId controller, LegacyPacket* packet, void* data, uint32_t length,
               unsigned long request) {
  const int fd = drv_open(controllerOf(controller));
  if (fd < 0) return -1;
  const int result = drv_legacy_command(fd, packet, data, length, request);
  drv_close(fd);
  return result;
}

/// The status byte of every port (kLegacyPortUsable: a drive present and usable).
int readPortStatuses(ObjectId controller, uint8_t (&statuses)[kLegacyPorts]) {
  // One read returns the status byte of every port at once.
  return readLegacyParameter(controller, 0, param::kLegacyPortStatus, statuses, sizeof statuses);
}

// Callers that also need the raw bytes pass raw, which spares them a second descriptor read.
int readDescriptorTree(ObjectId unit, UnitDescriptor* tree, LegacyUnitDescriptor* raw = nullptr) {
  LegacyUnitDescriptor bytes{};
  if (readLegacyDescriptor(unit, &bytes) != 0) return -1;
  *tree = legacyDescriptorTree(bytes);
  if (raw != nullptr) *raw = bytes;
  return 0;
}

}  // namespace

int sendLegacyPacket(ObjectId controller, LegacyPacket* packet, void* data, uint32_t length) {
  return sendLegacy(controller, packet, data, length, kLegacyRequestCommand);
}

int readLegacyParameter(ObjectId controller, uint8_t unit, uint16_t table, uint8_t index,
                        void* value, uint8_t size) {
  // The output is zeroed first, so a failed read leaves zeros in it rather than stale bytes.
  std::memset(value, 0, size);
  // The buffer holds the header plus 255 bytes, the most that a uint8_t size can ask for.
  uint8_t data[sizeof(LegacyParameterHeader) + 255] = {};
  const LegacyParameterHeader head = makeLegacyParameterHeader(table, index, size);
  std::memcpy(data, &head, sizeof head);
  LegacyPacket packet = makeLegacyParameterPacket(kLegacyReadParameter, unit);
  const uint32_t length = sizeof head + size;
  // A report reads the same table entry many times over (per port, per
  // unit, per column): within one command it is asked once.
  std::string request(reinterpret_cast<const char*>(&packet), sizeof packet);
  // The cache key is the packet together with the header and value area, so reads of different
  // tables, indexes, units or sizes never share an answer.
  request.append(reinterpret_cast<const char*>(data), length);
  if (sendCachedRead(controller, std::move(request), data, length,
                     [&] { return sendLegacyPacket(controller, &packet, data, length); }) != 0)
    return -1;
  // The value is taken from just after the header, where the controller's answer puts it.
  std::memcpy(value, data + sizeof head, size);
  return 0;
}

int writeLegacyParameter(ObjectId controller, uint8_t unit, uint16_t table, uint8_t index,
                         const void* value, uint8_t size) {
  uint8_t data[sizeof(LegacyParameterHeader) + 255] = {};
  const LegacyParameterHeader head = makeLegacyParameterHeader(table, index, size);
  std::memcpy(data, &head, sizeof head);
  std::memcpy(data + sizeof head, value, size);
  LegacyPacket packet = makeLegacyParameterPacket(kLegacyWriteParameter, unit);
  // Writes go straight to the controller and never pass through the read cache.
  return sendLegacyPacket(controller, &packet, data, sizeof head + size);
}

// Checks run in order: the id must be a unit id, the unit number must be in range, and the unit
// must be marked present. An absent unit records kApiNoUnit, which deleteUnit recognizes and
// reports differently.
int readLegacyDescriptor(ObjectId unit, LegacyUnitDescriptor* raw) {
  if (idTag(unit) != kTagUnit) return failWith(kApiInvalidUnitId);
  const uint8_t number = idByte(unit, kIdUnit);
  if (number >= kLegacyUnits) return failWith(kApiInvalidUnitId);
  uint8_t present[kLegacyUnits] = {};
  if (readLegacyParameter(unit, 0, param::kLegacyUnitPresence, present, sizeof present) != 0)
    return -1;
  if (present[number] == 0) return failWith(kApiNoUnit);
  // Ties the struct's size to the row's size, so the read fills exactly the whole struct.
  static_assert(sizeof *raw == param::kLegacyUnitDescriptor.size);
  return readLegacyParameter(unit, number, param::kLegacyUnitDescriptor.at(number), raw,
                             sizeof *raw);
}

// For a RAID 10 unit, the root gets one child per record (a mirrored pair), and each pair gets its
// members as children. For example, two pairs of two drives give seven nodes: root, pair, drive,
// drive, pair, drive, drive. For any other type, record 0's members hang directly under the root.
// The record count is clamped to kLegacyRecordLimit.
UnitDescriptor legacyDescriptorTree(const LegacyUnitDescriptor& raw) {
  std::vector<DescriptorNode> nodes;
  const bool pairs = raw.type == kUnitRaid10;
  const size_t records = raw.records < kLegacyRecordLimit ? raw.records : kLegacyRecordLimit;
  const uint8_t rootChildren = pairs ? static_cast<uint8_t>(records) : raw.record[0].memberCount;
  nodes.push_back(treeNode(rootChildren, raw.type, raw.stripeCode,
                           pairs ? kLegacyNoUnit : firstMissing(raw.record[0]), raw.status,
                           raw.percent));
  // Only the root node carries the paused bit.
  nodes.back().reserved4 = raw.paused != 0 ? kNodeTaskPausedBit : 0;
  if (pairs) {
    for (size_t r = 0; r < records; ++r) {
      const LegacyUnitRecord& record = raw.record[r];
      nodes.push_back(treeNode(record.memberCount, record.type, raw.stripeCode,
                               firstMissing(record), record.status, record.percent));
      appendMembers(record, &nodes);
    }
  } else if (records > 0) {
    appendMembers(raw.record[0], &nodes);
  }
  return UnitDescriptor::fromNodes(std::move(nodes));
}

EventRecord decodeLegacyEvent(uint8_t code, uint8_t parameter) {
  EventRecord event{};
  event.code = code;
  // Code 0 means there is no event, and the record comes back zeroed apart from its code.
  if (code == 0) return event;
  std::string line = lookupMessage(kTableLegacyEvents, code, nullptr, 0);
  // The table's texts begin with the severity digit, moved in front of the line.
  if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
    event.severity = static_cast<uint8_t>(line[0] - '0');
    line.erase(0, 1);
  }
  // A text ending in '#' takes the parameter as a decimal number right after the '#', which stays
  // in place. Parameter 3, for example, turns "...port #" into "...port #3". The number is also
  // stored separately in the parameter field.
  if (!line.empty() && line.back() == '#') {
    const std::string number = std::to_string(parameter);
    line += number;
    std::snprintf(event.parameter, sizeof event.parameter, "%s", number.c_str());
    event.parameterLength = static_cast<uint8_t>(number.size());
  }
  std::snprintf(event.message, sizeof event.message, "%s", line.c_str());
  // The length is measured after snprintf has cut the text to the field's size, so it matches what
  // was actually stored.
  event.messageLength = static_cast<uint8_t>(std::strlen(event.message));
  return event;
}

int LegacyBackEnd::readValue(OperationId operation, ObjectId id, uint64_t* value) {
  if (operation == OperationId::mgmt_get_unit_capacity) {
    // The oldest series keeps a unit's capacity in its descriptor.
    LegacyUnitDescriptor raw{};
    if (readLegacyDescriptor(id, &raw) != 0) return -1;
    *value = wordAt(raw.capacity);
    return 0;
  }
  const LegacyParameter* row = rowOrFail(operation);
  uint16_t table = 0;
  uint8_t unit = 0;
  if (row == nullptr || resolve(*row, id, &table, &unit) != 0) return -1;
  uint8_t bytes[8] = {};
  const ParameterRow& parameter = row->parameter;
  if (readLegacyParameter(id, unit, table, parameter.index, bytes, legacySize(parameter)) != 0)
    return -1;
  *value = 0;
  // Builds the value little-endian from the parameter's bytes, using at most eight of them.
  for (int i = 0; i < parameter.size && i < 8; ++i)
    *value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return 0;
}

int LegacyBackEnd::readText(OperationId operation, ObjectId id, char* text, size_t size) {
  if (size > 0) text[0] = '\0';
  const LegacyParameter* row = rowOrFail(operation);
  uint16_t table = 0;
  uint8_t unit = 0;
  if (row == nullptr || resolve(*row, id, &table, &unit) != 0) return -1;
  char field[256] = {};
  const ParameterRow& parameter = row->parameter;
  if (readLegacyParameter(id, unit, table, parameter.index, field, legacySize(parameter)) != 0)
    return -1;
  // Copies at most the parameter's own size out of the field; field is zero-filled, so the text
  // stays terminated even when the controller's value fills all of it.
  copyText(field, parameter.size, text, size);
  return 0;
}

int LegacyBackEnd::writeValue(OperationId operation, ObjectId id, uint64_t value) {
  // The write cache byte of a unit that is no bare drive.
  if (operation == OperationId::mgmt_enable_unit_write_cache ||
      operation == OperationId::mgmt_disable_unit_write_cache)
    return setWriteCache(id, value != 0);
  // Only operations in the table reach this point; any other operation records kApiNotSupported.
  const LegacyParameter* row = rowOrFail(operation);
  uint16_t table = 0;
  uint8_t unit = 0;
  if (row == nullptr || resolve(*row, id, &table, &unit) != 0) return -1;
  uint8_t bytes[8] = {};
  // Splits the value into little-endian bytes; only the first size bytes are sent to the
  // controller.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return writeLegacyParameter(id, unit, table, row->parameter.index, bytes,
                              legacySize(row->parameter));
}

int LegacyBackEnd::getDriverVersion(ObjectId controller, char* text, size_t size) {
  if (size > 0) text[0] = '\0';
  char field[32] = {};
  if (readLegacyParameter(controller, 0, param::kLegacyDriverVersion, field, sizeof field) != 0)
    return -1;
  copyText(field, sizeof field, text, size);
  return 0;
}

// The list is emptied only after the presence read succeeds, so a failed read leaves the caller's
// list as it was. Ids are added in unit-number order, one for each nonzero presence byte.
int LegacyBackEnd::getUnitIdList(ObjectId controller, IdList* units) {
  uint8_t present[kLegacyUnits] = {};
  if (readLegacyParameter(controller, 0, param::kLegacyUnitPresence, present, sizeof present) != 0)
    return -1;
  emptyIdList(units);
  for (int unit = 0; unit < kLegacyUnits; ++unit)
    if (present[unit] != 0) appendId(units, unitIdFor(idController(controller), unit, {}));
  return 0;
}

int LegacyBackEnd::getSubunitIdList(ObjectId unit, IdList* subunits) {
  UnitDescriptor tree;
  if (readDescriptorTree(unit, &tree) != 0) return -1;
  const UnitPath path = unitPathOf(unit);
  emptyIdList(subunits);
  // Takes the children of the node found at the id's path; each child's id extends that path by
  // the child's index.
  const size_t children = tree.children(tree.find(path)).size();
  for (size_t child = 0; child < children; ++child) {
    UnitPath below = path;
    below.push_back(static_cast<int>(child));
    appendId(subunits, unitIdFor(idController(unit), idByte(unit, kIdUnit), below));
  }
  return 0;
}

int LegacyBackEnd::getUnitDriveList(ObjectId unit, IdList* drives) {
  UnitDescriptor tree;
  if (readDescriptorTree(unit, &tree) != 0) return -1;
  emptyIdList(drives);
  // Each leaf under the addressed node becomes a drive id, built from the port stored in that
  // leaf.
  for (int leaf : tree.leaves(tree.find(unitPathOf(unit))))
    appendId(drives, withIdByte(blankIdFor(kTagDrive, idController(unit)), kIdPort,
                                tree.node(leaf)->port));
  return 0;
}

int LegacyBackEnd::getUnitConfigType(ObjectId unit, int* typeCode) {
  UnitDescriptor tree;
  if (readDescriptorTree(unit, &tree) != 0) return -1;
  const int type = descriptorConfigType(tree, unitPathOf(unit));
  *typeCode = type == kUnitNoNode ? -1 : type;
  return 0;
}

int LegacyBackEnd::getUnitStatus(ObjectId unit, int* status) {
  UnitDescriptor tree;
  if (readDescriptorTree(unit, &tree) != 0) return -1;
  *status = descriptorUnitStatus(tree, unitPathOf(unit));
  return 0;
}

int LegacyBackEnd::getUnitFlags(ObjectId unit, int* flags) {
  LegacyUnitDescriptor raw{};
  if (readLegacyDescriptor(unit, &raw) != 0) return -1;
  *flags = raw.flags;
  return 0;
}

int LegacyBackEnd::getUnitStripeSize(ObjectId unit, uint32_t* kilobytes) {
  UnitDescriptor tree;
  if (readDescriptorTree(unit, &tree) != 0) return -1;
  const DescriptorAnswer answer = descriptorStripeKilobytes(tree, unitPathOf(unit));
  if (answer.apiError != 0) return failWith(answer.apiError);
  *kilobytes = answer.value;
  return 0;
}

int LegacyBackEnd::getUnitPercentComplete(ObjectId unit, int* percent) {
  UnitDescriptor tree;
  if (readDescriptorTree(unit, &tree) != 0) return -1;
  const UnitPath path = unitPathOf(unit);
  const DescriptorAnswer answer = descriptorPercentComplete(tree, path);
  if (answer.apiError != 0) return failWith(answer.apiError);
  *percent = static_cast<int>(answer.value);
  // A sub-unit keeps the value computed from its descriptor node.
  if (!path.empty()) return 0;
  // A whole unit's percentage is the firmware's own, not one rounded through the descriptor.
  uint8_t percents[kLegacyUnits] = {};
  if (readLegacyParameter(unit, 0, param::kLegacyUnitPercents, percents, sizeof percents) != 0)
    return -1;
  *percent = percents[idByte(unit, kIdUnit) % kLegacyUnits];
  return 0;
}

int LegacyBackEnd::getSubunitCapacity(ObjectId subunit, uint64_t* sectors) {
  LegacyUnitDescriptor raw{};
  if (readLegacyDescriptor(subunit, &raw) != 0) return -1;
  const UnitDescriptor tree = legacyDescriptorTree(raw);
  const DescriptorNode* node = tree.node(tree.find(unitPathOf(subunit)));
  if (node == nullptr) return failWith(kApiInvalidUnitId);
  // A mirrored pair holds its share of the unit; a member drive, its own capacity.
  if (node->type != kUnitDisk) {
    *sectors = raw.records == 0 ? 0 : wordAt(raw.capacity) / raw.records;
    return 0;
  }
  // A member whose port is beyond the series' ports reports a capacity of 0.
  if (node->port >= kLegacyPorts) {
    *sectors = 0;
    return 0;
  }
  return getDriveCapacity(withIdByte(blankIdFor(kTagDrive, idController(subunit)), kIdPort,
                                     node->port),
                          sectors);
}

int LegacyBackEnd::getDriveStatus(ObjectId drive, int* status) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  if (port >= kLegacyPorts) return failWith(kApiInvalidDriveId);
  uint8_t statuses[kLegacyPorts] = {};
  if (readPortStatuses(drive, statuses) != 0) return -1;
  *status = statuses[port];
  return 0;
}

int LegacyBackEnd::getDriveCapacity(ObjectId drive, uint64_t* sectors) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  if (port >= kLegacyPorts) return failWith(kApiInvalidDriveId);
  uint8_t bytes[4] = {};
  // The capacity is a 4-byte little-endian count of sectors, read from the table for this port.
  if (readLegacyParameter(drive, 0, param::kLegacyDriveCapacity.at(port), bytes, sizeof bytes) != 0)
    return -1;
  *sectors = wordAt(bytes);
  return 0;
}

int LegacyBackEnd::getDriveUnit(ObjectId drive, ObjectId* unit) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  if (port >= kLegacyPorts) return failWith(kApiInvalidDriveId);
  uint8_t number = 0;
  if (readLegacyParameter(drive, 0, param::kLegacyDriveUnit.at(port), &number, 1) != 0) return -1;
  *unit = unitIdFor(idController(drive), number, {});
  return 0;
}

int LegacyBackEnd::getAllPortsList(ObjectId controller, IdList* ports) {
  uint64_t count = 0;
  if (readValue(OperationId::mgmt_get_ctl_num_ports, controller, &count) != 0) return -1;
  emptyIdList(ports);
  // The port count is clamped to kLegacyPorts, so a larger reported count cannot produce port ids
  // the series does not have.
  for (uint64_t port = 0; port < count && port < static_cast<uint64_t>(kLegacyPorts); ++port)
    appendId(ports, withIdByte(blankIdFor(kTagDrive, idController(controller)), kIdPort,
                               static_cast<uint8_t>(port)));
  return 0;
}

// Events use their own request code, and the two-byte answer holds the event code and its
// parameter. The second argument is not used.
int LegacyBackEnd::getEvent(ObjectId controller, uint32_t, EventRecord* event) {
  LegacyPacket packet = makeLegacyCommandPacket(kLegacyFetchEvent, 4, 0, 0, 0);
  uint8_t answer[2] = {};
  if (sendLegacy(controller, &packet, answer, sizeof answer, kLegacyRequestEvent) != 0) return -1;
  *event = decodeLegacyEvent(answer[0], answer[1]);
  return 0;
}

}  // namespace zt

namespace zt {
namespace {

ObjectId driveIdOf(ObjectId controller, int port) {
  return withIdByte(blankIdFor(kTagDrive, idController(controller)), kIdPort,
                    static_cast<uint8_t>(port));
}

// Disk and spare units are bare drives: they have no write cache, and the host is not told when
// they appear or go.
bool isBareDrive(int type) {
  return type == kUnitDisk || type == kUnitSpare;
}

/// Tells the host of a unit that appeared or is going, when asked to and
/// the unit is one the host sees (flag bit 0).
int notifyHost(ObjectId unit, int makeOsAware, int change) {
  // Does nothing unless asked to. A unit without the shown-to-host flag is left alone and counts
  // as success.
  if (!makeOsAware) return 0;
  LegacyUnitDescriptor raw{};
  if (readLegacyDescriptor(unit, &raw) != 0) return -1;
  if ((raw.flags & kLegacyUnitShownToHost) == 0) return 0;
  return drv_notify_unit_change(controllerOf(unit), unit, change);
}

}  // namespace

int LegacyBackEnd::checkedUnit(ObjectId unit, LegacyUnitDescriptor* raw) {
  // Only unit ids of depth 0 or 1 are accepted here; deeper sub-unit ids are refused.
  if (idTag(unit) != kTagUnit || idByte(unit, kIdUnitDepth) > 1) return failWith(kApiInvalidUnitId);
  return readLegacyDescriptor(unit, raw);
}

int LegacyBackEnd::taskControl(ObjectId unit, uint8_t a, uint8_t b, uint8_t c) {
  LegacyPacket packet = makeLegacyTaskPacket(idByte(unit, kIdUnit), a, b, c);
  return sendLegacyPacket(unit, &packet, nullptr, 0);
}

int LegacyBackEnd::createUnit(const CreateUnitRequest& request, ObjectId* unit) {
  const IdList& drives = *request.drives;
  // A count above the list's capacity is refused just like an empty list.
  if (drives.count == 0 || drives.count > kIdListCapacity) return failWith(kApiNoDrivesSpecified);
  const ObjectId controller = controllerOf(drives.ids[0]);
  uint8_t statuses[kLegacyPorts] = {};
  if (readPortStatuses(controller, statuses) != 0) return -1;
  std::vector<LegacyCreateDrive> members;
  std::vector<int> bareUnits;
  for (uint32_t i = 0; i < drives.count; ++i) {
    const ObjectId drive = drives.ids[i];
    int port = 0;
    if (checkDriveId(drive, &port) != 0) return -1;
    if (port >= kLegacyPorts) return failWith(kApiInvalidDriveId);
    // Every drive must belong to the same controller as the first drive in the list.
    if (idController(drive) != idController(controller)) return failWith(kApiDrivesNotSameController);
    for (const LegacyCreateDrive& seen : members)
      if (seen.port == port) return failWith(kApiDuplicateDrive);
    if (statuses[port] != kLegacyPortUsable) return failWith(kApiCreatePortEmpty);
    ObjectId owner = 0;
    if (getDriveUnit(drive, &owner) != 0) return -1;
    // A drive that already belongs to a bare disk unit may be used. That unit is deleted later,
    // but only after the plan succeeds and only when this is not a dry run.
    if (idByte(owner, kIdUnit) != kLegacyNoUnit) {
      int ownerType = -1;
      if (getUnitConfigType(owner, &ownerType) != 0) return -1;
      if (ownerType != kUnitDisk) return failWith(kApiDriveInAnotherUnit);
      bareUnits.push_back(idByte(owner, kIdUnit));
    }
    uint64_t sectors = 0;
    if (getDriveCapacity(drive, &sectors) != 0) return -1;
    members.push_back({port, sectors});
  }
  // The plan checks the RAID type, stripe size and member capacities, and it builds the
  // configuration nodes that are sent to the controller.
  const LegacyCreatePlan plan = planLegacyCreate(request.typeCode, request.stripeCode, members);
  if (plan.apiError != 0) return failWith(plan.apiError);
  // A dry run asks only whether the controller would take the unit.
  if (dryRunActive()) return 0;
  for (int bare : bareUnits)
    if (deleteUnit(unitIdFor(idController(controller), bare, {}), 0, kDeleteUnitDelete) != 0)
      return -1;
  // The plan's nodes are copied byte for byte into the buffer sent with the create command.
  std::vector<uint8_t> data(plan.nodes.size() * sizeof(LegacyConfigNode));
  std::memcpy(data.data(), plan.nodes.data(), data.size());
  LegacyPacket packet = makeLegacyCommandPacket(kLegacyCreateUnit, 4, 0, 0, 0);
  if (sendLegacyPacket(controller, &packet, data.data(), static_cast<uint32_t>(data.size())) != 0)
    return -1;
  // The unit number is read from the packet after the send, where the create command places the
  // number of the new unit.
  const ObjectId made = unitIdFor(idController(controller), packet.unit, {});
  if (isBareDrive(request.typeCode)) {
    *unit = made;
    return 0;
  }
  // The host learns of the unit; a unit it cannot be told of is not kept.
  if (setWriteCache(made, true) != 0 || notifyHost(made, request.makeOsAware, kUnitAdded) != 0) {
    // The failure is saved before the undo command, and the undo's own result is ignored.
    // Restoring the saved record means the caller sees why creation failed, not the outcome of the
    // undo.
    const LastError failure = lastError();
    LegacyPacket undo =
        makeLegacyCommandPacket(kLegacyDeleteUnit, 2, packet.unit, 0, kLegacyDeleteFlag);
    sendLegacyPacket(controller, &undo, nullptr, 0);
    lastError() = failure;
    return -1;
  }
  *unit = made;
  return 0;
}

int LegacyBackEnd::deleteUnit(ObjectId unit, int makeOsAware, uint8_t mode) {
  LegacyUnitDescriptor raw{};
  if (checkedUnit(unit, &raw) != 0) {
    // An absent unit gets its own delete-specific error; any other failure keeps the error that
    // was recorded.
    if (lastError().apiCode == kApiNoUnit) return failWith(kApiNoSuchUnitToDelete);
    return -1;
  }
  // The host is told before the unit goes away, because notifyHost needs the descriptor to read
  // the unit's flags.
  if (!isBareDrive(raw.type) && notifyHost(unit, makeOsAware, kUnitRemoved) != 0) return -1;
  LegacyPacket packet =
      makeLegacyCommandPacket(kLegacyDeleteUnit, 2, idByte(unit, kIdUnit), 0,
                              mode == kDeleteUnitDelete ? kLegacyDeleteFlag : 0);
  return sendLegacyPacket(unit, &packet, nullptr, 0);
}

int LegacyBackEnd::removeUnit(ObjectId unit, int makeOsAware) {
  IdList members;
  // The member drives are collected before the unit is exported, because afterwards the descriptor
  // no longer lists them.
  if (getUnitDriveList(unit, &members) != 0) return -1;
  if (deleteUnit(unit, makeOsAware, kDeleteUnitExport) != 0) return -1;
  // Members whose port lies beyond the series' ports are skipped.
  for (uint32_t i = 0; i < members.count; ++i)
    if (idByte(members.ids[i], kIdPort) < kLegacyPorts && removeDrive(members.ids[i]) != 0)
      return -1;
  return 0;
}

int LegacyBackEnd::removeDrive(ObjectId drive) {
  int port = 0;
  if (checkDriveId(drive, &port) != 0) return -1;
  if (port >= kLegacyPorts) return failWith(kApiInvalidDriveId);
  uint8_t statuses[kLegacyPorts] = {};
  if (readPortStatuses(drive, statuses) != 0) return -1;
  if (statuses[port] != kLegacyPortUsable) return failWith(kApiPortEmpty);
  ObjectId owner = 0;
  if (getDriveUnit(drive, &owner) != 0) return -1;
  if (idByte(owner, kIdUnit) != kLegacyNoUnit) {
    int type = -1;
    if (getUnitConfigType(owner, &type) != 0) return -1;
    // A bare unit on the drive is deleted before the drive is removed; a drive in any other kind
    // of unit is removed without deleting that unit.
    if (isBareDrive(type) && deleteUnit(owner, 0, kDeleteUnitDelete) != 0) return -1;
  }
  LegacyPacket packet =
      makeLegacyCommandPacket(kLegacyRemoveDrive, 2, 0, 0, static_cast<uint8_t>(port));
  return sendLegacyPacket(drive, &packet, nullptr, 0);
}

int LegacyBackEnd::verifyUnit(ObjectId unit, bool start) {
  LegacyUnitDescriptor raw{};
  if (checkedUnit(unit, &raw) != 0) return -1;
  if (raw.type != kUnitRaid1 && raw.type != kUnitRaid1Mirror && raw.type != kUnitRaid5 &&
      raw.type != kUnitRaid10)
    return failWith(kApiVerifyInvalidConfig);
  // Starting a verify requires an OK unit, and stopping one requires a unit that is verifying;
  // anything else records kApiInvalidVerifyMode.
  if (raw.status != (start ? kUnitOk : kUnitVerifying)) return failWith(kApiInvalidVerifyMode);
  LegacyPacket packet = makeLegacyCommandPacket(kLegacyVerify, 2, idByte(unit, kIdUnit), 0,
                                                start ? kLegacyVerifyStart : kLegacyVerifyStop);
  if (sendLegacyPacket(unit, &packet, nullptr, 0) != 0) return -1;
  // After a start command, a resume task is also sent; a stop needs only the verify packet.
  return start ? taskControl(unit, kLegacyTaskResume, 0, 0) : 0;
}

int LegacyBackEnd::rebuildUnit(ObjectId unit, const IdList* list, int ignoreEcc) {
  const IdList& drives = *list;
  if (drives.count == 0 || drives.count > kIdListCapacity) return failWith(kApiNoDrivesSpecified);
  LegacyUnitDescriptor raw{};
  if (checkedUnit(unit, &raw) != 0) return -1;
  if (raw.status == kUnitOk) return failWith(kApiUnitIsOk);
  int member = -1;
  uint8_t subunit = 0;
  if (raw.type == kUnitRaid1 || raw.type == kUnitRaid1Mirror || raw.type == kUnitRaid5) {
    if (raw.status == kUnitRebuilding) return failWith(kApiUnitIsRebuilding);
    // The lowest set bit of the unit's bitmap picks the member that will be rebuilt.
    member = lowestSetBit(raw.bitmap);
    if (member < 0) return failWith(kApiUnitIsOk);
  } else if (raw.type == kUnitRaid10) {
    const size_t records = raw.records < kLegacyRecordLimit ? raw.records : kLegacyRecordLimit;
    int degraded = -1;
    bool rebuilding = false;
    // The search stops at the first degraded record, so a rebuilding record is noticed only among
    // the records checked up to that point.
    for (size_t r = 0; r < records && degraded < 0; ++r) {
      // The status is compared with its two lowest bits forced on, so every status that differs
      // only in those bits counts as the same state.
      if ((raw.recordStatus[r] | 3) == kUnitDegraded) degraded = static_cast<int>(r);
      if ((raw.recordStatus[r] | 3) == kUnitRebuilding) rebuilding = true;
    }
    if (degraded < 0) return failWith(rebuilding ? kApiUnitIsRebuilding : kApiUnitIsOk);
    const LegacyUnitRecord& record = raw.record[degraded];
    const int j = lowestSetBit(record.bitmap);
    if (j < 0) return failWith(kApiUnitIsOk);
    subunit = static_cast<uint8_t>(degraded);
    // The member index counts across pairs: with two members per pair, member 0 of pair 1 gives
    // index 2.
    member = record.memberCount * degraded + j;
  } else {
    return failWith(kApiRebuildInvalidConfig);
  }
  // The replacement: a drive of no unit becomes a bare disk unit first.
  const ObjectId replacement = drives.ids[0];
  ObjectId owner = 0;
  if (getDriveUnit(replacement, &owner) != 0) return -1;
  // A free drive is first made into a bare disk unit, so the rebuild packet can name that unit as
  // the replacement.
  if (idByte(owner, kIdUnit) == kLegacyNoUnit) {
    IdList single;
    emptyIdList(&single);
    appendId(&single, replacement);
    CreateUnitRequest bare;
    bare.drives = &single;
    bare.typeCode = kUnitDisk;
    if (createUnit(bare, &owner) != 0) return -1;
  } else {
    int ownerType = -1;
    if (getUnitConfigType(owner, &ownerType) != 0) return -1;
    if (!isBareDrive(ownerType)) return failWith(kApiInvalidReplacementDrive);
  }
  uint64_t sectors = 0;
  if (getDriveCapacity(replacement, &sectors) != 0) return -1;
  // Every present member must fit on the replacement.
  const UnitDescriptor tree = legacyDescriptorTree(raw);
  for (int leaf : tree.leaves(0)) {
    const uint8_t port = tree.node(leaf)->port;
    if (port >= kLegacyPorts) continue;
    uint64_t present = 0;
    if (getDriveCapacity(driveIdOf(unit, port), &present) != 0) return -1;
    // Both sides keep a reserve of 2048 sectors. A present member of 10000 sectors therefore needs
    // a replacement of at least 10000 sectors, and a replacement under 2048 sectors is always
    // refused.
    if (sectors < 2048 || sectors - 2048 < present - (present < 2048 ? present : 2048))
      return failWith(kApiReplacementTooSmall);
  }
  LegacyPacket packet =
      makeLegacyCommandPacket(kLegacyRebuild, 2, idByte(unit, kIdUnit),
                              idByte(owner, kIdUnit), static_cast<uint8_t>(member));
  if (sendLegacyPacket(unit, &packet, nullptr, 0) != 0) return -1;
  // The third byte is 3 when ECC errors are to be ignored and 2 otherwise; only RAID 10 passes the
  // index of its pair.
  return taskControl(unit, kLegacyTaskResume, ignoreEcc ? 3 : 2,
                     raw.type == kUnitRaid10 ? subunit : 0);
}

int LegacyBackEnd::rebuildTask(ObjectId unit, uint8_t a) {
  LegacyUnitDescriptor raw{};
  if (checkedUnit(unit, &raw) != 0) return -1;
  // Pausing and resuming are allowed only while the unit is rebuilding.
  if (raw.status != kUnitRebuilding) return failWith(kApiUnitNotRebuilding);
  return taskControl(unit, a, 0, 0);
}

int LegacyBackEnd::pauseRebuild(ObjectId unit) {
  return rebuildTask(unit, kLegacyTaskPause);
}

int LegacyBackEnd::resumeRebuild(ObjectId unit) {
  return rebuildTask(unit, kLegacyTaskResume);
}

int LegacyBackEnd::flushUnit(ObjectId unit) {
  LegacyUnitDescriptor raw{};
  if (checkedUnit(unit, &raw) != 0) return -1;
  if (isBareDrive(raw.type)) return failWith(kApiWriteCacheNotSupported);
  LegacyPacket packet = makeLegacyCommandPacket(kLegacyFlush, 2, idByte(unit, kIdUnit), 0, 0);
  return sendLegacyPacket(unit, &packet, nullptr, 0);
}

int LegacyBackEnd::mediaScan(ObjectId controller, bool start) {
  LegacyPacket packet = makeLegacyTaskPacket(
      kLegacyWholeController, start ? kLegacyTaskMediaScanStart : kLegacyTaskMediaScanStop, 0, 0);
  return sendLegacyPacket(controller, &packet, nullptr, 0);
}

int LegacyBackEnd::setWriteCache(ObjectId unit, bool on) {
  LegacyUnitDescriptor raw{};
  if (checkedUnit(unit, &raw) != 0) return -1;
  if (isBareDrive(raw.type)) return failWith(kApiWriteCacheNotSupported);
  const uint8_t value = on ? 1 : 0;
  const uint8_t number = idByte(unit, kIdUnit);
  // Writes a single byte, 1 or 0, into this unit's write cache table.
  return writeLegacyParameter(unit, number, param::kLegacyUnitWriteCache.at(number).table,
                              param::kLegacyUnitWriteCache.index, &value, 1);
}

int LegacyBackEnd::rescanPort(ObjectId controller, int port) {
  if (port < 0 || port >= kLegacyPorts) return failWith(kApiInvalidPortId);
  // Each port is one bit of the mask: port 3, for example, gives 0x8.
  LegacyPacket packet = makeLegacyWordPacket(kLegacyRescanPorts, 1u << port);
  return sendLegacyPacket(controller, &packet, nullptr, 0);
}

// The second argument is not used, and units is always returned empty. Only ports that were not
// usable before are rescanned. Afterwards, every usable port whose drive belongs to no unit is
// reported in drives.
int LegacyBackEnd::rescan(ObjectId controller, int, IdList* units, IdList* drives) {
  emptyIdList(units);
  emptyIdList(drives);
  uint64_t ports = 0;
  if (readValue(OperationId::mgmt_get_ctl_num_ports, controller, &ports) != 0) return -1;
  if (ports > static_cast<uint64_t>(kLegacyPorts)) ports = kLegacyPorts;
  uint8_t before[kLegacyPorts] = {};
  if (readPortStatuses(controller, before) != 0) return -1;
  for (int port = 0; port < static_cast<int>(ports); ++port)
    if (before[port] != kLegacyPortUsable && rescanPort(controller, port) != 0) return -1;
  uint8_t after[kLegacyPorts] = {};
  if (readPortStatuses(controller, after) != 0) return -1;
  for (int port = 0; port < static_cast<int>(ports); ++port) {
    if (after[port] != kLegacyPortUsable) continue;
    ObjectId owner = 0;
    if (getDriveUnit(driveIdOf(controller, port), &owner) != 0) return -1;
    if (idByte(owner, kIdUnit) == kLegacyNoUnit) appendId(drives, driveIdOf(controller, port));
  }
  return 0;
}

int LegacyBackEnd::downloadFirmware(ObjectId controller, const char* path) {
  // Every failure here has already been recorded, naming the file where that applies, so this
  // method only returns -1.
  if (!imageFileNameUsable(path)) return -1;
  std::string image;
  // Reads the whole image, which must hold between 1 and kLegacyLargestImage bytes; any other size
  // records kApiInvalidImageSize.
  if (!readImageFile(path, kLegacyLargestImage, kApiInvalidImageSize, &image)) return -1;
  LegacyPacket packet = makeLegacyCommandPacket(kLegacyDownload, 4, 0, kLegacyDownloadWhole, 0);
  // The whole image goes in one buffer: a firmware that still asks for a
  // next buffer (0x0231) did not take it, and that is a failed update.
  return sendLegacyPacket(controller, &packet, image.data(), static_cast<uint32_t>(image.size()));
}

}  // namespace zt
