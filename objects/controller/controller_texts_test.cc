/*
 * Checks the pure text functions of the controller reports against fixed inputs. The inputs cover
 * memory sizes across the KB/MB/GB boundaries, bus words for each bus type and for no match, and
 * policy texts at their special values. They also cover the "show all" word lists by architecture
 * and the summary table's header and row cells. printOptimalUnitCounts is checked by scoping a
 * TextSink over a string stream.
 */
#include "objects/controller/controller_texts.h"

#include <gtest/gtest.h>

#include <sstream>

#include "objects/output_sink.h"

namespace {

TEST(ControllerTexts, MemoryText) {
  EXPECT_EQ(controllerMemoryText(2048 * 1024), "2GB");
  EXPECT_EQ(controllerMemoryText(512 * 1024), "512MB");
  EXPECT_EQ(controllerMemoryText(640), "640KB");
  EXPECT_EQ(controllerMemoryText(1024), "1MB");
  // 1536 MB truncates to 1 GB.
  EXPECT_EQ(controllerMemoryText(1536 * 1024), "1GB");
}

TEST(ControllerTexts, BusInfo) {
  const struct {
    std::uint32_t word;
    const char* type;
    const char* width;
    const char* speed;
  } cases[] = {
      {0x1100, "PCIe", "4 lanes", "2.5 Gbps/lane"},
      {0x4200, "PCIe", "16 lanes", "5.0 Gbps/lane"},
      {0x0100, "PCIe", "Unknown", "2.5 Gbps/lane"},
      {0x0084, "PCIX", "64 bits", "133 Mhz"},
      {0x0020, "PCIX", "32 bits", "66 Mhz"},
      {0x0094, "PCI", "64 bits", "66 Mhz"},
      {0x0008, "PCI", "32 bits", "33 Mhz"},
      {0x0000, "Unknown", "Unknown", "Unknown"},
      {0x12340000, "Unknown", "Unknown", "Unknown"},
  };
  for (const auto& c : cases) {
    const BusInfoText text = decodeBusInfo(c.word);
    EXPECT_EQ(text.type, c.type) << c.word;
    EXPECT_EQ(text.width, c.width) << c.word;
    EXPECT_EQ(text.speed, c.speed) << c.word;
  }
}

TEST(ControllerTexts, PolicyTexts) {
  EXPECT_EQ(carveSizeText(2048), "2048 GB");
  EXPECT_EQ(enclosureLinkLimitText(0), "Auto");
  EXPECT_EQ(enclosureLinkLimitText(2), "3.0 Gbps");
  EXPECT_EQ(enclosureLinkLimitText(4), "N/A");
  EXPECT_EQ(spinupText(255), "Disabled");
  EXPECT_EQ(spinupText(4), "4");
  EXPECT_EQ(staggerText(255, 0), "N/A");
  EXPECT_EQ(staggerText(255, 2), "2");
  EXPECT_EQ(staggerText(1, 0), "0");
}

TEST(ControllerTexts, ShowAllWordsByArchitecture) {
  // These ten words carry no predicate and lead every list; expected appends the words that follow
  // them.
  const std::vector<std::string> versions = {"driver", "model", "memory", "firmware", "bios",
                                             "monitor", "serial", "pcb", "pchip", "achip"};
  auto expected = [&](std::vector<std::string> rest) {
    std::vector<std::string> words = versions;
    words.insert(words.end(), rest.begin(), rest.end());
    return words;
  };
  // Architecture 3 gets only the words that every architecture shows.
  EXPECT_EQ(showAllWords(3), expected({"allunitstatus", "unitstatus", "drivestatus"}));
  EXPECT_EQ(showAllWords(4),
            expected({"numports", "numdrives", "numunits", "allunitstatus", "exportjbod", "spinup",
                      "stagger", "ondegrade", "unitstatus", "drivestatus", "bbustatus"}));
  EXPECT_EQ(showAllWords(6),
            expected({"numports", "numdrives", "numunits", "allunitstatus", "exportjbod", "spinup",
                      "stagger", "autocarve", "carvesize", "autorebuild", "rebuildmode",
                      "rebuildrate", "verifymode", "verifyrate", "ctlbus", "unitstatus",
                      "drivestatus", "bbustatus"}));
  EXPECT_EQ(showAllWords(8),
            expected({"ctlrphys", "connectioncnt", "drvcnt", "unitcnt", "activedrvcnt",
                      "activeunitcnt", "maxdrivesperunit", "allunitstatus", "spinup", "stagger",
                      "autocarve", "carvesize", "autorebuild", "rebuildmode", "rebuildrate",
                      "verifymode", "verifyrate", "ctlbus", "unitstatus", "drivestatus",
                      "bbustatus"}));
  // Architectures 8 and 10 list the same words.
  EXPECT_EQ(showAllWords(10), showAllWords(8));
}

TEST(ControllerTexts, SummaryRowAndOptimalCounts) {
  ControllerSummaryRow row{"c0", "ZX-8450", 8, 6, 3, 1, 5, "4", "OK"};
  EXPECT_EQ(formatControllerSummaryRow(row),
            "c0    ZX-8450      8         6        3       1       5       4      OK       \n");
  std::ostringstream printed;
  TextSink text(printed);
  {
    ScopedOutputSink scope(text);
    printOptimalUnitCounts("c1", 4, 1);
  }
  EXPECT_EQ(printed.str(), "/c1 Total Optimal Units = 3\n/c1 Not Optimal Units = 1 \n");
}

TEST(ControllerTexts, SummaryTableCutsLongTextsButNotCounts) {
  EXPECT_EQ(tableHeaderText(controllerSummaryTable()),
            "\nCtl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU\n" +
                std::string(72, '-') + "\n");
  // The texts are cut to one less than their column width, leaving a blank: the model to 12
  // characters and the battery to "Charging". The rebuild rate is printed whole and runs into the
  // VRate cell.
  ControllerSummaryRow row{"c0", "ZX-8450-LONGNAME", 8, 6, 3, 1, 123456789, "4", "Charging-long"};
  EXPECT_EQ(formatControllerSummaryRow(row),
            "c0    ZX-8450-LONG 8         6        3       1       1234567894      Charging \n");
}

}  // namespace
