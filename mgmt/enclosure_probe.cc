/*
 * Classifies enclosure processors from INQUIRY data without doing any I/O itself.
 * countSesSubEnclosures walks logical units from LUN 0 through the caller's asker and counts
 * consecutive enclosure services devices. isSafteProcessor tests a single INQUIRY buffer for
 * either of two fixed markers. Neither function keeps state.
 */
#include "mgmt/enclosure_probe.h"

#include <cstring>

#include "mgmt/enclosure_cache.h"
#include "mgmt/scsi_pass_through.h"

namespace zt {
namespace {

constexpr uint8_t kDeviceTypeMask = 0x1F;
constexpr uint8_t kDeviceTypeEnclosureServices = 0x0D;
constexpr size_t kInquiryVendor = 8;
constexpr size_t kInquirySafteMark = 44;
constexpr char kSafteVendor[] = "KORA    ";
constexpr char kSafteMark[] = "SAF-TE";

}  // namespace

int countSesSubEnclosures(uint8_t kind, const InquiryAsker& ask) {
  const int luns = kind == kKindLunPerSubEnclosure ? static_cast<int>(kMaxSubEnclosures)
                   : kind == kKindSingleProcessor  ? 1
                                                   : 0;
  int found = 0;
  for (; found < luns; ++found) {
    uint8_t inquiry[kInquiryLength] = {};
    // A failed ask ends the count, and the LUN that failed is not counted. Example: LUNs 0 to 2
    // answering and LUN 3 failing gives 3.
    if (!ask(found, inquiry)) break;
    if ((inquiry[0] & kDeviceTypeMask) != kDeviceTypeEnclosureServices) break;
  }
  return found;
}

bool isSafteProcessor(const uint8_t* inquiry) {
  return std::memcmp(inquiry + kInquiryVendor, kSafteVendor, 8) == 0 ||
         std::memcmp(inquiry + kInquirySafteMark, kSafteMark, 6) == 0;
}

}  // namespace zt
