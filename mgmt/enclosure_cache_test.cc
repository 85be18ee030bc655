/*
 * Tests configuration-page parsing, element location across sub-enclosures, the block store, and
 * the probe helpers that count SES sub-enclosures and recognise SAF-TE processors.
 * configurationPage builds a page the way a processor returns it: an 8-byte header, one 40-byte
 * primary descriptor and a 4-byte header per element type, with its stated length written into
 * bytes 2 and 3 and the buffer padded to 2048 bytes, so the parser has to stop at the stated
 * length and not at the buffer's end. fill runs the parser with enclosure byte 66 and index 0.
 */
#include "mgmt/enclosure_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "mgmt/enclosure_probe.h"
#include "mgmt/scsi_pass_through.h"

namespace zt {
namespace {

struct TypeHeader {
  uint8_t type, count;
};

/// An SES configuration page as a processor returns it.
std::vector<uint8_t> configurationPage(const std::vector<TypeHeader>& headers,
                                       uint8_t subEnclosureId = 0) {
  std::vector<uint8_t> page(8, 0);
  page[0] = 1;
  page[4] = 0x12;  // generation code
  // Descriptor byte 1 is the sub-enclosure id, byte 2 the number of type headers, and byte 3 is
  // 36, which makes 40 bytes in all.
  const uint8_t descriptor[40] = {0x11, subEnclosureId, static_cast<uint8_t>(headers.size()), 36};
  page.insert(page.end(), descriptor, descriptor + 40);
  // Logical id, vendor, product and revision go at descriptor offsets 4, 12, 20 and 36.
  std::memcpy(&page[8 + 4], "LOGICID1", 8);
  std::memcpy(&page[8 + 12], "ORBIDYNE", 8);
  std::memcpy(&page[8 + 20], "SHELF-24BAY     ", 16);
  std::memcpy(&page[8 + 36], "0142", 4);
  for (const TypeHeader& h : headers) {
    const uint8_t bytes[4] = {h.type, h.count, subEnclosureId, 0};
    page.insert(page.end(), bytes, bytes + 4);
  }
  // The stated length leaves out the first 4 bytes and is stored big-endian.
  const size_t length = page.size() - 4;
  page[2] = static_cast<uint8_t>(length >> 8);
  page[3] = static_cast<uint8_t>(length);
  page.resize(2048, 0);
  return page;
}

SubEnclosureRecord fill(const std::vector<uint8_t>& page, uint32_t* error = nullptr) {
  SubEnclosureRecord record;
  const uint32_t result = fillSubEnclosureRecord(page.data(), page.size(), 66, 0, &record);
  // With an error pointer the caller checks the result; without one, success is expected.
  if (error != nullptr)
    *error = result;
  else
    EXPECT_EQ(result, 0u);
  return record;
}

// Slots start at 0; fans at 12 + 1 = 13; sensors at 13 + 3 + 1 = 17. Slot 11's status is at 8 + 4
// × (0 + 1 + 11) = 56.
TEST(EnclosureCache, EachTypeStartsAfterTheEarlierTypesAndTheirOverallElements) {
  const SubEnclosureRecord record = fill(configurationPage({{1, 12}, {3, 3}, {4, 2}}));
  EXPECT_EQ(uint32_t{record.starts[kKindSlot]}, 0u);
  EXPECT_EQ(uint32_t{record.starts[kKindFan]}, 13u);
  EXPECT_EQ(uint32_t{record.starts[kKindTemperatureSensor]}, 17u);
  EXPECT_EQ(record.counts[kKindSlot], 12);
  EXPECT_EQ(record.counts[kKindFan], 3);
  EXPECT_EQ(record.counts[kKindTemperatureSensor], 2);
  EXPECT_EQ(record.counts[kKindPowerSupply], 0);
  EXPECT_EQ(uint32_t{record.typeHeaders}, 3u);
  // The first fan's status follows the overall fan element.
  EXPECT_EQ(statusOffset(record, kKindFan, 0), 8u + 4 * 14);
  EXPECT_EQ(statusOffset(record, kKindSlot, 11), 8u + 4 * 12);
}

TEST(EnclosureCache, RecordKeepsTheDescriptorTexts) {
  const SubEnclosureRecord record = fill(configurationPage({{14, 1}}));
  EXPECT_EQ(record.enclosureByte, 66);
  EXPECT_EQ(std::string(record.vendor, 8), "ORBIDYNE");
  EXPECT_EQ(std::string(record.product, 16), "SHELF-24BAY     ");
  EXPECT_EQ(std::string(record.revision, 4), "0142");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.logicalId), 8), "LOGICID1");
}

