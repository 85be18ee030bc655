/*
 * Finds message text for a table and code, preferring a per-language message file over the
 * built-in tables, and formats it as a message line. lookupMessage reads the file
 * directory/prefix+language, scans its sections with LineReader and the two line parsers, and
 * stores the formatted line in a process-wide ring of ten strings. composeErrorMessage rebuilds a
 * last-error record's text from these lookups, one line per source bit.
 */
#include "mgmt/message_lookup.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

#include "driver/os.h"
#include "mgmt/message_tables.h"

namespace zt {
namespace {

constexpr const char* kLanguageCodes[kLanguageCount] = {"en",  "de", "ja", "tzh",
                                                        "szh", "fr", "es", "it"};

struct FilePrefix {
  int tableId;
  const char* prefix;
};

// Tables absent from this list have no message file, so their lookups always use built-in text.
constexpr FilePrefix kFilePrefixes[] = {
    {3, "zt_msg_"},   {4, "zt_msg_"},   {5, "zt_msg_"},  {6, "zt_msg_"},  {7, "zt_msg_"},
    {11, "zt_msg_"},  {14, "zt_msg_"},  {15, "zt_msg_"}, {16, "zt_msg_"}, {17, "zt_msg_"},
    {18, "zt_msg_"},  {22, "zt_msg_"},  {23, "zt_msg_"}, {25, "zt_msg_"}, {26, "zt_msg_"},
    {12, "vis_msg_"}, {19, "vis_msg_"},
};

/// Reads a file's contents line by line as a 1024-byte line buffer would:
/// a line longer than the buffer comes out in pieces.
class LineReader {
 public:
  // Only a reference is kept, so the contents must outlive the reader.
  explicit LineReader(const std::string& contents) : contents_(contents) {}

  bool next(std::string* line) {
    if (position_ >= contents_.size()) return false;
    // One byte of the buffer is kept for the terminator, so a piece holds at most 1023 bytes,
    // newline included.
    const size_t limit = kMessageFileLineBytes - 1;
    size_t end = contents_.find('\n', position_);
    end = end == std::string::npos ? contents_.size() : end + 1;
    if (end - position_ > limit) end = position_ + limit;
    line->assign(contents_, position_, end - position_);
    position_ = end;
    return true;
  }

 private:
  const std::string& contents_;
  size_t position_ = 0;
};

bool parseSectionHeader(const std::string& line, unsigned* tableId, int* lineCount) {
  // %02X reads at most two hex digits, so "#0x0B:3" gives table 11 with 3 lines.
  return std::sscanf(line.c_str(), "#0x%02X:%d", tableId, lineCount) == 2;
}

/// A message line: "0x%04X:" and an opening quote; the text runs to the
/// line's last quote.
bool parseMessageLine(const std::string& line, unsigned* code, std::string* text) {
  int consumed = -1;
  // %n is reached only when the opening quote matched, so consumed stays -1 for a line that has a
  // code but no quote.
  if (std::sscanf(line.c_str(), "0x%04X:\"%n", code, &consumed) < 1 || consumed < 0) return false;
  const size_t open = static_cast<size_t>(consumed) - 1;
  // Taking the last quote lets texts contain quotes: 0x0001:"Kein "Controller"" yields Kein
  // "Controller". When the only quote is the opening one, the text is empty.
  const size_t close = line.rfind('"');
  *text = close > open ? line.substr(open + 1, close - open - 1) : std::string();
  return true;
}

/// The ring of looked-up lines; a line stays valid for ten more lookups.
class LookupRing {
 public:
  static constexpr int kSlots = 10;

