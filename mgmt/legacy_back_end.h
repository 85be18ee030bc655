// LegacyBackEnd serves the oldest series (architecture 3) through the
// legacy driver family: parameter reads and writes, the unit descriptor of
// its per-unit table and its destructive event queue.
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

  // Unit configuration and maintenance of the oldest series. Each returns
  // 0, or -1 with the API or firmware error recorded.

  /// Builds a unit of `type` (0, 2, 5, 6, 12, 13, 15) over the drives; a
  /// drive that is a bare disk unit has that unit deleted first.
  int createUnit(const IdList& drives, int type, int stripeCode, ObjectId* unit);
  /// `keep`: export (the drives keep the configuration) instead of delete.
  int deleteUnit(ObjectId unit, bool keep);
  /// Rebuilds the unit's degraded member onto the first drive of `drives`.
  int rebuildUnit(ObjectId unit, const IdList& drives, bool ignoreEcc);
  int pauseRebuild(ObjectId unit);
  int resumeRebuild(ObjectId unit);
  int flushUnit(ObjectId unit);
  int mediaScan(ObjectId controller, bool start) override;
  int setWriteCache(ObjectId unit, bool on);
  /// Looks for a drive on the port.
  int rescanPort(ObjectId controller, int port);
  /// The whole image in one request; no management lock is taken.
  int downloadFirmware(ObjectId controller, const void* image, uint32_t size);

 private:
  int checkedUnit(ObjectId unit, LegacyUnitDescriptor* raw);
  int taskControl(ObjectId unit, uint8_t a, uint8_t b, uint8_t c);
  /// Pause (a = 2) or resume (a = 4) of a unit that is rebuilding.
  int rebuildTask(ObjectId unit, uint8_t a);
};

/// Sends one legacy packet (request 0x1F) with its data; 0, or -1 with the
/// last-error record filled (a nonzero status byte is a firmware error).
int sendLegacyPacket(ObjectId controller, LegacyPacket* packet, void* data, uint32_t length);

/// Reads `size` bytes of a legacy parameter (`unit` goes into packet byte 3).
int readLegacyParameter(ObjectId controller, uint8_t unit, uint16_t table, uint8_t index,
                        void* value, uint8_t size);
int writeLegacyParameter(ObjectId controller, uint8_t unit, uint16_t table, uint8_t index,
                         const void* value, uint8_t size);

/// The unit's descriptor as raw bytes and as the node tree the shared
/// descriptor rules walk.
int readLegacyDescriptor(ObjectId unit, LegacyUnitDescriptor* raw);
UnitDescriptor legacyDescriptorTree(const LegacyUnitDescriptor& raw);

/// A legacy event (code, parameter) as an event record (table 15 texts).
EventRecord decodeLegacyEvent(uint8_t code, uint8_t parameter);

}  // namespace zt
