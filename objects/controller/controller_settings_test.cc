#include "objects/controller/controller_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "objects/command_table.h"
#include "objects/controller/controller_texts.h"

namespace {

// "show all" finds every word of its list among the rows, on every code:
// a word without a row would leave the report without its line.
TEST(ControllerSettingsTest, EveryShowAllWordHasALine) {
  for (int architecture : {3, 4, 6, 7, 8, 10}) {
    for (const std::string& word : showAllWords(architecture)) {
      const ControllerSetting* row = findShownSetting(word);
      ASSERT_NE(row, nullptr) << word << " on " << architecture;
      EXPECT_TRUE(row->read != nullptr || row->lines != nullptr) << word;
    }
  }
}

// A row that "show" names prints something, and one "set" names does
// something; an attribute line has its key and label.
TEST(ControllerSettingsTest, RowsAreComplete) {
  std::set<std::string> showWords;
  for (const ControllerSetting& row : controllerSettings()) {
    if (row.setKey != nullptr) {
      EXPECT_TRUE(row.set != nullptr || row.send != nullptr) << row.setKey;
    }
    if (row.showWord == nullptr) continue;
    EXPECT_TRUE(showWords.insert(row.showWord).second) << row.showWord << " twice";
    EXPECT_TRUE(row.read != nullptr || row.lines != nullptr || row.report != nullptr)
        << row.showWord;
    if (row.read != nullptr) {
      EXPECT_STRNE(row.attribute.key, "") << row.showWord;
    }
  }
}

// The value words read back to the words that set them.
TEST(ControllerSettingsTest, ValueWordsWalkBothWays) {
  for (const ControllerSetting& row : controllerSettings()) {
    for (const ValueWord& value : row.values) {
      const std::optional<int> code = codeOf(row.values, value.word);
      ASSERT_TRUE(code.has_value()) << value.word;
      EXPECT_EQ(rowOf(row.values, *code)->code, *code) << value.word;
    }
  }
}

// The completion offers "set"'s keys in its order, with their values.
TEST(ControllerSettingsTest, CompletionWordsFollowTheRows) {
  const std::vector<SettingWords> words = controllerSettingWords();
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.front().key, "exportjbod");
  bool sawAutoRebuild = false;
  for (const SettingWords& setting : words) {
    if (setting.key != "autorebuild=") continue;
    sawAutoRebuild = true;
    EXPECT_EQ(setting.values, (std::vector<std::string>{"on", "off"}));
  }
  EXPECT_TRUE(sawAutoRebuild);
}

}  // namespace
