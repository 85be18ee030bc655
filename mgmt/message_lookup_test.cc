/*
 * Tests the message-file parser on in-memory file contents, then lookups and composed error texts,
 * some against message files written to a fresh temporary folder. The expected strings show the
 * line format, the fallback to built-in English text, the ring's lifetime, and that a translated
 * copy leaves the process's record in English.
 */
#include "mgmt/message_lookup.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "mgmt/last_error.h"

namespace zt {
namespace {

/// A folder of message files, removed again after the test.
class MessageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's and creates the folder, so parallel test runs do not share files.
    char pattern[] = "/tmp/zt_messages_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // Only files written through write() are removed, so rmdir succeeds only when nothing else was
    // added to the folder.
    for (const std::string& file : written_) ::unlink(file.c_str());
    ::rmdir(folder_.c_str());
  }
  void write(const std::string& name, const std::string& contents) {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path) << contents;
    written_.push_back(path);
  }
  std::string folder_;
  std::vector<std::string> written_;
};

TEST(MessageFile, SectionsAreFoundAndSkippedByTheirCounts) {
  const std::string file =
      "#0x03:2\n"
      "0x0001:\"Kein Fehler\"\n"
      "0x000B:\"looks like the API table but belongs to table 3\"\n"
      "#0x0B:3\n"
      "0x0001:\"Kein \"Controller\"\"\n"
      "0x0002:\"Funktion nicht unterstuetzt\"\n"
      "0x0003:\"\"\n";
  // The text runs to the last quote, so the inner quotes survive.
  EXPECT_EQ(findInMessageFile(file, 0x0B, 1), "Kein \"Controller\"");
  EXPECT_EQ(findInMessageFile(file, 0x0B, 2), "Funktion nicht unterstuetzt");
  EXPECT_EQ(findInMessageFile(file, 0x0B, 3), "");
  // Code 11 appears only in the table-3 section, whose two lines were skipped by its count.
  EXPECT_EQ(findInMessageFile(file, 0x0B, 11), "") << "the table-3 line was skipped";
  EXPECT_EQ(findInMessageFile(file, 0x03, 1), "Kein Fehler");
  // There is no section for table 4, so the result is empty.
  EXPECT_EQ(findInMessageFile(file, 0x04, 1), "");
}

TEST(MessageFile, TheSearchEndsAtALineThatIsNoMessageLine) {
  const std::string file = "#0x0B:3\n0x0001:\"eins\"\nkein Eintrag\n0x0002:\"zwei\"\n";
  EXPECT_EQ(findInMessageFile(file, 0x0B, 1), "eins");
  // Code 2 follows the non-message line, so the search never reaches it.
  EXPECT_EQ(findInMessageFile(file, 0x0B, 2), "");
}

TEST(MessageFile, LongLinesAreReadInPieces) {
  // The first piece has no closing quote: its text is empty. The rest of
  // the line is no message line, so the search ends before code 2.
  const std::string file = "#0x0B:2\n0x0001:\"" + std::string(1100, 'x') + "\"\n0x0002:\"zwei\"\n";
  EXPECT_EQ(findInMessageFile(file, 0x0B, 1), "");
  EXPECT_EQ(findInMessageFile(file, 0x0B, 2), "");
  const std::string fits = "#0x0B:1\n0x0001:\"" + std::string(1000, 'x') + "\"\n";
  EXPECT_EQ(findInMessageFile(fits, 0x0B, 1), std::string(1000, 'x'));
}

