/*
 * Reads and rewrites the "scsiDevices" array of a system JSON held by reference, parsing every
 * entry again on each query. Entries that are not strings or not "H:C:T:L" are skipped by
 * devices() and contains(). remove() keeps such entries, dropping only those that parse to the
 * given address.
 */
#include "vhost/scsi_devices.h"

#include <cstdio>

namespace zt::vhost {

std::string ScsiAddress::text() const {
  return std::to_string(host) + ":" + std::to_string(channel) + ":" + std::to_string(target) + ":" +
         std::to_string(lun);
}

bool ScsiAddress::operator==(const ScsiAddress& other) const {
  return host == other.host && channel == other.channel && target == other.target &&
         lun == other.lun;
}

bool parseScsiAddress(const std::string& text, ScsiAddress* address) {
  char tail = 0;
  // The trailing %c rejects extra text: "1:2:3:4x" converts five items and "1:2:3" only three, and
  // both fail.
  return std::sscanf(text.c_str(), "%d:%d:%d:%d%c", &address->host, &address->channel,
                     &address->target, &address->lun, &tail) == 4;
}

std::vector<ScsiAddress> ScsiDeviceList::devices() const {
  std::vector<ScsiAddress> list;
  const auto found = system_.find("scsiDevices");
  // A missing or non-array key reads as no devices rather than as an error.
  if (found == system_.end() || !found->is_array()) return list;
  for (const nlohmann::json& item : *found) {
    ScsiAddress address;
    if (item.is_string() && parseScsiAddress(item.get<std::string>(), &address))
      list.push_back(address);
  }
  return list;
}

bool ScsiDeviceList::contains(const ScsiAddress& address) const {
  for (const ScsiAddress& device : devices())
    if (device == address) return true;
  return false;
}

void ScsiDeviceList::add(const ScsiAddress& address) {
  // A missing key becomes an array on push_back, and an address already listed is not added again.
  if (!contains(address)) system_["scsiDevices"].push_back(address.text());
}

void ScsiDeviceList::remove(const ScsiAddress& address) {
  const auto found = system_.find("scsiDevices");
  if (found == system_.end() || !found->is_array()) return;
  nlohmann::json kept = nlohmann::json::array();
  // Rebuilding into `kept` drops every matching entry and keeps the others in their order.
  for (const nlohmann::json& item : *found) {
    ScsiAddress device;
    if (!(item.is_string() && parseScsiAddress(item.get<std::string>(), &device) &&
          device == address))
      kept.push_back(item);
  }
  *found = kept;
}

std::string ScsiDeviceList::controlFileText() const {
  std::string text = "Attached devices:\n";
  for (const ScsiAddress& device : devices()) {
    char lines[256];
    // The target number also fills the model text; for 0:0:1:0 the first line reads "Host: scsi0
    // Channel: 00 Id: 01 Lun: 00".
    std::snprintf(lines, sizeof lines,
                  "Host: scsi%d Channel: %02d Id: %02d Lun: %02d\n"
                  "  Vendor: zelto    Model: Logical Disk %-2d Rev: 1.00\n"
                  "  Type:   Direct-Access                    ANSI  SCSI revision: 05\n",
                  device.host, device.channel, device.target, device.lun, device.target);
    text += lines;
  }
  return text;
}

}  // namespace zt::vhost
