// The enclosure processors behind a virtual controller's ports, reached by
// SCSI commands passed through the firmware (scsi_pass_through.h). An
// enclosure is an object of the controller's "enclosures" list in the
// system file (schema in vhost/README.md); a processor speaks SES when the
// controller's enclosure protocol is 1 and SAF-TE when it is 0.
//
// Everything here is a pure function of the enclosure's object and the
// controller's drive list: the answers are built from them, and the
// controls change only the enclosure's object, which the host saves with
// the rest of the system.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "mgmt/scsi_pass_through_packet.h"

namespace zt::vhost {

/// Firmware errors of pass-through commands (message table 3).
enum EnclosureError : uint16_t {
  kSafteInvalidPage = 0x0405,    ///< "Invalid SAFTE page requested"
  kSesInvalidPage = 0x0406,      ///< "Invalid SES page requested"
  kEnclosureNotPresent = 0x0411,  ///< "Enclosure not present"
};

/// Peripheral device types of INQUIRY byte 0.
constexpr uint8_t kDeviceTypeProcessor = 0x03;
constexpr uint8_t kDeviceTypeEnclosure = 0x0D;
/// INQUIRY byte 0 of a logical unit that is not there.
constexpr uint8_t kNoLogicalUnit = 0x7F;

/// SES page codes.
constexpr uint8_t kSesConfigurationPage = 1;
constexpr uint8_t kSesStatusPage = 2;

/// SAF-TE buffer ids of READ BUFFER and command codes of WRITE BUFFER.
enum SafteBuffer : uint8_t {
  kSafteConfiguration = 0,
  kSafteEnclosureStatus = 1,
  kSafteSlotStatus = 4,
  kSafteGlobalFlags = 5,
};
enum SafteCommand : uint8_t {
  kSafteSlotIdentify = 0x12,
  kSafteSetGlobalFlags = 0x15,
};
constexpr size_t kSafteConfigurationBytes = 64;

/// Sub-enclosures (logical units) one processor serves at most.
constexpr int kMaxSubEnclosures = 8;

/// Enclosure kinds (the controller's kind byte per position).
constexpr int kKindUnitPerSubEnclosure = 1;
constexpr int kKindSingleProcessor = 2;

/// Fixed-format sense data.
using SenseData = std::array<uint8_t, 18>;

/// A processor's answer to one command descriptor block.
struct ScsiAnswer {
  uint16_t firmwareError = 0;  ///< 0 = success
  std::vector<uint8_t> data;   ///< data to the host, before the allocation length cuts it
  bool hasSense = false;
  SenseData sense{};
};

/// Sense keys and additional sense codes the processors answer with.
constexpr uint8_t kSenseIllegalRequest = 0x05;
constexpr uint8_t kSenseHardwareError = 0x04;
constexpr uint8_t kInvalidOpcode = 0x20;
constexpr uint8_t kInvalidFieldInCdb = 0x24;
constexpr uint8_t kLogicalUnitNotSupported = 0x25;
constexpr uint8_t kInvalidFieldInParameters = 0x26;
constexpr uint8_t kEnclosureServicesFailure = 0x35;

/// Sense data of a failed command (key, additional sense code and qualifier).
SenseData makeSense(uint8_t key, uint8_t code, uint8_t qualifier);
/// A failed answer with its sense data.
ScsiAnswer failedAnswer(uint16_t error, uint8_t key, uint8_t code, uint8_t qualifier = 0);

// --- the readable state ---------------------------------------------------

/// Element kinds in the order the SES configuration page lists them.
enum class ElementKind {
  kSlot,
  kFan,
  kTemperatureSensor,
  kPowerSupply,
  kDoorLock,
  kAlarm,
  kEnclosure,
  kVoltageSensor,
  kExpander,
};

struct ElementKindRow {
  ElementKind kind;
  /// The list of a sub-enclosure that holds these elements; null for the
  /// enclosure element, which is the sub-enclosure object itself.
  const char* key;
  uint8_t sesType;
};
/// Every kind, in configuration-page order.
const std::vector<ElementKindRow>& elementKinds();
const ElementKindRow& elementKind(ElementKind kind);

/// A status word of the system file ("ok", "failed", "off", ...) as each
/// protocol reports it; unknown words read as "unknown".
struct StatusWord {
  const char* text;
  uint8_t sesCode;           ///< SES element status code
  uint8_t safteFan;          ///< SAF-TE fan status byte
  uint8_t saftePowerSupply;  ///< SAF-TE power supply status byte
};
const StatusWord& statusWord(const std::string& text);

/// The processor's sub-enclosures: 1 for a kind-2 processor, up to 8 for kind 1.
int subEnclosureCount(const nlohmann::json& enclosure);
/// Protocol-independent reads of the enclosure object.
int enclosureKind(const nlohmann::json& enclosure);
int enclosurePosition(const nlohmann::json& enclosure);
/// The elements of a kind in a sub-enclosure (empty when the sub-enclosure is absent).
std::vector<const nlohmann::json*> elementsOf(const nlohmann::json& enclosure, int subEnclosure,
                                              ElementKind kind);
std::vector<nlohmann::json*> elementsOf(nlohmann::json& enclosure, int subEnclosure,
                                        ElementKind kind);
/// Index within the enclosure of the first slot of a sub-enclosure: slots
/// are numbered across the sub-enclosures in order.
int firstSlotIndex(const nlohmann::json& enclosure, int subEnclosure);

/// The drives of a controller's list that sit in enclosure slots. A drive
/// sits in the slot its "enclosure" and "slot" name (the position, and the
/// slot's index within the enclosure) unless it was removed (status 0x02);
/// the first such drive of the list holds the slot.
class DriveSlots {
 public:
  /// Not explicit: a drive list serves wherever its slots are asked for.
  DriveSlots(const nlohmann::json& drives);
  /// The drive in a slot; null for an empty slot.
  const nlohmann::json* drive(int position, int slotIndex) const;

