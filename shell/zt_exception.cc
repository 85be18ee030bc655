/*
 * Builds each exception's printable text once, at construction: catalog codes through
 * MessageCatalog, free text with null and empty replaced, and always with a trailing newline.
 */
#include "shell/zt_exception.h"

#include "shell/message_catalog.h"

namespace {

std::string freeText(const char* text) {
  if (text == nullptr) return "Invalid Error Message.";
  if (*text == '\0') return "An Unknown Error Occurred.";
  return text;
}

}  // namespace

ZT_Exception::ZT_Exception(int code)
    : message_(MessageCatalog::instance().format(code) + '\n'), code_(code) {}

ZT_Exception::ZT_Exception(CliError code) : ZT_Exception(static_cast<int>(code)) {}

// code_ stays 0 for free text.
ZT_Exception::ZT_Exception(const char* text) : message_(freeText(text) + '\n') {}

ZT_Exception::ZT_Exception(const std::string& text) : ZT_Exception(text.c_str()) {}

ZT_Exception::~ZT_Exception() = default;

// Keeps the free-text message and replaces the code with the interface's, cast to signed.
ZT_Exception ZT_Exception::fromManagementInterface(const std::string& text, std::uint32_t code) {
  ZT_Exception error(text);
  error.code_ = static_cast<std::int32_t>(code);
  error.fromManagement_ = true;
  return error;
}
