// An enclosure that a controller of the 6000 series addresses itself
// ("/cN/eM"). This build knows it by id; its reports and elements come with
// the enclosure commands.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "shell/enclosure_node.h"

class Controller;

class Enclosure6000 : public EnclosureNode {
 public:
  Enclosure6000(Controller* controller, const std::string& name, int index, std::uint64_t id);
  ~Enclosure6000() override;

  /// No word: catalog error 115; any command: 116.
  void handleCommand(std::istream& words) override;
  /// There are no element objects yet: each kind's "does not exist" error.
  Object& findElement(ElementKind kind, const std::string& name) override;
  /// Not part of this build's reports: catalog error 24.
  void printSummaryRow(bool withHeader) override;

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  std::uint64_t id() const { return id_; }

 private:
  Controller* controller_;
  std::string name_;
  int index_;
  std::uint64_t id_;
};
