// LegacyBackEnd serves the oldest series (architecture 3) through the
// legacy driver family: parameter reads and writes, the unit descriptor of
// its per-unit table, its destructive event queue and its own unit
// configuration, task and firmware commands. Failures return -1 with the
// API or firmware error recorded.
#pragma once

#include "mgmt/back_end.h"
#include "mgmt/legacy_packet.h"
#include "mgmt/unit_descriptor.h"

namespace zt {

class LegacyBackEnd final : public BackEnd {
 public:
  const char* name() const override { return "LegacyBackEnd"; }

  int readValue(OperationId operation, ObjectId id, uint64_t* value) override;
  int readText(OperationId operation, ObjectId id, char* text, size_t size) override;
  int writeValue(OperationId operation, ObjectId id, uint64_t value) override;

  /// The legacy driver has no compatibility request: it puts its version
  /// in the information table.
  int getDriverVersion(ObjectId controller, char* text, size_t size) override;

  int getUnitIdList(ObjectId controller, IdList* units) override;
  int getSubunitIdList(ObjectId unit, IdList* subunits) override;
  int getUnitDriveList(ObjectId unit, IdList* drives) override;
  int getUnitConfigType(ObjectId unit, int* typeCode) override;
  int getUnitStatus(ObjectId unit, int* status) override;
  int getUnitFlags(ObjectId unit, int* flags) override;
  int getUnitStripeSize(ObjectId unit, uint32_t* kilobytes) override;
  int getUnitPercentComplete(ObjectId unit, int* percent) override;
  int getSubunitCapacity(ObjectId subunit, uint64_t* sectors) override;

  int getDriveStatus(ObjectId drive, int* status) override;
  int getDriveCapacity(ObjectId drive, uint64_t* sectors) override;
  int getDriveUnit(ObjectId drive, ObjectId* unit) override;
  int getAllPortsList(ObjectId controller, IdList* ports) override;

  /// The next event of the firmware's queue (reading removes it); `request` is not used.
  int getEvent(ObjectId controller, uint32_t request, EventRecord* event) override;

  // Unit configuration and maintenance of the oldest series.

  /// Types 0, 2, 5, 6, 12, 13, 15; a drive that is a bare disk unit has
  /// that unit deleted first. The new unit's write cache is switched on.
  int createUnit(const CreateUnitRequest& request, ObjectId* unit) override;
  int deleteUnit(ObjectId unit, int makeOsAware, uint8_t mode) override;
  /// Exports the unit and takes its drives offline.
  int removeUnit(ObjectId unit, int makeOsAware) override;
  /// Takes the port's drive offline; a bare disk or spare unit it makes up
  /// goes first, a member drive leaves its unit degraded.
  int removeDrive(ObjectId drive) override;
  /// Types 1, 2, 5 and 6; a started verify is set running by task control.
  int verifyUnit(ObjectId unit, bool start) override;
  /// Rebuilds the unit's degraded member onto the first drive of `drives`.
  int rebuildUnit(ObjectId unit, const IdList* drives, int ignoreEcc) override;
  int pauseRebuild(ObjectId unit) override;
  int resumeRebuild(ObjectId unit) override;
  int flushUnit(ObjectId unit) override;
  int mediaScan(ObjectId controller, bool start) override;
  /// Looks for a drive on every port without a usable one; every usable
  /// drive of no unit is found (the series keeps no configuration on its
  /// drives, so there are no units to take over).
  int rescan(ObjectId controller, int makeOsAware, IdList* units, IdList* drives) override;
  /// The whole image in one request; no management lock is taken.
  int downloadFirmware(ObjectId controller, const char* path) override;

 private:
  int checkedUnit(ObjectId unit, LegacyUnitDescriptor* raw);
  int taskControl(ObjectId unit, uint8_t a, uint8_t b, uint8_t c);
  /// Pause (a = 2) or resume (a = 4) of a unit that is rebuilding.
  int rebuildTask(ObjectId unit, uint8_t a);
  int setWriteCache(ObjectId unit, bool on);
  int rescanPort(ObjectId controller, int port);
};

/// Sends one legacy packet (request 0x1F) with its data; 0, or -1 with the
/// last-error record filled (a nonzero status byte is a firmware error).
int sendLegacyPacket(ObjectId controller, LegacyPacket* packet, void* data, uint32_t length);

/// Reads `size` bytes of a legacy parameter (`unit` goes into packet byte 3).
int readLegacyParameter(ObjectId controller, uint8_t unit, uint16_t table, uint8_t index,
                        void* value, uint8_t size);
int writeLegacyParameter(ObjectId controller, uint8_t unit, uint16_t table, uint8_t index,
                         const void* value, uint8_t size);
/// The same by the parameter's name (parameter_list.def).
inline int readLegacyParameter(ObjectId controller, uint8_t unit, ParameterAddress at, void* value,
                               uint8_t size) {
  return readLegacyParameter(controller, unit, at.table, static_cast<uint8_t>(at.index), value,
                             size);
}

/// The unit's descriptor as raw bytes and as the node tree the shared
/// descriptor rules walk.
int readLegacyDescriptor(ObjectId unit, LegacyUnitDescriptor* raw);
UnitDescriptor legacyDescriptorTree(const LegacyUnitDescriptor& raw);

/// A legacy event (code, parameter) as an event record (table 15 texts).
EventRecord decodeLegacyEvent(uint8_t code, uint8_t parameter);

}  // namespace zt
