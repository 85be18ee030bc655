/*
 * Runs the controller's battery unit ("bbu") through a timed capacity test. startBatteryTest sets
 * Testing with "stepSeconds" at 0, and advanceBatteryTest adds the elapsed seconds, moving to
 * Charging after kBatteryTestSeconds and to OK after kBatteryChargeSeconds more. stopBatteryTest
 * cuts a test short into Charging, and runHighCurrentTest only records a lowered voltage. Each
 * step posts a message table 4 event.
 */
#include "vhost/firmware/battery_testing.h"

#include <algorithm>
#include <string>

#include "vhost/json_values.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// Message table 4 codes of the battery's events.
enum BatteryEvent : uint16_t {
  kEventBatteryTestStarted = 0x004E,
  kEventBatteryTestCompleted = 0x0050,
  kEventBatteryHealthCheckStarted = 0x0051,
  kEventBatteryHealthCheckCompleted = 0x0052,
  kEventBatteryChargingStarted = 0x0055,
  kEventBatteryChargingCompleted = 0x0056,
};

/// "14-Nov-2025", the form the battery keeps its dates in.
std::string batteryDate(time_t when) {
  std::tm day{};
  char text[16] = "";
  if (gmtime_r(&when, &day) != nullptr) std::strftime(text, sizeof text, "%d-%b-%Y", &day);
  return text;
}


/// Millivolts the battery's voltage drops under the high-current load.
constexpr int64_t kHighCurrentDropMillivolts = 150;

void startCharging(json& battery, const EventPoster& post) {
  battery["status"] = "Charging";
  // Restarting the count times the charge from the switch, not from the start of the test.
  battery["stepSeconds"] = 0;
  post(kEventBatteryChargingStarted, kSeverityInformation, "");
}

}  // namespace

void startBatteryTest(json& controller, const EventPoster& post) {
  json& battery = controller["bbu"];
  battery["status"] = "Testing";
  battery["ready"] = false;
  battery["stepSeconds"] = 0;
  post(kEventBatteryTestStarted, kSeverityInformation, "");
}

void runHighCurrentTest(json& controller, const EventPoster& post) {
  json& battery = controller["bbu"];
  post(kEventBatteryHealthCheckStarted, kSeverityInformation, "");
  // Never below zero: 4100 mV at rest gives 3950 under load, and 100 gives 0.
  battery["highCurrentVoltage"] =
      std::max<int64_t>(0, numberAt(battery, "voltage", 0) - kHighCurrentDropMillivolts);
  post(kEventBatteryHealthCheckCompleted, kSeverityInformation, "");
}

void stopBatteryTest(json& controller, const EventPoster& post) {
  json& battery = controller["bbu"];
  // A charging or resting battery is left as it is.
  if (textAt(battery, "status") != "Testing") return;
  startCharging(battery, post);
}

void advanceBatteryTest(json& controller, int64_t seconds, time_t now, const EventPoster& post) {
  if (seconds <= 0 || !controller.contains("bbu")) return;
  json& battery = controller["bbu"];
  const std::string status = textAt(battery, "status");
  // Without "stepSeconds" nothing is timed, even when the status says Testing.
  if (!battery.contains("stepSeconds") || (status != "Testing" && status != "Charging")) return;
  int64_t step = numberAt(battery, "stepSeconds", 0) + seconds;
  if (textAt(battery, "status") == "Testing") {
    if (step < kBatteryTestSeconds) {
      battery["stepSeconds"] = step;
      return;
    }
    // now is the clock after the whole move, not the moment the test ran out.
    battery["lastTestDate"] = batteryDate(now);
    post(kEventBatteryTestCompleted, kSeverityInformation, "");
    startCharging(battery, post);
    // The overrun carries into the charge: 3000 seconds into the test plus 1000 gives 4000, so the
    // test ends and charging starts at 400.
    step -= kBatteryTestSeconds;
  }
  if (step < kBatteryChargeSeconds) {
    battery["stepSeconds"] = step;
    return;
  }
  // Removing the count makes later calls return at once.
  battery.erase("stepSeconds");
  battery["status"] = "OK";
  battery["ready"] = true;
  post(kEventBatteryChargingCompleted, kSeverityInformation, "");
}

}  // namespace zt::vhost
