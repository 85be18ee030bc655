#include "shell/line_preparation.h"

#include <gtest/gtest.h>

namespace {

// One row per raw line: what a command file gets (prepareLine) and what a
// typed line gets (prepareTypedLine).
TEST(LinePreparation, SpacingCaseAndNameRules) {
  const struct {
    const char* raw;
    const char* prepared;
    const char* typed;
  } cases[] = {
      {"", "", ""},
      {" \t  ", "", ""},
      {"/c0 show", "/c0 show", "/c0 show"},
      {"  \t/c0   show \t ", "/c0 show", "/c0 show"},
      {"Show\tVer", "Show Ver", "show ver"},
      {"QUIT", "QUIT", "quit"},
      {"/C0/U1 Show", "/C0/U1 Show", "/c0/u1 show"},
      // Spacing around "=": every form becomes one key=value word, followed
      // by two blanks when another word comes after it.
      {"/c0/u1 set name = MyVol", "/c0/u1 set name=MyVol", "/c0/u1 set name=MyVol"},
      {"/c0/u1 set name= MyVol", "/c0/u1 set name=MyVol", "/c0/u1 set name=MyVol"},
      {"/c0/u1 set name =MyVol", "/c0/u1 set name=MyVol", "/c0/u1 set name=MyVol"},
      {"/c0 add type=RAID5 disk=0-3", "/c0 add type=RAID5  disk=0-3",
       "/c0 add type=raid5  disk=0-3"},
      {"/c0 add type = raid5 disk = 0:1:4-7 quiet", "/c0 add type=raid5  disk=0:1:4-7  quiet",
       "/c0 add type=raid5  disk=0:1:4-7  quiet"},
      {"/c0 set rebuild=", "/c0 set rebuild=", "/c0 set rebuild="},
      {"/c0 set rebuild =", "/c0 set rebuild=", "/c0 set rebuild="},
      {"=", "=", "="},
      {"= 5", "=5", "=5"},
      // Unit names keep their case, whatever the case of the key.
      {"/c0/u1 set Name=Mixed-Case", "/c0/u1 set Name=Mixed-Case", "/c0/u1 set name=Mixed-Case"},
      {"/C0/U1 SET NAME = DataVol", "/C0/U1 SET NAME=DataVol", "/c0/u1 set name=DataVol"},
      // Any word holding "name=" is rewritten to begin with it.
      {"/c0/u1 set username=Bob", "/c0/u1 set username=Bob", "/c0/u1 set name=Bob"},
      // Firmware paths keep their case after "fw"; other words are folded.
      {"/c0 update fw=/Images/FW_7.IMG", "/c0 update fw=/Images/FW_7.IMG",
       "/c0 update fw=/Images/FW_7.IMG"},
      {"/C0 UPDATE FW=/Images/FW_7.IMG Force", "/C0 UPDATE FW=/Images/FW_7.IMG  Force",
       "/c0 update fw=/Images/FW_7.IMG  force"},
      {"/c0/e0 update Fw = /tmp/Exp.bin", "/c0/e0 update Fw=/tmp/Exp.bin",
       "/c0/e0 update fw=/tmp/Exp.bin"},
      {"/c0 FIRMWARE", "/c0 FIRMWARE", "/c0 firmware"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(prepareLine(row.raw), row.prepared) << '"' << row.raw << '"';
    EXPECT_EQ(prepareTypedLine(row.raw), row.typed) << '"' << row.raw << '"';
    // Preparing twice changes nothing more.
    EXPECT_EQ(prepareTypedLine(row.typed), row.typed) << '"' << row.raw << '"';
  }
}

TEST(LinePreparation, FoldCaseKeepsWhatFollowsFw) {
  const struct {
    const char* word;
    const char* folded;
  } cases[] = {
      {"", ""},
      {"F", "f"},
      {"fw", "fw"},
      {"FW", "fw"},
      {"fW", "fw"},
      {"FW=/A/B", "fw=/A/B"},
      {"Fwx", "fwx"},
      {"FWX", "fwX"},
      {"FoW", "fow"},
      {"/C0/U1", "/c0/u1"},
      {"Name=X", "name=x"},
      {"wF", "wf"},
  };
  for (const auto& row : cases) EXPECT_EQ(foldCase(row.word), row.folded) << row.word;
}

}  // namespace
