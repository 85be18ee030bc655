#include "vhost/presets.h"

#include <cstdio>

#include "vhost/default_system.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// 2026-01-01 00:00:00 UTC: presets start their clocks here.
constexpr int64_t kPresetClock = 1767225600;

/// A controller of the family as a preset describes it.
struct ControllerSpec {
  const char* driver;
  int host;
  int archId;
  int featureWord;
  int featureLevel;
  const char* model;
  int ports;
  int drives;        ///< drives on ports 0..drives-1
  int unitVolumes;   ///< one unit 0 with this many volumes; 0 for none
};

std::string serialFor(const char* prefix, int host, int number) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%02d%05d", prefix, host, number);
  return text;
}

/// Invented drive models, taken in turn.
const char* const kDriveModels[] = {"Halvard HV1000-S2", "Orrin OR2T-7K", "Quillon QS480-SSD",
                                    "Brennic BX4T-SAS"};

json drivesFor(const ControllerSpec& spec) {
  json drives = json::array();
  for (int port = 0; port < spec.drives; ++port) {
    drives.push_back({{"port", port},
                      {"model", kDriveModels[port % 4]},
                      {"serial", serialFor("HV", spec.host, port + 1)},
                      {"firmware", "HV2.17"},
                      {"capacity", 1953525168},
                      {"unit", spec.unitVolumes > 0 && port < 2 ? 0 : 255},
                      {"status", 0x81}});
  }
  return drives;
}

json eventsFor(const ControllerSpec& spec) {
  if (std::string(spec.driver) == "zw-xxxx")
    return json::array({{{"code", 1}, {"param", 0}}, {{"code", 11}, {"param", 0}}});
  return json::array({
      {{"seq", 1}, {"time", kPresetClock - 7200}, {"code", 0x0001}, {"severity", 3}, {"param", ""}, {"description", ""}},
      {{"seq", 2}, {"time", kPresetClock - 3600}, {"code", 0x0031}, {"severity", 3}, {"param", ""}, {"description", ""}},
      {{"seq", 3}, {"time", kPresetClock - 60}, {"code", 0x001A}, {"severity", 3}, {"param", "port=1"}, {"description", ""}},
  });
}

json controllerFor(const ControllerSpec& spec) {
  json controller = {
      {"driver", spec.driver},
      {"host", spec.host},
      {"model", spec.model},
      {"serial", serialFor("ZL", spec.host, 4711)},
      {"firmwareVersion", "FE9X 4.10.00.027"},
      {"monitorVersion", "BE9X 4.08.00.004"},
      {"biosVersion", "BG9X 2.08.00.009"},
      {"pcbVersion", "Rev 032"},
      {"achipVersion", "3.20"},
      {"pchipVersion", "1.60"},
      {"memorySize", 256},
      {"ports", spec.ports},
      {"drives", drivesFor(spec)},
      {"events", eventsFor(spec)},
  };
  if (std::string(spec.driver) != "zw-xxxx") {
    controller["archId"] = spec.archId;
    controller["featureWord"] = spec.featureWord;
    controller["featureLevel"] = spec.featureLevel;
    controller["enclosureProtocol"] = 1;
  }
  if (spec.unitVolumes > 0)
    controller["units"] = json::array({{{"number", 0},
                                        {"volumes", spec.unitVolumes},
                                        {"name", "data"},
                                        {"serial", serialFor("U", spec.host, 1)},
                                        {"capacity", 3907029168LL}}});
  return controller;
}

json systemOf(const char* hostName, const std::vector<ControllerSpec>& specs) {
  json system = {
      {"version", 1},
      {"host", {{"name", hostName}, {"uid", 0}, {"machine", "x86_64"}, {"clock", kPresetClock}}},
      {"controllers", json::array()},
      {"scsiDevices", json::array()},
  };
  for (const ControllerSpec& spec : specs) {
    system["controllers"].push_back(controllerFor(spec));
    for (int lun = 0; lun < spec.unitVolumes; ++lun)
      system["scsiDevices"].push_back(std::to_string(spec.host) + ":0:0:" + std::to_string(lun));
  }
  return system;
}

