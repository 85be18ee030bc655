// Unit tests share one virtual host. A test that installs a system of its
// own (a preset, a small test system) would leave it to the tests after it,
// so after every test the host goes back to the unit-test system file it
// started with, and the driver table is built again for it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "driver/driver_table.h"
#include "vhost/virtual_host.h"

namespace {

class FreshHostBetweenTests : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    if (!captured_) {
      original_ = zt::vhost::virtualHost().system();
      captured_ = true;
    }
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (zt::vhost::virtualHost().system() == original_) return;
    zt::vhost::virtualHost().replaceSystem(original_);
    drv_init();
  }

 private:
  bool captured_ = false;
  nlohmann::json original_;
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHostBetweenTests);
  return true;
}();

}  // namespace
