// Helpers for unit tests that need a particular host: build a small system
// document and install it as the process's host, with the driver table
// built again for it. Included by *_test.cc files only.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "driver/driver_table.h"
#include "vhost/presets.h"
#include "vhost/virtual_host.h"

namespace zt::vhost::testing {

/// A host with no controllers; the clock starts at a fixed time.
inline nlohmann::json emptySystem() {
  return nlohmann::json{
      {"host",
       {{"name", "unittest.example"}, {"uid", 0}, {"machine", "x86_64"}, {"clock", 1767225600}}},
      {"controllers", nlohmann::json::array()}};
}

/// A controller with the fields discovery and architecture learning read.
inline nlohmann::json controller(const std::string& driver, int host, int archId = 8,
                                 int featureWord = 0) {
  return nlohmann::json{{"driver", driver},   {"host", host},
                        {"archId", archId},   {"featureWord", featureWord},
                        {"model", "ZC-TEST"}, {"serial", "ZL-TEST-" + std::to_string(host)}};
}

/// A system with the given controllers.
inline nlohmann::json systemWith(std::initializer_list<nlohmann::json> controllers) {
  nlohmann::json system = emptySystem();
  for (const nlohmann::json& item : controllers) system["controllers"].push_back(item);
  return system;
}

/// Makes `system` the process's host (nothing is saved) and runs discovery again.
inline void install(const nlohmann::json& system) {
  virtualHost().replaceSystem(system);
  drv_init();
}

/// Installs the preset named `name` and returns its first controller in
/// the live state, for tests that read or change the firmware's view.
inline nlohmann::json& installPreset(const char* name) {
  install(findPreset(name)->build());
  return const_cast<nlohmann::json&>(virtualHost().system())["controllers"][0];
}

/// A folder of its own under the test's temporary directory, removed with it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("zt_vhost_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

/// The controller id of a slot.
inline ObjectId controllerId(int slot) {
  return blankIdFor(kTagController, slot);
}

}  // namespace zt::vhost::testing
