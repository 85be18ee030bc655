/*
 * Checks the single catalog instance from three sides: the exact text `format` gives for known
 * codes and for codes outside 1 to 175, that each code from 1 to 175 is present with its own
 * number, a non-empty text and an empty second text, and that `listAll` writes the entries in
 * ascending order, with some texts running onto continuation lines. Codes 67 and 91 expect the
 * same text, so the catalog's texts need not differ from code to code.
 */
#include "shell/message_catalog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(MessageCatalog, FormatsKnownAndUnknownCodes) {
  // Each row pairs a code with its full formatted line; the unknown codes (0, 176, -3, 1000) all
  // expect the bare prefix.
  const struct {
    int code;
    const char* expected;
  } cases[] = {
      {1, "Error: (CLI:001) Only root/administrator can run this program."},
      {2, "Error: (CLI:002) Syntax Error."},
      {3, "Error: (CLI:003) Specified controller does not exist."},
      {8, "Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use."},
      {23,
       "Error: (CLI:023) No controller detected.\nMake sure respective device drivers are "
       "loaded."},
      {55, "Error: (CLI:055) Invalid feature, only available with ZT_CLI_INPUT_STYLE=new"},
      {67, "Error: (CLI:067) Invalid flush command."},
      {91, "Error: (CLI:091) Invalid flush command."},
      {151,
       "Error: (CLI:151) Invalid input for drive coercion factor.\n       Valid range is "
       "[1..50], default: 1 if < 45GB, 5 if >= 45GB."},
      {153,
       "Error: (CLI:153) Invalid event capture debug command.\n       Valid mask type = "
       "[hostmask|intmask|intunmask]."},
      {175, "Error: (CLI:175) Specified drive does not exist."},
      {0, "Error: (CLI:?\?\?)"},
      {176, "Error: (CLI:?\?\?)"},
      {-3, "Error: (CLI:?\?\?)"},
      {1000, "Error: (CLI:?\?\?)"},
  };
  // The streamed code names the failing row, since one loop runs every case.
  for (const auto& row : cases)
    EXPECT_EQ(MessageCatalog::instance().format(row.code), row.expected) << "code " << row.code;
}

TEST(MessageCatalog, HoldsEveryCodeFromOneTo175) {
  const MessageCatalog& catalog = MessageCatalog::instance();
  // Exactly 175 entries, so with the loop below there is no code outside 1 to 175.
  EXPECT_EQ(catalog.size(), 175u);
  for (int code = 1; code <= 175; ++code) {
    const Message* message = catalog.find(code);
    ASSERT_NE(message, nullptr) << code;
    EXPECT_EQ(message->code(), code);
    EXPECT_FALSE(message->text().empty()) << code;
    EXPECT_TRUE(message->secondText().empty()) << code;
  }
  // The same address on a second call shows that `instance` hands out one object and does not
  // build another.
  EXPECT_EQ(&catalog, &MessageCatalog::instance());
}

TEST(MessageCatalog, ListsEveryEntryInAscendingOrder) {
  std::ostringstream out;
  MessageCatalog::instance().listAll(out);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // 175 entries, three of which continue on a second line.
  ASSERT_EQ(lines.size(), 178u);
  EXPECT_EQ(lines.front(), "Error: (CLI:001) Only root/administrator can run this program.");
  EXPECT_EQ(lines.back(), "Error: (CLI:175) Specified drive does not exist.");
  // Starts at 0 so that the first code read must be 1.
  int previous = 0;
  for (const std::string& line : lines) {
    // An `rfind` at position 0 tests for the prefix, so lines without it are skipped as
    // continuations.
    if (line.rfind("Error: (CLI:", 0) != 0) continue;  // a continuation line
    // The prefix "Error: (CLI:" is 12 characters, so the three digits sit at 12 to 14; "Error:
    // (CLI:001) ..." gives "001", that is 1.
    const int code = std::stoi(line.substr(12, 3));
    EXPECT_EQ(code, previous + 1) << line;
    previous = code;
  }
  EXPECT_EQ(previous, 175);
}

}  // namespace
