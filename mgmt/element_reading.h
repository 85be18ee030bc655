// The values an enclosure element can be asked for, shared by the element
// operations, the back ends and the SES and SAF-TE reader tables.
#pragma once

namespace zt {

enum class ElementReading : unsigned char {
  kStatus,      ///< fan, slot, temperature sensor, power supply, alarm, enclosure
  kState,       ///< fan speed step, temperature thresholds, power-supply condition,
                ///< alarm sounding, door lock
  kSpeed,       ///< fan rpm
  kValue,       ///< temperature in degrees C
  kAudibility,  ///< alarm: 1 muted
  kIdentify,    ///< every kind: 1 on
};

}  // namespace zt
