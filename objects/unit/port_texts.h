// Value texts of drive port reports: drive status, the unit status as port
// reports show it, drive interface, link speeds, enclosure slot paths.
#pragma once

#include <cstdint>
#include <string>

#include "objects/unit/unit_capabilities.h"

/// Drive status bytes with a meaning of their own to the command layer.
namespace drive_status {
constexpr int kNotPresent = 0x00;
constexpr int kOk = 0xFF;
/// The status bit of a port with a drive present.
constexpr int kDrivePresent = 0x80;
/// Below this a port has no usable drive.
constexpr int kUsableFloor = kDrivePresent;
}  // namespace drive_status

/// Drive configuration flags.
namespace drive_config {
/// Some unit uses the drive.
constexpr int kInUse = 0x01;
}  // namespace drive_config

/// "OK", "NOT-PRESENT", "DRIVE-REMOVED", ..., "UNKNOWN".
std::string driveStatusText(int status);

/// Unit status texts without paused forms ("OK", "REBUILDING", ...).
std::string portUnitStatusText(int status);

/// "SATA", "SAS", "None" or empty, from the drive interface code.
std::string driveTypeText(int interfaceCode);
/// "Direct", "Enclosure", "N/A" or empty, from the drive interface code.
std::string driveInterfaceText(int interfaceCode);
/// SAS drives (interface code 3 or 7) have no S.M.A.R.T. data.
bool isSasDrive(int interfaceCode);

/// The bit set of supported link speeds (1 = 1.5, 2 = 3.0, 4 = 6.0 Gb/s).
std::string linkSpeedSupportedText(int speeds);
/// The current link speed.
std::string linkSpeedText(int speed);

/// A world-wide name or SAS address as 16 lower-case hex digits, its most
/// significant byte first.
std::string hexWord(std::uint64_t value);

/// "/e<encl>/slt<slot>", or "/c<ctl>/e<encl>/slt<slot>" where slot paths
/// name the controller.
std::string enclosureSlotText(const UnitCapabilities& caps, int controllerNumber, int enclosure,
                              int slot);
/// The text shown when the slot cannot be read.
constexpr const char* kUnknownEnclosureSlot = "/c?/e?/slt?";
