// The firmware (and the firmware-facing part of the kernel driver) of one
// virtual controller. The virtual driver (virtual_driver.h) decodes each
// request buffer and calls the entry point that answers it:
//
//   command-queue family        legacy family
//   0x101  compatibilityInfo    0x1F  executeLegacy
//   0x102..0x105 readEvent      0x1C  nextLegacyEvent
//   0x106/0x107 take/releaseLock
//   0x108  execute (also the SCSI pass-through to the enclosure
//          processors, enclosure_processor.h)
//
// execute() walks a table of firmware commands (packet byte 0 -> handler);
// a command the table lacks fails with "Invalid command opcode". Growing the
// firmware means adding rows to that table and fields to the controller's
// object in the system file.
//
// All state lives in the controller's object of the system document, so
// whatever a request changes is saved with it.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "driver/request_layout.h"
#include "mgmt/command_packet.h"
#include "vhost/firmware/parameter_store.h"
#include "vhost/firmware/sep_images.h"

namespace zt::vhost {

/// Firmware error codes the virtual firmware gives (message table 3).
enum FirmwareError : uint16_t {
  kFirmwareInvalidOpcode = 0x0101,
  kFirmwareSglSizeMismatch = 0x0103,
};

/// Legacy status byte of a command the legacy firmware does not know (code 0x00D2).
constexpr uint8_t kLegacyUnsupportedOpcode = 0xD2;

/// What a firmware command answers besides its data.
struct FirmwareAnswer {
  uint16_t errorCode = 0;  ///< 0 = success
  std::string detail1;
  std::string detail2;
  /// Set when the driver answers instead of the firmware (a lock taken
  /// through a parameter).
  uint32_t driverStatus = 0;
  /// Sense data of a pass-through command that the target failed; it goes
  /// back in the first bytes of the command area.
  bool hasSense = false;
  std::array<uint8_t, 18> sense{};
};

class VirtualFirmware {
 public:
  /// `controller` is the controller's object in the system document.
  explicit VirtualFirmware(nlohmann::json& controller);

  // --- command-queue family -------------------------------------------
  /// Request 0x101: the 56 meaningful bytes.
  CompatibilityInfo compatibilityInfo() const;
  /// Size of the sysfs compatibility file (56 unless the system file says less).
  size_t compatibilityFileSize() const;

  /// The 256-slot event ring, as the sysfs attribute and 0x102..0x105 see it.
  std::vector<ControllerEvent> eventRing() const;
  /// Requests 0x102..0x105; returns the header status (0 or 0x1003).
  uint32_t readEvent(uint32_t request, uint32_t sequence, ControllerEvent* event) const;

  /// Request 0x106: `timeout` in milliseconds; returns the header status.
  uint32_t takeLock(uint32_t timeout, const std::string& client, time_t now);
  /// Request 0x107; returns the header status.
  uint32_t releaseLock(const std::string& client, time_t now);

  /// Who sends the requests that follow and when: the lock's holder and
  /// the time stamps of events and lock expiry.
  void setCaller(const std::string& client, time_t now) {
    client_ = client;
    now_ = now;
  }

  /// Request 0x108: runs the packet at offset 128 of the area against the
  /// data. Returns the header status: 0, or the driver's answer to a lock
  /// taken through a parameter (architecture 10).
  uint32_t execute(CommandArea& area, uint8_t* data, uint32_t length);

  /// Appends an event to the ring with the next sequence number and the
  /// caller's time; the ring keeps the newest 256, event N in slot
  /// (N - 1) mod 256.
  void recordEvent(uint16_t code, uint8_t severity, const std::string& parameter,
                   const std::string& description);

  // --- legacy family ----------------------------------------------------
  /// Request 0x1F: sets the packet's status and flags bytes.
  void executeLegacy(LegacyPacket& packet, uint8_t* data, uint32_t length);
  /// Request 0x1C: the next queued event as (code, parameter); code 0 when empty.
  void nextLegacyEvent(uint8_t* data, uint32_t length);

  // --- state ------------------------------------------------------------
  ParameterStore& parameters() { return parameters_; }
  bool unitExists(int unit) const { return parameters_.unit(unit) != nullptr; }
  /// Volumes (SCSI logical units) of a unit; 0 for no unit.
  int unitVolumes(int unit) const;
  /// Text for the stats attribute files.
  std::string statsText(const std::string& driver) const;

