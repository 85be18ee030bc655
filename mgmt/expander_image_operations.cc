// Expander (SEP) firmware: the SEP firmware list, the comparison of an
// image with a SEP's firmware, and the download through the controller's
// SCSI pass-through. A SEP is one logical unit of the enclosure's
// processor. The method of a download follows the processor's family; every
// refusal comes before the first piece is sent.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "mgmt/back_end_support.h"
#include "mgmt/enclosure_target.h"
#include "mgmt/expander_image.h"
#include "mgmt/image_file.h"
#include "mgmt/last_error.h"
#include "mgmt/main_back_end.h"
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"
#include "mgmt/scsi_pass_through.h"

using namespace zt;

namespace {

constexpr char kUnknownVersion[] = "UNKNOWN";
/// Bytes of the processor's board text put in the image text of a refused
/// header.
constexpr size_t kRefusedImageTextBytes = 20;
/// Buffer ids and modes of the other family's transfers.
constexpr uint8_t kModeMicrocodeSave = 2;
constexpr uint8_t kModeMicrocodeOffsetsSave = 7;
constexpr uint8_t kRawImageBuffer = 0xE3;
constexpr uint8_t kRawImageSesBuffer = 3;
constexpr uint8_t kHeaderImageBuffer = 0xE2;
constexpr uint8_t kHeaderImageSesBuffer = 2;

int readSepInquiry(const EnclosureTarget& enclosure, int sep, uint8_t (&data)[kSepInquiryBytes]) {
  std::memset(data, 0, sizeof data);
  if (sep < 0 || sep >= enclosure.subEnclosures) return failWith(kApiEnclosureMissing);
  return sendScsiCommand(enclosure.controller, enclosure.target, enclosure.lunOf(sep),
                         makeInquiryCdb(kSepInquiryBytes), data, sizeof data);
}

void putText(char (&field)[32], const std::string& text) {
  std::fill(std::begin(field), std::end(field), '\0');
  text.copy(field, sizeof field - 1);
}

/// A running version as the processor's family writes it: the other
/// family's four-byte versions in decimal parts, as its images carry them.
std::string sepVersionText(SepFamily family, const ExpanderVersion& version) {
  return family == SepFamily::kNorvik && version.count == 4 ? norvikVersionText(version)
                                                            : expanderVersionText(version);
}

bool isRawImageName(const char* path) {
  return std::strstr(path, ".bin") != nullptr || std::strstr(path, ".BIN") != nullptr;
}

/// Pieces of 1024 bytes in WRITE BUFFER; the first failure ends it.
int writeBufferTransfer(const EnclosureTarget& e, int sep, uint8_t mode, uint8_t bufferId,
                        const std::string& image) {
  return sendMicrocodePieces(e.controller, e.target, e.lunOf(sep), mode, bufferId, image,
                             kWriteBufferPieceBytes);
}

/// Pieces of 768 bytes in SES download microcode control pages.
int sesPageTransfer(const EnclosureTarget& e, int sep, uint8_t mode, uint8_t bufferId,
                    const std::string& image) {
  const uint32_t size = static_cast<uint32_t>(image.size());
  for (const ImagePiece& piece : imagePieces(image.size(), kSesPagePieceBytes)) {
    std::vector<uint8_t> page = makeMicrocodeControlPage(
        mode, bufferId, piece.offset, size,
        reinterpret_cast<const uint8_t*>(image.data()) + piece.offset, piece.length);
    const Cdb cdb = makeSendDiagnosticCdb(static_cast<uint16_t>(page.size()));
    if (sendScsiCommand(e.controller, e.target, e.lunOf(sep), cdb, page.data(),
                        static_cast<uint32_t>(page.size())) != 0)
      return -1;
  }
  return 0;
}

/// The download microcode status page after a mode-7 transfer.
int microcodeStatusCheck(const EnclosureTarget& e, int sep, int transferred) {
  std::vector<uint8_t> page(kDiagnosticPageLength, 0);
  if (sendScsiCommand(e.controller, e.target, e.lunOf(sep),
                      makeReceiveDiagnosticCdb(kSesMicrocodePage, kDiagnosticPageLength),
                      page.data(), kDiagnosticPageLength) != 0)
    return -1;
  if (page[kMicrocodeStatusByte] == kMicrocodeStatusError)
    return failWith(kApiExpanderDownloadError);
  return transferred;
}

int sesPageTransferChecked(const EnclosureTarget& e, int sep, uint8_t bufferId,
                           const std::string& image) {
  const int transferred = sesPageTransfer(e, sep, kModeMicrocodeOffsetsSave, bufferId, image);
  return microcodeStatusCheck(e, sep, transferred);
}

/// Refuses a raw image meant for another processor (API error 0x87); an
/// image that names none is not checked.
int identityCheck(const EnclosureTarget& e, int sep, const std::string& image) {
  const std::optional<ExpanderIdentifier> wanted = rawImageIdentifier(image);
  if (!wanted) return 0;
  uint8_t page[kInquiryLength] = {};
  if (sendScsiCommand(e.controller, e.target, e.lunOf(sep),
                      makeVpdInquiryCdb(kDeviceIdentificationPage, sizeof page), page,
                      sizeof page) != 0)
    return -1;
  const std::optional<ExpanderIdentifier> own = naaDesignator(page, sizeof page);
  return own && *own == *wanted ? 0 : failWith(kApiExpanderImageIncompatible);
}

/// The whole image file: 0x92 when it cannot be found, 0x8C when it is
/// empty or does not read whole, and refused when the 24-bit offsets of a
/// WRITE BUFFER could not describe it.
int readExpanderImage(const char* path, std::string* image) {
  if (!imageFileNameUsable(path)) return -1;
  uint64_t size = 0;
  if (!imageFileSize(path, &size)) {
    failWithFileApiError(kApiFirmwareImageNotFound, path);
    return -1;
  }
  return readImageFile(path, kMicrocodeOffsetLimit - 1, kApiInvalidExpanderImage, image) ? 0 : -1;
}

/// The other family's image with an 84-byte header against the processor:
/// the header must validate (0x8B; the image text then names the board the
/// processor reports) and be for the processor's expander type (0x88 for a
/// type the family does not have, 0x87 for the other one).
int checkNorvikImage(const uint8_t (&inquiry)[kSepInquiryBytes], const char* path,
                     ExpanderImageCheck* check) {
  std::string image;
  if (!readImageFile(path, kMicrocodeOffsetLimit - 1, kApiExpanderImageFormatUnknown, &image))
    return -1;
  if (validateNorvikImage(image) != NorvikHeaderFault::kNone) {
    std::fill(std::begin(check->image), std::end(check->image), '\0');
    std::memcpy(check->image, inquiry + kInquiryBoardTextOffset, kRefusedImageTextBytes);
    return failWith(kApiExpanderImageFormatUnknown);
  }
  const NorvikImageHeader header = norvikImageHeader(image);
  const int type = norvikExpanderType(inquiry, sizeof inquiry);
  if (type != 1 && type != 2) return failWith(kApiExpanderTypeUnknown);
  if (type != header.expanderType) return failWith(kApiExpanderImageIncompatible);
  const ExpanderVersion version = norvikImageVersion(header);
  putText(check->image, norvikVersionText(version));
  const std::optional<ExpanderVersion> running = runningExpanderVersion(inquiry, sizeof inquiry);
  if (!running) {
    check->comparison = kExpanderVersionUnreadable;
    return 0;
  }
  check->comparison = static_cast<uint8_t>(compareExpanderVersions(version, *running));
  putText(check->running, sepVersionText(SepFamily::kNorvik, *running));
  return 0;
}

int refuseExpanderUpdate(int) {
  return failWith(kApiExpanderUpdateNotSupported);
}

}  // namespace

