/*
 * Exercises HistoryFile in a fresh private directory for each test: SetUp makes it with mkdtemp
 * and names the history file inside it, and TearDown removes the whole tree, so every test starts
 * from an empty directory. The helpers read a file back whole, write one, report a path's
 * permission bits without following a link, and count the directory's entries. Counting entries is
 * how the tests show that a failed or refused save left no temporary file behind. The cases cover
 * a link present at start, a link planted between two adds, a FIFO, trimming to kMaxLines with the
 * mode forced to 0600, and a file libedit wrote.
 */
#include "shell/history_file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gtest/gtest.h"

namespace {

class HistoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/zt_history_XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
    path_ = dir_ + "/.zt_cli_history";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::string contents(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
  }
  // Uses lstat, so a link would report its own bits rather than its target's; the mask keeps the
  // permission and set-id bits and drops the file type.
  static unsigned mode(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
  }
  // Counts every name in the directory except "." and "..", so a leftover temporary from save
  // raises the count above what a test expects.
  int entries() const {
    int count = 0;
    DIR* dir = ::opendir(dir_.c_str());
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      count += name != "." && name != ".." ? 1 : 0;
    }
    ::closedir(dir);
    return count;
  }

  std::string dir_;
  std::string path_;
};

TEST_F(HistoryFileTest, RefusesALinkAndLeavesItsTargetAlone) {
  const std::string target = dir_ + "/secret";
  write(target, "do not touch\n");
  ::chmod(target.c_str(), 0644);
  ASSERT_EQ(::symlink(target.c_str(), path_.c_str()), 0);
  HistoryFile history(path_);
  EXPECT_TRUE(history.refused());
  EXPECT_TRUE(history.lines().empty());  // not read through the link either
  EXPECT_FALSE(history.add("/c0 show"));
  EXPECT_EQ(history.lines().size(), 1u);  // kept for the session
  EXPECT_EQ(contents(target), "do not touch\n");
  EXPECT_EQ(mode(target), 0644u);
  struct stat status {};
  ASSERT_EQ(::lstat(path_.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  // The two entries are the target and the link itself.
  EXPECT_EQ(entries(), 2);  // no temporary file left
}

TEST_F(HistoryFileTest, RefusesALinkPlantedAfterTheStart) {
  HistoryFile history(path_);
  EXPECT_TRUE(history.add("show"));
  const std::string target = dir_ + "/secret";
  write(target, "do not touch\n");
  // The file the first add wrote is swapped for a link after the constructor has run, so only the
  // check inside save can catch it.
  ASSERT_EQ(::unlink(path_.c_str()), 0);
  ASSERT_EQ(::symlink(target.c_str(), path_.c_str()), 0);
  EXPECT_FALSE(history.add("/c0 show"));
  EXPECT_EQ(contents(target), "do not touch\n");
  EXPECT_EQ(entries(), 2);
}

// Opening a FIFO for reading without O_NONBLOCK would block until a writer appeared, so this test
// would hang rather than fail.
TEST_F(HistoryFileTest, RefusesAFifoWithoutWaiting) {
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  HistoryFile history(path_);
  EXPECT_TRUE(history.refused());
  EXPECT_FALSE(history.add("show"));
}

TEST_F(HistoryFileTest, KeepsTheLastLinesOwnerOnly) {
  write(path_, "old\n");
  ::chmod(path_.c_str(), 0644);
  {
    HistoryFile history(path_);
    ASSERT_EQ(history.lines(), std::vector<std::string>{"old"});
    // kMaxLines + 4 adds plus the loaded "old" make 1005 lines, so five are dropped ("old" and u0
    // to u3), leaving u4 first and u1003 last.
    for (std::size_t i = 0; i < HistoryFile::kMaxLines + 4; ++i)
      EXPECT_TRUE(history.add("/c0/u" + std::to_string(i) + " show"));
  }
  // The file was 0644 before; the rename put the 0600 temporary in its place.
  EXPECT_EQ(mode(path_), 0600u);
  EXPECT_EQ(entries(), 1);
  const HistoryFile again(path_);
  ASSERT_EQ(again.lines().size(), HistoryFile::kMaxLines);
  EXPECT_EQ(again.lines().front(), "/c0/u4 show");
  EXPECT_EQ(again.lines().back(), "/c0/u1003 show");
}

TEST_F(HistoryFileTest, ReadsTheFileLibeditWrote) {
  // The expected lines show the octal escape read as a blank and the doubled backslash as one; the
  // header line itself is not kept.
  write(path_, "_HiStOrY_V2_\n/c0\\040show\nset\\040name=a\\\\b\n");
  const HistoryFile history(path_);
  EXPECT_EQ(history.lines(), (std::vector<std::string>{"/c0 show", "set name=a\\b"}));
}

}  // namespace
