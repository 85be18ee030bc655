// MainBackEnd serves controllers of architecture codes 4 and 6..10 through
// firmware parameter reads and writes; ExtendedBackEnd, reached through it
// on the later architectures, adds the parameters those keep apart.
#pragma once

#include "mgmt/back_end.h"
#include "mgmt/parameter_operations.h"
#include "mgmt/unit_descriptor.h"

namespace zt {

// Serves each BackEnd request by reading and writing controller parameters and sending firmware
// commands. The configuration requests in main_back_end_configuration.cc return 0 on success. On
// failure they return -1 with an API error recorded through failWith. Each runs its checks in a
// fixed order before the command that makes the change.
class MainBackEnd : public BackEnd {
 public:
  const char* name() const override { return "MainBackEnd"; }

  // Plain parameter reads and writes keyed by an OperationId. The protected virtual
  // parameterOperation chooses which operation each id names, and a subclass can replace that
  // choice.
  int readValue(OperationId operation, ObjectId id, uint64_t* value) override;
  int readText(OperationId operation, ObjectId id, char* text, size_t size) override;
  int readBytes(OperationId operation, ObjectId id, void* data, size_t size) override;
  int writeValue(OperationId operation, ObjectId id, uint64_t value) override;
  int writeText(OperationId operation, ObjectId id, const char* text) override;

  int getDriverVersion(ObjectId controller, char* text, size_t size) override;

  int getUnitIdList(ObjectId controller, IdList* units) override;
  int getSubunitIdList(ObjectId unit, IdList* subunits) override;
  int getUnitDriveList(ObjectId unit, IdList* drives) override;
  int getRaid6ComponentList(ObjectId unit, IdList* components) override;
  int getUnitConfigType(ObjectId unit, int* typeCode) override;
  int getUnitStatus(ObjectId unit, int* status) override;
  int getUnitFlags(ObjectId unit, int* flags) override;
  int getUnitStripeSize(ObjectId unit, uint32_t* kilobytes) override;
  int getUnitPercentComplete(ObjectId unit, int* percent) override;
  int getUnitReadCache(ObjectId unit, int* mode) override;
  int setUnitReadCache(ObjectId unit, int mode) override;
  int getUnitVolumeSizes(ObjectId unit, uint64_t* sizes, size_t capacity, int* volumes) override;
  int getActiveDriveCount(ObjectId controller, int* drives) override;
  int getUnitTaskRunState(ObjectId unit, int* running) override;
  int getUnitInitState(ObjectId unit, int* initialized) override;
  int getUnitParityNumber(ObjectId unit, int* parity) override;
  int getSubunitCapacity(ObjectId subunit, uint64_t* sectors) override;

  // Checks the drives and the type, count and stripe, and frees any bare disks among the drives
  // before creating the unit. A unit that the host should see, but cannot be told of, is deleted
  // again.
  int createUnit(const CreateUnitRequest& request, ObjectId* unit) override;
  // mode is the delete command's byte (delete, export or forget). With forget the host is told
  // nothing. If the command fails, the host is told again that the unit is there.
  int deleteUnit(ObjectId unit, int makeOsAware, uint8_t mode) override;
  // Reads the member drives first, exports the unit, then removes each member drive that has a
  // port. It stops at the first removal that fails.
  int removeUnit(ObjectId unit, int makeOsAware) override;
  // With start true, a verify begins on a unit whose status is OK. With start false, a running
  // verify is stopped; any other status is refused.
  int verifyUnit(ObjectId unit, bool start) override;
  // Joins the drives one at a time. If one fails after others have joined, those are removed and
  // added back as free drives. The exception is a failure caused by the unit already reporting a
  // rebuild, which counts as success.
  int rebuildUnit(ObjectId unit, const IdList* drives, int ignoreEcc) override;
  // makeOsAware is ignored, since the host sees the same unit throughout. Every current member
  // must stay in drives, and the type, the stripe or the set of members must change.
  int migrateUnit(ObjectId unit, const IdList* drives, int typeCode, int stripeCode,
                  int makeOsAware, int drivesPerSubunit) override;
  // units receives the units that appear after the split, with bare drives left out. A failure
  // while listing them does not fail the split.
  int splitMirror(ObjectId unit, int makeOsAware, IdList* units) override;
  int flushUnit(ObjectId unit) override;
  // port is a port id whose port must show no drive. Once that port is rescanned, drive gets the
  // drive id for it.
  int addDrive(ObjectId port, ObjectId* drive) override;
  // The drives must be free, present, on one controller and without duplicates. units receives the
  // units that appear after the import.
  int importUnits(const IdList* drives, int makeOsAware, IdList* units) override;
  // Forgets unsettled units first. units then receives the imported units, and drives receives the
  // free drives found that belong to none of them.
  int rescan(ObjectId controller, int makeOsAware, IdList* units, IdList* drives) override;

