// A physical link of the controller's SAS/SATA interface, addressed as
// /cN/phyM: its row of the phy table and its link speed limit.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "objects/object.h"
#include "objects/unit/phy_table.h"

class Controller;
struct SettingWords;
template <class Target>
struct CommandRow;
template <class Target>
struct SettingRow;

class Phy : public Object {
 public:
  static constexpr const char* kHelpTopic = "/cx/phyx";

  /// The first words of a phy's command line and the keys of its "set",
  /// for the completion and the manual.
  static std::vector<std::string> commandWords();
  static std::vector<SettingWords> settingWords();

  Phy(Controller* controller, int number, std::uint64_t phyId);
  ~Phy() override;
  Phy(const Phy&) = delete;
  Phy& operator=(const Phy&) = delete;

  void handleCommand(std::istream& words) override;

  const std::string& name() const { return name_; }
  int number() const { return number_; }
  std::uint64_t phyId() const { return phyId_; }
  /// "/c0/phy3".
  const std::string& path() const { return path_; }

  /// This phy's row, optionally under the table header.
  void printPhyRow(bool withHeader);

 private:
  static const CommandRow<Phy> kCommands[];
  static const SettingRow<Phy> kSettings[];

  void showCommand(std::istream& words);
  /// The keys of "set" (phy_set.cc).
  void setCommand(std::istream& words);
  void setLinkLimit(const std::string& value);
  PhyTableRow tableRow() const;

  Controller* controller_;
  std::string name_;
  int number_;
  std::uint64_t phyId_;
  std::string path_;
};
