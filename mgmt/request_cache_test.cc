/*
 * Tests the request cache against the default virtual-host preset, counting trace lines that start
 * with "ioctl " as requests that reached the driver. They show that reads outside any scope always
 * go out and that identical reads inside a RequestCacheScope go out once. Any part of a request
 * that differs makes it a separate read, while any other request or a failed read leaves nothing
 * usable. Nested scopes share answers until the outermost one closes, and a ListingReadsScope's
 * answers serve only the next command. SetUp reinstalls the preset and clears the trace before
 * each test. The cache itself is one process-wide object, so each test relies on its scopes
 * closing to leave it empty.
 */
#include "mgmt/request_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "driver/driver_command.h"
#include "mgmt/firmware_command.h"
#include "mgmt/last_error.h"
#include "mgmt/management_lock.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_io.h"
#include "mgmt/scsi_pass_through.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using vhost::testing::controllerId;

/// Enclosure position 0 of the arch10 preset answers at this target.
constexpr int kFirstEnclosure = 64;
// The tables of kControllerModel and kLockTime in the parameter directory; the model is 64 bytes.
constexpr uint16_t kControllerInfo = 0x0402;
constexpr uint16_t kControllerSettings = 0x0403;
constexpr size_t kModelBytes = 64;
/// The management lock time of architecture 10 (param::kLockTime) is writable, 4 bytes.

size_t requestsSent() {
  // rfind(prefix, 0) == 0 is a prefix test.
  size_t count = 0;
  for (const std::string& line : vhost::virtualHost().trace().lines())
    if (line.rfind("ioctl ", 0) == 0) ++count;
  return count;
}

class RequestCache : public ::testing::Test {
 protected:
  void SetUp() override {
    vhost::testing::install(vhost::findPreset("default")->build());
    vhost::virtualHost().trace().clear();
  }

  // The request always asks for 64 bytes; bufferSize is only the caller's buffer. A smaller buffer
  // therefore gives the same request and shares the same cached answer.
  static int readModel(int slot, size_t bufferSize = kModelBytes) {
    char model[kModelBytes];
    return readParameter(controllerId(slot), kControllerInfo, param::kControllerModel.index,
                         kModelBytes, model, bufferSize);
  }
  static uint32_t readLockTime() {
    // Starts at all ones, so a read that fills nothing cannot pass as 0.
    uint32_t value = 0xFFFFFFFF;
    EXPECT_EQ(readParameter(controllerId(0), kControllerSettings, param::kLockTime.index,
                            sizeof value, &value),
              0);
    return value;
  }
  static int writeLockTime(uint32_t value) {
    return writeParameter(controllerId(0), kControllerSettings, param::kLockTime.index,
                          sizeof value, &value);
  }
  // Page and LUN both go into the request, so each pair is cached separately.
  static int readPage(uint8_t page, int lun, std::vector<uint8_t>* data) {
    data->assign(kDiagnosticPageLength, 0);
    return sendScsiCommand(controllerId(0), kFirstEnclosure, lun,
                           makeReceiveDiagnosticCdb(page, kDiagnosticPageLength), data->data(),
                           kDiagnosticPageLength);
  }
};

// With no scope open, sendCachedRead sends and clears every time, so nothing is kept.
TEST_F(RequestCache, WithoutAScopeEveryReadIsSent) {
  ASSERT_EQ(readModel(0), 0);
  ASSERT_EQ(readModel(0), 0);
  EXPECT_EQ(requestsSent(), 2u);
  EXPECT_EQ(cachedAnswerCount(), 0u);
}

TEST_F(RequestCache, AnIdenticalReadIsAnsweredOnce) {
  RequestCacheScope scope;
  char first[kModelBytes];
  char again[kModelBytes];
  // Prefilling with 'x' makes the memcmp prove that the cached bytes were copied in.
  std::memset(again, 'x', sizeof again);
  ASSERT_EQ(readParameter(controllerId(0), kControllerInfo, param::kControllerModel.index,
                          kModelBytes, first),
            0);
  ASSERT_EQ(readParameter(controllerId(0), kControllerInfo, param::kControllerModel.index,
                          kModelBytes, again),
            0);
  EXPECT_EQ(std::memcmp(first, again, sizeof first), 0);
  EXPECT_EQ(requestsSent(), 1u);
}

