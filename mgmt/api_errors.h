// Every API error code the management layer records (message table 0x0B),
// named once. The texts live in message_tables.cc.
#pragma once

#include <cstdint>

namespace zt {

enum ApiError : uint32_t {
  kApiNoController = 0x01,
  kApiNotSupported = 0x02,
  kApiMemoryAllocation = 0x07,
  kApiInvalidControllerId = 0x08,
  kApiInvalidUnitId = 0x09,
  kApiInvalidDriveId = 0x0A,
  kApiInvalidPortId = 0x0B,
  kApiRetrievingDescriptor = 0x0D,
  kApiFailedPercentage = 0x11,
  kApiFailedToRemoveDrive = 0x14,
  kApiNotifyFailed = 0x15,
  kApiInvalidConfiguration = 0x21,
  kApiFailedToGetUnitId = 0x22,
  kApiNoDrivesSpecified = 0x24,
  kApiPortEmpty = 0x2E,
  kApiPortBusy = 0x2F,
  kApiPercentageInvalidConfig = 0x37,
  kApiInvalidStripeForConfig = 0x3C,
  kApiNoUnit = 0x3F,
  kApiRemoveDeviceNodeFailed = 0x45,
  kApiAddDeviceNodeFailed = 0x46,
  kApiNoBatteryUnit = 0x4A,
  kApiInvalidEnclosureId = 0x5C,
  kApiInvalidFanId = 0x5D,
  kApiInvalidDoorLockId = 0x5E,
  kApiInvalidAlarmId = 0x5F,
  kApiInvalidDriveSlotId = 0x60,
  // An element or enclosure that is not there, and answers an enclosure
  // processor gave that cannot be used.
  kApiFanMissing = 0x61,
  kApiDoorLockMissing = 0x62,
  kApiAlarmMissing = 0x63,
  kApiSlotMissing = 0x64,
  kApiNotConnectedToSlot = 0x65,
  // Controller firmware images.
  kApiInvalidImageSize = 0x66,
  kApiInvalidImageMagic = 0x67,
  kApiIncompatibleImageArchitecture = 0x68,
  kApiArchitectureMismatch = 0x6A,
  kApiInvalidTemperatureSensorId = 0x6E,
  kApiSensorMissing = 0x6F,
  kApiUserBufferTooSmall = 0x74,
  kApiInvalidPowerSupplyId = 0x75,
  kApiPowerSupplyMissing = 0x76,
  kApiInvalidElementId = 0x77,
  kApiInvalidPhyId = 0x78,
  kApiInvalidTemperature = 0x79,
  kApiInvalidArgument = 0x7A,
  kApiTemperatureUnknown = 0x7D,
  kApiNotRequestedPage = 0x7E,
  kApiElementMissing = 0x7F,
  kApiInvalidCaptureSize = 0x81,
  kApiEnclosureMissing = 0x82,
  kApiToneNotSupported = 0x84,
  kApiLinkSpeedNotSupported = 0x86,
  // Drive firmware images.
  kApiDriveFirmwareNotSupported = 0x8D,
  kApiInvalidDriveImage = 0x8E,
  kApiDriveNotPresent = 0x8F,
  kApiDriveInterfaceUnknown = 0x90,
};

}  // namespace zt
