// The value texts of unit reports: type and status names, the composed
// status of RAID-6 units, the percentage, stripe, size and cache columns.
// Pure functions of values read from the controller, so every rule can be
// checked without a controller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mgmt/unit_codes.h"

/// The type text of any type code read from the controller (subunit rows,
/// controller reports): "RAID-5", "DISK", "SUBUNIT", ..., "UNKNOWN".
std::string unitTypeText(int typeCode);

/// True for the four states whose background task can be paused.
bool isTaskStatus(int status);

/// "OK", "VERIFYING", ...; `taskRunning` false selects the paused form
/// ("VERIFY-PAUSED", ...) of the four task states.
std::string unitStatusText(int status, bool taskRunning = true);

/// The status of a RAID-6 unit composed from its components' status bytes;
/// "-" when there are none.
std::string raid6StatusText(const std::vector<int>& componentStatuses);

/// What a RAID-6 status text says about its background tasks.
bool raid6TextIsRebuilding(const std::string& text);
bool raid6TextIsVerifying(const std::string& text);

/// The two percentage columns of a unit row (%RCmpl and %V/I/M).
struct PercentColumns {
  std::string rebuild = "-";
  std::string other = "-";
};

/// A unit other than RAID-6 with subunits: its own percentage goes to the
/// column its status selects.
PercentColumns unitPercentColumns(int status, int percent);

/// One component of a RAID-6 unit as the percentage columns need it.
struct Raid6Component {
  int status = zt::kUnitOk;
  int percent = 0;
  bool running = false;
};

/// Integer averages of the rebuilding components and of the verifying,
/// initializing or migrating ones, each marked "(A)" when any of its group
/// runs and "(P)" otherwise.
PercentColumns raid6PercentColumns(const std::vector<Raid6Component>& components);

/// The percent-complete value with "%" while a task state is shown, else "-".
std::string taskPercentText(int status, int percent);

/// The Size(GB) column: blocks / 2^21 in default stream formatting.
std::string unitSizeText(std::uint64_t blocks);

/// The Stripe column from a stripe size in KB: "64K", or "-" for 0 and
/// 0xFFFFFFFF.
std::string stripeTextFromKb(std::uint32_t kilobytes);

/// The stripe code for a size in KB (8 KB -> 4 ... 1024 KB -> 11); 0 for
/// any other size.
int stripeCodeFromKb(std::uint32_t kilobytes);

/// Read-cache modes as the controller reports them.
namespace read_cache {
constexpr int kOff = 0;
constexpr int kBasic = 1;
constexpr int kIntelligent = 2;
}  // namespace read_cache

/// The Cache column: "RbW", "RiW", "W", "Rb", "OFF", ... where read-cache
/// settings exist, else "ON"/"OFF" from the write cache alone.
std::string unitCacheText(bool readCacheSupported, int readCacheMode, bool writeCacheOn);

/// "on"/"off"/"unknown" for a policy byte 1/0/other.
std::string onOffUnknown(int value);
