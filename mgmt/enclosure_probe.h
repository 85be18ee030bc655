// Deciding from INQUIRY answers whether an enclosure position holds an
// enclosure processor and how many sub-enclosures it serves. Pure: the
// caller passes the function that asks one logical unit.
#pragma once

#include <cstdint>
#include <functional>

namespace zt {

/// Asks logical unit `lun` for its INQUIRY data (255 bytes); false when the
/// request failed.
using InquiryAsker = std::function<bool(int lun, uint8_t* inquiry)>;

/// Kind bytes of SES positions (table 0x0008, index 4).
constexpr uint8_t kKindLunPerSubEnclosure = 1;
constexpr uint8_t kKindSingleProcessor = 2;

/// Sub-enclosures of an SES position of `kind`: kind 1 asks LUNs 0..7 and
/// stops at the first failure or the first device that is not an
/// enclosure services device; kind 2 asks LUN 0 only; other kinds have none.
int countSesSubEnclosures(uint8_t kind, const InquiryAsker& ask);

/// A SAF-TE processor: vendor "KORA    " or the "SAF-TE" mark at byte 44.
bool isSafteProcessor(const uint8_t* inquiry);

}  // namespace zt
