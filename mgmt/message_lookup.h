// Message lookup in any language: the per-language message files that
// translate the built-in tables, the ring of looked-up lines, and the
// recomposition of the last-error record's message text in a language.
#pragma once

#include <string>

#include "mgmt/last_error.h"

namespace zt {

/// Language indexes: 0 "en" (built-in tables only), 1 "de", 2 "ja",
/// 3 "tzh", 4 "szh", 5 "fr", 6 "es", 7 "it".
constexpr int kLanguageCount = 8;
constexpr int kEnglish = 0;

/// The language's code; null outside 0..7.
const char* languageCode(int language);

/// Prefix of the message file that translates a table ("zt_msg_" or
/// "vis_msg_"); null for tables without a file.
const char* messageFilePrefix(int tableId);

/// Longest line read from a message file, terminator included; a longer
/// line is read as several.
constexpr size_t kMessageFileLineBytes = 1024;

/// The text for (table, code) in a message file's contents. Sections of
/// other tables are skipped by their announced line count; within the
/// table's section the search ends at the first line that is not a
/// message line. Empty when there is none.
std::string findInMessageFile(const std::string& contents, int tableId, int code);

/// The message line of (table, code): the translated text from the file
/// "directory/prefix+language" when there is one, else the built-in text,
/// formatted as message lines are. Empty for a table outside 1..26 or a
/// code without text. The text stays valid until ten further lookups.
const char* lookupMessage(int tableId, int code, const char* directory, int language);

/// The last-error record's message text composed from its stored codes in
/// the language (the detail field serving as the detail text of driver and
/// firmware lines): one line per source, API, operating system, driver,
/// firmware, joined by newlines, at most 1023 characters.
std::string composeErrorMessage(const LastError& record, const char* directory, int language);

}  // namespace zt

/// The last-error record with its message text recomposed in the language
/// (index 0..7) from the message files in `directory`.
int mgmt_get_last_error_text(int language, const char* directory, zt::LastError* record);
