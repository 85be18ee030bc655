#include "vhost/firmware/sep_images.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "mgmt/expander_image.h"
#include "vhost/firmware/drive_images.h"
#include "vhost/firmware/microcode_pages.h"
#include "vhost/firmware/raw_sep_image.h"
#include "vhost/firmware/virtual_firmware.h"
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

/// Buffers and modes of the other family's transfers.
constexpr uint8_t kModeMicrocodeSave = 2;
constexpr uint8_t kModeMicrocodeOffsetsSave = 7;
constexpr uint8_t kHeaderImageBuffer = 0xE2;
constexpr uint8_t kRawImageBuffer = 0xE3;
constexpr uint8_t kHeaderImageSesBuffer = 2;
constexpr uint8_t kRawImageSesBuffer = 3;
/// The largest image with a header a buffer takes: what 24-bit offsets reach.
constexpr uint32_t kHeaderImageLimit = (1u << 24) - 1;

/// The version a whole image of the other family stages on this processor;
/// none when the processor refuses it. A raw image must be sound and, if it
/// names a processor, name this one; an image with a header must validate
/// and be for this processor's type. The version is kept in the form every
/// SEP's firmware takes (the bytes as expanderVersionText writes them), so
/// that INQUIRY reports it alike.
std::optional<std::string> norvikStagedVersion(const json& enclosure, int lun,
                                               const std::vector<uint8_t>& inquiry,
                                               const std::string& image, bool raw) {
  if (raw) {
    if (checkRawSepImage(image, naaIdentifier(logicalIdOf(enclosure, lun))) !=
        RawSepImageFault::kNone)
      return std::nullopt;
    return expanderVersionText(rawSepImageVersion(image));
  }
  if (validateNorvikImage(image) != NorvikHeaderFault::kNone) return std::nullopt;
  const NorvikImageHeader header = norvikImageHeader(image);
  if (header.expanderType != norvikExpanderType(inquiry.data(), inquiry.size()))
    return std::nullopt;
  return expanderVersionText(norvikImageVersion(header));
}

/// A piece of the other family's image in WRITE BUFFER mode 2, in order:
/// to buffer 0xE2 an image with a header, whole once the header's size is
/// reached; to buffer 0xE3 a raw image, whole once it fills the firmware
/// region (the command carries no image size). A raw image that does not
/// start as one, or runs past the region, is refused at once.
ScsiAnswer answerNorvikPiece(const json& enclosure, json& sep, int lun,
                             const std::vector<uint8_t>& inquiry, const ScsiRequest& request,
                             const uint8_t* data, size_t length, std::string& image) {
  const uint8_t* cdb = request.cdb.data();
  const uint32_t offset = bigEndian24(&cdb[3]);
  const uint32_t count = bigEndian24(&cdb[6]);
  const bool raw = cdb[2] == kRawImageBuffer;
  if ((cdb[1] & 0x1F) != kModeMicrocodeSave || (cdb[2] != kHeaderImageBuffer && !raw) ||
      offset != image.size() || count > length || data == nullptr) {
    image.clear();
    return refusedWithSense(kInvalidFieldInCdb);
  }
  image.append(reinterpret_cast<const char*>(data), count);
  if (raw) {
    if (image.size() > kRawSepImageBytes || !rawSepImageStartKnown(image)) {
      image.clear();
      return refusedWithSense(kInvalidFieldInParameters);
    }
    if (image.size() < kRawSepImageBytes) return ScsiAnswer{};
  } else {
    if (image.size() < sizeof(NorvikImageHeader)) return ScsiAnswer{};
    if (image.size() < norvikHeaderNumber(norvikImageHeader(image).imageSize)) return ScsiAnswer{};
  }
  const std::optional<std::string> version =
      norvikStagedVersion(enclosure, lun, inquiry, image, raw);
  image.clear();
  if (!version) return refusedWithSense(kInvalidFieldInParameters);
  sep["stagedFirmware"] = *version;
  return ScsiAnswer{};
}

uint32_t sesBufferLimit(uint8_t bufferId) {
  return bufferId == kRawImageSesBuffer ? static_cast<uint32_t>(kRawSepImageBytes)
                                        : kHeaderImageLimit;
}

