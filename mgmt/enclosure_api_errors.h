// API errors of the enclosure services (message table 0x0B): an element or
// enclosure that is not there, and answers an enclosure processor gave
// that cannot be used.
#pragma once

#include <cstdint>

namespace zt {

enum EnclosureApiError : uint32_t {
  kApiFanMissing = 0x61,
  kApiDoorLockMissing = 0x62,
  kApiAlarmMissing = 0x63,
  kApiSlotMissing = 0x64,
  kApiNotConnectedToSlot = 0x65,
  kApiSensorMissing = 0x6F,
  kApiPowerSupplyMissing = 0x76,
  kApiInvalidTemperature = 0x79,
  kApiTemperatureUnknown = 0x7D,
  kApiNotRequestedPage = 0x7E,
  kApiElementMissing = 0x7F,
  kApiEnclosureMissing = 0x82,
  kApiToneNotSupported = 0x84,
  kApiDriveNotPresent = 0x8F,
};

}  // namespace zt
