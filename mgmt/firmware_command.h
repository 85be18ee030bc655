// Sending one firmware command packet: open the controller, request 0x108,
// close it on every path. The unit and drive configuration commands carry
// no data; parameter and pass-through commands carry a data block.
#pragma once

#include <cstdint>

#include "mgmt/command_packet.h"
#include "mgmt/object_id.h"

namespace zt {

/// Firmware command codes (packet byte 0) of the configuration requests.
constexpr uint8_t kCommandDeleteUnit = 0x15;
constexpr uint8_t kCommandRemoveDrive = 0x0A;

/// Packet byte 7 of the delete/export command: what happens to the unit.
constexpr uint8_t kDeleteUnitDelete = 0x80;
constexpr uint8_t kDeleteUnitExport = 0x40;

/// A packet of `command` with size byte 2, the unit in byte 3 and the
/// command-specific bytes 6 and 7.
CommandPacket makeConfigurationPacket(uint8_t command, uint8_t unit, uint8_t byte6,
                                      uint8_t byte7);

/// Sends the packet with `length` bytes of data out and back (data may be
/// null when length is 0); on success `data` holds what the firmware
/// returned. 0, or -1 with the last-error record filled.
int sendCommandPacket(ObjectId controller, const CommandPacket& packet, void* data,
                      uint32_t length);

/// Sends a packet without data; 0, or -1 with the last-error record filled.
int sendFirmwareCommand(ObjectId controller, const CommandPacket& packet);

}  // namespace zt
