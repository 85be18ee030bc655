// Drive and phy reads.
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

// A missing output pointer is refused before anything is forwarded; otherwise the dispatcher
// routes the operation by the drive's id and runs the lambda on the chosen back end.
int mgmt_get_drive_status(ObjectId drive, int* status) {
  if (missingOutput(status)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_drive_status, drive,
                                 [&](BackEnd& b) { return b.getDriveStatus(drive, status); });
}
int mgmt_get_drive_capacity(ObjectId drive, uint64_t* sectors) {
  if (missingOutput(sectors)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_drive_capacity, drive,
                                 [&](BackEnd& b) { return b.getDriveCapacity(drive, sectors); });
}
// Text reads pass the caller's buffer and its size through to routeReadText, which routes by
// operation and drive like the other reads.
int mgmt_get_drive_model(ObjectId drive, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_drive_model, drive, text, size);
}
int mgmt_get_drive_serial(ObjectId drive, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_drive_serial, drive, text, size);
}
int mgmt_get_drive_firmware_version(ObjectId drive, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_drive_firmware_version, drive, text, size);
}
// Value reads take the same route with a typed output through routeReadValue.
int mgmt_get_drive_config_flags(ObjectId drive, int* flags) {
  return routeReadValue(OperationId::mgmt_get_drive_config_flags, drive, flags);
}
int mgmt_get_drive_interface(ObjectId drive, int* interfaceCode) {
  return routeReadValue(OperationId::mgmt_get_drive_interface, drive, interfaceCode);
}
int mgmt_get_drive_num_ports(ObjectId drive, int* ports) {
  return routeReadValue(OperationId::mgmt_get_drive_num_ports, drive, ports);
}
int mgmt_get_drive_connections(ObjectId drive, int* connections) {
  return routeReadValue(OperationId::mgmt_get_drive_connections, drive, connections);
}
int mgmt_get_drive_queuing_supported(ObjectId drive, int* supported) {
  return routeReadValue(OperationId::mgmt_get_drive_queuing_supported, drive, supported);
}
int mgmt_get_drive_queuing_enabled(ObjectId drive, int* enabled) {
  return routeReadValue(OperationId::mgmt_get_drive_queuing_enabled, drive, enabled);
}
int mgmt_get_drive_link_speed_supported(ObjectId drive, int* speeds) {
  return routeReadValue(OperationId::mgmt_get_drive_link_speed_supported, drive, speeds);
}
int mgmt_get_drive_link_speed(ObjectId drive, int* speed) {
  return routeReadValue(OperationId::mgmt_get_drive_link_speed, drive, speed);
}
int mgmt_get_drive_realloc_sectors(ObjectId drive, uint32_t* sectors) {
  return routeReadValue(OperationId::mgmt_get_drive_realloc_sectors, drive, sectors);
}
int mgmt_get_drive_power_on_hours(ObjectId drive, uint32_t* hours) {
  return routeReadValue(OperationId::mgmt_get_drive_power_on_hours, drive, hours);
}
int mgmt_get_drive_temperature(ObjectId drive, int* celsius) {
  // The reading arrives as 16 raw bits and is reinterpreted as signed, so a raw 0xFFF6 gives -10
  // degrees rather than 65526.
  uint16_t raw = 0;
  const int result = routeReadValue(OperationId::mgmt_get_drive_temperature, drive, &raw);
  // The output is written only when the read succeeded.
  if (result == 0) *celsius = static_cast<int16_t>(raw);
  return result;
}
int mgmt_get_drive_spindle_speed(ObjectId drive, uint32_t* rpm) {
  return routeReadValue(OperationId::mgmt_get_drive_spindle_speed, drive, rpm);
}
int mgmt_get_drive_wwn(ObjectId drive, uint64_t* wwn) {
  return routeReadValue(OperationId::mgmt_get_drive_wwn, drive, wwn);
}

