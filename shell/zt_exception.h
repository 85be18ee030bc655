// The one exception type of the command layer.
#pragma once

#include <cstdint>
#include <string>

#include "shell/cli_error.h"

/// Carries the finished text of a failure up to the interactive loop or the
/// program entry, which print it. Catalog errors are raised with their code
/// alone; management-interface failures with that interface's own text.
class ZT_Exception {
 public:
  /// A catalog error: the message is the catalog's formatted text for `code`
  /// ("Error: (CLI:???)" for a code the catalog does not have).
  explicit ZT_Exception(CliError code);
  /// The same by number, for the catalog's own listing and its tests.
  explicit ZT_Exception(int code);
  /// A free-text error, e.g. the management interface's last-error text.
  /// Null becomes "Invalid Error Message.", empty "An Unknown Error Occurred.".
  explicit ZT_Exception(const char* text);
  explicit ZT_Exception(const std::string& text);
  virtual ~ZT_Exception();

  /// A management-interface failure: its last-error text and the code of
  /// the layer that failed (machine-readable output reports it as such).
  static ZT_Exception fromManagementInterface(const std::string& text, std::uint32_t code);

  ZT_Exception(const ZT_Exception&) = default;
  ZT_Exception& operator=(const ZT_Exception&) = default;

  /// The printable text: the message followed by one newline.
  const std::string& message() const { return message_; }
  /// The catalog code; 0 for a free-text error.
  int code() const { return code_; }
  /// Whether the management interface raised it; code() is then its code.
  bool fromManagement() const { return fromManagement_; }

 private:
  std::string message_;
  // The two details and the auxiliary number are never filled in this
  // system; they stay so a handler can copy the exception unchanged.
  std::string detail1_;
  std::string detail2_;
  std::int32_t auxiliary_ = 0;
  std::int32_t code_ = 0;
  bool fromManagement_ = false;
};