// Traced: slots 4 at 0 (next 5), power supplies at 5 (next 8), type 7 uncounted fills 8–13, door
// lock 14, alarm 16, enclosure 18, voltage sensors 20, expander 23; the closing two slots raise
// the slot count to 6 without moving the start.
TEST(EnclosureCache, EveryCountedTypeAndTheOnesSkipped) {
  // Types this system does not count still take their place in the page.
  const SubEnclosureRecord record = fill(configurationPage(
      {{23, 4}, {2, 2}, {0x07, 5}, {5, 1}, {6, 1}, {14, 1}, {18, 2}, {24, 1}, {1, 2}}));
  const struct {
    ElementKind kind;
    int count;
    uint32_t start;
  } expected[] = {
      {kKindSlot, 6, 0},  // array device slots and device slots are both slots
      {kKindPowerSupply, 2, 5},  {kKindDoorLock, 1, 14},       {kKindAlarm, 1, 16},
      {kKindEnclosure, 1, 18},   {kKindVoltageSensor, 2, 20}, {kKindExpander, 1, 23},
      {kKindFan, 0, 0},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.kind);
    EXPECT_EQ(record.counts[e.kind], e.count);
    EXPECT_EQ(uint32_t{record.starts[e.kind]}, e.start);
  }
}

TEST(EnclosureCache, RefusesPagesThatAreNotTheConfigurationPage) {
  std::vector<uint8_t> wrongPage = configurationPage({{1, 4}});
  wrongPage[0] = 2;
  std::vector<uint8_t> truncated = configurationPage({{1, 4}, {3, 2}});
  // A stated length of 44 ends the page at byte 48, right after the descriptor, so the two type
  // headers lie outside it.
  truncated[3] = 8 + 40 - 4;  // the stated length ends before the type headers
  std::vector<uint8_t> longDescriptor = configurationPage({{1, 4}});
  // 4 + 250 bytes reaches past the stated end.
  longDescriptor[8 + 3] = 250;  // a descriptor past the page's end
  for (const auto* page : {&wrongPage, &truncated, &longDescriptor}) {
    uint32_t error = 0;
    fill(*page, &error);
    EXPECT_EQ(error, 0x7Eu);
  }
  SubEnclosureRecord record;
  const std::vector<uint8_t> good = configurationPage({{1, 4}});
  // Six bytes cannot even hold the 8-byte page header.
  EXPECT_EQ(fillSubEnclosureRecord(good.data(), 6, 66, 0, &record), 0x7Eu) << "shorter than a header";
}

TEST(EnclosureCache, ElementsAreFoundAcrossSubEnclosures) {
  EnclosureCacheBlock block{};
  block.subEnclosureCount = 3;
  block.subEnclosures[0].counts[kKindSlot] = 4;
  block.subEnclosures[1].counts[kKindSlot] = 0;
  block.subEnclosures[2].counts[kKindSlot] = 3;
  block.subEnclosures[1].counts[kKindFan] = 2;
  // Slot counts 4, 0, 3 give 7 slots in all: index 6 is local 2 of sub-enclosure 2 and index 7 is
  // missing; the single fan sub-enclosure is 1.
  const struct {
    ElementKind kind;
    int index;
    uint32_t error;
    int subEnclosure, local;
  } cases[] = {
      {kKindSlot, 0, 0, 0, 0},      {kKindSlot, 3, 0, 0, 3},      {kKindSlot, 4, 0, 2, 0},
      {kKindSlot, 6, 0, 2, 2},      {kKindSlot, 7, 0x7F, 0, 0},   {kKindSlot, -1, 0x7F, 0, 0},
      {kKindFan, 1, 0, 1, 1},       {kKindAlarm, 0, 0x7F, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.index);
    ElementLocation location{-1, -1};
    EXPECT_EQ(locateElement(block, c.kind, c.index, &location), c.error);
    if (c.error == 0) {
      EXPECT_EQ(location.subEnclosure, c.subEnclosure);
      EXPECT_EQ(location.local, c.local);
    }
  }
  EXPECT_EQ(elementCount(block, kKindSlot), 7);
  // Sub-enclosures beyond the count are not looked at.
  block.subEnclosureCount = 1;
  ElementLocation location{};
  // With one sub-enclosure only its 4 slots exist, so index 4 is missing.
  EXPECT_EQ(locateElement(block, kKindSlot, 4, &location), 0x7Fu);
}

