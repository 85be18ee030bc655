/*
 * Serves the simulated /proc, /sys and /dev trees from the system JSON and the inventory built
 * from it. Every call first normalizes and splits a path, then looks it up in its tree to get a
 * TreeEntry. resolve follows /dev links, and stat, list, openFile and openDevice build their
 * answers from the entry it returns. File contents are generated whole at open from the inventory
 * and each controller's firmware. Writes to the control, scan and delete files change the SCSI
 * device list, while mknod and unlink edit the system's "dev" object and add a trace line.
 */
#include "vhost/virtual_tree.h"

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "vhost/dev_nodes.h"
#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

// resolve looks a path up at most kLinkHops + 1 times. So a chain of 8 links resolves, while a 9th
// link, or a link to itself, gives ELOOP.
constexpr int kLinkHops = 8;

// Skips the first character, which is '/' in every path here, and drops empty parts. So
// "/sys//class/" gives {"sys", "class"} and "/" gives nothing.
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

TreeEntry directory() {
  return TreeEntry{TreeEntry::kDirectory};
}
TreeEntry file(bool readable, bool writable) {
  TreeEntry entry{TreeEntry::kFile};
  entry.readable = readable;
  entry.writable = writable;
  return entry;
}

/// "host12" -> 12; -1 for any other name.
int hostNumberOf(const std::string& name) {
  // Rejects "host" alone and any name with a non-digit after it before calling atoi, which would
  // otherwise read "host1x" as 1.
  if (name.compare(0, 4, "host") != 0 || name.size() == 4) return -1;
  for (size_t i = 4; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return -1;
  return std::atoi(name.c_str() + 4);
}

bool isNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool isSas(const VirtualController& controller) {
  return std::strcmp(controller.driver->name, "zw-sas") == 0;
}

/// Attribute files of a SCSI host directory: name, readable, writable.
struct HostAttribute {
  const char* name;
  bool readable;
  bool writable;
  bool sasOnly;  ///< physical `zw-sas` hosts only
  // controllerOnly: the file exists only on a host that a controller drives. For those files,
  // sasOnly true picks zw-sas hosts and false picks hosts of the other drivers.
  bool controllerOnly;
};
// Directories list these files in table order, e.g. a zw-sas host lists proc_name, scan, then the
// three zelto files.
constexpr HostAttribute kHostAttributes[] = {
    {"proc_name", true, false, false, false},
    {"scan", false, true, false, false},
    {"stats", true, false, false, true},
    {"zelto_stats", true, false, true, true},
    {"zelto_compat_info", true, false, true, true},
    {"zelto_aen_read", true, false, true, true},
};

bool hostHas(const HostAttribute& attribute, const VirtualController* controller) {
  if (!attribute.controllerOnly) return true;
  // A host without a controller gets only the two attributes that are not controllerOnly.
  if (controller == nullptr) return false;
  if (attribute.sasOnly) return isSas(*controller);
  return !isSas(*controller);
}

// Drops trailing newlines and spaces only, so a command ending in "\n" parses like one without it.
std::string trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

VirtualTree::VirtualTree(nlohmann::json& system, const HostInventory& inventory,
                         std::vector<std::unique_ptr<VirtualFirmware>>& firmware,
                         RequestTrace& trace)
    : system_(system), inventory_(inventory), firmware_(firmware), trace_(trace), scsi_(system) {}

// Matches whole first components only: "/proc" and "/proc/x" are covered, "/process" is not.
bool VirtualTree::covers(const std::string& path) {
  for (const char* tree : {"/proc", "/sys", "/dev"}) {
    const size_t length = std::strlen(tree);
    if (path.compare(0, length, tree) == 0 && (path.size() == length || path[length] == '/'))
      return true;
  }
  return false;
}

// Collapses runs of '/' and removes trailing ones, keeping a lone "/". So "//dev//zta0/" becomes
// "/dev/zta0"; "." and ".." parts are left as they are.
std::string VirtualTree::normalize(const std::string& path) {
  std::string out;
  for (char c : path)
    if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// Creates "dev", or replaces a value that is not an object, so mknod always has an object to write
// into.
nlohmann::json& VirtualTree::devEntries() {
  nlohmann::json& dev = system_["dev"];
  if (!dev.is_object()) dev = nlohmann::json::object();
  return dev;
}

// Leaves the state alone and treats a missing or non-object "dev" as empty.
const nlohmann::json& VirtualTree::devEntries() const {
  static const nlohmann::json empty = nlohmann::json::object();
  const auto found = system_.find("dev");
  return found != system_.end() && found->is_object() ? *found : empty;
}

VirtualFirmware& VirtualTree::firmwareOf(const VirtualController& controller) const {
  return *firmware_[controller.index];
}

const VirtualController* VirtualTree::controllerOfHostEntry(const std::string& entry) const {
  return inventory_.controllerForHost(hostNumberOf(entry));
}

// Only /dev itself and its direct entries exist. An entry whose value is not a string, or that
// parseDevNode rejects, counts as missing like an absent one. Kind 'l' is a link, 'b' a block node
// and any other parsed kind a char node.
TreeEntry VirtualTree::lookupDev(const std::vector<std::string>& parts) const {
  if (parts.size() == 1) return directory();
  if (parts.size() != 2) return {};
  const auto found = devEntries().find(parts[1]);
  DevNode node;
  if (found == devEntries().end() || !found->is_string() ||
      !parseDevNode(found->get<std::string>(), &node))
    return {};
  TreeEntry entry;
  entry.kind = node.kind == 'l'   ? TreeEntry::kSymlink
               : node.kind == 'b' ? TreeEntry::kBlockDevice
                                  : TreeEntry::kCharDevice;
  entry.major = node.major;
  entry.minor = node.minor;
  entry.target = node.target;
  return entry;
}

// Serves /proc, /proc/devices, /proc/scsi, the control file /proc/scsi/scsi when the inventory has
// one, and the /proc/scsi/<driver> folders it reports. /proc/scsi/<driver>/<host> exists only when
// that host's controller uses that driver, e.g. /proc/scsi/zw-5xxx/2 for a zw-5xxx controller on
// host 2.
TreeEntry VirtualTree::lookupProc(const std::vector<std::string>& parts) const {
  if (parts.size() == 1) return directory();
  if (parts.size() == 2 && parts[1] == "devices") return file(true, false);
  if (parts.size() < 2 || parts[1] != "scsi") return {};
  if (parts.size() == 2) return directory();
  if (parts.size() == 3 && parts[2] == "scsi")
    return inventory_.hasProcScsiControlFile() ? file(true, true) : TreeEntry{};
  if (!inventory_.hasProcScsiDirectory(parts[2])) return {};
  if (parts.size() == 3) return directory();
  if (parts.size() != 4 || !isNumber(parts[3])) return {};
  const VirtualController* controller = inventory_.controllerForHost(std::atoi(parts[3].c_str()));
  return controller != nullptr && parts[2] == controller->driver->name ? file(true, false)
                                                                       : TreeEntry{};
}

// The six fixed folders must match exactly. A host folder must be in the inventory's host list,
// and its files follow kHostAttributes. A device folder must parse as an address that is in the
// device list, and holds only the write-only delete file.
TreeEntry VirtualTree::lookupSys(const std::vector<std::string>& parts) const {
  static const std::vector<std::vector<std::string>> kDirectories = {
      {"sys"},        {"sys", "class"},       {"sys", "class", "scsi_host"},
      {"sys", "bus"}, {"sys", "bus", "scsi"}, {"sys", "bus", "scsi", "devices"}};
  for (const auto& known : kDirectories)
    if (parts == known) return directory();
  if (parts.size() >= 4 && parts[1] == "class" && parts[2] == "scsi_host") {
    const int host = hostNumberOf(parts[3]);
    const auto& hosts = inventory_.scsiHosts();
    if (host < 0 || std::find(hosts.begin(), hosts.end(), host) == hosts.end()) return {};
    if (parts.size() == 4) return directory();
    if (parts.size() != 5) return {};
    const VirtualController* controller = inventory_.controllerForHost(host);
    for (const HostAttribute& attribute : kHostAttributes)
      if (parts[4] == attribute.name && hostHas(attribute, controller))
        return file(attribute.readable, attribute.writable);
    return {};
  }
  if (parts.size() >= 5 && parts[1] == "bus" && parts[2] == "scsi" && parts[3] == "devices") {
    ScsiAddress address;
    if (!parseScsiAddress(parts[4], &address) || !scsi_.contains(address)) return {};
    if (parts.size() == 5) return directory();
    if (parts.size() == 6 && parts[5] == "delete") return file(false, true);
  }
  return {};
}

// Anything outside the three trees gets the empty entry, which resolve and stat treat as missing.
TreeEntry VirtualTree::lookup(const std::string& path) const {
  const std::vector<std::string> parts = split(normalize(path));
  if (parts.empty()) return {};
  if (parts[0] == "dev") return lookupDev(parts);
  if (parts[0] == "proc") return lookupProc(parts);
  if (parts[0] == "sys") return lookupSys(parts);
  return {};
}

// Follows links until it reaches a non-link. A relative target is read as a name under /dev (e.g.
// "vmhba0" becomes "/dev/vmhba0"), and a target outside the three trees gives ENOENT. resolved
// receives the final path and entry its lookup.
int VirtualTree::resolve(const std::string& path, std::string* resolved, TreeEntry* entry) const {
  std::string current = normalize(path);
  for (int hop = 0; hop <= kLinkHops; ++hop) {
    *entry = lookup(current);
    if (entry->kind != TreeEntry::kSymlink) {
      *resolved = current;
      return entry->kind == TreeEntry::kMissing ? ENOENT : 0;
    }
    current = entry->target[0] == '/' ? entry->target : "/dev/" + entry->target;
    if (!covers(current)) return ENOENT;  // links out of the simulated trees lead nowhere here
  }
  return ELOOP;
}

// With followLinks false a link describes itself, as lstat does; otherwise the link's target is
// described. The inode is a 31-bit hash of the final path, so a path keeps its number within a
// process. Folders get 0555 and devices 0600; files get 0444 and/or 0200 by their access.
int VirtualTree::stat(const std::string& path, bool followLinks, struct stat* result) const {
  TreeEntry entry;
  std::string resolved = normalize(path);
  if (followLinks) {
    if (const int error = resolve(path, &resolved, &entry)) return error;
  } else {
    entry = lookup(resolved);
    if (entry.kind == TreeEntry::kMissing) return ENOENT;
  }
  std::memset(result, 0, sizeof *result);
  result->st_dev = makedev(0, 5);
  result->st_ino = std::hash<std::string>{}(resolved)&0x7FFFFFFF;
  result->st_nlink = 1;
  result->st_blksize = 4096;
  switch (entry.kind) {
    case TreeEntry::kDirectory:
      result->st_mode = S_IFDIR | 0555;
      result->st_nlink = 2;
      break;
    case TreeEntry::kFile:
      result->st_mode = S_IFREG | (entry.readable ? 0444 : 0) | (entry.writable ? 0200 : 0);
      // /sys files report 4096 bytes and /proc files 0, whatever their generated text's length.
      result->st_size = resolved.compare(0, 5, "/sys/") == 0 ? 4096 : 0;
      break;
    case TreeEntry::kCharDevice:
    case TreeEntry::kBlockDevice:
      result->st_mode = (entry.kind == TreeEntry::kCharDevice ? S_IFCHR : S_IFBLK) | 0600;
      result->st_rdev =
          makedev(static_cast<unsigned>(entry.major), static_cast<unsigned>(entry.minor));
      break;
    case TreeEntry::kSymlink:
      result->st_mode = S_IFLNK | 0777;
      // A link's size is the length of its target.
      result->st_size = static_cast<off_t>(entry.target.size());
      break;
    case TreeEntry::kMissing:
      return ENOENT;
  }
  return 0;
}

// Only reached for folders, so parts has a shape lookupProc accepts. /proc/scsi lists the control
// file first, then drivers in virtualDrivers() order; /proc/scsi/<driver> lists the host numbers
// of that driver's controllers.
int VirtualTree::listProc(const std::vector<std::string>& parts,
                          std::vector<std::string>* names) const {
  if (parts.size() == 1) {
    names->insert(names->end(), {"devices", "scsi"});
  } else if (parts.size() == 2) {
    if (inventory_.hasProcScsiControlFile()) names->push_back("scsi");
    for (const VirtualDriverInfo& driver : virtualDrivers())
      if (inventory_.hasProcScsiDirectory(driver.name)) names->push_back(driver.name);
  } else {
    for (const VirtualController& controller : inventory_.controllers())
      if (parts[2] == controller.driver->name) names->push_back(std::to_string(controller.host));
  }
  return 0;
}

// Folder shapes come from lookupSys. Depth 2 is class or bus and depth 3 holds the hosts or
// "devices". At depth 4, class lists a host's attribute files and bus lists the device addresses;
// depth 5 is a device folder holding only "delete".
int VirtualTree::listSys(const std::vector<std::string>& parts,
                         std::vector<std::string>* names) const {
  if (parts.size() == 1) {
    names->insert(names->end(), {"bus", "class"});
  } else if (parts.size() == 2) {
    names->push_back(parts[1] == "class" ? "scsi_host" : "scsi");
  } else if (parts.size() == 3) {
    if (parts[1] == "class") {
      for (int host : inventory_.scsiHosts()) names->push_back("host" + std::to_string(host));
    } else {
      names->push_back("devices");
    }
  } else if (parts.size() == 4 && parts[1] == "class") {
    const VirtualController* controller = controllerOfHostEntry(parts[3]);
    for (const HostAttribute& attribute : kHostAttributes)
      if (hostHas(attribute, controller)) names->push_back(attribute.name);
  } else if (parts.size() == 4) {
    for (const ScsiAddress& device : scsi_.devices()) names->push_back(device.text());
  } else {
    names->push_back("delete");
  }
  return 0;
}

int VirtualTree::list(const std::string& path, std::vector<std::string>* names) const {
  TreeEntry entry;
  std::string resolved;
  // Resolving first means a link to a folder lists that folder.
  if (const int error = resolve(path, &resolved, &entry)) return error;
  if (entry.kind != TreeEntry::kDirectory) return ENOTDIR;
  const std::vector<std::string> parts = split(resolved);
  names->assign({".", ".."});
  if (parts[0] == "dev") {
    // Lists every key of "dev", in nlohmann::json's key order, even entries whose value does not
    // parse as a node.
    for (const auto& item : devEntries().items()) names->push_back(item.key());
    return 0;
  }
  return parts[0] == "proc" ? listProc(parts, names) : listSys(parts, names);
}

// Builds a file's whole text when it is opened; parts belong to a readable file that lookup
// accepted, and every readable /sys file is a host attribute. The zelto files are raw bytes: the
// compatibility struct cut to compatibilityFileSize(), and the event ring as kEventRingBytes of
// ControllerEvent records.
std::string VirtualTree::content(const std::vector<std::string>& parts) const {
  if (parts[0] == "proc") {
    if (parts[1] == "devices") return inventory_.procDevicesText();
    if (parts[2] == "scsi") return scsi_.controlFileText();
    const VirtualController* controller = inventory_.controllerForHost(std::atoi(parts[3].c_str()));
    // The per-host /proc file is a header line naming driver and host, followed by the firmware's
    // statistics.
    return "zelto " + std::string(controller->driver->name) + " host " + parts[3] + "\n" +
           firmwareOf(*controller).statsText(controller->driver->name);
  }
  const VirtualController* controller = controllerOfHostEntry(parts[3]);
  const std::string& name = parts[4];
  if (name == "proc_name")
    return controller != nullptr ? std::string(controller->driver->name) + "\n" : "ahci\n";
  VirtualFirmware& firmware = firmwareOf(*controller);
  if (name == "stats" || name == "zelto_stats") return firmware.statsText(controller->driver->name);
  if (name == "zelto_compat_info") {
    const CompatibilityInfo info = firmware.compatibilityInfo();
    return std::string(reinterpret_cast<const char*>(&info), firmware.compatibilityFileSize());
  }
  const std::vector<ControllerEvent> ring = firmware.eventRing();
  return std::string(reinterpret_cast<const char*>(ring.data()), kEventRingBytes);
}

// Checks access by O_ACCMODE: anything but O_WRONLY needs a readable file and anything but
// O_RDONLY a writable one, so O_RDWR needs both. For example, scan opened O_RDONLY gives EACCES. A
// folder gives EISDIR and a device node ENXIO. Only readable files get their content, taken now as
// a snapshot.
int VirtualTree::openFile(const std::string& path, int flags, std::string* text) const {
  TreeEntry entry;
  std::string resolved;
  if (const int error = resolve(path, &resolved, &entry)) return error;
  if (entry.kind == TreeEntry::kDirectory) return EISDIR;
  if (entry.kind != TreeEntry::kFile) return ENXIO;
  const int access = flags & O_ACCMODE;
  if ((access != O_WRONLY && !entry.readable) || (access != O_RDONLY && !entry.writable))
    return EACCES;
  text->clear();
  if (entry.readable) *text = content(split(resolved));
  return 0;
}

// Opens char nodes only, and the flags are not examined. A block node or a file gives ENXIO, and
// so does a char node whose major and minor no controller answers.
int VirtualTree::openDevice(const std::string& path, int,
                            const VirtualController** controller) const {
  TreeEntry entry;
  std::string resolved;
  if (const int error = resolve(path, &resolved, &entry)) return error;
  if (entry.kind == TreeEntry::kDirectory) return EISDIR;
  if (entry.kind != TreeEntry::kCharDevice) return ENXIO;
  *controller = inventory_.controllerForDevice(entry.major, entry.minor);
  return *controller != nullptr ? 0 : ENXIO;
}

// Adds the address only on channel 0 of a host with a controller, and only for a lun below the
// target unit's volume count. With a unit of 2 volumes, luns 0 and 1 appear, while lun 5 does
// nothing and reports no error.
void VirtualTree::scanDevice(const ScsiAddress& address) {
  const VirtualController* controller = inventory_.controllerForHost(address.host);
  if (controller == nullptr || address.channel != 0) return;
  if (address.lun < firmwareOf(*controller).unitVolumes(address.target)) scsi_.add(address);
}

// The %c after the lun turns any trailing text into a sixth conversion, so exactly five fields
// must match. "scsi add-single-device 2 0 1" (four) and "... 2 0 1 0 x" (six) both give EINVAL.
// add needs a known host but succeeds unchanged when nothing is behind the address; remove needs
// the address in the list.
int VirtualTree::writeControlFile(std::string_view data) {
  const std::string command = trimmed(data);
  char verb[32] = "";
  ScsiAddress address;
  char tail = 0;
  if (std::sscanf(command.c_str(), "scsi %31s %d %d %d %d%c", verb, &address.host, &address.channel,
                  &address.target, &address.lun, &tail) != 5)
    return EINVAL;
  const auto& hosts = inventory_.scsiHosts();
  if (std::strcmp(verb, "add-single-device") == 0) {
    if (std::find(hosts.begin(), hosts.end(), address.host) == hosts.end()) return ENXIO;
    scanDevice(address);
    return 0;
  }
  if (std::strcmp(verb, "remove-single-device") == 0) {
    if (!scsi_.contains(address)) return ENXIO;
    scsi_.remove(address);
    return 0;
  }
  return EINVAL;
}

// Takes "channel target lun", each a number or "-" for every value: channel 0 only, targets below
// kUnitLimit and luns 0 to 255. So "- - -" scans every target and lun on channel 0. A host without
// a controller accepts the write and finds nothing.
int VirtualTree::writeScan(int host, std::string_view data) {
  const std::string command = trimmed(data);
  char channel[16], target[16], lun[16], tail = 0;
  if (std::sscanf(command.c_str(), "%15s %15s %15s%c", channel, target, lun, &tail) != 3)
    return EINVAL;
  const VirtualController* controller = inventory_.controllerForHost(host);
  if (controller == nullptr) return 0;  // another host: nothing of ours to find
  auto values = [](const char* word, int limit) {
    std::vector<int> list;
    if (std::strcmp(word, "-") == 0)
      for (int i = 0; i < limit; ++i) list.push_back(i);
    else
      list.push_back(std::atoi(word));
    return list;
  };
  for (int c : values(channel, 1))
    for (int t : values(target, kUnitLimit))
      for (int l : values(lun, 256)) scanDevice(ScsiAddress{host, c, t, l});
  return 0;
}

// The trace line records the resolved path and raw data before the command runs, so refused
// commands are traced too. The three writable file kinds are told apart by path: the /proc control
// file, a host's scan file, and a device's delete file, which removes that device whatever was
// written.
int VirtualTree::write(const std::string& path, std::string_view data) {
  std::string resolved;
  TreeEntry entry;
  if (const int error = resolve(path, &resolved, &entry)) return error;
  trace_.add("write " + resolved + " \"" + std::string(data) + "\"");
  const std::vector<std::string> parts = split(resolved);
  if (parts[0] == "proc") return writeControlFile(data);
  if (parts[1] == "class") return writeScan(hostNumberOf(parts[3]), data);
  ScsiAddress address;
  parseScsiAddress(parts[4], &address);
  scsi_.remove(address);
  return 0;
}

// Only /dev/<name> can be made: paths outside /dev give EPERM, and /dev itself or deeper paths
// give ENOENT. The shape is checked before the uid. Then any existing entry, link or node, gives
// EEXIST, and a mode that is neither char nor block gives EINVAL. makedev(246, 4) as a char node
// is stored as "c 246:4".
int VirtualTree::mknod(const std::string& path, mode_t mode, dev_t device, unsigned uid) {
  const std::vector<std::string> parts = split(normalize(path));
  if (parts.size() != 2 || parts[0] != "dev")
    return parts.empty() || parts[0] != "dev" ? EPERM : ENOENT;
  if (uid != 0) return EPERM;
  if (lookup(path).kind != TreeEntry::kMissing) return EEXIST;
  if (!S_ISCHR(mode) && !S_ISBLK(mode)) return EINVAL;
  DevNode node;
  node.kind = S_ISCHR(mode) ? 'c' : 'b';
  node.major = static_cast<int>(major(device));
  node.minor = static_cast<int>(minor(device));
  devEntries()[parts[1]] = formatDevNode(node);
  trace_.add("mknod /dev/" + parts[1] + " " + formatDevNode(node));
  return 0;
}

// Removes a /dev link or node without following it. A path outside /dev gives EPERM, and a missing
// or deeper path gives ENOENT.
int VirtualTree::unlink(const std::string& path) {
  const std::vector<std::string> parts = split(normalize(path));
  if (parts.empty() || parts[0] != "dev") return EPERM;
  if (parts.size() != 2 || lookup(path).kind == TreeEntry::kMissing) return ENOENT;
  devEntries().erase(parts[1]);
  trace_.add("unlink /dev/" + parts[1]);
  return 0;
}

}  // namespace zt::vhost
