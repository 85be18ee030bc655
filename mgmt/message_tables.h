// The built-in message tables of the management interface and the message
// line format every recorded error and event text uses:
// "(0x%02X:0x%04X): %s" with the table id and the code.
#pragma once

#include <cstddef>
#include <string>

namespace zt {

/// Table ids; they are also the codes of the source-name table.
enum MessageTableId : int {
  kTableSourceNames = 0x01,
  kTableSeverityNames = 0x02,
  kTableFirmwareErrors = 0x03,  ///< command-queue firmware
  kTableControllerEvents = 0x04,
  kTableDriverStatuses = 0x06,  ///< command-queue drivers
  kTableOsErrors = 0x09,        ///< texts are the C library's strerror
  kTableApiErrors = 0x0B,
  kTableLegacyFirmwareErrors = 0x0E,  ///< code = flags byte * 256 + status byte
  kTableLegacyEvents = 0x0F,          ///< texts begin with a severity digit
  kTableLegacyDriverStatuses = 0x11,  ///< empty
  kTableWebMessages = 0x13,           ///< lines of this table carry no prefix
};

/// Table ids outside 1..26 have no texts.
constexpr int kLastMessageTableId = 26;

struct MessageEntry {
  int code;
  const char* text;  ///< may be empty: such an entry counts as "no text"
};

struct MessageTable {
  int id;
  const MessageEntry* entries;
  size_t size;
};

/// The built-in table with this id, or null. Table 9 has no entries (its
/// texts come from strerror) and is not returned.
const MessageTable* builtInMessageTable(int tableId);

/// Text of the first entry with the code (strerror for table 9); empty when
/// the table or the code has none.
std::string builtInMessageText(int tableId, int code);

/// The table id and the code as a message line's prefix shows them:
/// "0x04:0x000B".
std::string messageCode(int tableId, int code);

/// The message line for a text: "(0x%02X:0x%04X): %s"; for the legacy event
/// table a leading severity digit moves in front of the prefix; table 0x13
/// texts stand alone. Empty for an empty text or a table id outside 1..26.
std::string formatMessageLine(int tableId, int code, const std::string& text);

/// formatMessageLine of the built-in (English) text.
std::string builtInMessageLine(int tableId, int code);

}  // namespace zt
