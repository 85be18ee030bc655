// Lookups into the lists of one controller's object in the system document:
// the drive on a port, the unit with a number, the unit a port is a member
// of, the enclosure processor at a position and the drive in an enclosure
// slot. The firmware answers most requests through one of them; searching
// (or copying) the lists for every request made a report cost the square of
// the port count.
//
// Each lookup is built from the lists on first use and kept until
// invalidate(), which the firmware calls whenever it changes a drive, a unit
// or an enclosure. Whatever else changes the controller's lists must call it
// too, or build a new index.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "vhost/firmware/enclosure_processor.h"

namespace zt::vhost {

class ControllerIndex {
 public:
  /// `controller` must outlive the index.
  explicit ControllerIndex(nlohmann::json& controller) : controller_(controller) {}

  nlohmann::json& controller() const { return controller_; }
  /// The controller's "drives", "units" and "enclosures" as stored; an
  /// empty list when absent.
  const nlohmann::json& drives() const { return listOf("drives"); }
  const nlohmann::json& units() const { return listOf("units"); }
  const nlohmann::json& enclosures() const { return listOf("enclosures"); }

  /// The first drive of the list on a port, or null.
  nlohmann::json* drive(int port) const;
  /// The first unit of the list with a number, or null.
  nlohmann::json* unit(int number) const;
  /// The last unit whose members (or its subunits' members) include the
  /// port, or null.
  const nlohmann::json* unitWithMember(int port) const;
  /// The first enclosure processor at a position, or null.
  nlohmann::json* enclosure(int position) const;
  const DriveSlots& slots() const;
  /// One more than the highest port of any drive; 0 without drives.
  int64_t portsSpanned() const;

  /// Drops every lookup; the next one reads the lists again.
  void invalidate() { built_.reset(); }

 private:
  using Numbered = std::unordered_map<int64_t, nlohmann::json*>;
  /// Each lookup is made when first asked for, so that a list that is
  /// malformed fails only the requests that read it.
  struct Lookups {
    std::optional<Numbered> drives;
    int64_t portsSpanned = 0;
    std::optional<Numbered> units;
    std::optional<std::unordered_map<int64_t, const nlohmann::json*>> members;
    std::optional<Numbered> enclosures;
    std::optional<DriveSlots> slots;
  };

  /// The controller's value of `key`, or null.
  nlohmann::json* listAt(const char* key) const;
  const nlohmann::json& listOf(const char* key) const;
  Lookups& lookups() const;
  void indexDrives() const;

  nlohmann::json& controller_;
  mutable std::unique_ptr<Lookups> built_;
};

}  // namespace zt::vhost
