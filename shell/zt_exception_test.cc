/*
 * Checks the message text and the code of catalog, unknown-code and free-text exceptions, and that
 * a copied exception keeps both.
 */
#include "shell/zt_exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZT_Exception, CatalogCodeGivesTheFormattedTextAndANewline) {
  const ZT_Exception error(3);
  EXPECT_EQ(error.message(), "Error: (CLI:003) Specified controller does not exist.\n");
  EXPECT_EQ(error.code(), 3);
  EXPECT_EQ(ZT_Exception(176).message(), "Error: (CLI:?\?\?)\n");
}

TEST(ZT_Exception, FreeTextIsKeptAndEmptyOrMissingTextIsReplaced) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"(0x01:0x0001): Invalid parameter", "(0x01:0x0001): Invalid parameter\n"},
      {"Failed to open input command file", "Failed to open input command file\n"},
      {"", "An Unknown Error Occurred.\n"},
      {nullptr, "Invalid Error Message.\n"},
  };
  for (const auto& row : cases) {
    const ZT_Exception error(row.text);
    EXPECT_EQ(error.message(), row.expected);
    // Even text that holds numbers, like the first row, leaves the code at 0.
    EXPECT_EQ(error.code(), 0);
  }
  EXPECT_EQ(ZT_Exception(std::string()).message(), "An Unknown Error Occurred.\n");
  EXPECT_EQ(ZT_Exception(std::string("No such device")).message(), "No such device\n");
}

TEST(ZT_Exception, RethrownCopyKeepsTheText) {
  try {
    try {
      throw ZT_Exception(6);
    } catch (const ZT_Exception& caught) {
      // Throws a copy made by the defaulted copy constructor, not the caught object.
      throw ZT_Exception(caught);
    }
  } catch (const ZT_Exception& copy) {
    EXPECT_EQ(copy.message(), "Error: (CLI:006) Specified unit does not exist.\n");
    EXPECT_EQ(copy.code(), 6);
  }
}

}  // namespace
