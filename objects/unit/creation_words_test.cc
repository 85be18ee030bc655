/*
 * Checks the creation-word parsers by the catalog code each call raises, as read through
 * raisedCode, with 0 for a call that returns normally. Each drive-list case routes print() output
 * into its own TextSink. This lets the test assert that only descending or equal ranges print the
 * ordering message.
 */
#include "objects/unit/creation_words.h"

#include <gtest/gtest.h>

#include <sstream>

#include "objects/output_sink.h"
#include "shell/raised_code.h"
#include "shell/zt_exception.h"

namespace {

TEST(CreationWords, DriveLists) {
  const struct {
    const char* list;
    std::vector<int> ports;
    int error;
  } cases[] = {
      {"0:2-4:7", {0, 2, 3, 4, 7}, 0},
      {"5:1", {1, 5}, 0},
      {"3-3", {}, 144},
      {"4-2", {}, 144},
      {"1:1", {}, 8},
      {"0:0", {}, 8},
      {":1", {}, 144},
      {"1:", {}, 144},
      {"1--2", {}, 144},
      {"1a", {}, 144},
      {"", {}, 144},
      // Ranges stop at the controller's ports: nothing is listed for them.
      {"0-4000000000", {}, 144},
      {"0-99999999999999999999", {}, 144},
      {"0-15", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0},
      {"0-16", {}, 144},
  };
  for (const auto& c : cases) {
    std::vector<int> ports;
    std::ostringstream printed;
    TextSink sink(printed);
    ScopedOutputSink scope(sink);
    // A port count of 16 makes 0-15 the widest accepted range and 0-16 an error.
    EXPECT_EQ(raisedCode([&] { ports = parseDriveList(c.list, 16); }), c.error) << c.list;
    if (c.error == 0) {
      EXPECT_EQ(ports, c.ports) << c.list;
    }
    // Only these two lists reach the ordering check; the other failing lists stop on shape, the
    // port bound or a duplicate.
    const bool descending = std::string(c.list) == "3-3" || std::string(c.list) == "4-2";
    EXPECT_EQ(printed.str(),
              descending ? "Disks specified in a range must be in ascending order.\n" : "")
        << c.list;
  }
}

TEST(CreationWords, StripeSizes) {
  EXPECT_EQ(parseStripe("8"), 4);
  EXPECT_EQ(parseStripe("64k"), 7);
  EXPECT_EQ(parseStripe("1024"), 11);
  EXPECT_EQ(raisedCode([] { parseStripe("48"); }), 27);
  EXPECT_EQ(raisedCode([] { parseStripe("x"); }), 27);
}

TEST(CreationWords, VolumeSizes) {
  std::vector<std::uint64_t> volumes;
  parseVolumeList("1:2", &volumes);
  ASSERT_EQ(volumes.size(), kVolumeSlots);
  EXPECT_EQ(volumes[0], kKilobytesPerGigabyte);
  EXPECT_EQ(volumes[1], 2 * kKilobytesPerGigabyte);
  EXPECT_EQ(volumes[2], 0u);
  // Four sizes fill entries 0 to 3, and the fifth raises 164.
  EXPECT_EQ(raisedCode([&] { parseVolumeList("1:2:3:4:5", &volumes); }), 164);
  EXPECT_EQ(raisedCode([&] { parseVolumeList("32769", &volumes); }), 145);
  EXPECT_EQ(raisedCode([&] { parseVolumeList(":1", &volumes); }), 2);
  EXPECT_EQ(raisedCode([&] { parseVolumeList("", &volumes); }), 11);
  EXPECT_EQ(raisedCode([&] { parseFirstVolume("0", &volumes); }), 145);
  // "1g" fails the all-digits check as a syntax error before any size is read.
  EXPECT_EQ(raisedCode([&] { parseFirstVolume("1g", &volumes); }), 2);
}

}  // namespace
