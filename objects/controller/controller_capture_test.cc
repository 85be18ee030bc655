// The event capture's mask words: one row per text as typed.
#include <gtest/gtest.h>

#include "objects/controller/controller_capture.h"
#include "shell/zt_exception.h"

namespace {

// Each row is checked either by its parsed value or by the code of the thrown ZT_Exception. "1x2"
// pins 'x' as a zero digit in place (258), and "xx12345678" shows the 10-character limit that any
// x allows.
TEST(CaptureMask, TextsAndTheirValuesOrRefusals) {
  const struct {
    const char* text;
    uint32_t value;
    int refusal;  ///< the catalog code, or 0
  } cases[] = {
      {"0x1f", 31, 0},
      {"1f", 31, 0},
      {"1x2", 258, 0},
      {"x", 0, 0},
      {"", 0, 0},
      {"0xffffffff", 0xFFFFFFFF, 0},
      {"0x12345678", 0x12345678, 0},
      {"12345678", 0x12345678, 0},
      {"xx12345678", 0x12345678, 0},
      {"1F", 0, 2},
      {"0X1f", 0, 2},
      {"-1", 0, 2},
      {"123456789", 0, 147},
      {"0x123456789", 0, 147},
  };
  // SCOPED_TRACE tags each failure with its text, so a failing row can be told apart from the
  // rest.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.refusal == 0) {
      EXPECT_EQ(parseCaptureMask(c.text), c.value);
      continue;
    }
    try {
      parseCaptureMask(c.text);
      // Reached only when a text meant to be refused was parsed without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const ZT_Exception& error) {
      EXPECT_EQ(error.code(), c.refusal) << error.message();
    }
  }
}

}  // namespace