json singleController(const ControllerSpec& spec) { return systemOf("vhost01.lab.example", {spec}); }

json arch3() { return singleController({"zw-xxxx", 0, 0, 0, 0, "ZC-2208", 8, 4, 1}); }
json arch4() { return singleController({"zw-5xxx", 0, 4, 0, 30, "ZC-5108", 8, 4, 1}); }
json arch6() { return singleController({"zw-5xxx", 0, 6, 0, 35, "ZC-5216M", 16, 6, 1}); }
json arch7() { return singleController({"zw-sas", 0, 7, 0x200, 37, "ZC-5224ML", 24, 6, 1}); }
json arch8() { return singleController({"zw-sas", 0, 8, 0, 37, "ZC-6016S", 16, 8, 1}); }
json arch9() { return singleController({"zw-nv", 0, 9, 0, 37, "ZC-7008N", 8, 4, 0}); }
json arch10() { return singleController({"zw-sas", 0, 10, 0, 37, "ZC-6216SE", 16, 8, 2}); }

json mixed() {
  return systemOf("vhost01.lab.example",
                  {{"zw-sas", 0, 10, 0, 37, "ZC-6216SE", 16, 8, 2},
                   {"zw-sas", 1, 8, 0, 37, "ZC-6016S", 16, 6, 1},
                   {"zw-5xxx", 2, 6, 0, 35, "ZC-5216M", 16, 4, 1},
                   {"zw-5xxx", 3, 5, 0, 30, "ZC-5108", 8, 4, 0},
                   {"zw-xxxx", 4, 0, 0, 0, "ZC-2208", 8, 2, 1}});
}

json large() {
  return systemOf("vhost-large.lab.example",
                  {{"zw-sas", 0, 10, 0, 37, "ZC-6232SE", 128, 128, 4},
                   {"zw-sas", 1, 10, 0, 37, "ZC-6232SE", 128, 128, 4},
                   {"zw-sas", 2, 10, 0, 37, "ZC-6232SE", 128, 128, 4},
                   {"zw-sas", 3, 10, 0, 37, "ZC-6232SE", 128, 128, 4}});
}

json virtualMachine() {
  return systemOf("guest01.lab.example", {{"zw-sas_vm50", 0, 8, 0, 37, "ZC-6016S", 16, 4, 1},
                                          {"zw-5xxx_vm40", 1, 6, 0, 35, "ZC-5216M", 16, 4, 1}});
}

}  // namespace

const std::vector<Preset>& presets() {
  static const std::vector<Preset> list = {
      {"arch3", "one controller of architecture 3 (legacy driver zw-xxxx)", arch3},
      {"arch4", "one controller of architecture 4 (zw-5xxx)", arch4},
      {"arch6", "one controller of architecture 6 (zw-5xxx)", arch6},
      {"arch7", "one controller of architecture 7 (zw-sas, sysfs)", arch7},
      {"arch8", "one controller of architecture 8 (zw-sas, sysfs)", arch8},
      {"arch9", "one controller of architecture 9 (zw-nv)", arch9},
      {"arch10", "one controller of architecture 10 (zw-sas, sysfs)", arch10},
      {"default", "mixed: architectures 10, 8, 6, 4 and 3 on hosts 0..4", mixed},
      {"large", "four controllers of architecture 10 with 128 ports each", large},
      {"vm", "two controllers behind virtual-machine drivers (zw-sas_vm50, zw-5xxx_vm40)",
       virtualMachine},
  };
  return list;
}

const Preset* findPreset(const std::string& name) {
  for (const Preset& preset : presets())
    if (name == preset.name) return &preset;
  return nullptr;
}

nlohmann::json defaultSystem() { return findPreset("default")->build(); }

}  // namespace zt::vhost
