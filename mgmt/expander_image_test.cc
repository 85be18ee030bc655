/*
 * Unit tests of the expander image helpers, run on byte buffers built in memory with no virtual
 * host or files. They cover reading the version line of an ESM header, the two forms of a SEP's
 * running version in inquiry data, version comparison and its text and digit forms, and checking
 * the other family's image header. They also cover picking a SEP's family from inquiry data, the
 * layout of the SES microcode control page, and finding an identifier in raw images and device
 * identification pages. Several tests feed the parsers buffers cut at awkward points to show that
 * nothing past the given length is read.
 */
#include "mgmt/expander_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace zt {
namespace {

// The result is zero-filled to the requested size and receives at most that many bytes of text, so
// a long text is cut and a short one ends in NULs.
std::vector<uint8_t> bytesOf(const std::string& text, size_t size = kEsmHeaderBytes) {
  std::vector<uint8_t> bytes(size, 0);
  std::memcpy(bytes.data(), text.data(), std::min(text.size(), size));
  return bytes;
}

TEST(ExpanderImage, VersionLineGivesFourBytes) {
  const std::vector<uint8_t> head = bytesOf("ESMFWHDR\nESM_FILE_VERSION=01020304\n");
  ASSERT_TRUE(esmHeaderHasSignature(head.data(), head.size()));
  const std::optional<ExpanderVersion> version = esmImageVersion(head.data(), head.size());
  ASSERT_TRUE(version);
  EXPECT_EQ(expanderVersionText(*version), "1.02.03.04");
}

TEST(ExpanderImage, VersionParseStaysInsideItsBuffer) {
  struct Case {
    const char* name;
    std::string text;      ///< the whole buffer, nothing after it
    const char* expected;  ///< null: no version
  };
  // 25 is the length of "ESM_FILE_VERSION=01020304" (17 key characters and 8 digits), so each
  // case's buffer ends where its text ends.
  const std::string pad(kEsmHeaderBytes - 25, 'x');
  // Worked lengths: "value cut by the end" is pad.substr(4) plus 21 characters and stops after
  // four digits. "value ends at the edge" has all eight digits as its last bytes. In "short line",
  // the newline after four digits ends the value.
  const Case cases[] = {
      {"no line", "ESMFWHDR\n", nullptr},
      {"key at the very end", pad + "ESM_FILE_VERSION=", nullptr},
      {"value cut by the end", pad.substr(4) + "ESM_FILE_VERSION=0102", nullptr},
      {"value ends at the edge", pad.substr(8) + "ESM_FILE_VERSION=01020304", "1.02.03.04"},
      {"short line", "ESM_FILE_VERSION=0102\n03040506", nullptr},
      {"key cut by the end", pad + "ESM_FILE_VERS", nullptr},
  };
  for (const Case& c : cases) {
    // An exact-size heap copy, so reading one byte past it is caught by the
    // address sanitizer.
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[c.text.size()]);
    std::memcpy(buffer.get(), c.text.data(), c.text.size());
    // The length passed is the copy's exact size, so the parser can see no terminator or bytes
    // beyond the buffer.
    const std::optional<ExpanderVersion> version = esmImageVersion(buffer.get(), c.text.size());
    if (c.expected == nullptr) {
      EXPECT_FALSE(version) << c.name;
    } else {
      ASSERT_TRUE(version) << c.name;
      EXPECT_EQ(expanderVersionText(*version), c.expected) << c.name;
    }
  }
}

TEST(ExpanderImage, RunningVersionHasTwoForms) {
  std::vector<uint8_t> inquiry(kSepInquiryBytes, 0);
  // With an ordinary revision of "0210", the running version is the two-byte 2.10.
  std::memcpy(&inquiry[kInquiryRevisionOffset], "0210", 4);
  std::optional<ExpanderVersion> running = runningExpanderVersion(inquiry.data(), inquiry.size());
  ASSERT_TRUE(running);
  EXPECT_EQ(expanderVersionText(*running), "2.10");

  // The marker revision makes the eight digits at the long-version offset the running version,
  // here 1.02.03.05.
  std::memcpy(&inquiry[kInquiryRevisionOffset], kLongVersionRevision, 4);
  std::memcpy(&inquiry[kInquiryLongVersionOffset], "01020305", 8);
  running = runningExpanderVersion(inquiry.data(), inquiry.size());
  ASSERT_TRUE(running);
  EXPECT_EQ(expanderVersionText(*running), "1.02.03.05");
  // Compared with an image of 1.02.03.04: older.
  const std::vector<uint8_t> head = bytesOf("ESMFWHDR\nESM_FILE_VERSION=01020304\n");
  EXPECT_EQ(compareExpanderVersions(*esmImageVersion(head.data(), head.size()), *running), 2);

  // The data ends one byte short of the eight digits, so no version is returned.
  EXPECT_FALSE(runningExpanderVersion(inquiry.data(), kInquiryLongVersionOffset + 7))
      << "the four-byte version must lie within the data";
}