namespace zt {

int ExtendedBackEnd::getSepFirmwareList(ObjectId enclosure, SepFirmwareList* list) {
  std::memset(list, 0, sizeof *list);
  EnclosureTarget e{};
  if (findEnclosureTarget(enclosure, &e) != 0) return -1;
  const int count = std::min<int>(e.subEnclosures, static_cast<int>(kSepFirmwareEntries));
  for (int sep = 0; sep < count; ++sep) {
    uint8_t inquiry[kSepInquiryBytes];
    if (readSepInquiry(e, sep, inquiry) != 0) return -1;
    const std::optional<ExpanderVersion> running = runningExpanderVersion(inquiry, sizeof inquiry);
    const std::string text =
        running ? sepVersionText(sepFamily(inquiry, sizeof inquiry), *running) : kUnknownVersion;
    char* entry = list->versions[sep];
    entry[0] = static_cast<char>(sep);
    text.copy(entry + 1, kSepFirmwareEntryBytes - 2);
  }
  list->count = static_cast<uint32_t>(count);
  return 0;
}

int ExtendedBackEnd::checkExpanderImage(ObjectId enclosure, int sep, const char* path,
                                        ExpanderImageCheck* check) {
  std::memset(check, 0, sizeof *check);
  putText(check->running, kUnknownVersion);
  putText(check->image, kUnknownVersion);
  if (!imageFileNameUsable(path)) return -1;
  EnclosureTarget e{};
  if (findEnclosureTarget(enclosure, &e) != 0) return -1;
  uint8_t inquiry[kSepInquiryBytes];
  if (readSepInquiry(e, sep, inquiry) != 0) return -1;
  switch (sepFamily(inquiry, sizeof inquiry)) {
    case SepFamily::kEsm: {
      uint8_t head[kEsmHeaderBytes];
      if (!readImageStart(path, head, sizeof head, kApiExpanderImageFormatUnknown)) return -1;
      // The version line is part of the header: without it the image is
      // not one this family knows either.
      const std::optional<ExpanderVersion> image = esmImageVersion(head, sizeof head);
      if (!esmHeaderHasSignature(head, sizeof head) || !image)
        return failWith(kApiExpanderImageFormatUnknown);
      // A file cut short would be staged as if whole.
      uint64_t fileSize = 0;
      if (!imageFileSize(path, &fileSize)) return -1;
      if (!esmImageSizeFits(head, sizeof head, fileSize)) return failWith(kApiInvalidExpanderImage);
      putText(check->image, expanderVersionText(*image));
      const std::optional<ExpanderVersion> running =
          runningExpanderVersion(inquiry, sizeof inquiry);
      if (!running) {
        check->comparison = kExpanderVersionUnreadable;
        return 0;
      }
      check->comparison = static_cast<uint8_t>(compareExpanderVersions(*image, *running));
      putText(check->running, expanderVersionText(*running));
      return 0;
    }
    case SepFamily::kNorvik:
      if (!isRawImageName(path)) return checkNorvikImage(inquiry, path, check);
      // A raw image carries no version to compare. The report then shows
      // the record's text: an empty one, not what an earlier request left.
      clearLastError();
      return 0;
    case SepFamily::kUnknown:
      break;
  }
  return failWith(kApiExpanderTypeUnknown);
}

int ExtendedBackEnd::downloadExpanderImage(ObjectId enclosure, int sep, const char* path,
                                           int force) {
  EnclosureTarget e{};
  if (findEnclosureTarget(enclosure, &e) != 0) return -1;
  std::string image;
  if (readExpanderImage(path, &image) != 0) return -1;
  uint8_t inquiry[kSepInquiryBytes];
  if (readSepInquiry(e, sep, inquiry) != 0) return -1;
  switch (sepFamily(inquiry, sizeof inquiry)) {
    case SepFamily::kEsm:
      // Checked here too: "force" skips the examination, not the size.
      if (!esmImageSizeFits(reinterpret_cast<const uint8_t*>(image.data()),
                            std::min(image.size(), kEsmHeaderBytes), image.size()))
        return failWith(kApiInvalidExpanderImage);
      return writeBufferTransfer(e, sep, kModeMicrocodeDeferred, 0, image);
    case SepFamily::kUnknown:
      if (!force) return failWith(kApiExpanderTypeUnknown);
      if (writeBufferTransfer(e, sep, kModeMicrocodeDeferred, 0, image) == 0) return 0;
      return sesPageTransfer(e, sep, kModeMicrocodeOffsetsSave, 0, image);
    case SepFamily::kNorvik:
      break;
  }
  // The other family. "force" skips the identity check of raw images; the
  // expander type and the "2x" product that decide the method when forced
  // are one and the same here. Images with a header go to their own
  // buffers and name no processor.
  const bool raw = isRawImageName(path);
  if (raw && !force && identityCheck(e, sep, image) != 0) return -1;
  if (!raw && validateNorvikImage(image) != NorvikHeaderFault::kNone)
    return failWith(kApiExpanderImageFormatUnknown);
  if (norvikExpanderType(inquiry, sizeof inquiry) == 2)
    return writeBufferTransfer(e, sep, kModeMicrocodeSave,
                               raw ? kRawImageBuffer : kHeaderImageBuffer, image);
  return sesPageTransferChecked(e, sep, raw ? kRawImageSesBuffer : kHeaderImageSesBuffer, image);
}

}  // namespace zt

int mgmt_get_encl_sep_firmware_list(ObjectId enclosure, SepFirmwareList* list) {
  if (missingOutput(list)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(OperationId::mgmt_get_encl_sep_firmware_list, enclosure,
                                 [&](BackEnd& b) { return b.getSepFirmwareList(enclosure, list); });
}

int mgmt_check_expander_image(ObjectId enclosure, int sep, const char* path,
                              ExpanderImageCheck* check) {
  if (missingOutput(check)) return failWith(kApiInvalidArgument);
  return apiDispatcher().forward(
      OperationId::mgmt_check_expander_image, enclosure,
      [&](BackEnd& b) { return b.checkExpanderImage(enclosure, sep, path, check); });
}

int mgmt_download_expander_firmware(ObjectId enclosure, int sep, const char* path, int force) {
  return apiDispatcher().forward(
      OperationId::mgmt_download_expander_firmware, enclosure,
      [&](BackEnd& b) { return b.downloadExpanderImage(enclosure, sep, path, force); },
      refuseExpanderUpdate);
}
