/*
 * Builds firmware command packets and sends them to a controller through the driver as a
 * firmware-command request. The two make functions fill a zeroed packet. sendFirmwareCommand and
 * sendCommandPacket send a copy, so the caller's packet is left as it was. exchangeCommandPacket
 * opens the controller, issues the command, closes it again and copies the packet the firmware
 * answered back into the caller's packet.
 */
#include "mgmt/firmware_command.h"

#include <cstring>

#include "driver/driver_command.h"
#include "driver/driver_table.h"
#include "mgmt/parameter_io.h"

namespace zt {

CommandPacket makeConfigurationPacket(uint8_t command, uint8_t unit, uint8_t byte6,
                                      uint8_t byte7) {
  CommandPacket packet{};
  packet.opcode = command;
  packet.sizeInWords = 2;
  packet.unit = unit;
  // Bytes 6 and 7 are the parameter count's place in parameter commands.
  packet.parameterCount = static_cast<uint16_t>(byte6 | (byte7 << 8));
  return packet;
}

CommandPacket makeDataCommandPacket(uint8_t command, uint8_t unit) {
  CommandPacket packet{};
  packet.opcode = command;
  // The size byte is this machine's scatter-gather entry size in words plus 3.
  packet.sizeInWords = static_cast<uint8_t>(scatterGatherEntryWords(machineName().c_str()) + 3);
  packet.unit = unit;
  return packet;
}

int exchangeCommandPacket(ObjectId controller, CommandPacket* packet, void* data,
                          uint32_t length) {
  RequestHeader header{};
  header.requestCode = kRequestFirmwareCommand;
  CommandArea area{};
  std::memcpy(area.packet, packet, sizeof *packet);
  const int fd = drv_open(controller);
  // If the open fails, nothing needs closing and the caller's packet is left untouched.
  if (fd < 0) return -1;
  const int result = drv_command(fd, &header, &area, data, length);
  drv_close(fd);
  // The answer is copied back after the close even when drv_command failed, so the packet holds
  // whatever the command area held at that point.
  std::memcpy(packet, area.packet, sizeof *packet);
  return result;
}

int sendCommandPacket(ObjectId controller, const CommandPacket& packet, void* data,
                      uint32_t length) {
  CommandPacket copy = packet;
  return exchangeCommandPacket(controller, &copy, data, length);
}

int sendFirmwareCommand(ObjectId controller, const CommandPacket& packet) {
  return sendCommandPacket(controller, packet, nullptr, 0);
}

}  // namespace zt
