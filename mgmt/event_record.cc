/*
 * Turns raw driver events into the fixed EventRecord layout. decodeControllerEvent copies the
 * numeric fields and splits the parameter data into a parameter text and an optional description
 * after it. It falls back to the controller-event table for the description and shifts the time
 * stamp of real events. decodeLegacyEvent builds everything from one 16-bit word and its legacy
 * table line. Both cut texts to their buffers and set each length byte to the stored text's
 * length.
 */
#include "mgmt/event_record.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "mgmt/message_lookup.h"
#include "mgmt/message_tables.h"

namespace zt {
namespace {

/// A NUL-terminated text inside a field that the driver may have filled to
/// the end without a terminator.
std::string boundedText(const char* field, size_t size) {
  return std::string(field, strnlen(field, size));
}

void storeParameter(EventRecord* record, const std::string& text) {
  // One byte is kept for the NUL, so at most 97 characters are stored and the length always fits
  // in a uint8_t.
  const size_t length = std::min(text.size(), kEventParameterTextBytes - 1);
  std::memcpy(record->parameter, text.data(), length);
  record->parameter[length] = '\0';
  record->parameterLength = static_cast<uint8_t>(length);
}

void storeMessage(EventRecord* record, const std::string& text) {
  const size_t length = std::min(text.size(), kEventMessageBytes - 1);
  // At most 255 characters are stored, so a long description plus parameter is cut rather than
  // overflowing the message buffer.
  std::memcpy(record->message, text.data(), length);
  record->message[length] = '\0';
  record->messageLength = static_cast<uint8_t>(length);
}

}  // namespace

EventRecord decodeControllerEvent(const ControllerEvent& event, long utcOffsetSeconds) {
  EventRecord record{};
  record.sequence = event.sequence;
  record.timeStamp = event.timeStamp;
  record.code = event.code;
  record.severity = event.severity;
  record.retrieved = event.retrieved;
  record.repeatCount = event.repeatCount;

  const std::string parameter = boundedText(event.parameterData, sizeof event.parameterData);
  storeParameter(&record, parameter);
  std::string description;
  // The description starts after the parameter's NUL. When the parameter fills the whole field
  // there is no room for one.
  if (parameter.size() + 1 < sizeof event.parameterData)
    description = boundedText(event.parameterData + parameter.size() + 1,
                              sizeof event.parameterData - parameter.size() - 1);
  if (description.empty())
    description = lookupMessage(kTableControllerEvents, event.code, nullptr, kEnglish);
  storeMessage(&record, parameter.empty() ? description : description + ": " + parameter);

  // An all-zero event keeps time stamp 0, so the offset is never added to the no-more-events
  // record.
  if (record.sequence != 0)
    record.timeStamp =
        static_cast<uint32_t>(static_cast<long>(record.timeStamp) + utcOffsetSeconds);
  return record;
}

EventRecord decodeLegacyEvent(uint16_t word) {
  EventRecord record{};
  const uint8_t code = static_cast<uint8_t>(word & 0xFF);
  const unsigned parameter = word >> 8;
  record.code = code;
  std::string line = lookupMessage(kTableLegacyEvents, code, nullptr, kEnglish);
  // A leading digit is the severity, and it is removed from the text.
  if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
    record.severity = static_cast<uint8_t>(line[0] - '0');
    line.erase(0, 1);
  }
  // Example: word 0x0302 gives code 2 and parameter 3. A line ending in '#' becomes "…Unit #3",
  // with parameter text "3".
  if (!line.empty() && line.back() == '#') {
    const std::string number = std::to_string(parameter);
    line += number;
    storeParameter(&record, number);
  }
  storeMessage(&record, line);
  return record;
}

}  // namespace zt
