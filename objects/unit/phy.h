// A physical link of the controller's SAS/SATA interface, addressed as
// /cN/phyM: its row of the phy table and its link speed limit.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "objects/object.h"
#include "objects/unit/phy_table.h"

class Controller;

class Phy : public Object {
 public:
  static constexpr const char* kHelpTopic = "/cx/phyx";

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
