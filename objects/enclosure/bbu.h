// The battery backup unit of a controller, addressed as /cN/bbu. This build
// has its state reports for the controller's tables; its own commands come
// with the battery unit's commands.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "objects/object.h"

class Controller;

class BBU : public Object {
 public:
  /// Reads the online state and presence (architecture 4 and above).
  explicit BBU(Controller* controller);
  ~BBU() override;
  BBU(const BBU&) = delete;
  BBU& operator=(const BBU&) = delete;

  void handleCommand(std::istream& words) override;

  /// The BBU column of the controller summary.
  std::string columnText();
  /// The one-row battery table; nothing when the unit is off or absent.
  void printBatteryTable();

  /// "On", "Off", or "-" when it cannot be read.
  std::string onlineState() const;
  /// Re-reads presence; a failed read raises.
  bool presentNow() const;
  /// Re-reads whether a battery pack is installed; a failed read is "no".
  bool packInstalled() const;
  std::string readyText() const;
  std::string statusText() const;

 private:
  Controller* controller_;
  std::string onlineState_;
  std::uint8_t present_ = 0;
};
