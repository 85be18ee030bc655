// What the 5000, 5200M and 6000 series share (architectures 4 and above).
#pragma once

#include <cstdint>
#include <string>

#include "objects/controller/controller.h"

/// Never built itself: the controller manager builds one of its subclasses.
class ControllerKestrel : public Controller {
 public:
  ~ControllerKestrel() override;

  std::string getVerifyRateText() override;
  std::string getForceDriveCacheOn() override;
  std::string getAvMode() override;
  std::string getLbaReorder() override;
  std::string getAutoRebuild() override;
  void showControllerBus() override;
  std::string getCarveSize() override;

 protected:
  /// Sets architecture 4 (the subclasses replace it), creates the battery
  /// unit and reads the auto-carving policy without reporting errors.
  ControllerKestrel(std::string name, int number, std::uint64_t id);

  void showTaskRateMode(const std::string& task, bool rate, bool showAllForm) override;
};