/// Every part of a request that chooses its answer is part of the key.
TEST_F(RequestCache, ReadsDifferingInAnyPartAreEachSent) {
  const struct {
    const char* what;
    std::function<int()> second;
    size_t requests;
  } cases[] = {
      {"the same read", [] { return readModel(0); }, 1},
      {"a smaller caller buffer, the same request", [] { return readModel(0, 8); }, 1},
      {"another controller", [] { return readModel(1); }, 2},
      {"another index",
       [] {
         char serial[kModelBytes];
         return readParameter(controllerId(0), kControllerInfo, param::kControllerModel.index + 1,
                              kModelBytes, serial);
       },
       2},
      {"another table",
       [] {
         char value[kModelBytes];
         return readParameter(controllerId(0), kControllerSettings, param::kControllerModel.index,
                              kModelBytes, value);
       },
       2},
      {"another size",
       [] {
         char value[kModelBytes];
         return readParameter(controllerId(0), kControllerInfo, param::kControllerModel.index,
                              kModelBytes / 2, value);
       },
       2},
  };
  // Each case gets its own scope and a cleared trace. The first read is always sent, so an
  // expected count of 1 means the second read was answered from memory.
  for (const auto& c : cases) {
    RequestCacheScope scope;
    vhost::virtualHost().trace().clear();
    ASSERT_EQ(readModel(0), 0);
    c.second();
    EXPECT_EQ(requestsSent(), c.requests) << c.what;
  }
}

TEST_F(RequestCache, ACachedAnswerFillsOnlyTheCallersBuffer) {
  RequestCacheScope scope;
  ASSERT_EQ(readModel(0), 0);
  char head[12];
  std::memset(head, 'x', sizeof head);
  ASSERT_EQ(readParameter(controllerId(0), kControllerInfo, param::kControllerModel.index,
                          kModelBytes, head, 8),
            0);
  // Only the 8 bytes asked for are copied from the 64 held.
  EXPECT_EQ(head[8], 'x') << "nothing beyond the 8 bytes asked for";
  EXPECT_EQ(requestsSent(), 1u);
}

/// After anything that is not a cached read, the next read goes out again
/// and sees what the firmware holds now.
TEST_F(RequestCache, AnyOtherRequestDropsTheAnswers) {
  const struct {
    const char* what;
    std::function<void()> between;
  } cases[] = {
      {"a parameter write", [] { ASSERT_EQ(writeLockTime(7), 0); }},
      {"a firmware command",
       [] {
         sendFirmwareCommand(controllerId(0),
                             makeConfigurationPacket(kCommandRemoveDrive, 0, 0, 0));
       }},
      {"the management lock",
       [] { ASSERT_EQ(withManagementLock(controllerId(0), 70, [] { return 0; }), 0); }},
      {"a read sent around the cache",
       [] {
         // The packet goes straight to sendCommandPacket, past sendCachedRead, so the driver's
         // request count moves without the cache's knowledge.
         uint8_t block[sizeof(ParameterBlockHeader) + kModelBytes] = {};
         const ParameterBlockHeader head =
             makeParameterBlockHeader(kControllerInfo, param::kControllerModel.index, kModelBytes);
         std::memcpy(block, &head, sizeof head);
         sendCommandPacket(controllerId(0), makeParameterPacket(kCommandReadParameter, "x86_64"),
                           block, sizeof block);
       }},
      {"an enclosure page sent back",
       [] {
         std::vector<uint8_t> page;
         ASSERT_EQ(readPage(2, 0, &page), 0);
         // The page length is bytes 2 and 3 read big-endian, plus 4 header bytes: 0x00 0x1C gives
         // 32.
         const size_t length = ((size_t{page[2]} << 8) | page[3]) + 4;
         sendScsiCommand(controllerId(0), kFirstEnclosure, 0,
                         makeSendDiagnosticCdb(static_cast<uint16_t>(length)), page.data(),
                         static_cast<uint32_t>(length));
       }},
  };
  // Cached read, the other request, a cleared trace, then the same read again: exactly one request
  // means the answer was dropped.
  for (const auto& c : cases) {
    RequestCacheScope scope;
    ASSERT_EQ(readModel(0), 0);
    c.between();
    vhost::virtualHost().trace().clear();
    ASSERT_EQ(readModel(0), 0);
    EXPECT_EQ(requestsSent(), 1u) << c.what;
  }
}

// Zero requests after this driver call show that it leaves drv_request_count unchanged, so the
// cache keeps its answer.
TEST_F(RequestCache, TheDriversCompatibilityInformationKeepsTheAnswers) {
  RequestCacheScope scope;
  ASSERT_EQ(readModel(0), 0);
  uint8_t info[kCompatibilityRequestBytes];
  ASSERT_EQ(drv_get_compat_info(controllerId(0), info), 0);
  vhost::virtualHost().trace().clear();
  ASSERT_EQ(readModel(0), 0);
  EXPECT_EQ(requestsSent(), 0u);
}

TEST_F(RequestCache, AReadAfterAWriteSeesTheWrittenValue) {
  RequestCacheScope scope;
  // Writes go out uncached. The first read after the write goes out, and the second is answered
  // from memory with the same value.
  ASSERT_EQ(writeLockTime(5), 0);
  EXPECT_EQ(readLockTime(), 5u);
  EXPECT_EQ(readLockTime(), 5u);
  ASSERT_EQ(writeLockTime(0), 0);
  EXPECT_EQ(readLockTime(), 0u);
  // The lock itself writes this parameter; inside the lock it reads as set.
  ASSERT_EQ(withManagementLock(controllerId(0), 300, [] {
              EXPECT_EQ(readLockTime(), 30u);
              return 0;
            }),
            0);
  EXPECT_EQ(readLockTime(), 0u) << "released";
}