 private:
  std::map<std::pair<int64_t, int64_t>, const nlohmann::json*> seated_;
};

/// A text field padded with blanks (or cut) to `width` bytes.
void putPaddedText(uint8_t* bytes, size_t width, const std::string& text);
/// "vendor", "product", "revision" of a sub-enclosure, or of the enclosure when it has none.
std::string identityText(const nlohmann::json& enclosure, int subEnclosure, const char* key);

/// Whether the "failing" flag spoils a page (SES) or buffer (SAF-TE): true
/// spoils every one, a list the pages or buffers it names.
bool pageFails(const nlohmann::json& enclosure, int page);

// --- SES processor (ses_processor.cc) ------------------------------------

/// The NAA name of a sub-enclosure (its device identification page).
uint64_t logicalIdOf(const nlohmann::json& enclosure, int subEnclosure);
/// INQUIRY data of a logical unit (96 bytes; byte 0 0x7F for a unit it lacks).
std::vector<uint8_t> sesInquiry(const nlohmann::json& enclosure, int lun);
/// Page 1 of a sub-enclosure.
std::vector<uint8_t> sesConfigurationPage(const nlohmann::json& enclosure, int subEnclosure);
/// Page 2 of a sub-enclosure; slot status comes from the drives.
std::vector<uint8_t> sesStatusPage(const nlohmann::json& enclosure, int subEnclosure,
                                   const DriveSlots& slots);
/// Applies an enclosure control page (page 2) to the selected elements of a
/// sub-enclosure; 0 or kSesInvalidPage when the page does not fit.
uint16_t applySesControlPage(nlohmann::json& enclosure, int subEnclosure, const uint8_t* page,
                             size_t size);
/// The SES processor's answer to a CDB at a logical unit; `dataOut` carries
/// the parameter list of SEND DIAGNOSTIC.
ScsiAnswer answerSes(nlohmann::json& enclosure, const DriveSlots& slots, int lun,
                     const std::array<uint8_t, 16>& cdb, const uint8_t* dataOut,
                     size_t dataOutLength);

// --- SAF-TE processor (safte_processor.cc) -------------------------------

std::vector<uint8_t> safteInquiry(const nlohmann::json& enclosure, int lun);
/// A READ BUFFER buffer (0, 1, 4 or 5); empty for any other id.
std::vector<uint8_t> safteBuffer(const nlohmann::json& enclosure, int buffer,
                                 const DriveSlots& seated);
/// Carries out a WRITE BUFFER control command; 0 or kSafteInvalidPage.
uint16_t applySafteCommand(nlohmann::json& enclosure, const uint8_t* data, size_t size);
ScsiAnswer answerSafte(nlohmann::json& enclosure, const DriveSlots& seated, int lun,
                       const std::array<uint8_t, 16>& cdb, const uint8_t* dataOut,
                       size_t dataOutLength);

}  // namespace zt::vhost
