#include "vhost/firmware/sep_images.h"

#include <cstdlib>

#include "mgmt/expander_image.h"
#include "vhost/firmware/drive_images.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

constexpr uint8_t kModeCommand = 0x01;

/// The sub-enclosure object a logical unit answers for.
json* sepObject(json& enclosure, int lun) {
  const std::vector<json*> found = elementsOf(enclosure, lun, ElementKind::kEnclosure);
  return found.empty() ? nullptr : found.front();
}

/// The whole image as the board checks it: the version to stage, or a
/// refusal.
bool imageIsSound(const std::string& image, const std::string& boardText, size_t declared,
                  std::string* version) {
  const auto* head = reinterpret_cast<const uint8_t*>(image.data());
  const size_t headSize = std::min(image.size(), kEsmHeaderBytes);
  const std::optional<ExpanderVersion> parsed = esmImageVersion(head, headSize);
  const std::optional<std::string> board = esmHeaderField(head, headSize, kEsmBoardKey);
  const std::optional<std::string> checksum = esmHeaderField(head, headSize, kEsmChecksumKey);
  if (!parsed || !board || board->empty() || !checksum || image.size() != declared) return false;
  if (boardText.find(*board) == std::string::npos) return false;
  if (std::strtoul(checksum->c_str(), nullptr, 16) != esmImageChecksum(image)) return false;
  *version = expanderVersionText(*parsed);
  return true;
}

/// A piece of the other family's image with a header, to buffer 0xE2 in
/// WRITE BUFFER mode 2, in order, until the header's size is reached; then
/// the whole image must validate and be for this processor's type. The
/// version is staged in the form every SEP's firmware takes (the bytes as
/// expanderVersionText writes them), so that INQUIRY reports it alike.
ScsiAnswer answerNorvikPiece(json& sep, const std::vector<uint8_t>& inquiry,
                             const ScsiRequest& request, const uint8_t* data, size_t length,
                             std::string& image) {
  constexpr uint8_t kModeMicrocodeSave = 2;
  constexpr uint8_t kHeaderImageBuffer = 0xE2;
  const uint8_t* cdb = request.cdb.data();
  const uint32_t offset = bigEndian24(&cdb[3]);
  const uint32_t count = bigEndian24(&cdb[6]);
  if ((cdb[1] & 0x1F) != kModeMicrocodeSave || cdb[2] != kHeaderImageBuffer ||
      offset != image.size() || count > length || data == nullptr) {
    image.clear();
    return refusedWithSense(kInvalidFieldInCdb);
  }
  image.append(reinterpret_cast<const char*>(data), count);
  if (image.size() < sizeof(NorvikImageHeader)) return ScsiAnswer{};
  const NorvikImageHeader header = norvikImageHeader(image);
  if (image.size() < norvikHeaderNumber(header.imageSize)) return ScsiAnswer{};
  const bool sound = validateNorvikImage(image) == NorvikHeaderFault::kNone &&
                     header.expanderType == norvikExpanderType(inquiry.data(), inquiry.size());
  image.clear();
  if (!sound) return refusedWithSense(kInvalidFieldInParameters);
  sep["stagedFirmware"] = expanderVersionText(norvikImageVersion(header));
  return ScsiAnswer{};
}

}  // namespace

bool isMicrocodeWrite(const ScsiRequest& request) {
  return request.cdb[0] == kScsiWriteBuffer && (request.cdb[1] & 0x1F) != kModeCommand;
}

ScsiAnswer answerSepImagePiece(json& enclosure, const ScsiRequest& request, const uint8_t* data,
                               size_t length, std::string& image) {
  json* sep = sepObject(enclosure, request.lun);
  const std::vector<uint8_t> inquiry = sesInquiry(enclosure, request.lun);
  const SepFamily family =
      sep != nullptr ? sepFamily(inquiry.data(), inquiry.size()) : SepFamily::kUnknown;
  if (family == SepFamily::kNorvik)
    return answerNorvikPiece(*sep, inquiry, request, data, length, image);
  if (family != SepFamily::kEsm) {
    image.clear();
    return refusedWithSense(kInvalidOpcode);
  }
  const uint8_t* cdb = request.cdb.data();
  const uint32_t offset = bigEndian24(&cdb[3]);
  const uint32_t count = bigEndian24(&cdb[6]);
  // Pieces come in order; anything else starts the image over.
  if ((cdb[1] & 0x1F) != kModeMicrocodeDeferred || cdb[2] != 0 || offset != image.size() ||
      count > length || data == nullptr) {
    image.clear();
    return refusedWithSense(kInvalidFieldInCdb);
  }
  image.append(reinterpret_cast<const char*>(data), count);
  if (image.size() < kEsmHeaderBytes) return ScsiAnswer{};
  const auto* head = reinterpret_cast<const uint8_t*>(image.data());
  const std::optional<std::string> sizeText = esmHeaderField(head, kEsmHeaderBytes, kEsmSizeKey);
  const size_t declared = sizeText ? std::strtoul(sizeText->c_str(), nullptr, 10) : 0;
  const bool known = esmHeaderHasSignature(head, kEsmHeaderBytes) && declared > 0;
  if (known && image.size() < declared) return ScsiAnswer{};
  std::string version;
  const std::string boardText(inquiry.begin() + kInquiryBoardTextOffset, inquiry.end());
  const bool sound = known && imageIsSound(image, boardText, declared, &version);
  image.clear();
  if (!sound) return refusedWithSense(kInvalidFieldInParameters);
  (*sep)["stagedFirmware"] = version;
  return ScsiAnswer{};
}

const json* sepFirmware(const json& enclosure, int subEnclosure) {
  const std::vector<const json*> found =
      elementsOf(enclosure, subEnclosure, ElementKind::kEnclosure);
  if (found.empty()) return nullptr;
  const auto firmware = found.front()->find("firmware");
  return firmware != found.front()->end() && firmware->is_string() ? &*firmware : nullptr;
}

void restartSeps(json& controller) {
  const auto enclosures = controller.find("enclosures");
  if (enclosures == controller.end() || !enclosures->is_array()) return;
  for (json& enclosure : *enclosures) {
    const auto subs = enclosure.find("subEnclosures");
    if (subs == enclosure.end() || !subs->is_array()) continue;
    for (json& sub : *subs) {
      if (!sub.is_object() || !sub.contains("stagedFirmware")) continue;
      sub["firmware"] = textAt(sub, "stagedFirmware");
      sub.erase("stagedFirmware");
    }
  }
}

}  // namespace zt::vhost