TEST(ExpanderImage, Comparisons) {
  struct Case {
    const char* image;
    const char* running;
    int expected;
  };
  const Case cases[] = {
      {"1.02.03.04", "1.02.03.05", 2}, {"1.02.03.06", "1.02.03.05", 1},
      {"1.02.03.05", "1.02.03.05", 3}, {"3.00.01.07", "2.10", 1},
      {"2.10.00.00", "2.10", 3},       {"2.09.99.99", "2.10", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(compareExpanderVersions(*parseExpanderVersionText(c.image),
                                      *parseExpanderVersionText(c.running)),
              c.expected)
        << c.image << " against " << c.running;
}

TEST(ExpanderImage, VersionTextsAndDigitsRoundTrip) {
  // "a.ff.00.3c" shows that the fields are hexadecimal. Each version goes to its digits, into a
  // version line and back to the same text.
  for (const char* text : {"1.02.03.04", "a.ff.00.3c"}) {
    const std::optional<ExpanderVersion> version = parseExpanderVersionText(text);
    ASSERT_TRUE(version) << text;
    const std::string digits = expanderVersionDigits(*version);
    const std::string line = "ESM_FILE_VERSION=" + digits;
    const std::vector<uint8_t> head = bytesOf(line, line.size());
    EXPECT_EQ(expanderVersionText(*esmImageVersion(head.data(), head.size())), text);
  }
  // These texts are all refused: empty, too few or too many fields, an empty field, a non-hex
  // character, or a three-digit field.
  for (const char* bad : {"", "1.02.03", "1..02", "1.02.03.04.05", "1.2g", "100.00"})
    EXPECT_FALSE(parseExpanderVersionText(bad)) << bad;
}

/// A sound image of the other family: version 1.2.3.45 for type 2.
std::string norvikImage(size_t size = 300) {
  // Body bytes are i*7 truncated to char, which makes single-byte changes show up. Sealing comes
  // after the body is written, since the image checks below cover the body bytes.
  std::string image(size, '\0');
  for (size_t i = sizeof(NorvikImageHeader); i < size; ++i) image[i] = static_cast<char>(i * 7);
  NorvikImageHeader header{};
  std::memcpy(header.signature, kNorvikImageSignature, sizeof header.signature);
  header.expanderType = 2;
  const uint8_t version[4] = {1, 2, 3, 45};
  std::memcpy(header.version, version, sizeof version);
  sealNorvikImage(header, &image);
  return image;
}

TEST(ExpanderImage, NorvikHeadersValidate) {
  const std::string good = norvikImage();
  struct Case {
    const char* name;
    size_t at;      // byte to change (npos: none)
    char value;
    size_t resize;  // new length (0: keep)
    NorvikHeaderFault fault;
  };
  // The offsets used are 8 for the type byte (types 1 and 2 pass, 0 and 3 fail), 19 inside the
  // size field and 23 inside the checksum field.
  const Case cases[] = {
      {"good", std::string::npos, 0, 0, NorvikHeaderFault::kNone},
      {"signature", 0, 'Z', 0, NorvikHeaderFault::kSignature},
      {"type 0", 8, 0, 0, NorvikHeaderFault::kType},
      {"type 3", 8, 3, 0, NorvikHeaderFault::kType},
      {"type 1", 8, 1, 0, NorvikHeaderFault::kNone},
      {"size field", 19, 1, 0, NorvikHeaderFault::kSize},
      {"file cut short", std::string::npos, 0, 299, NorvikHeaderFault::kSize},
      {"checksum field", 23, 0x55, 0, NorvikHeaderFault::kChecksum},
      {"body byte", 200, 0x55, 0, NorvikHeaderFault::kChecksum},
      {"shorter than a header", std::string::npos, 0, 83, NorvikHeaderFault::kShort},
  };
  for (const Case& c : cases) {
    std::string image = good;
    if (c.at != std::string::npos) image[c.at] = c.value;
    // Cutting the image to 299 bytes leaves the stored size at 300, so the fault is kSize and not
    // kChecksum.
    if (c.resize != 0) image.resize(c.resize);
    EXPECT_EQ(validateNorvikImage(image), c.fault) << c.name;
  }
  const NorvikImageHeader header = norvikImageHeader(good);
  EXPECT_EQ(norvikHeaderNumber(header.imageSize), 300u);
  // The last version field is printed with three digits, so 45 becomes "045".
  EXPECT_EQ(norvikVersionText(norvikImageVersion(header)), "1.02.03.045");
  EXPECT_EQ(validateNorvikImage(std::string()), NorvikHeaderFault::kShort);
}

TEST(ExpanderImage, FamiliesFromInquiry) {
  struct Case {
    const char* vendor;
    const char* boardText;
    SepFamily expected;
  };
  // Vendors are padded with spaces to eight bytes. The "Pell" row shows that board text can put a
  // Norvik vendor into the ESM family.
  const Case cases[] = {
      {"VELDT   ", "Orrin ESM services", SepFamily::kEsm},
      {"VELDT   ", "VELDT shelf services", SepFamily::kUnknown},
      {"Norvik  ", "", SepFamily::kNorvik},
      {"RELDATA ", "", SepFamily::kNorvik},
      {"Norvik  ", "Pell", SepFamily::kEsm},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> inquiry(96, 0);
    std::memcpy(&inquiry[kInquiryVendorOffset], c.vendor, 8);
    std::memcpy(&inquiry[kInquiryBoardTextOffset], c.boardText, std::strlen(c.boardText));
    EXPECT_EQ(sepFamily(inquiry.data(), inquiry.size()), c.expected) << c.boardText;
  }
}

TEST(ExpanderImage, ControlPagesArePadded) {
  const std::vector<uint8_t> piece(501, 0xAB);
  // Worked layout: 501 bytes are padded to 504, giving 24 + 504 = 528 bytes, and the length field
  // holds 528 - 4 = 524. The arguments land at bytes 8 and 11, 1536 at bytes 12–15, 2000 at bytes
  // 16–19 and 501 at bytes 20–23.
  const std::vector<uint8_t> page =
      makeMicrocodeControlPage(7, 3, 1536, 2000, piece.data(), static_cast<uint32_t>(piece.size()));
  ASSERT_EQ(page.size(), 528u);
  EXPECT_EQ(page[0], kSesMicrocodePage);
  EXPECT_EQ(page[2] << 8 | page[3], 524);
  EXPECT_EQ(page[8], 7);
  EXPECT_EQ(page[11], 3);
  EXPECT_EQ(page[12] << 24 | page[13] << 16 | page[14] << 8 | page[15], 1536);
  EXPECT_EQ(page[16] << 24 | page[17] << 16 | page[18] << 8 | page[19], 2000);
  EXPECT_EQ(page[20] << 24 | page[21] << 16 | page[22] << 8 | page[23], 501);
  EXPECT_EQ(page[24 + 500], 0xAB);
  EXPECT_EQ(page[24 + 501], 0);
  EXPECT_EQ(page[24 + 503], 0);
}

TEST(ExpanderImage, RawImageIdentifiers) {
  const std::string id("\x50\x00\xE1\xC5\x00\x00\x00\x01", 8);
  // Descriptors from offset 8: one of 12 bytes (length field 8), then the
  // identifier's.
  std::string image(8, '\0');
  // Byte 3 gives the list's start, 8. Each descriptor's size is its length field plus 4 (12 and 16
  // bytes), so the image is 36 bytes long.
  image[3] = 8;
  image += std::string("\0\0\0\0\0\x08\x12\x34", 8) + std::string(4, '\0');
  image += std::string("\0\0\0\0\0\x0C\xFF\x00", 8) + id;
  struct Case {
    const char* name;
    std::string bytes;
    bool found;
  };
  // substr(0, 28) keeps the first descriptor and only half of the second descriptor's header. 0xF0
  // points past a four-byte buffer.
  const Case cases[] = {
      {"second descriptor", image, true},
      {"identifier cut at the end", image.substr(0, image.size() - 1), false},
      {"no identifier descriptor", image.substr(0, 28), false},
      {"list starts past the end", std::string("\0\0\0\xF0", 4), false},
      {"too short for a list", std::string("\0\0", 2), false},
  };
  for (const Case& c : cases) {
    const std::optional<ExpanderIdentifier> found = rawImageIdentifier(c.bytes);
    EXPECT_EQ(found.has_value(), c.found) << c.name;
    if (found && c.found) {
      EXPECT_EQ(std::string(found->begin(), found->end()), id) << c.name;
    }
  }
}

TEST(ExpanderImage, NaaDesignatorOfDeviceIdentification) {
  // A T10 vendor designator (type 1, 4 bytes), then an NAA one.
  const std::vector<uint8_t> page = {0x0D, 0x83, 0, 20, 0x02, 0x01, 0, 4, 'A', 'B', 'C', 'D',
                                     0x01, 0x03, 0, 8,  0x50, 1,    2, 3, 4,   5,   6,   7};
  const std::optional<ExpanderIdentifier> naa = naaDesignator(page.data(), page.size());
  ASSERT_TRUE(naa);
  EXPECT_EQ((*naa)[0], 0x50);
  EXPECT_EQ((*naa)[7], 7);
  // Dropping the last byte cuts the NAA designator short. A page code other than 0x83 is refused
  // outright.
  EXPECT_FALSE(naaDesignator(page.data(), page.size() - 1)) << "cut short";
  std::vector<uint8_t> other = page;
  other[1] = 0x80;
  EXPECT_FALSE(naaDesignator(other.data(), other.size())) << "another page";
}

}  // namespace
}  // namespace zt