TEST(EnclosureCache, BlocksAreKeptPerControllerAndPosition) {
  EnclosureCache cache;
  cache.block(1, 2).flags = kEnclosurePresent;
  EXPECT_EQ(cache.block(1, 2).flags, kEnclosurePresent);
  // The same position under another controller is a separate block.
  EXPECT_EQ(cache.block(0, 18 - 16).flags, 0) << "controller 0 position 2 is another block";
  EXPECT_EQ(cache.block(2, 2).flags, 0);
  EXPECT_FALSE(cache.listed(1));
  cache.markListed(1);
  EXPECT_TRUE(cache.listed(1));
  cache.clear();
  EXPECT_FALSE(cache.listed(1));
  // After clear the block is created afresh, zeroed.
  EXPECT_EQ(cache.block(1, 2).flags, 0);
}

// The callback plays the drive's INQUIRY per LUN; the low five bits of byte 0 are the peripheral
// device type, 0x0D being an enclosure services device. Kind 1 counts LUNs from 0 until a LUN
// fails or reports another type, kind 2 asks only LUN 0, and kind 0 asks none.
TEST(EnclosureProbe, SubEnclosuresAreTheEnclosureLunsBeforeTheFirstOther) {
  // device type per LUN; -1 = the request fails
  const struct {
    const char* name;
    uint8_t kind;
    std::vector<int> types;
    int expected;
  } cases[] = {
      {"two of kind 1", 1, {0x0D, 0x0D, 0x00}, 2},
      {"all eight", 1, {0x0D, 0x0D, 0x0D, 0x0D, 0x0D, 0x0D, 0x0D, 0x0D}, 8},
      {"a failing LUN ends it", 1, {0x0D, -1, 0x0D}, 1},
      {"no device at LUN 0", 1, {0x7F}, 0},
      {"peripheral qualifier bits are ignored", 1, {0x2D, 0x0D, 0x03}, 2},
      {"kind 2 asks LUN 0 only", 2, {0x0D, 0x0D}, 1},
      {"kind 2 without a processor", 2, {0x03}, 0},
      {"kind 0 is not probed", 0, {0x0D}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> asked;
    const int found = countSesSubEnclosures(c.kind, [&](int lun, uint8_t* inquiry) {
      asked.push_back(lun);
      const int type = lun < static_cast<int>(c.types.size()) ? c.types[lun] : -1;
      if (type < 0) return false;
      inquiry[0] = static_cast<uint8_t>(type);
      return true;
    });
    EXPECT_EQ(found, c.expected);
    // LUNs are asked in order from 0 with none skipped.
    for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i], static_cast<int>(i));
  }
}

// A processor counts as SAF-TE when its whole 8-byte vendor id (INQUIRY bytes 8–15) equals one
// exact name, so a longer name fails, or when the text SAF-TE appears at byte 44.
TEST(EnclosureProbe, SafteProcessorsByVendorOrMark) {
  uint8_t inquiry[kInquiryLength] = {};
  EXPECT_FALSE(isSafteProcessor(inquiry));
  std::memcpy(inquiry + 8, "KORA    ", 8);
  EXPECT_TRUE(isSafteProcessor(inquiry));
  std::memcpy(inquiry + 8, "KORA-X  ", 8);
  EXPECT_FALSE(isSafteProcessor(inquiry));
  std::memcpy(inquiry + 44, "SAF-TE", 6);
  EXPECT_TRUE(isSafteProcessor(inquiry));
}

}  // namespace
}  // namespace zt
