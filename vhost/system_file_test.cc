/*
 * Checks the promises of the system file: a second SystemFile on one path waits until the first is
 * destroyed, and a save refuses a link planted at its own temporary name, leaving the link's
 * target and the file as they were. Taking the lock removes another run's "<path>.tmp." file but
 * keeps other names, and a failed rename leaves no temporary behind. Documents that are not
 * systems are refused with their key and left byte for byte. A VirtualHost made over a SystemFile
 * records no trace lines until its system is replaced.
 */
#include "vhost/system_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "vhost/test_system.h"
#include "vhost/virtual_host.h"

namespace zt::vhost {
namespace {

using nlohmann::json;
using testing::TemporaryFolder;

// Gives a file's whole text, so a test can compare exact bytes after a refused or failed write.
std::string contentOf(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates the file and writes the text with no newline added, which lets a test plant a
// half-written or foreign file.
void write(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

TEST(SystemFile, ARunHoldsTheLockUntilItEnds) {
  TemporaryFolder folder;
  const std::string path = folder.file("system.json");
  saveSystemFile(path, testing::emptySystem());
  std::atomic<bool> secondHasIt{false};
  std::thread second;
  {
    // The lock is held until this object goes at the closing brace, and only then can the second
    // thread's constructor return.
    const SystemFile first(path);
    second = std::thread([&] {
      const SystemFile waiting(path);
      secondHasIt = true;
    });
    // The pause only shows that the second thread has not got the lock within 200 ms. It cannot
    // prove that the thread will never get it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(secondHasIt) << "a second run waits while the first holds the file";
  }
  // The join comes after the first object is gone. Joining inside the block would wait on a thread
  // that is itself waiting for the lock.
  second.join();
  EXPECT_TRUE(secondHasIt);
}

TEST(SystemFile, APlantedLinkIsNeverFollowed) {
  TemporaryFolder folder;
  const std::string path = folder.file("system.json");
  const std::string target = folder.file("target");
  write(target, "precious\n");
  saveSystemFile(path, testing::emptySystem());
  const SystemFile file(path);
  // Planted after the stale files were cleared: the save refuses rather than follow it.
  const std::string temporary = path + ".tmp." + std::to_string(::getpid());
  std::filesystem::create_symlink(target, temporary);
  // The exclusive create finds the link at this process's temporary name and throws before
  // anything is written.
  EXPECT_THROW(file.save(json{{"version", 2}}), std::runtime_error);
  EXPECT_EQ(contentOf(target), "precious\n");
  EXPECT_EQ(file.load(), testing::emptySystem()) << "the file keeps its state";
}

TEST(SystemFile, TemporariesOfKilledRunsGoWhenTheLockIsTaken) {
  TemporaryFolder folder;
  const std::string path = folder.file("system.json");
  const std::string target = folder.file("target");
  write(target, "precious\n");
  // This name has the shape of a temporary left by another run, so taking the lock removes it.
  write(path + ".tmp.12345", "half a sys");
  std::filesystem::create_symlink(target, path + ".tmp." + std::to_string(::getpid()));
  // The suffix is not a number and the other file is not this path's temporary, so both must
  // survive.
  write(path + ".tmp.mine", "kept");
  write(folder.file("other.json.tmp.1"), "kept");
  const SystemFile file(path);
  // The save reuses this process's temporary name, which held the link, yet the link's target
  // keeps its text.
  file.save(testing::emptySystem());
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp.12345"));
  EXPECT_FALSE(std::filesystem::is_symlink(path + ".tmp." + std::to_string(::getpid())));
  EXPECT_TRUE(std::filesystem::exists(path + ".tmp.mine"));
  EXPECT_TRUE(std::filesystem::exists(folder.file("other.json.tmp.1")));
  EXPECT_EQ(contentOf(target), "precious\n");
  EXPECT_EQ(file.load(), testing::emptySystem());
}

TEST(SystemFile, AFailedSaveThrowsAndLeavesTheFile) {
  TemporaryFolder folder;
  // A folder where the file should be: the rename fails after the write.
  const std::string blocked = folder.file("blocked");
  std::filesystem::create_directories(blocked + "/inside");
  // The lock file sits beside the folder, so the constructor succeeds and only the rename over a
  // non-empty folder fails.
  const SystemFile blockedFile(blocked);
  EXPECT_THROW(blockedFile.save(testing::emptySystem()), std::runtime_error);
  for (const auto& entry : std::filesystem::directory_iterator(folder.file("")))
    EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos) << "no temporary left";
}

TEST(SystemFile, AFileThatIsNoSystemIsRefusedWithItsKey) {
  TemporaryFolder folder;
  const std::string path = folder.file("system.json");
  // Each message is prefixed by the folder path and "system file " to form the exact text the
  // loader throws.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"[]", "system.json: (top level): expected an object"},
      {R"({"controllers": [{"driver": "zw-sas", "ports": "many"}]})",
       "system.json: controllers[0].ports: expected a number"},
      {R"({"host": {"clock": 1e30}})", "system.json: host.clock: number out of range"},
      {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
       "system.json nests deeper than 64 levels"},
  };
  for (const auto& c : cases) {
    write(path, c.text);
    try {
      loadSystemFile(path);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "system file " + folder.file(c.message));
    }
    // A refused file keeps the exact text it was given.
    EXPECT_EQ(contentOf(path), c.text);
  }
}

TEST(SystemFile, AHostOfARunKeepsNoTraceLines) {
  TemporaryFolder folder;
  const std::string path = folder.file("system.json");
  saveSystemFile(path, testing::systemWith({testing::controller("zw-5xxx", 0)}));
  VirtualHost host(std::make_unique<SystemFile>(path));
  // A hundred opens and closes under a host built on a system file add no trace line.
  for (int i = 0; i < 100; ++i) host.close(host.open("/proc/devices", O_RDONLY, 0));
  EXPECT_TRUE(host.trace().lines().empty());
  // Once the system is replaced, one open records exactly one line.
  host.replaceSystem(testing::emptySystem());
  host.close(host.open("/proc/devices", O_RDONLY, 0));
  EXPECT_EQ(host.trace().lines().size(), 1u) << "tests that set up a host read its trace";
}

}  // namespace
}  // namespace zt::vhost
