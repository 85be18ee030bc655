#include "vhost/firmware/unit_configuration.h"

#include <gtest/gtest.h>

#include "mgmt/unit_descriptor.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

// The percentage a system file gives a task is the one the management side
// reads back from the unit's node, and the legacy tables keep it too.
TEST(UnitConfiguration, EveryPercentReadsBackAsWritten) {
  for (uint32_t percent = 0; percent <= 100; ++percent) {
    const json unit = {{"type", "raid1"},
                       {"status", "rebuilding"},
                       {"progress", percent},
                       {"members", {0, {{"port", 1}, {"status", "rebuilding"}}}}};
    const DescriptorAnswer answer =
        descriptorPercentComplete(UnitDescriptor::fromNodes(descriptorNodes(unit)), {});
    EXPECT_EQ(answer.apiError, 0u) << percent;
    EXPECT_EQ(answer.value, percent);
    const uint32_t steps = progressStepsOf(percent);
    EXPECT_EQ((steps * 100 + kProgressWhole / 2) / kProgressWhole, percent) << "rounded back";
  }
}

}  // namespace
}  // namespace zt::vhost