  /// A firmware command handler: fills `answer` on failure.
  using Handler = void (VirtualFirmware::*)(CommandPacket& packet, uint8_t* data, uint32_t length,
                                            FirmwareAnswer& answer);
  struct Command {
    uint8_t byte0;  ///< packet byte 0 (opcode and list offset)
    Handler handler;
  };

  // --- firmware commands (rows of kFirmwareCommands) --------------------
  void readParameter(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  void writeParameter(CommandPacket& packet, uint8_t* data, uint32_t length,
                      FirmwareAnswer& answer);
  /// 0x74: builds the unit of the descriptor; its number goes back in byte 3.
  void createUnit(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  /// 0x6F: migrates unit byte 3 to the descriptor, or splits the mirror.
  void reconfigureUnit(CommandPacket& packet, uint8_t* data, uint32_t length,
                       FirmwareAnswer& answer);
  /// 0x15: deletes, exports or forgets unit byte 3 (byte 7, firmware_command.h).
  void deleteUnit(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  /// 0x05: starts or stops a verify.
  void verifyUnit(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  /// 0x09 and 0x17: the replacement joins the degraded unit, the rebuild starts.
  void rebuildJoin(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  void rebuildStart(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  void flushUnit(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  /// 0x06: drives of the bitmap's ports that sit in their bays come into view.
  void rescanPorts(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  /// 0x07: takes over the units the drives of the bitmap's ports carry.
  void importUnits(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);
  /// 0x0A: takes the drive of port byte 7 out of view; a unit it was a member
  /// of runs degraded without it.
  void removeDrive(CommandPacket& packet, uint8_t* data, uint32_t length, FirmwareAnswer& answer);

  // --- what a tester does (zt_vhost) ------------------------------------
  /// The virtual clock went forward: background tasks move on.
  void advanceClock(int64_t seconds);
  /// The drive leaves its bay; false when the port has none.
  bool pullDrive(int port);
  /// The drive leaves the controller's view and its unit but stays in its
  /// bay (the remove-drive commands); false when the port has no usable drive.
  bool takeDriveOffline(int port);
  /// The rescan commands: drives taken offline on the ports asked for come
  /// back into view, and drives put in without the controller noticing are
  /// found; an empty bay stays empty.
  void rescanDrives(const std::function<bool(int port)>& asked);
  /// A drive goes into an empty bay (the one pulled from it, else a new one
  /// like the controller's first); false when the bay is taken. With
  /// `outOfView` the controller has not noticed it yet (as on a backplane
  /// without hot-plug signalling): the next rescan finds it.
  bool insertDrive(int port, bool outOfView = false);
  /// The drive fails in its bay; false when the port has none.
  bool failDrive(int port);
  /// 0x10: a CDB for target byte 1 (64 + position: an enclosure processor
  /// of the controller's "enclosures"; below 64: the drive of that port).
  void scsiPassThrough(CommandPacket& packet, uint8_t* data, uint32_t length,
                       FirmwareAnswer& answer);
  /// 0x56: one piece of a controller firmware image (image_staging.h).
  void downloadPiece(CommandPacket& packet, uint8_t* data, uint32_t length,
                     FirmwareAnswer& answer);

 private:
  /// Posts events into the ring at the caller's time.
  std::function<void(uint16_t, uint8_t, const std::string&)> poster();
  /// The management lock through table 0x403, index 61 (architecture 10):
  /// a time in 10 ms steps takes it, 0 releases it.
  void writeLockTime(const uint8_t* value, size_t size, FirmwareAnswer& answer);
  /// What the firmware does after a parameter write that starts something.
  void afterWrite(uint16_t table, uint16_t index, const uint8_t* value, size_t size);

  nlohmann::json& controller_;
  ParameterStore parameters_;
  std::string client_ = "local";
  time_t now_ = 0;
  /// The pieces of the image download under way; a lock taken or let go
  /// starts over.
  std::string image_;
  /// The pieces of drive images under way, by port.
  std::map<int, std::string> driveImages_;
  /// The expander image downloads, by target and logical unit.
  std::map<std::pair<int, int>, SepDownload> sepDownloads_;
};

/// The command table execute() walks.
extern const VirtualFirmware::Command kFirmwareCommands[];
extern const size_t kFirmwareCommandCount;

/// A ControllerEvent from an event of the system file
/// ({"seq", "time", "code", "severity", "param", "description", ...}).
ControllerEvent eventFromJson(const nlohmann::json& event);

}  // namespace zt::vhost
