// Every back-end method answers "not supported" until a back end overrides it.
#include "mgmt/back_end.h"

namespace zt {

// Like every default here, it reads none of its arguments and writes nothing through value. The
// result is whatever notSupported gives, which back_end.h describes as the Feature not supported
// answer, API error 2.
int BackEnd::readValue(OperationId, ObjectId, uint64_t*) {
  return notSupported();
}
// text is left as it was, not even emptied, so callers must check the result before reading it.
int BackEnd::readText(OperationId, ObjectId, char*, size_t) {
  return notSupported();
}
int BackEnd::readBytes(OperationId, ObjectId, void*, size_t) {
  return notSupported();
}
// Nothing is written to any device; the operation id is not looked up in a parameter table.
int BackEnd::writeValue(OperationId, ObjectId, uint64_t) {
  return notSupported();
}
int BackEnd::writeText(OperationId, ObjectId, const char*) {
  return notSupported();
}
// Gives no version text; a caller that prints text after a failing return prints whatever the
// buffer held.
int BackEnd::getDriverVersion(ObjectId, char*, size_t) {
  return notSupported();
}
// *unit stays as the caller set it, so a failed create cannot be told apart by the id alone.
int BackEnd::createUnit(const CreateUnitRequest&, ObjectId*) {
  return notSupported();
}
// mode is not checked against kDeleteUnitDelete or kDeleteUnitExport here.
int BackEnd::deleteUnit(ObjectId, int, uint8_t) {
  return notSupported();
}
int BackEnd::removeUnit(ObjectId, int) {
  return notSupported();
}
int BackEnd::verifyUnit(ObjectId, bool) {
  return notSupported();
}
int BackEnd::rebuildUnit(ObjectId, const IdList*, int) {
  return notSupported();
}
int BackEnd::pauseRebuild(ObjectId) {
  return notSupported();
}
int BackEnd::resumeRebuild(ObjectId) {
  return notSupported();
}
int BackEnd::migrateUnit(ObjectId, const IdList*, int, int, int, int) {
  return notSupported();
}
int BackEnd::splitMirror(ObjectId, int, IdList*) {
  return notSupported();
}
int BackEnd::flushUnit(ObjectId) {
  return notSupported();
}
// Start and stop fail alike, so a back end that serves only one must handle the other in its
// override.
int BackEnd::mediaScan(ObjectId, bool) {
  return notSupported();
}
int BackEnd::addDrive(ObjectId, ObjectId*) {
  return notSupported();
}
int BackEnd::importUnits(const IdList*, int, IdList*) {
  return notSupported();
}
// Neither units nor drives is filled.
int BackEnd::rescan(ObjectId, int, IdList*, IdList*) {
  return notSupported();
}
int BackEnd::getUnitIdList(ObjectId, IdList*) {
  return notSupported();
}
int BackEnd::getSubunitIdList(ObjectId, IdList*) {
  return notSupported();
}
int BackEnd::getUnitDriveList(ObjectId, IdList*) {
  return notSupported();
}
int BackEnd::getRaid6ComponentList(ObjectId, IdList*) {
  return notSupported();
}
int BackEnd::getUnitConfigType(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getUnitStatus(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getUnitFlags(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getUnitStripeSize(ObjectId, uint32_t*) {
  return notSupported();
}
int BackEnd::getUnitPercentComplete(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getUnitReadCache(ObjectId, int*) {
  return notSupported();
}
int BackEnd::setUnitReadCache(ObjectId, int) {
  return notSupported();
}
// capacity is not compared with anything and *volumes is not written.
int BackEnd::getUnitVolumeSizes(ObjectId, uint64_t*, size_t, int*) {
  return notSupported();
}
int BackEnd::getActiveDriveCount(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getDriveStatus(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getDriveCapacity(ObjectId, uint64_t*) {
  return notSupported();
}
int BackEnd::getDriveUnit(ObjectId, ObjectId*) {
  return notSupported();
}
int BackEnd::getAllPortsList(ObjectId, IdList*) {
  return notSupported();
}
int BackEnd::setPortAutoDetect(const IdList*, int) {
  return notSupported();
}
int BackEnd::getNumConnections(ObjectId, int*) {
  return notSupported();
}
// None of controllerCount, perPort or the ports count is touched.
int BackEnd::getPendingIo(ObjectId, uint32_t*, uint16_t*, size_t) {
  return notSupported();
}
// path is never opened, so a missing image file gives the same answer as an unserved operation.
int BackEnd::downloadFirmware(ObjectId, const char*) {
  return notSupported();
}
int BackEnd::checkDriveImage(ObjectId, const char*, DriveImageCheck*) {
  return notSupported();
}
int BackEnd::downloadDriveImage(ObjectId, const char*, int) {
  return notSupported();
}
int BackEnd::getSepFirmwareList(ObjectId, SepFirmwareList*) {
  return notSupported();
}
int BackEnd::checkExpanderImage(ObjectId, int, const char*, ExpanderImageCheck*) {
  return notSupported();
}
int BackEnd::downloadExpanderImage(ObjectId, int, const char*, int) {
  return notSupported();
}
// request is not checked against the 0x102..0x105 range here.
int BackEnd::getEvent(ObjectId, uint32_t, EventRecord*) {
  return notSupported();
}
// *supported is not written, so a failed call must not be read as the feature being absent.
int BackEnd::supports(ObjectId, LevelFeature, int*) {
  return notSupported();
}
int BackEnd::getScheduleTable(ObjectId, int, ScheduleTable*) {
  return notSupported();
}
int BackEnd::setScheduleSlot(ObjectId, int, int, uint16_t, uint16_t) {
  return notSupported();
}
int BackEnd::getPmstatConfig(ObjectId, PmstatConfig*) {
  return notSupported();
}
// Neither the 168-byte size nor stored is checked; block is not written.
int BackEnd::getDriveStatisticsBlock(ObjectId, int, uint8_t*, size_t) {
  return notSupported();
}
int BackEnd::getDrivePmstatInst(ObjectId, DriveStatistics*) {
  return notSupported();
}
int BackEnd::getDrivePmstatExt(ObjectId, uint32_t*, size_t) {
  return notSupported();
}
int BackEnd::getDrivePmstatLongCommands(ObjectId, int, uint8_t*, size_t, uint32_t*) {
  return notSupported();
}
int BackEnd::clearDrivePmstat(ObjectId, int) {
  return notSupported();
}
int BackEnd::getEventCaptureState(ObjectId, int*, uint32_t*) {
  return notSupported();
}
int BackEnd::getEventCaptureSize(ObjectId, uint32_t*, uint32_t*) {
  return notSupported();
}
// segment and segmentBytes are unchecked and buffer is not written.
int BackEnd::readEventCapture(ObjectId, uint32_t, void*, uint32_t) {
  return notSupported();
}

int BackEnd::getEnclIdList(ObjectId, IdList*) {
  return notSupported();
}
int BackEnd::getEnclProtocol(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getEnclStatus(ObjectId, int*) {
  return notSupported();
}
int BackEnd::getEnclVendor(ObjectId, char*, size_t) {
  return notSupported();
}
int BackEnd::getEnclInquiry(ObjectId, char*, size_t) {
  return notSupported();
}
int BackEnd::getElementIdList(ObjectId, uint8_t, IdList*) {
  return notSupported();
}
// The id's tag is not compared with tag; only an override can refuse a mismatch.
int BackEnd::readElement(ObjectId, uint8_t, ElementReading, int*) {
  return notSupported();
}
int BackEnd::setElementIdentify(ObjectId, uint8_t, int) {
  return notSupported();
}
int BackEnd::getEnclIdentifySupport(ObjectId, int*) {
  return notSupported();
}
int BackEnd::setAlarmMute(ObjectId, int) {
  return notSupported();
}
int BackEnd::setAlarmTone(ObjectId, int) {
  return notSupported();
}
// step is not limited to 0..7 here; the test's routing row for mgmt_set_fan_speed is X at every
// routed code.
int BackEnd::setFanSpeed(ObjectId, int) {
  return notSupported();
}
// Last of the enclosure defaults; *drive keeps the value the caller gave it.
int BackEnd::getSlotDrive(ObjectId, ObjectId*) {
  return notSupported();
}

}  // namespace zt
