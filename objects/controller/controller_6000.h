// The 6000 series (architectures 8 and 10): phys, connections and its own
// addressable enclosures ("/c" N "/e" M).
#pragma once

#include <cstdint>
#include <string>

#include "objects/controller/controller_kestrel.h"

class Controller6000 : public ControllerKestrel {
 public:
  /// Keeps the architecture the management interface reports when it is 8
  /// or 10, else 4; a failing read raises the interface's error.
  Controller6000(std::string name, int number, std::uint64_t id);
  ~Controller6000() override;

  std::string getIgnoreFuaWrite() override;
  std::string getCacheOnDegrade() override;
  /// Connections the family can address.
  std::int32_t getMaxConnections() override;
  std::int32_t getPhyIdCount() override;
  std::int32_t getMaxUnits() override;
  std::int32_t getMaxDrives() override;
  std::int32_t getMaxActiveUnits() override;
  std::int32_t getMaxDrivesPerUnit() override;
  std::int32_t getPhyCount() override;
  std::int32_t getActiveDriveCount() override;
  /// Units other than spares.
  std::int32_t getActiveUnitCount() override;
  std::string getSasEnclosureLinkLimit() override;
  std::string getSataEnclosureLinkLimit() override;
};
