// Sending one firmware command packet: open the controller, request 0x108,
// close it on every path. Most unit and drive configuration commands carry
// no data; create, migrate and split carry a descriptor, and parameter and
// pass-through commands a data block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/command_packet.h"
#include "mgmt/object_id.h"

namespace zt {

/// Firmware command codes (packet byte 0) of the configuration requests.
/// The back end builds these packets and the virtual firmware carries them
/// out, so both read the meaning of every mode byte from here.
constexpr uint8_t kCommandCreateUnit = 0x74;
/// Migrate (descriptor in the data) and split (byte 10 = kReconfigureSplit).
constexpr uint8_t kCommandReconfigureUnit = 0x6F;
constexpr uint8_t kCommandDeleteUnit = 0x15;
constexpr uint8_t kCommandVerifyUnit = 0x05;
/// Rebuild step 1: byte 6 names the unit of the replacement drive.
constexpr uint8_t kCommandRebuildJoin = 0x09;
/// Rebuild step 2: byte 6 = kRebuildStart starts the rebuild.
constexpr uint8_t kCommandRebuildStart = 0x17;
constexpr uint8_t kCommandFlushUnit = 0x0E;
/// Port bitmap in bytes 8..39: bring the drives of the ports into view.
constexpr uint8_t kCommandRescanPorts = 0x06;
/// Port bitmap in bytes 8..39: take over the units the drives carry.
constexpr uint8_t kCommandImportUnits = 0x07;
/// Remove drive: byte 7 is the port; bytes 3 and 6 are 0, which the
/// firmware reads as "take the drive out of the controller's view". The
/// drive stays in its bay until it is pulled; a rescan of its port brings it
/// back into view.
constexpr uint8_t kCommandRemoveDrive = 0x0A;

/// Packet byte 7 of the delete/export command: what happens to the unit.
constexpr uint8_t kDeleteUnitDelete = 0x80;
constexpr uint8_t kDeleteUnitExport = 0x40;
/// Neither bit (mode 0): the controller forgets the unit but, unlike a
/// delete, leaves its configuration on the drives, as an export does, only
/// without preparing the host for it. Rescan relies on this: the units it
/// drops come back from their drives when it imports them again.
constexpr uint8_t kDeleteUnitForget = 0x00;

/// Packet byte 7 of the verify command.
constexpr uint8_t kVerifyStart = 0x01;
constexpr uint8_t kVerifyStop = 0x80;
constexpr uint8_t kRebuildStart = 0x80;
/// Packet byte 10 of a reconfigure command that splits a mirror.
constexpr uint8_t kReconfigureSplit = 0x02;
/// Bytes 8..39 of the rescan and import commands: one bit per port.
constexpr size_t kPortBitmapOffset = 8;
constexpr size_t kPortBitmapBytes = 32;
/// Feature level from which the rescan and import packets are 6 words long.
constexpr uint32_t kLongScanPacketLevel = 35;
/// A packet of `command` with size byte 2, the unit in byte 3 and the
/// command-specific bytes 6 and 7.
CommandPacket makeConfigurationPacket(uint8_t command, uint8_t unit, uint8_t byte6,
                                      uint8_t byte7);

/// Sends the packet with `length` bytes of data out and back (data may be
/// null when length is 0); on success `data` holds what the firmware
/// returned. 0, or -1 with the last-error record filled.
int sendCommandPacket(ObjectId controller, const CommandPacket& packet, void* data,
                      uint32_t length);

/// A packet carrying a data block (create, migrate, split): the size byte is
/// the scatter-gather entry size of this machine + 3.
CommandPacket makeDataCommandPacket(uint8_t command, uint8_t unit);

/// Sets port `port`'s bit in the bitmap of a rescan or import packet.
inline void setPacketPort(CommandPacket* packet, int port) {
  if (port < 0 || port >= static_cast<int>(kPortBitmapBytes * 8)) return;
  packet->fields[kPortBitmapOffset - 8 + port / 8] |= static_cast<uint8_t>(1u << (port % 8));
}
/// Whether the bitmap of a rescan or import packet holds `port`.
inline bool packetHasPort(const CommandPacket& packet, int port) {
  if (port < 0 || port >= static_cast<int>(kPortBitmapBytes * 8)) return false;
  return (packet.fields[kPortBitmapOffset - 8 + port / 8] >> (port % 8)) & 1;
}
/// Packet byte 7, where the configuration commands carry their mode.
inline uint8_t packetByte7(const CommandPacket& packet) {
  return static_cast<uint8_t>(packet.parameterCount >> 8);
}
inline uint8_t packetByte6(const CommandPacket& packet) {
  return static_cast<uint8_t>(packet.parameterCount & 0xFF);
}

/// As sendCommandPacket; `packet` receives the packet the firmware answered
/// (the create command returns the new unit's number in byte 3).
int exchangeCommandPacket(ObjectId controller, CommandPacket* packet, void* data, uint32_t length);

/// Sends a packet without data; 0, or -1 with the last-error record filled.
int sendFirmwareCommand(ObjectId controller, const CommandPacket& packet);

}  // namespace zt
