// A create request as the back ends receive it.
#pragma once

#include <cstdint>

#include "mgmt/id_list.h"

namespace zt {

struct CreateUnitRequest {
  const IdList* drives = nullptr;
  int typeCode = 0;
  int stripeCode = 0;
  /// RAID 50: drives per subunit asked for; 0 otherwise.
  int drivesPerSubunit = 0;
  int makeOsAware = 0;
  /// Volume sizes in KB (null with a count of 0 for an uncarved unit).
  const uint64_t* volumeSizes = nullptr;
  int volumeCount = 0;
};

}  // namespace zt