int mgmt_get_ctl_num_phys(ObjectId controller, int* phys) {
  if (missingOutput(phys)) return failWith(kApiInvalidArgument);
  // The back end reads into 64 bits; the result is narrowed to int only on success.
  auto read = [&](BackEnd& b) {
    uint64_t value = 0;
    const int result = b.readValue(OperationId::mgmt_get_ctl_num_phys, controller, &value);
    if (result == 0) *phys = static_cast<int>(value);
    return result;
  };
  // Code 7 has phys only from feature level 36 on.
  return apiDispatcher().forward(OperationId::mgmt_get_ctl_num_phys, controller, read, [&](int) {
    int supported = 0;
    if (mgmt_supports_phy_and_basic_verify(controller, &supported) != 0) return -1;
    if (!supported) return failWith(kApiNotSupported);
    return read(extendedBackEnd());
  });
}

int mgmt_get_drive_phy_id(ObjectId drive, ObjectId* phy) {
  if (missingOutput(phy)) return failWith(kApiInvalidArgument);
  // The phy of a drive has the drive's number: no request is needed.
  auto answer = [&](BackEnd&) {
    int port = 0;
    // checkDriveId must accept the id before a phy id is derived from it; its port output is not
    // used here.
    if (checkDriveId(drive, &port) != 0) return -1;
    *phy = withIdByte(drive, kIdTag, kTagPhy);
    return 0;
  };
  return apiDispatcher().forward(OperationId::mgmt_get_drive_phy_id, drive, answer, [&](int) {
    int supported = 0;
    if (mgmt_supports_phy_and_basic_verify(drive, &supported) != 0) return -1;
    if (!supported) return failWith(kApiNotSupported);
    return answer(extendedBackEnd());
  });
}

int mgmt_get_drive_pending_io(ObjectId drive, uint16_t* count) {
  if (missingOutput(count)) return failWith(kApiInvalidArgument);
  // The back end fills the per-port counts for the drive's controller; the controller total is not
  // asked for, hence the null pointer.
  return apiDispatcher().forward(OperationId::mgmt_get_drive_pending_io, drive, [&](BackEnd& b) {
    int port = 0;
    if (checkDriveId(drive, &port) != 0) return -1;
    uint16_t perPort[kPendingIoPorts] = {};
    if (b.getPendingIo(drive, nullptr, perPort, kPendingIoPorts) != 0) return -1;
    *count = perPort[port];
    return 0;
  });
}

int mgmt_get_ctl_pending_io(ObjectId controller, uint32_t* controllerCount,
                            uint16_t perPort[kPendingIoPorts]) {
  // Both outputs are required; perPort is a pointer to kPendingIoPorts entries the caller
  // provides.
  if (missingOutput(controllerCount, perPort)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_ctl_pending_io, controller, [&](BackEnd& b) {
    return b.getPendingIo(controller, controllerCount, perPort, kPendingIoPorts);
  });
}

namespace {
/// Both switch through one request; the routing goes by the first port.
int setPortAutoDetect(OperationId operation, const IdList* ports, int on) {
  if (missingOutput(ports)) return failWith(kApiInvalidArgument);
  // An empty list routes with the blank id; the whole list still goes to the back end in a single
  // call.
  const ObjectId first = idListSize(*ports) > 0 ? ports->ids[0] : kBlankObjectId;
  return apiDispatcher().forward(operation, first,
                                 [&](BackEnd& b) { return b.setPortAutoDetect(ports, on); });
}
}  // namespace
// The flag passed is 1 to switch detection on and 0 (below) to switch it off.
int mgmt_enable_port_auto_detect(const IdList* ports) {
  return setPortAutoDetect(OperationId::mgmt_enable_port_auto_detect, ports, 1);
}
int mgmt_disable_port_auto_detect(const IdList* ports) {
  return setPortAutoDetect(OperationId::mgmt_disable_port_auto_detect, ports, 0);
}
