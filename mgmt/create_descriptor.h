// The configuration descriptor sent with a create or migrate command, and
// the checks of the request that need no controller: drive count, stripe
// and the drives per RAID-50 subunit. Pure functions; each check answers 0
// or the API error that refuses the request.
#pragma once

#include <cstdint>
#include <vector>

#include "mgmt/unit_descriptor.h"

namespace zt {

/// What a new unit is made of.
struct CreateLayout {
  int typeCode = 0;    ///< UnitTypeCode of the unit asked for
  int stripeCode = 0;  ///< stripe of 2^(c-1) KB
  std::vector<int> ports;
  int drivesPerSubunit = 0;  ///< RAID 50: as resolved by raid50GroupSize
  /// Volume sizes in KB; empty for a unit that is not carved.
  std::vector<uint64_t> volumeKilobytes;
};

/// 0x1A for a drive count the type does not take, 0x21 for a type that
/// cannot be created.
uint32_t checkCreateDriveCount(int typeCode, size_t drives);
/// 0x1B for a stripe code the striped type does not take (16, 64 and 256 KB;
/// RAID 6 not 16 KB). Other types take any code.
uint32_t checkCreateStripe(int typeCode, int stripeCode);
/// The drives per subunit of a RAID 50 of `drives` drives when `asked` were
/// asked for: fixed for 6, 8, 9 and 10 drives, else one of the sizes the
/// count divides into. 0x23 for any other combination.
uint32_t raid50GroupSize(size_t drives, int asked, int* group);

/// The descriptor nodes in pre-order; the layout must have passed the checks
/// above (RAID 50 with its resolved group size).
std::vector<DescriptorNode> buildCreateDescriptor(const CreateLayout& layout);

/// Byte offsets of a volume node.
constexpr size_t kVolumeIndexByte = 2;
constexpr size_t kVolumeStartByte = 4;
constexpr size_t kVolumeSizeByte = 12;

}  // namespace zt