TEST_F(RequestCache, AFailedReadIsNotKept) {
  RequestCacheScope scope;
  // One injected firmware error fails the first read. It is not kept, so the next read is sent,
  // succeeds and is kept, which makes two requests.
  vhost::virtualHost().injectFault(
      {{"parameter", "0x0402:8"}, {"firmwareError", 0x010C}, {"times", 1}});
  EXPECT_EQ(readModel(0), -1);
  EXPECT_EQ(lastError().firmwareCode, 0x010Cu);
  EXPECT_EQ(readModel(0), 0);
  EXPECT_EQ(readModel(0), 0);
  EXPECT_EQ(requestsSent(), 2u);
}

// Closing the inner scope leaves openScopes at 1, so the answer survives for the outer scope.
TEST_F(RequestCache, TheOutermostScopeDropsTheAnswers) {
  {
    RequestCacheScope command;
    {
      RequestCacheScope inner;
      ASSERT_EQ(readModel(0), 0);
    }
    ASSERT_EQ(readModel(0), 0);
    EXPECT_EQ(requestsSent(), 1u) << "an inner scope keeps the command's answers";
  }
  // The outermost close cleared the answers, so the next scope must send again.
  EXPECT_EQ(cachedAnswerCount(), 0u);
  RequestCacheScope next;
  ASSERT_EQ(readModel(0), 0);
  EXPECT_EQ(requestsSent(), 2u);
}

/// The controller listing's answers serve the command that follows it, and
/// that command only; any request in between makes them stale.
TEST_F(RequestCache, TheListingsAnswersServeTheNextCommandOnly) {
  {
    ListingReadsScope listing;
    ASSERT_EQ(readModel(0), 0);
  }
  // The listing closed with openScopes at 1, which set keptForNextScope, so its inner scope left
  // the answer in place.
  EXPECT_EQ(cachedAnswerCount(), 1u);
  {
    RequestCacheScope command;
    // The command's scope sees the flag, keeps the answers and resets the flag, so its own close
    // clears them.
    ASSERT_EQ(readModel(0), 0);
    EXPECT_EQ(requestsSent(), 1u) << "the listing's read answers the command's";
  }
  {
    RequestCacheScope nextCommand;
    ASSERT_EQ(readModel(0), 0);
    // This command finds nothing kept and sends again.
    EXPECT_EQ(requestsSent(), 2u);
  }

  vhost::virtualHost().trace().clear();
  {
    ListingReadsScope listing;
    ASSERT_EQ(readModel(0), 0);
  }
  // This write outside any scope moves the driver's request count. The command's first read then
  // sees a count other than requestsSeen and clears the listing's answers.
  ASSERT_EQ(writeLockTime(9), 0);
  {
    RequestCacheScope command;
    EXPECT_EQ(readLockTime(), 9u);
    ASSERT_EQ(readModel(0), 0);
    // Listing read, write, lock-time read and model read give four requests.
    EXPECT_EQ(requestsSent(), 4u) << "a write in between drops the listing's answers";
  }
  ASSERT_EQ(writeLockTime(0), 0);
}

TEST_F(RequestCache, EnclosurePagesAreKeptByPageAndLun) {
  RequestCacheScope scope;
  std::vector<uint8_t> status;
  std::vector<uint8_t> again;
  std::vector<uint8_t> configuration;
  ASSERT_EQ(readPage(2, 0, &status), 0);
  ASSERT_EQ(readPage(2, 0, &again), 0);
  EXPECT_EQ(status, again);
  EXPECT_EQ(requestsSent(), 1u);
  ASSERT_EQ(readPage(1, 0, &configuration), 0);
  EXPECT_EQ(configuration[0], 1);
  EXPECT_EQ(requestsSent(), 2u) << "another page";
  // The return value is not checked; only the request count matters here.
  readPage(2, 1, &again);
  EXPECT_EQ(requestsSent(), 3u) << "another LUN";
}

TEST(ScsiCommands, OnlyTheFetchingOnesCountAsReads) {
  const struct {
    Cdb cdb;
    bool reads;
  } cases[] = {
      {makeInquiryCdb(), true},
      {makeReceiveDiagnosticCdb(2, kDiagnosticPageLength), true},
      {makeReadBufferCdb(1, 64), true},
      {makeSendDiagnosticCdb(64), false},
      {makeWriteBufferCdb(64), false},
  };
  // The CDB's first byte is printed on failure to name the command.
  for (const auto& c : cases) EXPECT_EQ(scsiCommandOnlyReads(c.cdb), c.reads) << int{c.cdb.bytes[0]};
}

}  // namespace
}  // namespace zt
