/*
 * Checks that zt_vhost words become the expected fault objects or are refused, and that
 * FaultInjector::take matches by numbers and access, counts times down and removes the emptied
 * list.
 */
#include "vhost/faults.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zt::vhost {
namespace {

using nlohmann::json;

TEST(Faults, WordsBecomeFaults) {
  const struct {
    std::vector<std::string> words;
    json fault;
  } cases[] = {
      {{"errno=EBUSY", "times=3"}, {{"errno", "EBUSY"}, {"times", 3}}},
      {{"request=0x106", "driver-status=0x1002"}, {{"request", 0x106}, {"driverStatus", 0x1002}}},
      {{"parameter=0x0402:14", "firmware-error=0x010C", "detail=one", "detail=two words"},
       {{"parameter", "0x0402:14"}, {"firmwareError", 0x010C}, {"details", {"one", "two words"}}}},
      {{"request=0x1F", "legacy-status=0xC4", "legacy-flags=0"},
       {{"request", 0x1F}, {"legacyStatus", 0xC4}, {"legacyFlags", 0}}},
      {{"op=open", "path=/proc/scsi/scsi", "errno=13"},
       {{"op", "open"}, {"path", "/proc/scsi/scsi"}, {"errno", "13"}}},
  };
  // Number keys come out as JSON numbers while text keys stay as typed, so "errno=13" stays "13".
  for (const auto& c : cases) EXPECT_EQ(faultFromWords(c.words), c.fault);
}

TEST(Faults, WordsThatSayNothingAreRefused) {
  // In order: no effect, an unknown errno name, an unknown key, no '=', an unreadable number, an
  // unknown op, a parameter without an index, errno 0.
  const std::vector<std::vector<std::string>> refused = {
      {"times=3"}, {"errno=EWHAT"}, {"bogus=1"}, {"errno"}, {"request=x1", "errno=EIO"},
      {"op=frob", "errno=EIO"}, {"parameter=0x402", "firmware-error=0x010C"}, {"errno=0"},
  };
  for (const auto& words : refused) EXPECT_THROW(faultFromWords(words), std::invalid_argument);
}

TEST(Faults, AParameterMatchesByItsNumbers) {
  json system = {{"faults", {{{"parameter", "0x402:14"}, {"errno", "EIO"}}}}};
  FaultInjector faults(system);
  // FaultSite's fields are op, path, request, table and index in that order; "0x402", written
  // without its leading zero, still matches table 0x0402.
  EXPECT_TRUE(faults.take(FaultSite{"ioctl", "/dev/zta0", 0x108, 0x0402, 14}));
}

TEST(Faults, TakeMatchesConsumesAndRemoves) {
  json system = {
      {"faults",
       {{{"request", "0x108"}, {"parameter", "0x0402:14"}, {"errno", "EIO"}, {"times", 2}},
        {{"op", "write"}, {"errno", "ENOSPC"}}}}};
  FaultInjector faults(system);
  const FaultSite other{"ioctl", "/dev/zta0", 0x108, 0x0402, 8};
  const FaultSite wanted{"ioctl", "/dev/zta0", 0x108, 0x0402, 14};
  // Index 8 is another parameter of the same table, so nothing matches and no time is used.
  EXPECT_FALSE(faults.take(other));
  EXPECT_EQ(faultErrno(*faults.take(wanted)), EIO);
  EXPECT_EQ(system["faults"][0]["times"], 1);
  EXPECT_TRUE(faults.take(wanted));
  // Both times are used up, so the fault is gone.
  EXPECT_FALSE(faults.take(wanted));
  // The write fault names only its op, so any write path matches; taking it empties the list.
  EXPECT_EQ(faultErrno(*faults.take(FaultSite{"write", "/proc/scsi/scsi"})), ENOSPC);
  EXPECT_FALSE(system.contains("faults"));
}

}  // namespace
TEST(FaultInjector, AccessPicksTheParameterWrite) {
  nlohmann::json system = {
      {"faults", {{{"parameter", "0x0300:30"}, {"access", "write"}, {"firmwareError", 0x101}}}}};
  FaultInjector faults(system);
  EXPECT_FALSE(faults.take(FaultSite{"ioctl", "/dev/ztl0", 0x108, 0x0300, 30, "read"}));
  EXPECT_TRUE(faults.take(FaultSite{"ioctl", "/dev/ztl0", 0x108, 0x0300, 30, "write"}));
  EXPECT_EQ(checkFault({{"access", "both"}, {"errno", "EIO"}}).key, "access");
}

}  // namespace zt::vhost
