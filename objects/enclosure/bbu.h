// The battery backup unit of a controller, addressed as /cN/bbu: its state
// as a one-row table or as attribute lines, and the state reports of the
// controller's tables.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "objects/object.h"

class Controller;
struct EnclosureCapabilities;
template <class Target>
struct CommandRow;

class BBU : public Object {
 public:
  /// Reads the online state and presence where the architecture has a
  /// battery unit.
  explicit BBU(Controller* controller);
  ~BBU() override;
  BBU(const BBU&) = delete;
  BBU& operator=(const BBU&) = delete;

  /// No word: error 52; "help"/"?" (alone, else error 13): the help page
  /// "all"; a word of the command table; any other word: error 51.
  void handleCommand(std::istream& words) override;

  /// The BBU column of the controller summary.
  std::string columnText();
  /// The one-row battery table; nothing when the unit is off or absent.
  /// The header comes before the row's reads, so a failed read leaves it
  /// standing above the error.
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
  /// The first words after the battery unit's path (bbu.cc).
  static const CommandRow<BBU> kCommands[];

  const EnclosureCapabilities& caps() const;
  /// "/" + the controller's name.
  std::string controllerPath() const;

  // "show" (bbu_show.cc).
  void showCommand(std::istream& words);

  Controller* controller_;
  std::string onlineState_;
  std::uint8_t present_ = 0;
};
