/*
 * Answers a controller's lookups from maps of pointers into its own JSON lists, so a lookup is not
 * a scan of the list. Each map is made on first use inside one Lookups object, and invalidate()
 * drops them all together. numbered() keeps the first item for each key, because emplace never
 * replaces an entry. The members map is filled by plain assignment, so a later unit replaces an
 * earlier one for the same port.
 */
#include "vhost/firmware/controller_index.h"

#include <algorithm>
#include <vector>

#include "vhost/firmware/unit_configuration.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// The first item of a list for each value of its `key`; none when `list`
/// is absent or not an array.
std::unordered_map<int64_t, json*> numbered(json* list, const char* key) {
  std::unordered_map<int64_t, json*> items;
  if (list != nullptr && list->is_array())
    for (json& item : *list) items.emplace(numberAt(item, key, -1), &item);
  return items;
}

template <class Map>
typename Map::mapped_type found(const Map& map, int64_t key) {
  const auto at = map.find(key);
  // Map's mapped type must be a pointer, since a miss returns nullptr.
  return at == map.end() ? nullptr : at->second;
}

}  // namespace

json* ControllerIndex::listAt(const char* key) const {
  const auto list = controller_.find(key);
  // Gives the value whatever its type, so callers check is_array before iterating.
  return list == controller_.end() ? nullptr : &*list;
}

const json& ControllerIndex::listOf(const char* key) const {
  // One shared empty array, so the reference returned for a missing list stays valid after the
  // call.
  static const json none = json::array();
  const json* list = listAt(key);
  return list == nullptr ? none : *list;
}

ControllerIndex::Lookups& ControllerIndex::lookups() const {
  // built_ is mutable, so const lookups can create it; after invalidate() this makes a fresh,
  // empty set of maps.
  if (!built_) built_ = std::make_unique<Lookups>();
  return *built_;
}

void ControllerIndex::indexDrives() const {
  Lookups& made = lookups();
  // The drives map also marks portsSpanned as done, so both are rebuilt only together.
  if (made.drives) return;
  made.drives = numbered(listAt("drives"), "port");
  made.portsSpanned = 0;
  // Scans the whole list, so duplicate ports count; for ports 0, 0, 1 and 5 the result is 5 + 1 =
  // 6.
  for (const json& item : drives())
    made.portsSpanned = std::max(made.portsSpanned, numberAt(item, "port", -1) + 1);
}

json* ControllerIndex::drive(int port) const {
  indexDrives();
  return found(*lookups().drives, port);
}

int64_t ControllerIndex::portsSpanned() const {
  indexDrives();
  return lookups().portsSpanned;
}

json* ControllerIndex::unit(int number) const {
  Lookups& made = lookups();
  if (!made.units) made.units = numbered(listAt("units"), "number");
  return found(*made.units, number);
}

const json* ControllerIndex::unitWithMember(int port) const {
  Lookups& made = lookups();
  if (!made.members) {
    made.members.emplace();
    for (const json& owner : units())
      for (int member : memberPorts(owner)) (*made.members)[member] = &owner;
  }
  return found(*made.members, port);
}

json* ControllerIndex::enclosure(int position) const {
  Lookups& made = lookups();
  if (!made.enclosures) {
    made.enclosures.emplace();
    json* list = listAt("enclosures");
    if (list != nullptr && list->is_array())
      for (json& item : *list) made.enclosures->emplace(enclosurePosition(item), &item);
  }
  return found(*made.enclosures, position);
}

const DriveSlots& ControllerIndex::slots() const {
  Lookups& made = lookups();
  if (!made.slots) made.slots.emplace(drives());
  return *made.slots;
}

}  // namespace zt::vhost
