/*
 * Builds the host's view of the virtual controllers from the system document: the driver each
 * controller uses, its SCSI host number, device node and major and minor numbers, and the text of
 * /proc/devices. The constructor checks each controller's driver against a fixed table, throwing
 * on an unknown name, and fixes every number once; the lookups and procDevicesText only read what
 * it stored. Entries under "drivers" override a driver's default major and /proc/scsi setting, and
 * also count that driver as loaded.
 */
#include "vhost/host_inventory.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

/// Nodes counted down from here on the /proc/scsi discovery path.
constexpr int kHighestNode = 254;
/// VM controllers each get a major of their own, from here on.
constexpr int kFirstVirtualMachineMajor = 230;

/// Lines every Linux /proc/devices has, around the drivers of the family.
const char* const kStandardCharacterDevices[] = {"  1 mem",      "  4 /dev/vc/0", "  4 tty",
                                                 "  5 /dev/tty", " 10 misc",      "136 pts"};
const char* const kStandardBlockDevices[] = {"  8 sd", "259 blkext"};

}  // namespace

const std::vector<VirtualDriverInfo>& virtualDrivers() {
  // Built once on first call; the references and pointers handed out from it stay valid for the
  // rest of the program.
  static const std::vector<VirtualDriverInfo> drivers = {
      {"zw-xxxx", "zte", 245, false, true, true},
      {"zw-5xxx", "zta", 246, false, false, true},
      {"zw-nv", "ztn", 247, false, false, true},
      {"zw-sas", "ztl", 248, false, false, false},
      {"zw-5xxx_vm40", "ztavm", 0, true, false, true},
      {"zw-5xxx_vm50", "ztavm", 0, true, false, true},
      {"zw-sas_vm40", "ztlvm", 0, true, false, true},
      {"zw-sas_vm50", "ztlvm", 0, true, false, true},
  };
  return drivers;
}

const VirtualDriverInfo* virtualDriverNamed(const std::string& name) {
  for (const VirtualDriverInfo& driver : virtualDrivers())
    if (name == driver.name) return &driver;
  return nullptr;
}

HostInventory::HostInventory(const nlohmann::json& system) {
  driverOptions_ = system.value("drivers", nlohmann::json::object());
  const nlohmann::json host = system.value("host", nlohmann::json::object());
  procScsiControlFile_ = flagAt(host, "procScsiScsi", true);
  for (const nlohmann::json& line : host.value("procDevicesExtra", nlohmann::json::array()))
    if (line.is_string()) extraDeviceLines_.push_back(line.get<std::string>());

  const nlohmann::json& controllers = arrayAt(system, "controllers");
  std::map<std::string, int> seenOfDriver;
  int virtualMachines = 0;
  for (size_t i = 0; i < controllers.size(); ++i) {
    const nlohmann::json& item = controllers[i];
    const std::string name = textAt(item, "driver");
    const VirtualDriverInfo* driver = virtualDriverNamed(name);
    // An unknown driver name stops construction and names the controller's index.
    if (driver == nullptr)
      throw std::runtime_error("controller " + std::to_string(i) + ": unknown driver \"" + name +
                               "\"");
    // The host number defaults to the controller's position in the array.
    VirtualController controller{
        i, driver, static_cast<int>(numberAt(item, "host", static_cast<int64_t>(i))), 0, 0, 0};
    if (driver->virtualMachine) {
      controller.node = static_cast<int>(numberAt(item, "node", controller.host));
      // The counter advances for every VM controller, even one with its own major, so the third VM
      // controller defaults to 232 whatever the first two chose.
      controller.major =
          static_cast<int>(numberAt(item, "major", kFirstVirtualMachineMajor + virtualMachines++));
      controller.minor = 0;
    } else {
      // By default the node that discovery gives the k-th host of the
      // driver: counting down from 254 on the /proc/scsi path, up from 0 on sysfs.
      const int k = seenOfDriver[name]++;
      // Example: with /proc/scsi on, a driver's first two controllers get nodes 254 and 253; with
      // it off, 0 and 1.
      const int derived = procScsiOption(*driver) ? kHighestNode - k : k;
      controller.node = static_cast<int>(numberAt(item, "node", derived));
      controller.major = majorOf(*driver);
      controller.minor = controller.node;
    }
    controllers_.push_back(controller);
    scsiHosts_.push_back(controller.host);
  }
  // Other hosts follow the controllers' hosts, in the order given.
  for (const nlohmann::json& other : host.value("otherScsiHosts", nlohmann::json::array()))
    scsiHosts_.push_back(static_cast<int>(numberValue(other)));
}

int HostInventory::majorOf(const VirtualDriverInfo& driver) const {
  return static_cast<int>(numberAt(driverOptions_.value(driver.name, nlohmann::json::object()),
                                   "major", driver.defaultMajor));
}

bool HostInventory::procScsiOption(const VirtualDriverInfo& driver) const {
  return flagAt(driverOptions_.value(driver.name, nlohmann::json::object()), "procScsi",
                driver.defaultProcScsi);
}

// A driver counts as loaded when "drivers" names it or any controller uses it, so a driver can be
// listed with no controller.
bool HostInventory::loaded(const VirtualDriverInfo& driver) const {
  return driverOptions_.contains(driver.name) ||
         std::any_of(controllers_.begin(), controllers_.end(),
                     [&](const VirtualController& c) { return c.driver == &driver; });
}

bool HostInventory::hasProcScsiDirectory(const std::string& name) const {
  const VirtualDriverInfo* driver = virtualDriverNamed(name);
  // A /proc/scsi directory exists only for a known, loaded driver whose procScsi option is on.
  return driver != nullptr && loaded(*driver) && procScsiOption(*driver);
}

// The first match in array order wins; every VM controller has minor 0, so their majors tell them
// apart.
const VirtualController* HostInventory::controllerForDevice(int major, int minor) const {
  for (const VirtualController& controller : controllers_)
    if (controller.major == major && controller.minor == minor) return &controller;
  return nullptr;
}

const VirtualController* HostInventory::controllerForHost(int host) const {
  for (const VirtualController& controller : controllers_)
    if (controller.host == host) return &controller;
  return nullptr;
}

std::string HostInventory::procDevicesText() const {
  // Lines sorted by major number, as the kernel lists them.
  std::multimap<int, std::string> drivers;
  for (const VirtualDriverInfo& driver : virtualDrivers()) {
    if (driver.virtualMachine) continue;
    if (loaded(driver)) drivers.emplace(majorOf(driver), driver.prefix);
  }
  // VM drivers are skipped above and listed per controller instead, as prefix plus node: node 3 of
  // zw-5xxx_vm40 under major 230 reads "230 ztavm3".
  for (const VirtualController& controller : controllers_)
    if (controller.driver->virtualMachine)
      drivers.emplace(controller.major,
                      controller.driver->prefix + std::to_string(controller.node));

  std::string text = "Character devices:\n";
  for (const char* line : kStandardCharacterDevices) text += std::string(line) + "\n";
  // The multimap sorts by major and keeps equal majors in insertion order; %3d pads the number to
  // three columns like the standard lines.
  for (const auto& [major, name] : drivers) {
    char line[64];
    std::snprintf(line, sizeof line, "%3d %s\n", major, name.c_str());
    text += line;
  }
  // The host's extra lines come after the driver lines, still inside the character section.
  for (const std::string& line : extraDeviceLines_) text += line + "\n";
  text += "\nBlock devices:\n";
  for (const char* line : kStandardBlockDevices) text += std::string(line) + "\n";
  return text;
}

}  // namespace zt::vhost
