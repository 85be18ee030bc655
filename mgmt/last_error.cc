/*
 * Keeps one error record per process and builds its message text. Each failing source adds one
 * line, taken from a built-in message table or, when the table has no text for the code, built as
 * "(0xTT:0xCCCC): fallback". recordError appends to whatever the record already holds, so a caller
 * that wants only the new failure clears first, as failWithApiError and failWithOsError do. Lines
 * always go in the order API, operating system, driver, firmware, and the joined text is cut to
 * fit the message buffer.
 */
#include "mgmt/last_error.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "mgmt/message_tables.h"

namespace zt {
namespace {

// Only the low 16 bits of the code are printed; for example, table 3 with code 0x7FFF gives
// "(0x03:0x7FFF): " followed by the text.
std::string hexLine(int tableId, uint32_t code, const char* what) {
  char line[96];
  std::snprintf(line, sizeof line, "(0x%02X:0x%04X): %s", static_cast<unsigned>(tableId),
                code & 0xFFFFu, what);
  return line;
}

// An empty string from the table means it has no text for this code, so the hex line with the
// fallback text is used instead.
std::string lineOrFallback(int tableId, uint32_t code, const char* fallback) {
  std::string line = builtInMessageLine(tableId, static_cast<int>(code));
  return line.empty() ? hexLine(tableId, code, fallback) : line;
}

std::string driverLine(bool legacy, uint32_t code) {
  if (legacy)
    return lineOrFallback(kTableLegacyDriverStatuses, code, "2100 driver message not found");
  return lineOrFallback(kTableDriverStatuses, code, "5xxx driver message not found");
}

// The legacy family ignores both details. Otherwise a non-empty second detail replaces the table
// text entirely, so that detail2 "second" and detail1 "first" give "second first". The first
// detail is always appended after a space, even when it is empty.
std::string firmwareLine(bool legacy, uint32_t code, const std::string& detail1,
                         const std::string& detail2) {
  if (legacy)
    return lineOrFallback(kTableLegacyFirmwareErrors, code, "2100 controller message not found");
  if (!detail2.empty()) return detail2 + " " + detail1;
  const std::string line = builtInMessageLine(kTableFirmwareErrors, static_cast<int>(code));
  if (!line.empty()) return line + " " + detail1;
  return hexLine(kTableFirmwareErrors, code, "5xxx controller message not found") + " " + detail1;
}

// The current text is read with strnlen, so a full buffer can never be read past its end. The
// joined text is cut to 1023 characters so that the NUL still fits, and messageLength always
// equals the kept length.
void appendLine(LastError& record, const std::string& line) {
  std::string text(record.message, strnlen(record.message, sizeof record.message));
  if (!text.empty()) text += '\n';
  text += line;
  if (text.size() > sizeof record.message - 1) text.resize(sizeof record.message - 1);
  std::memcpy(record.message, text.c_str(), text.size() + 1);
  record.messageLength = static_cast<uint32_t>(text.size());
}

}  // namespace

// A function-local static is zero-initialized the first time it is used, and every caller shares
// this one record.
LastError& lastError() {
  static LastError record{};
  return record;
}

void clearLastError() {
  // Zeroes every field, including sources and all codes, not only the text, so a later record
  // starts from a blank state.
  std::memset(&lastError(), 0, sizeof(LastError));
}

void recordError(uint32_t sources, uint32_t apiCode, uint32_t osCode, uint32_t driverCode,
                 uint32_t firmwareCode, const char* detail1, const char* detail2) {
  LastError& record = lastError();
  const std::string first = detail1 != nullptr ? detail1 : "";
  const std::string second = detail2 != nullptr ? detail2 : "";
  const bool legacy = (sources & kFamilyLegacy) != 0;
  // Sources accumulate through OR, while each code is overwritten only when its source bit is
  // present in this call.
  record.sources |= sources;
  if (sources & kSourceApi) {
    record.apiCode = apiCode;
    appendLine(record, lineOrFallback(kTableApiErrors, apiCode, "API message not found"));
  }
  if (sources & kSourceOs) {
    record.osCode = osCode;
    appendLine(record, lineOrFallback(kTableOsErrors, osCode, "OS message not found"));
  }
  if (sources & kSourceDriver) {
    record.driverCode = driverCode;
    appendLine(record, driverLine(legacy, driverCode));
  }
  if (sources & kSourceFirmware) {
    record.firmwareCode = firmwareCode;
    appendLine(record, firmwareLine(legacy, firmwareCode, first, second));
  }
  // The detail field is overwritten on every call, even when no firmware source is given; snprintf
  // keeps at most 127 characters.
  std::snprintf(record.detail, sizeof record.detail, "%s", first.c_str());
}

void failWithApiError(uint32_t apiCode) {
  clearLastError();
  recordError(kSourceApi, apiCode, 0, 0, 0, nullptr, nullptr);
}

void failWithOsError(int errnoValue) {
  clearLastError();
  recordError(kSourceOs, 0, static_cast<uint32_t>(errnoValue), 0, 0, nullptr, nullptr);
}

}  // namespace zt
