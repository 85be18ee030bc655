// The SCSI devices the virtual host's SCSI layer lists: one "H:C:T:L" text
// per device in the system file's "scsiDevices", in the order added. The
// control file /proc/scsi/scsi and the sysfs scan and delete files change it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zt::vhost {

struct ScsiAddress {
  int host = 0;
  int channel = 0;
  int target = 0;
  int lun = 0;

  std::string text() const;  ///< "H:C:T:L"
  bool operator==(const ScsiAddress& other) const;
};

/// Parses "H:C:T:L"; false when the text is not one.
bool parseScsiAddress(const std::string& text, ScsiAddress* address);

class ScsiDeviceList {
 public:
  /// Works on system["scsiDevices"]; the document must outlive the list.
  explicit ScsiDeviceList(nlohmann::json& system) : system_(system) {}

  std::vector<ScsiAddress> devices() const;
  bool contains(const ScsiAddress& address) const;
  void add(const ScsiAddress& address);
  void remove(const ScsiAddress& address);

  /// The text of /proc/scsi/scsi.
  std::string controlFileText() const;

 private:
  nlohmann::json& system_;
};

}  // namespace zt::vhost