  const char* store(std::string line) {
    while (busy_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    std::string& slot = slots_[current_];
    slot = std::move(line);
    // A slot is rewritten by the tenth store after it, so a returned pointer survives nine further
    // stores.
    current_ = (current_ + 1) % kSlots;
    const char* result = slot.c_str();
    busy_.clear(std::memory_order_release);
    return result;
  }

 private:
  std::string slots_[kSlots];
  int current_ = 0;
  std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
};

LookupRing& lookupRing() {
  static LookupRing ring;
  return ring;
}

std::string translatedText(int tableId, int code, const char* directory, int language) {
  const char* prefix = messageFilePrefix(tableId);
  const char* languageName = languageCode(language);
  // English never reads a file; an empty result makes lookupMessage fall back to the built-in
  // text.
  if (language == kEnglish || prefix == nullptr || languageName == nullptr || directory == nullptr)
    return {};
  char path[4096];
  std::snprintf(path, sizeof path, "%s/%s%s", directory, prefix, languageName);
  std::string contents;
  if (!readWholeFile(path, &contents)) return {};
  return findInMessageFile(contents, tableId, code);
}

std::string hexLine(int tableId, uint32_t code, const std::string& what) {
  return "(" + messageCode(tableId, static_cast<int>(code & 0xFFFFu)) + "): " + what;
}

std::string lineOr(int tableId, uint32_t code, const char* directory, int language,
                   const char* fallback) {
  const std::string line = lookupMessage(tableId, static_cast<int>(code), directory, language);
  // An empty line means neither the file nor the table has text; the fallback then gets the hex
  // prefix so the code is still shown.
  return line.empty() ? hexLine(tableId, code, fallback) : line;
}

}  // namespace

const char* languageCode(int language) {
  if (language < 0 || language >= kLanguageCount) return nullptr;
  return kLanguageCodes[language];
}

const char* messageFilePrefix(int tableId) {
  for (const FilePrefix& row : kFilePrefixes)
    if (row.tableId == tableId) return row.prefix;
  return nullptr;
}

std::string findInMessageFile(const std::string& contents, int tableId, int code) {
  LineReader reader(contents);
  std::string line;
  while (reader.next(&line)) {
    unsigned sectionId = 0;
    int lineCount = 0;
    if (!parseSectionHeader(line, &sectionId, &lineCount)) continue;
    if (static_cast<int>(sectionId) != tableId) {
      // A section of another table is skipped by its announced line count, so its message lines
      // cannot match this table's codes.
      for (int skipped = 0; skipped < lineCount && reader.next(&line); ++skipped) {
      }
      continue;
    }
    unsigned lineCode = 0;
    std::string text;
    while (reader.next(&line) && parseMessageLine(line, &lineCode, &text))
      if (static_cast<int>(lineCode) == code) return text;
    // Only the first section with the table id is searched.
    return {};
  }
  return {};
}

const char* lookupMessage(int tableId, int code, const char* directory, int language) {
  // An out-of-range table gets a literal, not a ring slot.
  if (tableId < 1 || tableId > kLastMessageTableId) return "";
  std::string text = translatedText(tableId, code, directory, language);
  if (text.empty()) text = builtInMessageText(tableId, code);
  return lookupRing().store(formatMessageLine(tableId, code, text));
}

std::string composeErrorMessage(const LastError& record, const char* directory, int language) {
  const bool legacy = (record.sources & kFamilyLegacy) != 0;
  // strnlen bounds the read, so detail need not be terminated within its array.
  const std::string detail(record.detail, strnlen(record.detail, sizeof record.detail));
  std::string text;
  auto append = [&text](const std::string& line) {
    if (!text.empty()) text += '\n';
    text += line;
  };
  if (record.sources & kSourceApi)
    append(lineOr(kTableApiErrors, record.apiCode, directory, language, "API message not found"));
  if (record.sources & kSourceOs)
    append(lineOr(kTableOsErrors, record.osCode, directory, language, "OS message not found"));
  if (record.sources & kSourceDriver) {
    if (legacy)
      append(lineOr(kTableLegacyDriverStatuses, record.driverCode, directory, language,
                    "2100 driver message not found"));
    else
      append(lineOr(kTableDriverStatuses, record.driverCode, directory, language,
                    "5xxx driver message not found"));
  }
  if (record.sources & kSourceFirmware) {
    if (legacy) {
      append(lineOr(kTableLegacyFirmwareErrors, record.firmwareCode, directory, language,
                    "2100 controller message not found"));
    } else {
      const std::string line = lookupMessage(
          kTableFirmwareErrors, static_cast<int>(record.firmwareCode), directory, language);
      // Command-queue firmware lines carry the detail text after the message, in the fallback too,
      // as in "(0x03:0x010C): Parameter index does not exist idx 99".
      append(line.empty() ? hexLine(kTableFirmwareErrors, record.firmwareCode,
                                    "5xxx controller message not found " + detail)
                          : line + " " + detail);
    }
  }
  // Cut to one byte below kErrorMessageBytes so the text plus a terminator stay within that size.
  if (text.size() > kErrorMessageBytes - 1) text.resize(kErrorMessageBytes - 1);
  return text;
}

}  // namespace zt

int mgmt_get_last_error_text(int language, const char* directory, zt::LastError* record) {
  // The process's record keeps its English text; only the copy is translated.
  const zt::LastError& stored = zt::lastError();
  const std::string text = zt::composeErrorMessage(stored, directory, language);
  // The whole record is copied, then its message is zeroed and replaced, so the bytes past the new
  // text are zero and messageLength matches it.
  std::memcpy(record, &stored, sizeof stored);
  std::memset(record->message, 0, sizeof record->message);
  std::memcpy(record->message, text.c_str(), text.size());
  record->messageLength = static_cast<uint32_t>(text.size());
  return 0;
}
