// Faults injected into the virtual host. Each fault is an object of the
// system file's "faults" list: what it matches, how often, and what it does.
//
//   match:  "op"        seam call: "ioctl" (default), "open", "read", "write"
//           "path"      exact path (for ioctl: the device node opened)
//           "request"   ioctl request code (0x101..0x108, 0x1C, 0x1F)
//           "parameter" "0xTTTT:I": only parameter commands of that table/index
//           "skip"      matching attempts let through before it spoils any (default 0)
//           "times"     attempts it spoils (default 1); the fault is removed after
//   effect: "errno"          the call fails with this errno (name or number)
//           "driverStatus"   the driver answers this header status (e.g. 0x1002)
//           "firmwareError"  the firmware fails the command with this code,
//           "details"        [first text, second text]
//           "legacyStatus", "legacyFlags"  a legacy packet comes back with these
//
// Numbers may be JSON numbers or "0x..." texts.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "vhost/system_schema.h"

namespace zt::vhost {

/// A call as faults see it.
struct FaultSite {
  std::string op;     ///< "ioctl", "open", "read", "write"
  std::string path;   ///< path of the file or node
  long request = -1;  ///< ioctl request code
  int table = -1;     ///< parameter commands: table id (without its flag bit)
  int index = -1;
  std::string access;  ///< parameter commands: "read" or "write"
};

class FaultInjector {
 public:
  /// Works on system["faults"]; the document must outlive the injector.
  explicit FaultInjector(nlohmann::json& system) : system_(system) {}

  /// The first fault that matches the site, with one of its times used up
  /// (the fault leaves the list when none are left); nullopt when none matches.
  std::optional<nlohmann::json> take(const FaultSite& site);

 private:
  nlohmann::json& system_;
};

/// errno of an "errno" effect (a name such as "EBUSY" or a number); 0 when absent or unknown.
int faultErrno(const nlohmann::json& fault);
/// Name of an errno value for traces ("EBUSY"), or its number.
std::string errnoName(int value);

/// Why a fault of the file could never be used (an op the host has no
/// calls of, an errno it cannot name, no effect, a parameter it cannot
/// match), with the key within the fault ("" for the fault as a whole); an
/// empty reason when it is usable.
SchemaProblem checkFault(const nlohmann::json& fault);

/// A fault from zt_vhost's words ("key=value"); throws std::invalid_argument
/// with the reason when a word is not understood or the fault could not be used.
nlohmann::json faultFromWords(const std::vector<std::string>& words);

}  // namespace zt::vhost