TEST_F(MessageFiles, LookupsTranslateWhereAFileSaysSo) {
  write("zt_msg_de", "#0x0B:1\n0x0001:\"Kein Controller\"\n");
  // Language 1 selects the file zt_msg_de, and the result carries the same prefix as built-in
  // lines.
  EXPECT_STREQ(lookupMessage(0x0B, 1, folder_.c_str(), 1), "(0x0B:0x0001): Kein Controller");
  EXPECT_STREQ(lookupMessage(0x0B, 2, folder_.c_str(), 1), "(0x0B:0x0002): Feature not supported")
      << "a code the file lacks falls back";
  EXPECT_STREQ(lookupMessage(0x0B, 1, folder_.c_str(), 5), "(0x0B:0x0001): No controller")
      << "no French file";
  EXPECT_STREQ(lookupMessage(0x0B, 1, folder_.c_str(), 0), "(0x0B:0x0001): No controller");
  EXPECT_STREQ(lookupMessage(0x0B, 1, nullptr, 1), "(0x0B:0x0001): No controller");
  // Tables 0 and 27 lie outside 1..26, and code 0x4242 has no built-in text.
  EXPECT_STREQ(lookupMessage(0, 1, folder_.c_str(), 0), "");
  EXPECT_STREQ(lookupMessage(27, 1, folder_.c_str(), 0), "");
  EXPECT_STREQ(lookupMessage(0x0B, 0x4242, folder_.c_str(), 0), "");
  // Legacy event texts begin with a severity digit, which moves ahead of the prefix.
  EXPECT_STREQ(lookupMessage(0x0F, 2, nullptr, 0), "1(0x0F:0x0002): Unit degraded: Unit #");
}

TEST(MessageLookup, ALineStaysValidForTenMoreLookups) {
  const char* first = lookupMessage(0x0B, 1, nullptr, 0);
  const std::string copy = first;
  // Nine more stores leave the first slot intact; a tenth would reuse it.
  for (int i = 0; i < 9; ++i) lookupMessage(0x0B, 2, nullptr, 0);
  EXPECT_EQ(std::string(first), copy);
}

TEST(ComposedErrors, LinesPerSource) {
  const struct {
    uint32_t sources, api, os, driver, firmware;
    const char* detail;
    std::string expected;
  } cases[] = {
      {kSourceApi, 1, 0, 0, 0, nullptr, "(0x0B:0x0001): No controller"},
      {kSourceApi, 4, 0, 0, 0, nullptr, "(0x0B:0x0004): API message not found"},
      {kSourceOs, 0, 2, 0, 0, nullptr, std::string("(0x09:0x0002): ") + std::strerror(2)},
      {kSourceDriver | kFamilyCommandQueue, 0, 0, 0x1002, 0, nullptr,
       "(0x06:0x1002): Already locked"},
      {kSourceDriver | kFamilyLegacy, 0, 0, 5, 0, nullptr,
       "(0x11:0x0005): 2100 driver message not found"},
      {kSourceFirmware | kFamilyCommandQueue, 0, 0, 0, 0x010C, "idx 99",
       "(0x03:0x010C): Parameter index does not exist idx 99"},
      {kSourceFirmware | kFamilyCommandQueue, 0, 0, 0, 0xEEEE, "d1",
       "(0x03:0xEEEE): 5xxx controller message not found d1"},
      {kSourceApi | kSourceOs, 2, 2, 0, 0, nullptr,
       std::string("(0x0B:0x0002): Feature not supported\n(0x09:0x0002): ") + std::strerror(2)},
  };
  for (const auto& c : cases) {
    clearLastError();
    // recordError composes the record's own message, so both texts must agree in English.
    recordError(c.sources, c.api, c.os, c.driver, c.firmware, c.detail, nullptr);
    EXPECT_EQ(composeErrorMessage(lastError(), nullptr, kEnglish), c.expected);
    EXPECT_EQ(std::string(lastError().message), c.expected) << "as the record composed it";
  }
}

TEST_F(MessageFiles, TheLanguageVariantTranslatesOnlyTheCopy) {
  write("zt_msg_de", "#0x0B:1\n0x0001:\"Kein Controller\"\n");
  write("zt_msg_fr", "#0x03:1\n0x0001:\"Aucun\"\n");
  // API code 1 gives the English text "No controller", which the German file translates.
  failWithApiError(1);
  LastError copy{};
  ASSERT_EQ(mgmt_get_last_error_text(1, folder_.c_str(), &copy), 0);
  EXPECT_STREQ(copy.message, "(0x0B:0x0001): Kein Controller");
  EXPECT_EQ(copy.messageLength, std::strlen(copy.message));
  EXPECT_EQ(copy.apiCode, 1u);
  EXPECT_STREQ(lastError().message, "(0x0B:0x0001): No controller");
  ASSERT_EQ(mgmt_get_last_error_text(5, folder_.c_str(), &copy), 0);
  // The French file has only a table-3 section, so the API line falls back to English.
  EXPECT_STREQ(copy.message, "(0x0B:0x0001): No controller") << "French lacks the API section";
}

}  // namespace
}  // namespace zt
