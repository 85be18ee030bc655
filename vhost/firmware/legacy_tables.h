// The oldest series' own parameters: the unit descriptor of its per-unit
// table, the per-unit percent values, the task rates and the write-cache
// byte, computed from the controller's units. Everything else of its
// tables comes from the parameter store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "mgmt/legacy_packet.h"

namespace zt::vhost {

/// The 240-byte descriptor of a unit of the system file.
LegacyUnitDescriptor legacyDescriptorOf(const nlohmann::json& unit, const nlohmann::json& drives);

/// Fills `value` (size bytes) when table/index is one of the computed
/// parameters; false when the store answers it.
bool readLegacyTable(const nlohmann::json& controller, uint16_t table, uint8_t index,
                     uint8_t* value, size_t size);
/// Stores a computed parameter that may be written; false when it is not one.
bool writeLegacyTable(nlohmann::json& controller, uint16_t table, uint8_t index,
                      const uint8_t* value, size_t size);

}  // namespace zt::vhost
