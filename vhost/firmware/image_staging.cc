/*
 * Collects a controller image downloaded in pieces and answers each piece with either "more
 * expected" or a final code. An accepted image's version and level are staged in the controller
 * object, and restartFirmware later makes them the running firmware. The buffer lives in
 * VirtualFirmware's image_, and takeImagePiece empties it on every final answer so the next
 * download starts fresh.
 */
#include "vhost/firmware/image_staging.h"

#include <cstring>

#include "mgmt/controller_image.h"
#include "vhost/firmware/sep_images.h"
#include "vhost/firmware/virtual_firmware.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// The flash holds no more than this.
constexpr size_t kFlashBytes = 64u << 20;

uint16_t checkWholeImage(const std::string& image, const ControllerImageHeader& header,
                         int64_t architectureId) {
  // The checks run in order (signature, architecture, checksum) and the first failure decides the
  // code; a controller without "archId" compares against -1.
  if (header.magic != kImageMagic) return kImageNoSignature;
  if (header.architectureId != architectureId) return kImageArchitectureIncompatible;
  if (header.checksum != imageChecksum(image.data(), image.size())) return kImageChecksumError;
  return 0;
}

}  // namespace

uint16_t takeImagePiece(json& controller, std::string& image) {
  ControllerImageHeader header{};
  if (!decodeImageHeader(image.data(), image.size(), &header)) return kNextImageBufferExpected;
  // A short image waits for more unless its header size exceeds the 64 MiB flash. With header size
  // 1000, 600 bytes received answers 0x0231 and 1200 bytes the overflow code.
  if (image.size() < header.imageSize && header.imageSize <= kFlashBytes)
    return kNextImageBufferExpected;
  uint16_t error = kImageBufferOverflow;
  if (image.size() == header.imageSize)
    error = checkWholeImage(image, header, numberAt(controller, "archId", -1));
  if (error == 0) {
    // strnlen bounds the copy when the version field fills its width without a NUL.
    const std::string version(header.version, strnlen(header.version, sizeof header.version));
    controller["stagedFirmware"] = {{"version", version},
                                    {"level", {header.srl, header.branch, header.build}}};
  }
  image.clear();
  return error;
}

bool restartFirmware(json& controller) {
  controller.erase("lock");
  // Drives restart with the controller and run what they were given.
  const auto drives = controller.find("drives");
  if (drives != controller.end() && drives->is_array())
    for (json& drive : *drives) {
      if (!drive.is_object() || !drive.contains("stagedFirmware")) continue;
      drive["firmware"] = textAt(drive, "stagedFirmware");
      drive.erase("stagedFirmware");
    }
  restartSeps(controller);
  const auto staged = controller.find("stagedFirmware");
  // The lock, drives and SEPs are handled before this check, so they restart even when no
  // controller image was staged.
  if (staged == controller.end() || !staged->is_object()) return false;
  controller["firmwareVersion"] = textAt(*staged, "version");
  const json level = staged->value("level", json());
  if (level.is_array() && level.size() == 3) controller["compat"]["firmware"] = level;
  controller.erase("stagedFirmware");
  return true;
}

void VirtualFirmware::downloadPiece(CommandPacket&, uint8_t* data, uint32_t length,
                                    FirmwareAnswer& answer) {
  // Null data adds nothing but still re-evaluates what has already arrived.
  if (data != nullptr) image_.append(reinterpret_cast<const char*>(data), length);
  answer.errorCode = takeImagePiece(controller_, image_);
}

}  // namespace zt::vhost
