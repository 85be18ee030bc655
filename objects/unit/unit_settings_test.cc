/*
 * Checks the unit setting table only through its lookups and text builders, with no unit or
 * firmware involved. The first test walks every row from unitSettingRows, requiring a way to set
 * it and an action line, unique attribute keys and typed keys, and that findUnitSetting resolves
 * each key back to that very row. Later tests check the completion words, vocabulary lookups in
 * both directions, the action line and change built by unitSettingAction, and the placeholder
 * filling of fillActionText.
 */
#include "objects/unit/unit_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "objects/unit/unit_value_words.h"

namespace {

TEST(UnitSettings, EveryKeyNamesOneRowAndEveryRowCanBeSet) {
  std::set<std::string> keys;
  std::set<std::string> attributeKeys;
  for (const UnitSettingRow& row : unitSettingRows()) {
    EXPECT_TRUE(row.set != nullptr || row.write != nullptr) << row.attribute.key;
    EXPECT_NE(row.actionText, nullptr) << row.attribute.key;
    // set::insert reports false in .second for a key already seen, so a key shared by two rows
    // fails here.
    EXPECT_TRUE(attributeKeys.insert(row.attribute.key).second) << row.attribute.key;
    for (const char* key : row.keys) {
      EXPECT_TRUE(keys.insert(key).second) << key;
      // Compares addresses: the lookup must hand back the table's own row, not an equal copy.
      EXPECT_EQ(findUnitSetting(key), &row) << key;
    }
    // A row a new unit takes names itself in the warning of a failed step.
    EXPECT_TRUE(row.createdText == nullptr || row.createdName != nullptr) << row.attribute.key;
  }
  // Lookups take the word without its "=", so "cache=" finds nothing; "status" is not a setting
  // key.
  EXPECT_EQ(findUnitSetting("cache="), nullptr);
  EXPECT_EQ(findUnitSetting("status"), nullptr);
}

TEST(UnitSettings, CompletionListsEveryKeyWithItsWords) {
  bool sawDatasafe = false;
  for (const SettingWords& words : unitSettingWords()) {
    if (words.key != "datasafe") continue;
    sawDatasafe = true;
    EXPECT_EQ(words.values, wordsOf(kUnitDatasafe));
  }
  EXPECT_TRUE(sawDatasafe);
}

TEST(UnitSettings, VocabulariesWalkBothWays) {
  // Either spelling of a datasafe policy keeps one code; a report shows the
  // long word.
  EXPECT_EQ(codeOf(kUnitDatasafe, "perform"), codeOf(kUnitDatasafe, "performance"));
  EXPECT_STREQ(shownOf(kUnitDatasafe, *codeOf(kUnitDatasafe, "protect"), "?"), "protection");
  EXPECT_STREQ(shownOf(kUnitReadCache, *codeOf(kUnitReadCache, "OFF"), "?"), "off");
  // The shown text need not match the typed word's case: "basic" reports as "Basic", while "OFF"
  // above reports as "off".
  EXPECT_STREQ(shownOf(kUnitReadCache, *codeOf(kUnitReadCache, "basic"), "?"), "Basic");
  EXPECT_STREQ(wordOf(kUnitWriteDpo, 2, "?"), "honor");
  // Code 7 has no entry in kUnitOnOff, so shownOf falls back to the given word.
  EXPECT_STREQ(shownOf(kUnitOnOff, 7, "unknown"), "unknown");
}

TEST(UnitSettings, ActionLineAndChangeFromTheRow) {
  const struct {
    const char* attributeKey;
    const char* value;
    const char* text;
    const char* figure;  ///< the JSON value of the change; empty: a text
    const char* changeText;
  } cases[] = {
      {"write_cache", "off", "Setting Write Cache Policy on /c0/u1 to [off] ... ", "false", "off"},
      {"datasafe", "perform", "Setting Command Datasafe Policy for unit /c0/u1 to [perform] ... ",
       "", "performance"},
      {"name", "db", "Naming unit /c0/u1 to [db] ... ", "", "db"},
      {"read_cache", "OFF", "Setting Read Cache Policy on /c0/u1 to [OFF] ... ", "", "off"},
  };
  // The line keeps the word as typed, while the change takes the shown word: "perform" is recorded
  // as "performance", and write_cache "off" becomes the JSON figure false.
  for (const auto& c : cases) {
    const UnitSettingRow& row = unitSetting(c.attributeKey);
    const ActionLine line = unitSettingAction(row, row.actionText, "/c0/u1", c.value);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.change.key, c.attributeKey);
    EXPECT_EQ(line.change.value.figure, c.figure) << c.attributeKey;
    EXPECT_EQ(line.change.value.text, c.changeText) << c.attributeKey;
  }
}

TEST(UnitSettings, CreatedLinesFillTheValueInCapitals) {
  // "{VALUE}" puts the word in capitals: "on" becomes "ON".
  EXPECT_EQ(fillActionText(unitSetting("auto_verify").createdText, "/c0/u0", "on"),
            "Setting AutoVerify=ON for the new unit ... ");
  EXPECT_EQ(fillActionText(unitSetting("command_queuing").createdDefaultText, "/c0/u2", "on"),
            "Setting default Command Queuing policy for unit /c0/u2 to [on] ... ");
  // Every "{path}" is filled, not only the first, and an empty value is accepted.
  EXPECT_EQ(fillActionText("{path} {path}", "/c0/u0", ""), "/c0/u0 /c0/u0");
}

}  // namespace