  int getDriveStatus(ObjectId drive, int* status) override;
  int getDriveCapacity(ObjectId drive, uint64_t* sectors) override;
  int getDriveUnit(ObjectId drive, ObjectId* unit) override;
  int getAllPortsList(ObjectId controller, IdList* ports) override;
  int setPortAutoDetect(const IdList* ports, int on) override;
  int getNumConnections(ObjectId controller, int* connections) override;
  int getPendingIo(ObjectId controller, uint32_t* controllerCount, uint16_t* perPort,
                   size_t ports) override;
  int removeDrive(ObjectId drive) override;
  int getDriveEnclSlotId(ObjectId drive, ObjectId* slot) override;
  int getPhyLinkLimit(ObjectId phy, int* limit) override;
  int setPhyLinkLimit(ObjectId phy, int limit) override;

  /// In pieces under the management lock (controller_image_operations.cc).
  int downloadFirmware(ObjectId controller, const char* path) override;

  int getEvent(ObjectId controller, uint32_t request, EventRecord* event) override;
  int supports(ObjectId controller, LevelFeature feature, int* supported) override;

  int getScheduleTable(ObjectId controller, int kind, ScheduleTable* table) override;
  int setScheduleSlot(ObjectId controller, int kind, int slot, uint16_t start,
                      uint16_t duration) override;

  int getPmstatConfig(ObjectId controller, PmstatConfig* config) override;
  int getDriveStatisticsBlock(ObjectId drive, int stored, uint8_t* block, size_t size) override;
  int getDrivePmstatInst(ObjectId drive, DriveStatistics* statistics) override;
  int getDrivePmstatExt(ObjectId drive, uint32_t* counters, size_t count) override;
  int getDrivePmstatLongCommands(ObjectId drive, int which, uint8_t* records, size_t capacity,
                                 uint32_t* count) override;
  int clearDrivePmstat(ObjectId drive, int kind) override;

  int getEventCaptureState(ObjectId controller, int* enabled, uint32_t* events) override;
  int getEventCaptureSize(ObjectId controller, uint32_t* segmentBytes, uint32_t* segments) override;
  int readEventCapture(ObjectId controller, uint32_t segment, void* buffer,
                       uint32_t segmentBytes) override;

 protected:
  /// The plain parameter operation this back end serves under the id.
  virtual const ParameterOperation* parameterOperation(OperationId operation) const;

  /// Checks that `id` names the subject and gives the subject's table for
  /// `base`. 0, or -1 with the API error (bad id, absent unit) recorded.
  static int resolveTable(Subject subject, ObjectId id, uint16_t base, uint16_t* table);
  static int checkPrecondition(Precondition precondition, ObjectId id);
  /// The unit's descriptor and the path of the id's node in it.
  static int readDescriptor(ObjectId unit, UnitDescriptor* descriptor, UnitPath* path);

 private:
  /// The row of a plain operation with the access asked for, or null
  /// (API error 2 recorded).
  const ParameterOperation* rowFor(OperationId operation, bool write) const;
};

// Serves all that MainBackEnd does, plus enclosures, drive firmware images and expander firmware.
// It overrides parameterOperation, which changes the operations that the plain parameter reads and
// writes find.
class ExtendedBackEnd : public MainBackEnd {
 public:
  const char* name() const override { return "ExtendedBackEnd"; }

  // Enclosure services (extended_back_end_enclosures.cc).
  int getEnclIdList(ObjectId controller, IdList* enclosures) override;
  int getEnclProtocol(ObjectId enclosure, int* protocol) override;
  int getEnclStatus(ObjectId enclosure, int* status) override;
  int getEnclVendor(ObjectId enclosure, char* text, size_t size) override;
  int getEnclInquiry(ObjectId enclosure, char* text, size_t size) override;
  int getElementIdList(ObjectId enclosure, uint8_t tag, IdList* elements) override;
  int readElement(ObjectId element, uint8_t tag, ElementReading reading, int* value) override;
  int setElementIdentify(ObjectId element, uint8_t tag, int on) override;
  int getEnclIdentifySupport(ObjectId enclosure, int* supported) override;
  int setAlarmMute(ObjectId alarm, int muted) override;
  int setAlarmTone(ObjectId alarm, int tone) override;
  int setFanSpeed(ObjectId fan, int step) override;
  int getSlotDrive(ObjectId slot, ObjectId* drive) override;

  // Drive firmware images, sent through the SCSI pass-through
  // (drive_image_operations.cc).
  int checkDriveImage(ObjectId drive, const char* path, DriveImageCheck* check) override;
  int downloadDriveImage(ObjectId drive, const char* path, int force) override;

  // Expander (SEP) firmware through the enclosure's processor
  // (expander_image_operations.cc).
  int getSepFirmwareList(ObjectId enclosure, SepFirmwareList* list) override;
  int checkExpanderImage(ObjectId enclosure, int sep, const char* path,
                         ExpanderImageCheck* check) override;
  int downloadExpanderImage(ObjectId enclosure, int sep, const char* path, int force) override;

 protected:
  // Replaces MainBackEnd's lookup for every plain parameter read and write made through an
  // ExtendedBackEnd.
  const ParameterOperation* parameterOperation(OperationId operation) const override;
};

}  // namespace zt
