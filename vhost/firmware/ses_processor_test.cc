/*
 * Tests an emulated SCSI enclosure services processor that turns a JSON enclosure description into
 * four things: configuration (page 1) and status (page 2) diagnostic pages, standard inquiry data,
 * and JSON changes from control pages the host sends back. Fixture builders make enclosures, and
 * CDB builders pack LUN and flag bits into 16-byte commands. textAt and bytesAt cut fixed-width
 * fields out of the returned bytes. Status offsets assume an 8-byte header, then 4-byte elements,
 * with each type's overall element placed before its own elements, in the order the configuration
 * page lists the types. Control tests read a status page, rewrite one element with the select bit,
 * apply it and check the JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhost/firmware/enclosure_processor.h"

namespace zt::vhost {
namespace {

using nlohmann::json;
using Cdb = std::array<uint8_t, 16>;

// A count of zero or less yields an empty array; the default empty object gives elements with no
// fields of their own.
json elementsOfCount(int count, const json& each = json::object()) {
  json list = json::array();
  for (int i = 0; i < count; ++i) list.push_back(each);
  return list;
}

/// The example enclosure: 12 slots, 3 fans, 2 temperature sensors.
json twelveSlotEnclosure() {
  // Position 3 is what a drive's "enclosure" field must equal to land in one of these slots, and
  // kind 2 gives one logical unit. The fans and sensors cover running, off, failed with identify,
  // and over-warning states. The logicalId hex digits come back as the eight bytes at offset 12 of
  // page 1.
  return {{"position", 3},
          {"kind", 2},
          {"vendor", "VELDT"},
          {"product", "SB-2412 JBOD"},
          {"revision", "0210"},
          {"vendorText", "backplane 2U12"},
          {"logicalId", "0x5000E1C5ABCD0300"},
          {"subEnclosures",
           {{{"slots", elementsOfCount(12)},
             {"fans",
              {{{"status", "ok"}, {"step", 3}, {"rpm", 3000}},
               {{"status", "off"}, {"step", 0}, {"rpm", 0}},
               {{"status", "failed"}, {"step", 5}, {"rpm", 0}, {"identify", true}}}},
             {"temperatureSensors",
              {{{"degrees", 31}}, {{"degrees", 52}, {"overWarning", true}}}}}}}};
}

json twoSubEnclosures() {
  // Slots are numbered across sub-enclosures, so slots 4 to 6 belong to the second. Only the first
  // has an alarm, and only the second overrides the product name, which its own configuration page
  // reports.
  return {{"position", 0},
          {"kind", 1},
          {"vendor", "VELDT"},
          {"product", "SB-1608 DUAL"},
          {"revision", "0102"},
          {"subEnclosures",
           {{{"slots", elementsOfCount(4)}, {"alarms", {{{"tone", 2}}}}},
            {{"slots", elementsOfCount(3)}, {"product", "SB-1608 REAR"}}}}};
}

Cdb inquiryCdb(int lun) {
  // The LUN goes in the top three bits of byte 1, so LUN 1 gives 0x20; byte 4 allows up to 255
  // bytes.
  return {kScsiInquiry, static_cast<uint8_t>(lun << 5), 0, 0, 255};
}

Cdb receiveCdb(uint8_t page, int lun = 0) {
  // Bit 0 of byte 1 is the page-code-valid flag that makes byte 2 count; bytes 3 and 4 allow
  // 0x0800 = 2048 bytes.
  return {kScsiReceiveDiagnosticResults, static_cast<uint8_t>(lun << 5 | 0x01), page, 0x08, 0x00};
}

Cdb sendCdb(size_t length, int lun = 0) {
  // 0x10 in byte 1 is the page-format bit, and bytes 3 and 4 hold the parameter length big-endian:
  // 96 gives 0x00, 0x60.
  return {kScsiSendDiagnostic, static_cast<uint8_t>(lun << 5 | 0x10), 0,
          static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
}

std::string textAt(const std::vector<uint8_t>& bytes, size_t at, size_t width) {
  // Compares space-padded ASCII fields by copying width raw bytes from offset at.
  return std::string(bytes.begin() + static_cast<long>(at),
                     bytes.begin() + static_cast<long>(at + width));
}

// The default of four bytes is one status element or one type header.
std::vector<uint8_t> bytesAt(const std::vector<uint8_t>& bytes, size_t at, size_t count = 4) {
  return std::vector<uint8_t>(bytes.begin() + static_cast<long>(at),
                              bytes.begin() + static_cast<long>(at + count));
}

TEST(SesProcessor, ConfigurationPageDescribesTheSubEnclosureAndItsTypes) {
  const std::vector<uint8_t> page = sesConfigurationPage(twelveSlotEnclosure(), 0);
  // Header, one 40-byte enclosure descriptor, four type headers.
  ASSERT_EQ(page.size(), 8u + 40 + 4 * 4);
  // Page code 1 is the configuration page.
  EXPECT_EQ(page[0], 1);
  EXPECT_EQ(page[1], 0) << "no secondary sub-enclosures";
  // Bytes 2 and 3 count everything after the first four bytes: 64 - 4 = 60.
  EXPECT_EQ(page[2] << 8 | page[3], static_cast<int>(page.size()) - 4);
  // Byte 9 is sub-enclosure id 0, byte 10 the number of type headers (4), and byte 11 the rest of
  // the 40-byte descriptor after its first four bytes (36).
  EXPECT_EQ(bytesAt(page, 8), (std::vector<uint8_t>{0x11, 0, 4, 36}));
  EXPECT_EQ(bytesAt(page, 12, 8),
            (std::vector<uint8_t>{0x50, 0x00, 0xE1, 0xC5, 0xAB, 0xCD, 0x03, 0x00}));
  // Vendor is padded with spaces to 8 bytes and product to 16; revision fills its 4.
  EXPECT_EQ(textAt(page, 20, 8), "VELDT   ");
  EXPECT_EQ(textAt(page, 28, 16), "SB-2412 JBOD    ");
  EXPECT_EQ(textAt(page, 44, 4), "0210");
  // (slot, 12), (fan, 3), (temperature, 2), then the enclosure element.
  EXPECT_EQ(bytesAt(page, 48, 16), (std::vector<uint8_t>{1, 12, 0, 0, 3, 3, 0, 0, 4, 2, 0, 0,
                                                          14, 1, 0, 0}));
}

TEST(SesProcessor, StatusPagePutsEachTypesOverallElementBeforeItsElements) {
  const json drives = {{{"port", 7}, {"enclosure", 3}, {"slot", 0}}};
  // The drive's enclosure 3 matches the fixture's position 3, so port 7 fills slot 0.
  const std::vector<uint8_t> page = sesStatusPage(twelveSlotEnclosure(), 0, drives);
  // (12 + 1) + (3 + 1) + (2 + 1) + (1 + 1) elements.
  ASSERT_EQ(page.size(), 8u + 4 * 22);
  EXPECT_EQ(page[0], 2);
  EXPECT_EQ(page[2] << 8 | page[3], static_cast<int>(page.size()) - 4);
  // Slots take 13 entries, fans 4 and sensors 3, each count including the overall element. That
  // puts the enclosure element at 8 + 4 * 21 = 92, and the page ends at 96.
  const size_t firstSlot = 8 + 4 * 1;
  const size_t firstFan = 8 + 4 * (13 + 1);
  const size_t firstSensor = 8 + 4 * (13 + 4 + 1);
  const size_t enclosureElement = 8 + 4 * (13 + 4 + 3 + 1);
  ASSERT_EQ(firstFan, 64u);
  for (size_t overall : {firstSlot - 4, firstFan - 4, firstSensor - 4, enclosureElement - 4})
    EXPECT_EQ(bytesAt(page, overall), (std::vector<uint8_t>{0, 0, 0, 0})) << overall;
  // An occupied slot reads status 1 and an empty one 5.
  EXPECT_EQ(bytesAt(page, firstSlot), (std::vector<uint8_t>{1, 0, 0, 0})) << "p7 sits in slot 0";
  EXPECT_EQ(bytesAt(page, firstSlot + 4), (std::vector<uint8_t>{5, 0, 0, 0})) << "slot 1 empty";
  // 3000 rpm = 300 tens: 0x01 in byte 1, 0x2C in byte 2; step 3.
  EXPECT_EQ(bytesAt(page, firstFan), (std::vector<uint8_t>{1, 0x01, 0x2C, 3}));
  // The off fan keeps status 1, with 0x10 and step 0 in byte 3.
  EXPECT_EQ(bytesAt(page, firstFan + 4), (std::vector<uint8_t>{1, 0, 0, 0x10})) << "off";
  // The failed fan reads status 2. Identify sets 0x80 in byte 1, and byte 3 is 0x40 plus step 5.
  EXPECT_EQ(bytesAt(page, firstFan + 8), (std::vector<uint8_t>{2, 0x80, 0, 0x45})) << "failed";
  // Temperatures are offset by 20: 31 degrees reads as 51.
  EXPECT_EQ(bytesAt(page, firstSensor), (std::vector<uint8_t>{1, 0, 31 + 20, 0}));
  // overWarning gives status 3 and 0x04 in byte 3.
  EXPECT_EQ(bytesAt(page, firstSensor + 4), (std::vector<uint8_t>{3, 0, 52 + 20, 0x04}));
  EXPECT_EQ(bytesAt(page, enclosureElement), (std::vector<uint8_t>{1, 0, 0, 0}));
}

// Each case puts one element of one kind into a fresh enclosure, so the expected bytes depend on
// that element alone. Fan speed is rpm / 10 split over bytes 1 and 2: 20470 gives 2047 = 0x7FF,
// and 99999 reads the same. A temperature of -40 + 20 would be -20 but reads as 1. An unrecognised
// status string reads 6.
TEST(SesProcessor, ElementStatusBytesFollowTheReadableState) {
  struct Case {
    const char* what;
    const char* key;
    json element;
    std::vector<uint8_t> expected;
  };
  const std::vector<Case> cases = {
      {"slot identify", "slots", {{"identify", true}}, {5, 0, 0x02, 0}},
      {"fan at 20470 rpm", "fans", {{"rpm", 20470}, {"step", 7}}, {1, 0x07, 0xFF, 7}},
      {"fan faster than the field", "fans", {{"rpm", 99999}, {"step", 7}}, {1, 0x07, 0xFF, 7}},
      {"fan not installed", "fans", {{"status", "not installed"}}, {5, 0, 0, 0}},
      {"sensor over failure", "temperatureSensors",
       {{"degrees", 71}, {"overFailure", true}, {"overWarning", true}}, {2, 0, 91, 0x0C}},
      {"sensor under warning", "temperatureSensors",
       {{"degrees", 2}, {"underWarning", true}, {"identify", true}}, {3, 0x80, 22, 0x01}},
      {"sensor colder than the field", "temperatureSensors", {{"degrees", -40}}, {1, 0, 1, 0}},
      {"sensor not installed", "temperatureSensors", {{"status", "not installed"}},
       {5, 0, 0, 0}},
      {"supply ok", "powerSupplies", {{"status", "ok"}}, {1, 0, 0, 0}},
      {"supply under voltage", "powerSupplies", {{"condition", "under voltage"}},
       {1, 0, 0x02, 0}},
      {"supply over voltage", "powerSupplies", {{"condition", "over voltage"}}, {1, 0, 0x04, 0}},
      {"supply over current", "powerSupplies", {{"condition", "over current"}}, {1, 0, 0x08, 0}},
      {"supply failed", "powerSupplies", {{"status", "failed"}}, {2, 0, 0, 0x40}},
      {"supply off", "powerSupplies", {{"status", "off"}, {"identify", true}},
       {1, 0x80, 0, 0x10}},
      {"alarm sounding", "alarms", {{"tone", 0x0A}}, {1, 0, 0, 0x0A}},
      {"alarm muted", "alarms", {{"tone", 0x02}, {"muted", true}}, {1, 0, 0, 0x42}},
      {"alarm failed", "alarms", {{"status", "failed"}}, {2, 0x40, 0, 0}},
      {"door unlocked", "doorLocks", {{"locked", false}}, {1, 0, 0, 0x01}},
      {"voltage sensor", "voltageSensors", {{"identify", true}}, {1, 0x80, 0, 0}},
      {"expander unknown", "expanders", {{"status", "gone fishing"}}, {6, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const json enclosure = {{"position", 0}, {"subEnclosures", {{{c.key, {c.element}}}}}};
    // An empty drive list leaves every slot empty, so the slot case expects code 5.
    const std::vector<uint8_t> page = sesStatusPage(enclosure, 0, json::array());
    // Two types of one element each: the kind's and the enclosure element.
    ASSERT_EQ(page.size(), 8u + 4 * 4);
    const std::vector<uint8_t> config = sesConfigurationPage(enclosure, 0);
    // The first type code at offset 48 shows whether the enclosure type comes first. If it is 14,
    // the enclosure's overall and individual elements and the case's own overall element precede
    // the case's element (8 + 4 * 3). Otherwise only its own overall element does.
    const size_t at = config[48] == 14 ? 8 + 4 * 3 : 8 + 4 * 1;
    EXPECT_EQ(bytesAt(page, at), c.expected);
  }
}

// A sub-enclosure with no element arrays yields only the enclosure type: header, overall element,
// and the enclosure element at offset 12. Warning reads status 3 with 0x01 in byte 2, failure
// status 2 with 0x02, and identify sets 0x80 in byte 1.
TEST(SesProcessor, EnclosureElementReportsWarningAndFailure) {
  const std::vector<std::pair<json, std::vector<uint8_t>>> cases = {
      {{{"status", "ok"}, {"identify", true}}, {1, 0x80, 0, 0}},
      {{{"status", "warning"}}, {3, 0, 0x01, 0}},
      {{{"status", "failure"}}, {2, 0, 0x02, 0}},
  };
  for (const auto& [sub, expected] : cases) {
    const json enclosure = {{"position", 0}, {"subEnclosures", {sub}}};
    const std::vector<uint8_t> page = sesStatusPage(enclosure, 0, json::array());
    ASSERT_EQ(page.size(), 16u);
    EXPECT_EQ(bytesAt(page, 12), expected) << sub.dump();
  }
}

TEST(SesProcessor, SlotsFindTheirDrivesAcrossSubEnclosures) {
  const json enclosure = twoSubEnclosures();
  const json drives = {
      {{"port", 0}, {"enclosure", 0}, {"slot", 0}},
      {{"port", 1}, {"enclosure", 0}, {"slot", 3}},
      // Sub-enclosure 1 numbers its slots 4, 5, 6 within the enclosure.
      {{"port", 2}, {"enclosure", 0}, {"slot", 5}},
      // Taken out by the firmware: the slot is empty again.
      {{"port", 3}, {"enclosure", 0}, {"slot", 6}, {"status", 0x02}},
      // Another position, and no enclosure at all.
      {{"port", 4}, {"enclosure", 1}, {"slot", 1}},
      {{"port", 5}},
  };
  const std::vector<uint8_t> front = sesStatusPage(enclosure, 0, drives);
  const std::vector<uint8_t> rear = sesStatusPage(enclosure, 1, drives);
  std::vector<int> codes;
  // Offset 12 skips the header and the overall slot element, and only the low four bits, the
  // status code, are compared. Ports 0 and 1 fill front slots 0 and 3, and port 2 fills slot 5
  // (rear index 1). Port 3's status 0x02 leaves slot 6 empty, and ports 4 and 5 match no slot.
  for (size_t slot = 0; slot < 4; ++slot) codes.push_back(front[12 + 4 * slot] & 0x0F);
  for (size_t slot = 0; slot < 3; ++slot) codes.push_back(rear[12 + 4 * slot] & 0x0F);
  EXPECT_EQ(codes, (std::vector<int>{1, 5, 5, 1, 5, 1, 5}));
}

TEST(SesProcessor, KindOneAnswersOneLogicalUnitPerSubEnclosure) {
  json kind1 = twoSubEnclosures();
  json kind2 = twoSubEnclosures();
  kind2["kind"] = 2;
  // With kind 1 each sub-enclosure answers as its own logical unit with peripheral type 0x0D. LUN
  // 2 lies past the two sub-enclosures and gets 0x7F.
  const std::vector<std::pair<int, uint8_t>> kind1Units = {{0, 0x0D}, {1, 0x0D}, {2, 0x7F}};
  for (const auto& [lun, type] : kind1Units) {
    const ScsiAnswer answer = answerSes(kind1, json::array(), lun, inquiryCdb(lun), nullptr, 0);
    ASSERT_EQ(answer.firmwareError, 0) << lun;
    EXPECT_EQ(answer.data[0], type) << "LUN " << lun;
  }
  // Kind 2 answers only on LUN 0.
  EXPECT_EQ(sesInquiry(kind2, 0)[0], 0x0D);
  EXPECT_EQ(sesInquiry(kind2, 1)[0], 0x7F) << "a single processor has one logical unit";
  // Each unit describes its own sub-enclosure.
  const std::vector<uint8_t> rear = sesConfigurationPage(kind1, 1);
  // Byte 9 carries the sub-enclosure id, 1 for LUN 1.
  EXPECT_EQ(rear[9], 1) << "sub-enclosure id";
  EXPECT_EQ(textAt(rear, 28, 16), "SB-1608 REAR    ");
  // The rear slot type header counts its 3 slots and names sub-enclosure 1.
  EXPECT_EQ(bytesAt(rear, 48, 4), (std::vector<uint8_t>{1, 3, 1, 0}));
}

TEST(SesProcessor, InquiryNamesTheProcessor) {
  const std::vector<uint8_t> data = sesInquiry(twelveSlotEnclosure(), 0);
  // Byte 4, the additional length, is 96 - 5 = 91.
  ASSERT_EQ(data.size(), 96u);
  EXPECT_EQ(data[0], 0x0D);
  EXPECT_EQ(data[4], 91);
  EXPECT_EQ(textAt(data, 8, 8), "VELDT   ");
  EXPECT_EQ(textAt(data, 16, 16), "SB-2412 JBOD    ");
  EXPECT_EQ(textAt(data, 32, 4), "0210");
  // vendorText is space-padded to 20 bytes at offset 36.
  EXPECT_EQ(textAt(data, 36, 20), "backplane 2U12      ");
}

/// Page 2 as the host sends it back: read, change one element, select it.
std::vector<uint8_t> controlPage(const json& enclosure, size_t element, uint8_t byte1,
                                 uint8_t byte2, uint8_t byte3, bool select = true) {
  std::vector<uint8_t> page = sesStatusPage(enclosure, 0, json::array());
  // Byte 0 of the chosen element becomes the select bit alone, dropping its status code. Other
  // elements keep their status bytes, whose bit 7 is clear in every value these tests expect, so
  // they stay unselected.
  page[element] = static_cast<uint8_t>(select ? 0x80 : 0);
  page[element + 1] = byte1;
  page[element + 2] = byte2;
  page[element + 3] = byte3;
  return page;
}

TEST(SesProcessor, SendDiagnosticAppliesOnlySelectedElements) {
  json enclosure = twelveSlotEnclosure();
  const json before = enclosure;
  // Slot 3 follows the header, the overall slot element and slots 0 to 2. Sensor 1 follows 13 slot
  // entries, 4 fan entries, the sensor overall element and sensor 0.
  const size_t slot3 = 8 + 4 * 4;
  const size_t fan0 = 64;
  const size_t sensor1 = 8 + 4 * 19;

  // Bits of an element without select change nothing.
  std::vector<uint8_t> page = controlPage(enclosure, slot3, 0, 0x02, 0, false);
  // A return of 0 means the page was accepted.
  ASSERT_EQ(applySesControlPage(enclosure, 0, page.data(), page.size()), 0);
  EXPECT_EQ(enclosure, before);

  page = controlPage(enclosure, slot3, 0, 0x02, 0);
  ASSERT_EQ(applySesControlPage(enclosure, 0, page.data(), page.size()), 0);
  EXPECT_EQ(enclosure["subEnclosures"][0]["slots"][3]["identify"], true);
  EXPECT_FALSE(enclosure["subEnclosures"][0]["slots"][2].contains("identify"));
  // The new identify shows in the next status page as 0x02 in byte 2.
  EXPECT_EQ(sesStatusPage(enclosure, 0, json::array())[slot3 + 2], 0x02);

  page = controlPage(enclosure, sensor1, 0x80, 0, 0);
  ASSERT_EQ(applySesControlPage(enclosure, 0, page.data(), page.size()), 0);
  EXPECT_EQ(enclosure["subEnclosures"][0]["temperatureSensors"][1]["identify"], true);
  // Control sets identify, and the 52-degree reading stays.
  EXPECT_EQ(enclosure["subEnclosures"][0]["temperatureSensors"][1]["degrees"], 52);

  // The identify of the enclosure element itself.
  page = controlPage(enclosure, 8 + 4 * 21, 0x80, 0, 0);
  // Offset 8 + 4 * 21 is the enclosure element, whose identify is stored on the sub-enclosure
  // itself.
  ASSERT_EQ(applySesControlPage(enclosure, 0, page.data(), page.size()), 0);
  EXPECT_EQ(enclosure["subEnclosures"][0]["identify"], true);

  // Fan steps: 7 is full speed; 0 turns the fan off; a failed fan stays as it is.
  page = controlPage(enclosure, fan0, 0, 0, 7);
  // Step 7 sets rpm to 7000, and the clear byte 1 writes identify false.
  ASSERT_EQ(applySesControlPage(enclosure, 0, page.data(), page.size()), 0);
  EXPECT_EQ(enclosure["subEnclosures"][0]["fans"][0],
            json({{"status", "ok"}, {"step", 7}, {"rpm", 7000}, {"identify", false}}));
  page = controlPage(enclosure, fan0, 0, 0, 0);
  ASSERT_EQ(applySesControlPage(enclosure, 0, page.data(), page.size()), 0);
  // After step 0 the fan reads like the fixture's off fan.
  EXPECT_EQ(bytesAt(sesStatusPage(enclosure, 0, json::array()), fan0),
            (std::vector<uint8_t>{1, 0, 0, 0x10}));
  page = controlPage(enclosure, fan0 + 8, 0, 0, 2);
  ASSERT_EQ(applySesControlPage(enclosure, 0, page.data(), page.size()), 0);
  // fan0 + 8 is the failed fan, which keeps step 5 and its failed status despite step 2.
  EXPECT_EQ(enclosure["subEnclosures"][0]["fans"][2]["step"], 5);
  EXPECT_EQ(enclosure["subEnclosures"][0]["fans"][2]["status"], "failed");
}

TEST(SesProcessor, AlarmControlSetsMuteAndTone) {
  json enclosure = twoSubEnclosures();
  // The header, overall slot element, 4 slots and alarm overall element come first, so the alarm
  // is at 8 + 4 * 6.
  const size_t alarm = 8 + 4 * (5 + 1);
  ASSERT_EQ(sesStatusPage(enclosure, 0, json::array())[alarm + 3], 0x02);
  // 0x40 in byte 3 is mute and the rest is the tone. The steps apply in order to the same
  // enclosure, and each writes identify false.
  const std::vector<std::pair<uint8_t, json>> steps = {
      {0x42, {{"tone", 2}, {"muted", true}, {"identify", false}}},
      {0x0A, {{"tone", 10}, {"muted", false}, {"identify", false}}},
      {0x00, {{"tone", 0}, {"muted", false}, {"identify", false}}},
  };
  for (const auto& [byte3, expected] : steps) {
    const std::vector<uint8_t> page = controlPage(enclosure, alarm, 0, 0, byte3);
    ASSERT_EQ(applySesControlPage(enclosure, 0, page.data(), page.size()), 0);
    EXPECT_EQ(enclosure["subEnclosures"][0]["alarms"][0], expected);
  }
}

TEST(SesProcessor, AControlPageThatDoesNotFitChangesNothing) {
  json enclosure = twelveSlotEnclosure();
  const json before = enclosure;
  // The good page selects slot 0 with identify, and each variant below breaks its shape.
  std::vector<uint8_t> good = controlPage(enclosure, 12, 0, 0x02, 0);
  struct Case {
    const char* what;
    std::vector<uint8_t> page;
  };
  std::vector<Case> cases;
  cases.push_back({"one element short", std::vector<uint8_t>(good.begin(), good.end() - 4)});
  std::vector<uint8_t> longer = good;
  longer.insert(longer.end(), 4, 0x80);
  cases.push_back({"one element more", longer});
  std::vector<uint8_t> lying = good;
  // Raises the declared length by 4 without adding bytes.
  lying[3] = static_cast<uint8_t>(lying[3] + 4);
  cases.push_back({"page length disagrees", lying});
  std::vector<uint8_t> page1 = good;
  page1[0] = 1;
  cases.push_back({"not page 2", page1});
  cases.push_back({"only a header", std::vector<uint8_t>(good.begin(), good.begin() + 4)});
  for (const Case& c : cases) {
    // Every bad page must be refused with kSesInvalidPage, with no element applied, including the
    // extra selected bytes in the longer page.
    EXPECT_EQ(applySesControlPage(enclosure, 0, c.page.data(), c.page.size()), kSesInvalidPage)
        << c.what;
    EXPECT_EQ(enclosure, before) << c.what;
  }
}

TEST(SesProcessor, AnswersOnlyTheCommandsAndPagesItServes) {
  json enclosure = twelveSlotEnclosure();
  // A status page of exactly the right size serves as the SEND DIAGNOSTIC data.
  const std::vector<uint8_t> page = sesStatusPage(enclosure, 0, json::array());
  struct Case {
    const char* what;
    Cdb cdb;
    int lun;
    uint16_t error;
    uint8_t senseCode;
  };
  // Sense byte 12 is the additional sense code: 0x20 for an unsupported opcode, 0x24 for an
  // invalid CDB field, 0x25 for an unsupported logical unit. The CDB's LUN must match the lun
  // argument.
  const std::vector<Case> cases = {
      {"page 1", receiveCdb(1), 0, 0, 0},
      {"page 2", receiveCdb(2), 0, 0, 0},
      {"element descriptor page", receiveCdb(7), 0, kSesInvalidPage, 0x24},
      {"page code not valid", {kScsiReceiveDiagnosticResults, 0, 2, 0x08, 0}, 0, kSesInvalidPage, 0x24},
      {"a SAF-TE buffer", {kScsiReadBuffer, 1, 0, 0, 0, 0, 0, 0, 64}, 0, kSesInvalidPage, 0x20},
      {"an opcode it lacks", {0xA0}, 0, kSesInvalidPage, 0x20},
      {"vital product data", {kScsiInquiry, 1, 0x80, 0, 255}, 0, kSesInvalidPage, 0x24},
      {"LUN in the CDB differs", receiveCdb(1, 1), 0, kSesInvalidPage, 0x24},
      {"a logical unit it lacks", receiveCdb(1, 1), 1, kEnclosureNotPresent, 0x25},
      {"send without page format", {kScsiSendDiagnostic, 0, 0, 0, 96}, 0, kSesInvalidPage, 0x24},
      {"send", sendCdb(page.size()), 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScsiAnswer answer =
        answerSes(enclosure, json::array(), c.lun, c.cdb, page.data(), page.size());
    EXPECT_EQ(answer.firmwareError, c.error);
    EXPECT_EQ(answer.hasSense, c.error != 0);
    if (c.error != 0) {
      // 0x70 marks fixed-format sense for a current error.
      EXPECT_EQ(answer.sense[0], 0x70);
      EXPECT_EQ(answer.sense[12], c.senseCode);
    }
  }
}

TEST(SesProcessor, AFailingEnclosureStillAnswersInquiry) {
  struct Case {
    json failing;
    bool page1Fails;
    bool page2Fails;
  };
  // true fails both pages, an array holding 2 fails only page 2, and false fails neither.
  const std::vector<Case> cases = {
      {true, true, true},
      {json::array({2}), false, true},
      {false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing.dump());
    json enclosure = twelveSlotEnclosure();
    enclosure["failing"] = c.failing;
    // Inquiry succeeds whatever "failing" holds.
    EXPECT_EQ(answerSes(enclosure, json::array(), 0, inquiryCdb(0), nullptr, 0).firmwareError, 0);
    const ScsiAnswer page1 = answerSes(enclosure, json::array(), 0, receiveCdb(1), nullptr, 0);
    const ScsiAnswer page2 = answerSes(enclosure, json::array(), 0, receiveCdb(2), nullptr, 0);
    EXPECT_EQ(page1.firmwareError, c.page1Fails ? kEnclosureNotPresent : 0);
    EXPECT_EQ(page2.firmwareError, c.page2Fails ? kEnclosureNotPresent : 0);
    const std::vector<uint8_t> control = controlPage(enclosure, 12, 0, 0x02, 0);
    const ScsiAnswer send = answerSes(enclosure, json::array(), 0, sendCdb(control.size()),
                                      control.data(), control.size());
    // Sending a control page fails exactly when page 2 fails.
    EXPECT_EQ(send.firmwareError, c.page2Fails ? kEnclosureNotPresent : 0);
  }
}

}  // namespace
}  // namespace zt::vhost
