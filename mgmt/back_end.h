// The back ends behind the management interface: LegacyBackEnd (code 3),
// MainBackEnd (codes 4, 6..10) and ExtendedBackEnd (reached through the
// main one on the later architectures).
//
// An operation's back-end work is a virtual method of BackEnd whose default
// answers "Feature not supported" (API error 2), so an operation whose back
// end has not been written yet takes the not-supported path of its row.
// A back end overrides the methods it serves.
//
// Operations that are one parameter read or write go through the generic
// methods with the operation's id; the back end looks the parameter up in
// its table (parameter_operations.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/element_reading.h"
#include "mgmt/id_list.h"
#include "mgmt/object_id.h"
#include "mgmt/operation_id.h"
#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "mgmt/unit_configuration_request.h"

namespace zt {

/// What a drive image check found (texts NUL-terminated).
struct DriveImageCheck {
  int comparison;  ///< 1 newer, 2 older, 3 the same
  char current[32];
  char image[32];
};

class BackEnd {
 public:
  virtual ~BackEnd() = default;
  /// For traces and tests.
  virtual const char* name() const = 0;

  // Plain parameter operations, by operation id.
  virtual int readValue(OperationId operation, ObjectId id, uint64_t* value);
  virtual int readText(OperationId operation, ObjectId id, char* text, size_t size);
  virtual int readBytes(OperationId operation, ObjectId id, void* data, size_t size);
  /// Writes `value` (ignored by operations that write a fixed value).
  virtual int writeValue(OperationId operation, ObjectId id, uint64_t value);
  virtual int writeText(OperationId operation, ObjectId id, const char* text);

  /// The version text of the driver serving the controller.
  virtual int getDriverVersion(ObjectId controller, char* text, size_t size);

  // Units.
  virtual int getUnitIdList(ObjectId controller, IdList* units);
  virtual int getSubunitIdList(ObjectId unit, IdList* subunits);
  virtual int getUnitDriveList(ObjectId unit, IdList* drives);
  virtual int getRaid6ComponentList(ObjectId unit, IdList* components);
  virtual int getUnitConfigType(ObjectId unit, int* typeCode);
  virtual int getUnitStatus(ObjectId unit, int* status);
  virtual int getUnitFlags(ObjectId unit, int* flags);
  virtual int getUnitStripeSize(ObjectId unit, uint32_t* kilobytes);
  virtual int getUnitPercentComplete(ObjectId unit, int* percent);
  virtual int getUnitReadCache(ObjectId unit, int* mode);
  /// 0 off, 1 basic, 2 intelligent.
  virtual int setUnitReadCache(ObjectId unit, int mode);
  virtual int getUnitVolumeSizes(ObjectId unit, uint64_t* sizes, size_t capacity, int* volumes);
  virtual int getActiveDriveCount(ObjectId controller, int* drives);
  /// 1 while the unit's background task runs, 0 while it is paused.
  virtual int getUnitTaskRunState(ObjectId unit, int* running);
  /// 1 once the unit has been initialized.
  virtual int getUnitInitState(ObjectId unit, int* initialized);
  virtual int getUnitParityNumber(ObjectId unit, int* parity);
  /// Sectors of a subunit: its drive's, or its share of a nested unit.
  virtual int getSubunitCapacity(ObjectId subunit, uint64_t* sectors);

  // Unit configuration (main_back_end_configuration.cc).
  virtual int createUnit(const CreateUnitRequest& request, ObjectId* unit);
  /// `mode`: kDeleteUnitDelete or kDeleteUnitExport (firmware_command.h).
  virtual int deleteUnit(ObjectId unit, int makeOsAware, uint8_t mode);
  virtual int removeUnit(ObjectId unit, int makeOsAware);
  virtual int verifyUnit(ObjectId unit, bool start);
  virtual int rebuildUnit(ObjectId unit, const IdList* drives, int ignoreEcc);
  /// Holds or lets go on a rebuild the unit runs (the oldest series' task control).
  virtual int pauseRebuild(ObjectId unit);
  virtual int resumeRebuild(ObjectId unit);
  virtual int migrateUnit(ObjectId unit, const IdList* drives, int typeCode, int stripeCode,
                          int makeOsAware, int drivesPerSubunit);
  virtual int splitMirror(ObjectId unit, int makeOsAware, IdList* units);
  virtual int flushUnit(ObjectId unit);
  virtual int addDrive(ObjectId port, ObjectId* drive);
  virtual int importUnits(const IdList* drives, int makeOsAware, IdList* units);
  virtual int rescan(ObjectId controller, int makeOsAware, IdList* units, IdList* drives);
  /// Starts or stops the controller's scan of every drive's media.
  virtual int mediaScan(ObjectId controller, bool start);

