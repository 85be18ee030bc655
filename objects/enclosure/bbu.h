// The battery backup unit of a controller, addressed as /cN/bbu: its state
// as a one-row table or as attribute lines, and the state reports of the
// controller's tables.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "objects/object.h"

class Controller;
struct EnclosureCapabilities;
struct BatteryAttribute;
template <class Target>
struct CommandRow;

/// The battery unit's help topic.
extern const char* const kBatteryHelpTopic;

class BBU : public Object {
 public:
  /// The first words of its command line, for the completion and the manual.
  static std::vector<std::string> commandWords();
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
  /// The estimated backup capacity in hours; "-" when it cannot be read.
  std::string capacityText() const;

 private:
  /// The first words after the battery unit's path (bbu.cc).
  static const CommandRow<BBU> kCommands[];
  /// The attribute lines of "show" (bbu_show.cc).
  static const BatteryAttribute kAttributes[];

  const EnclosureCapabilities& caps() const;
  /// "/" + the controller's name.
  std::string controllerPath() const;
  /// The controller's management-interface id.
  std::uint64_t id() const;

  // "show" (bbu_show.cc). Without a battery unit only a help word is
  // answered (error 59 otherwise); no word: the table; "all": every
  // attribute; "voltage": the voltage report; else each word in turn.
  void showCommand(std::istream& words);
  /// One attribute line; "help"/"?" the help page "show"; an unknown word
  /// a line that says so, not an error.
  void showAttribute(const std::string& word);
  /// No further word (error 52) and only where the unit measures it
  /// (error 24).
  void showVoltage(std::istream& words);

  // The commands (bbu_commands.cc).

  /// "test [q|quiet|help]": asks, then starts the capacity test.
  void testCommand(std::istream& words);
  /// "enable [help]".
  void enableCommand(std::istream& words);
  /// "disable [quiet|help]": asks, then disables the unit.
  void disableCommand(std::istream& words);
  /// "start test=capacity [q|quiet|help]" (the capacity test) or "start
  /// test=highcurrent"; error 24 where the unit has no such tests.
  void startCommand(std::istream& words);
  /// "stop [test=capacity]": stops the capacity test; error 24 likewise.
  void stopCommand(std::istream& words);

  Controller* controller_;
  std::string onlineState_;
  std::uint8_t present_ = 0;
};
