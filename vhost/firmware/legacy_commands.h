// The oldest series' configuration and maintenance commands, carried out
// on the controller's units and drives in the system file.
#pragma once

#include <cstdint>
#include <string>
#include <nlohmann/json.hpp>

#include "driver/request_layout.h"

namespace zt::vhost {

/// Legacy firmware code of a unit that is not there.
constexpr uint16_t kLegacyNoUnitCode = 0x010A;
/// Legacy firmware code of a port without a drive.
constexpr uint16_t kLegacyNoDriveCode = 0x41C4;

/// Carries out a command other than a parameter read or write. Returns the
/// firmware code (0 for success); a created unit's number goes into packet byte 3.
uint16_t executeLegacyCommand(nlohmann::json& controller, LegacyPacket& packet,
                              const uint8_t* data, uint32_t length);

/// The queue entry ({code, param}) the legacy firmware posts for an event
/// of the newer series' firmware (`parameter` "unit=N" or "port=P"); null
/// for an event the series does not report.
nlohmann::json legacyQueueEvent(uint16_t code, const std::string& parameter);

}  // namespace zt::vhost
