// The kernel driver families of the controller family, in the order
// discovery searches them, with their device node prefixes.
#pragma once

namespace zt {

enum class Discovery { kPhysical, kVirtualMachine };

struct DriverFamily {
  const char* prefix;  ///< device node prefix under /dev
  const char* driver;  ///< driver name, as in /proc/scsi/<driver> and the stats files
  Discovery discovery;
};

constexpr DriverFamily kDriverFamilies[] = {
    {"zte", "zw-xxxx", Discovery::kPhysical},
    {"zta", "zw-5xxx", Discovery::kPhysical},
    {"ztn", "zw-nv", Discovery::kPhysical},
    {"ztl", "zw-sas", Discovery::kPhysical},
    {"ztavm", "zw-5xxx_vm40", Discovery::kVirtualMachine},
    {"ztlvm", "zw-sas_vm40", Discovery::kVirtualMachine},
    {"ztavm", "zw-5xxx_vm50", Discovery::kVirtualMachine},
    {"ztlvm", "zw-sas_vm50", Discovery::kVirtualMachine},
};

/// Family letters at kFamilyLetterOffset of a device path.
constexpr char kLegacyFamilyLetter = 'e';
constexpr char kSasFamilyLetter = 'l';
constexpr char kVirtualNodeLetter = 'v';

}  // namespace zt
