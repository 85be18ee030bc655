/*
 * Works out the battery column by reading the online state, unit presence, pack presence and
 * status in that order. It stops at the first read that rules out a status.
 */
#include "objects/controller/battery_column.h"

#include "mgmt/operations.h"
#include "shell/management_error.h"

namespace {

const char* const kBatteryStatusTexts[] = {
    "OK", "-", "NoBattery", "Testing", "Charging", "Fault", "Error", "WeakBat", "Failed",
};

/// "On", "Off", or "-" when the state cannot be read.
std::string onlineStateText(zt::ObjectId controller) {
  int online = 0;
  if (mgmt_get_bbu_online_state(controller, &online) != 0) return "-";
  return online == 1 ? "On" : "Off";
}

}  // namespace

std::string batteryStatusText(int status) {
  constexpr int kCount = static_cast<int>(sizeof kBatteryStatusTexts / sizeof *kBatteryStatusTexts);
  // The table has nine entries, so 0 gives "OK", 8 gives "Failed", and 9 or −1 give "Unknown".
  return status >= 0 && status < kCount ? kBatteryStatusTexts[status] : "Unknown";
}

std::string batteryColumnText(zt::ObjectId controller, int architecture) {
  if (architecture < 4) return "-";
  // A failed online read gives "-", not "Off", so the checks go on.
  if (onlineStateText(controller) == "Off") return "Off";
  int present = 0;
  if (mgmt_get_bbu_present(controller, &present) != 0) raiseManagementError();
  if (present != 1) return "-";
  int pack = 0;
  if (mgmt_get_bbu_battery_present(controller, &pack) != 0 || pack != 1) return "-";
  int status = 0;
  if (mgmt_get_bbu_status(controller, &status) != 0) raiseManagementError();
  return batteryStatusText(status);
}