/// A control page to buffer 2 (an image with a header) or 3 (a raw one),
/// in mode 7, in order; a page at offset 0 starts a download over. A page
/// whose fields do not fit the download is refused with sense data. The
/// whole image is checked once the announced size is in: a refused image
/// leaves the command good and the status page saying so, as the page's
/// fields were.
ScsiAnswer takeMicrocodePiece(const json& enclosure, json& sep, int lun,
                              const std::vector<uint8_t>& inquiry, const uint8_t* page, size_t size,
                              SepDownload& download) {
  const std::optional<MicrocodePiece> piece = parseMicrocodeControlPage(page, size);
  if (piece && piece->offset == 0) download.image.clear();
  const bool first = download.image.empty();
  const bool fits =
      piece && piece->mode == kModeMicrocodeOffsetsSave &&
      (piece->bufferId == kHeaderImageSesBuffer || piece->bufferId == kRawImageSesBuffer) &&
      piece->offset == download.image.size() &&
      (first ||
       (piece->bufferId == download.bufferId && piece->imageLength == download.imageLength)) &&
      piece->imageLength <= sesBufferLimit(piece->bufferId) && piece->length > 0 &&
      piece->length <= piece->imageLength - piece->offset;
  if (!fits) {
    download.image.clear();
    download.outcome = MicrocodeStatus::kRefused;
    return refusedWithSense(kInvalidFieldInParameters);
  }
  if (first) {
    download.bufferId = piece->bufferId;
    download.imageLength = piece->imageLength;
  }
  download.image.append(reinterpret_cast<const char*>(piece->data), piece->length);
  if (download.image.size() < download.imageLength) return ScsiAnswer{};
  const std::optional<std::string> version = norvikStagedVersion(
      enclosure, lun, inquiry, download.image, download.bufferId == kRawImageSesBuffer);
  download.image.clear();
  download.outcome = version ? MicrocodeStatus::kActivateAtReset : MicrocodeStatus::kRefused;
  if (version) sep["stagedFirmware"] = *version;
  return ScsiAnswer{};
}

/// The status page's view of a download: under way, or how the last one
/// ended; an image staged earlier still waits for the reset.
MicrocodeState microcodeState(const json& sep, const SepDownload& download) {
  MicrocodeState state;
  state.expectedBuffer = download.image.empty() ? kHeaderImageSesBuffer : download.bufferId;
  state.maximumSize = sesBufferLimit(state.expectedBuffer);
  if (!download.image.empty()) {
    state.status = MicrocodeStatus::kInProgress;
    state.expectedOffset = static_cast<uint32_t>(download.image.size());
    return state;
  }
  state.status = download.outcome;
  if (state.status == MicrocodeStatus::kIdle && sep.contains("stagedFirmware"))
    state.status = MicrocodeStatus::kActivateAtReset;
  return state;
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
    return answerNorvikPiece(enclosure, *sep, request.lun, inquiry, request, data, length, image);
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

bool isMicrocodePageRequest(const ScsiRequest& request, const uint8_t* data, size_t length) {
  const uint8_t* cdb = request.cdb.data();
  if (cdb[0] == kScsiReceiveDiagnosticResults)
    return (cdb[1] & 0x01) != 0 && cdb[2] == kSesMicrocodePage;
  return cdb[0] == kScsiSendDiagnostic && data != nullptr && length > 0 &&
         data[0] == kSesMicrocodePage;
}

std::optional<ScsiAnswer> answerMicrocodePage(json& enclosure, const ScsiRequest& request,
                                              uint8_t* data, size_t length, SepDownload& download) {
  constexpr uint8_t kPageFormat = 0x10;
  json* sep = sepObject(enclosure, request.lun);
  if (sep == nullptr || (request.cdb[1] >> 5) != (request.lun & 0x07)) return std::nullopt;
  const std::vector<uint8_t> inquiry = sesInquiry(enclosure, request.lun);
  if (sepFamily(inquiry.data(), inquiry.size()) != SepFamily::kNorvik ||
      norvikExpanderType(inquiry.data(), inquiry.size()) != 1)
    return std::nullopt;
  const size_t transfer = scsiTransferLength(request);
  if (transfer > length || data == nullptr) {
    ScsiAnswer mismatch;
    mismatch.firmwareError = kFirmwareSglSizeMismatch;
    return mismatch;
  }
  if (request.cdb[0] == kScsiSendDiagnostic) {
    if ((request.cdb[1] & kPageFormat) == 0) return refusedWithSense(kInvalidFieldInCdb);
    return takeMicrocodePiece(enclosure, *sep, request.lun, inquiry, data, transfer, download);
  }
  const std::vector<uint8_t> page = makeMicrocodeStatusPage(microcodeState(*sep, download));
  std::memset(data, 0, transfer);
  std::memcpy(data, page.data(), std::min(page.size(), transfer));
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
