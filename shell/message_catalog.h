// The numbered messages of errors that the command layer detects itself.
#pragma once

#include <iosfwd>
#include <map>
#include <string>

/// One catalog entry.
class Message {
 public:
  Message(int code, std::string text);
  virtual ~Message();

  int code() const { return code_; }
  const std::string& text() const { return text_; }
  /// Kept for a second language of the text; always empty in this system.
  const std::string& secondText() const { return secondText_; }

 private:
  int code_;
  std::string text_;
  std::string secondText_;
};

/// The command layer's error catalog: codes 1 to 175, one per process.
class MessageCatalog {
 public:
  /// Built on first use and never replaced.
  static const MessageCatalog& instance();

  virtual ~MessageCatalog();

  /// "Error: (CLI:" + code as "%.3d" + ") " + text; for a code that is not
  /// in the catalog "Error: (CLI:???)" and nothing more.
  std::string format(int code) const;

  /// Every entry's formatted text, one per line, in ascending code order.
  void listAll(std::ostream& out) const;

  /// Null when the code is not in the catalog.
  const Message* find(int code) const;
  std::size_t size() const { return messages_.size(); }

 private:
  MessageCatalog();

  std::map<int, Message> messages_;
};