  // Drives and ports.
  virtual int getDriveStatus(ObjectId drive, int* status);
  virtual int getDriveCapacity(ObjectId drive, uint64_t* sectors);
  virtual int getDriveUnit(ObjectId drive, ObjectId* unit);
  virtual int getAllPortsList(ObjectId controller, IdList* ports);
  /// Auto-detect on or off for the listed ports (ids of one controller).
  virtual int setPortAutoDetect(const IdList* ports, int on);
  virtual int getNumConnections(ObjectId controller, int* connections);
  virtual int getPendingIo(ObjectId controller, uint32_t* controllerCount, uint16_t* perPort,
                           size_t ports);
  /// Takes the drive of a port offline (deleting the single-drive unit it
  /// makes up first).
  virtual int removeDrive(ObjectId drive);
  /// The drive's enclosure slot, as a drive-slot id.
  virtual int getDriveEnclSlotId(ObjectId drive, ObjectId* slot);

  // Enclosures and their elements (ids of tag 4 and the element tags).
  virtual int getEnclIdList(ObjectId controller, IdList* enclosures);
  /// 0 SAF-TE, 1 SES.
  virtual int getEnclProtocol(ObjectId enclosure, int* protocol);
  virtual int getEnclStatus(ObjectId enclosure, int* status);
  virtual int getEnclVendor(ObjectId enclosure, char* text, size_t size);
  /// INQUIRY bytes 8..35: vendor (8), product (16), revision (4).
  virtual int getEnclInquiry(ObjectId enclosure, char* text, size_t size);
  /// The elements of `tag` (fan, power supply, door lock, alarm, slot,
  /// temperature sensor) of the enclosure.
  virtual int getElementIdList(ObjectId enclosure, uint8_t tag, IdList* elements);
  /// One reading of an element whose id must carry `tag`.
  virtual int readElement(ObjectId element, uint8_t tag, ElementReading reading, int* value);
  /// Identify of any element kind, or of the enclosure itself (tag 4).
  virtual int setElementIdentify(ObjectId element, uint8_t tag, int on);
  /// Whether the enclosure's own identify works (SES: probed).
  virtual int getEnclIdentifySupport(ObjectId enclosure, int* supported);
  virtual int setAlarmMute(ObjectId alarm, int muted);
  /// Tone urgency 1..4, or 0 to silence.
  virtual int setAlarmTone(ObjectId alarm, int tone);
  /// Speed step 0..7.
  virtual int setFanSpeed(ObjectId fan, int step);
  /// The drive in a slot, as a drive id.
  virtual int getSlotDrive(ObjectId slot, ObjectId* drive);

  // Phys: the link speed limit, 0 auto, 1 1.5, 2 3.0, 4 6.0 Gb/s.
  virtual int getPhyLinkLimit(ObjectId phy, int* limit);
  virtual int setPhyLinkLimit(ObjectId phy, int limit);

  /// Sends a controller firmware image to the controller's flash.
  virtual int downloadFirmware(ObjectId controller, const char* path);
  /// Compares a drive image with the drive's firmware (drive_image_operations.cc).
  virtual int checkDriveImage(ObjectId drive, const char* path, DriveImageCheck* check);
  virtual int downloadDriveImage(ObjectId drive, const char* path, int force);
  /// Expander (SEP) firmware (expander_image_operations.cc).
  virtual int getSepFirmwareList(ObjectId enclosure, SepFirmwareList* list);
  virtual int checkExpanderImage(ObjectId enclosure, int sep, const char* path,
                                 ExpanderImageCheck* check);
  virtual int downloadExpanderImage(ObjectId enclosure, int sep, const char* path, int force);

  // Events: request 0x102..0x105 (newest, oldest, after, before).
  virtual int getEvent(ObjectId controller, uint32_t request, EventRecord* event);

  // Features the feature level gates.
  virtual int supports(ObjectId controller, LevelFeature feature, int* supported);

  // Schedules: `kind` 0 rebuild, 1 verify, 2 self-test; `slot` 0..6.
  virtual int getScheduleTable(ObjectId controller, int kind, ScheduleTable* table);
  virtual int setScheduleSlot(ObjectId controller, int kind, int slot, uint16_t start,
                              uint16_t duration);

  // Drive performance monitor.
  virtual int getPmstatConfig(ObjectId controller, PmstatConfig* config);
  /// Reads the 168-byte statistics block (index 3, or 4 when stored).
  virtual int getDriveStatisticsBlock(ObjectId drive, int stored, uint8_t* block, size_t size);
  virtual int getDrivePmstatInst(ObjectId drive, DriveStatistics* statistics);
  virtual int getDrivePmstatExt(ObjectId drive, uint32_t* counters, size_t count);
  virtual int getDrivePmstatLongCommands(ObjectId drive, int which, uint8_t* records,
                                         size_t capacity, uint32_t* count);
  virtual int clearDrivePmstat(ObjectId drive, int kind);

  // Event capture.
  virtual int getEventCaptureState(ObjectId controller, int* enabled, uint32_t* events);
  virtual int getEventCaptureSize(ObjectId controller, uint32_t* segmentBytes, uint32_t* segments);
  virtual int readEventCapture(ObjectId controller, uint32_t segment, void* buffer,
                               uint32_t segmentBytes);

 protected:
  /// What a method answers when this back end does not serve it.
  static int notSupported();
};

/// The process's back ends (function-local statics, safe during start-up).
BackEnd& legacyBackEnd();
BackEnd& mainBackEnd();
BackEnd& extendedBackEnd();

}  // namespace zt
