/*
 * Checks how recordError composes the record. A table of cases covers each source, each driver
 * family, the fallback texts and the ways the two firmware details are used. Further tests check
 * that lines follow the fixed source order and that later calls append rather than replace. The
 * last tests check that both text fields stay within their sizes and that clearing zeroes every
 * byte.
 */
#include "mgmt/last_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zt {
namespace {

struct RecordCase {
  const char* name;
  uint32_t sources;
  uint32_t api, os, driver, firmware;
  const char* detail1;
  const char* detail2;
  const char* message;
};

TEST(LastError, RecordComposesOneLinePerSource) {
  // The expected operating-system line uses the C library's strerror wording, so the test holds
  // whatever text the platform gives for errno 2.
  const std::string noEntry = std::string("(0x09:0x0002): ") + std::strerror(2);
  const RecordCase cases[] = {
      {"api", kSourceApi, 1, 0, 0, 0, nullptr, nullptr, "(0x0B:0x0001): No controller"},
      {"api without text", kSourceApi, 4, 0, 0, 0, nullptr, nullptr,
       "(0x0B:0x0004): API message not found"},
      {"command-queue driver", kSourceDriver | kFamilyCommandQueue, 0, 0, 0x1002, 0, nullptr,
       nullptr, "(0x06:0x1002): Already locked"},
      {"unknown driver status", kSourceDriver | kFamilyCommandQueue, 0, 0, 0x2000, 0, nullptr,
       nullptr, "(0x06:0x2000): 5xxx driver message not found"},
      {"legacy driver", kSourceDriver | kFamilyLegacy, 0, 0, 5, 0, nullptr, nullptr,
       "(0x11:0x0005): 2100 driver message not found"},
      {"legacy firmware", kSourceFirmware | kFamilyLegacy, 0, 0, 0, 0x00C4, nullptr, nullptr,
       "(0x0E:0x00C4): Invalid port map"},
      {"unknown legacy firmware", kSourceFirmware | kFamilyLegacy, 0, 0, 0, 0x7777, nullptr,
       nullptr, "(0x0E:0x7777): 2100 controller message not found"},
      {"firmware with two details", kSourceFirmware | kFamilyCommandQueue, 0, 0, 0, 0x010B, "first",
       "second", "second first"},
      {"firmware with one detail", kSourceFirmware | kFamilyCommandQueue, 0, 0, 0, 0x010B, "first",
       "", "(0x03:0x010B): Parameter table does not exist first"},
      {"firmware without text", kSourceFirmware | kFamilyCommandQueue, 0, 0, 0, 0x7FFF, "first",
       nullptr, "(0x03:0x7FFF): 5xxx controller message not found first"},
  };
  // Every case clears the record first; otherwise each case's line would be appended after the
  // lines of the cases before it.
  for (const RecordCase& c : cases) {
    clearLastError();
    recordError(c.sources, c.api, c.os, c.driver, c.firmware, c.detail1, c.detail2);
    const LastError& record = lastError();
    EXPECT_STREQ(record.message, c.message) << c.name;
    EXPECT_EQ(record.messageLength, std::strlen(c.message)) << c.name;
    EXPECT_EQ(record.sources, c.sources) << c.name;
    // A null detail is stored as an empty string, so the expected value is "" in that case.
    EXPECT_STREQ(record.detail, c.detail1 != nullptr ? c.detail1 : "") << c.name;
  }
  // failWithOsError clears before it records, so after the loop the message holds only this one
  // operating-system line.
  failWithOsError(2);
  EXPECT_EQ(lastError().message, noEntry);
  EXPECT_EQ(lastError().osCode, 2u);
}

TEST(LastError, SourcesAreOrderedAndLaterRecordsAppend) {
  clearLastError();
  // Although the firmware bit is listed first, the API line is written first, because recordError
  // handles the sources in a fixed order.
  recordError(kSourceFirmware | kSourceApi | kFamilyCommandQueue, 2, 0, 0, 0x010C, "d", nullptr);
  // This second call appends a third line and overwrites apiCode with 1, while the firmware code
  // from the first call stays.
  recordError(kSourceApi, 1, 0, 0, 0, nullptr, nullptr);
  EXPECT_STREQ(lastError().message,
               "(0x0B:0x0002): Feature not supported\n"
               "(0x03:0x010C): Parameter index does not exist d\n"
               "(0x0B:0x0001): No controller");
  EXPECT_EQ(lastError().apiCode, 1u);
  EXPECT_EQ(lastError().firmwareCode, 0x010Cu);
  // The sources of both calls are ORed together; the second call's API bit adds nothing new.
  EXPECT_EQ(lastError().sources, kSourceApi | kSourceFirmware | kFamilyCommandQueue);
}

TEST(LastError, TextsAreBoundedByTheirFields) {
  clearLastError();
  // Each call appends a firmware line of about 346 characters: 46 for the code and table text plus
  // the 300-character detail. The third line already passes the limit, so the message ends at
  // exactly 1023 characters, and the detail is cut to 127.
  const std::string longDetail(300, 'x');
  for (int i = 0; i < 40; ++i)
    recordError(kSourceFirmware | kFamilyCommandQueue, 0, 0, 0, 0x010B, longDetail.c_str(), "");
  EXPECT_EQ(lastError().messageLength, kErrorMessageBytes - 1);
  EXPECT_EQ(std::strlen(lastError().message), kErrorMessageBytes - 1);
  EXPECT_EQ(std::strlen(lastError().detail), kErrorDetailTextBytes - 1);
}

TEST(LastError, ClearZeroesTheWholeRecord) {
  failWithApiError(kApiNoController);
  clearLastError();
  const LastError zero{};
  // The whole record is compared against a value-initialized one, so a cleared record must equal
  // all zeros byte for byte.
  EXPECT_EQ(std::memcmp(&lastError(), &zero, sizeof zero), 0);
}

}  // namespace
}  // namespace zt
