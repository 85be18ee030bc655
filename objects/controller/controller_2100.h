// The oldest series (architecture 3): no schedules, policies or phys.
#pragma once

#include <cstdint>
#include <string>

#include "objects/controller/controller.h"

class Controller2100 : public Controller {
 public:
  Controller2100(std::string name, int number, std::uint64_t id);
  ~Controller2100() override;

  std::string getVerifyRateText() override;
  std::string getIgnoreFuaWrite() override;
  std::string getForceDriveCacheOn() override;
  std::string getCacheOnDegrade() override;
  std::string getAvMode() override;
  std::string getLbaReorder() override;

 protected:
  /// The oldest series has no schedule slots: catalog error 57.
  void addScheduleSlot(const std::string& value, const std::string& task) override;
  void deleteScheduleSlot(int slot, const std::string& task) override;
};
