#include "shell/enclosure_naming.h"

#include <gtest/gtest.h>

namespace {

std::string describe(const std::vector<EnclosurePlacement>& placements) {
  std::string text;
  for (const EnclosurePlacement& p : placements) {
    if (!text.empty()) text += ' ';
    text += (p.home == EnclosurePlacement::kShellLevel ? "shell:" : "summary:") + p.name + "#" +
            std::to_string(p.index) + "@c" + std::to_string(p.controller);
  }
  return text;
}

TEST(EnclosureNaming, ShellLevelNumbersRunOnAcrossControllers) {
  const struct {
    std::vector<ControllerEnclosures> listed;
    const char* placed;
  } cases[] = {
      {{}, ""},
      {{{0, 6, {{0, 0}, {0, 1}}}, {1, 6, {{1, 0}, {1, 1}}}},
       "shell:e0#0@c0 shell:e1#1@c0 shell:e2#2@c1 shell:e3#3@c1"},
      // The enclosures' own numbers do not matter to shell-level names.
      {{{2, 7, {{2, 5}}}, {0, 6, {{0, 3}, {0, 9}}}}, "shell:e0#0@c2 shell:e1#1@c0 shell:e2#2@c0"},
      // Controllers of the newest series keep summary enclosures under
      // their own numbers and do not advance the running number.
      {{{0, 6, {{0, 0}}}, {1, 8, {{1, 2}, {1, 0}}}, {2, 7, {{2, 0}}}},
       "shell:e0#0@c0 summary:/c1/e2#2@c1 summary:/c1/e0#0@c1 shell:e1#1@c2"},
      {{{3, 10, {{3, 15}}}}, "summary:/c3/e15#15@c3"},
      // The older series keep no enclosures here.
      {{{0, 3, {{0, 0}}}, {1, 4, {{1, 0}}}, {2, 6, {}}, {3, 6, {{3, 0}}}}, "shell:e0#0@c3"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(placeEnclosures(c.listed)), c.placed);
}

TEST(EnclosureNaming, PlacementsPointBackAtTheirEnclosure) {
  const std::vector<ControllerEnclosures> listed = {{0, 4, {{0, 0}}}, {1, 7, {{1, 0}, {1, 1}}}};
  const std::vector<EnclosurePlacement> placed = placeEnclosures(listed);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].listed, 1u);
  EXPECT_EQ(placed[0].enclosure, 0u);
  EXPECT_EQ(placed[1].listed, 1u);
  EXPECT_EQ(placed[1].enclosure, 1u);
}

}  // namespace
