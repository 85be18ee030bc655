/*
 * Builds the JSON system descriptions that the virtual host loads, one per named preset. Each
 * controller starts from controllerBase, gets drives from addDrives, units from unitOf and, for
 * some architectures, a battery and enclosures. seatDrives edits drives by port, so it must run
 * after they exist. systemOf wraps the controllers with a host block and derives "scsiDevices"
 * from their units, so every unit change must come before it. presets() maps names to builder
 * functions, findPreset looks one up, and every build() call returns a fresh value.
 */
#include "vhost/presets.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "vhost/default_system.h"
#include "vhost/firmware/unit_configuration.h"

namespace zt::vhost {
namespace {

using nlohmann::json;

/// 2026-01-01 00:00:00 UTC: presets start their clocks here.
constexpr int64_t kPresetClock = 1767225600;

std::string serialFor(const char* prefix, int host, int number) {
  char text[32];
  // The host takes two digits and the number five, zero-padded: serialFor("HV", 0, 1003) is
  // "HV0001003". Wider values just lengthen the text.
  std::snprintf(text, sizeof text, "%s%02d%05d", prefix, host, number);
  return text;
}

/// An invented drive product line.
struct DriveKind {
  const char* model;
  const char* serialPrefix;
  const char* firmware;
  int64_t capacity;   ///< sectors
  int interfaceCode;  ///< 1 SATA, 3 SAS; +4 behind an enclosure
  int linkSpeedSupported;
  int linkSpeed;
  int spindleSpeed;  ///< 0 for solid state
};

constexpr DriveKind kSata1T{"Halvard HV1000-S2", "HV", "HV2.17", 1953525168LL, 1, 3, 2, 7200};
constexpr DriveKind kSata2T{"Orrin OR2T-7K", "OR", "OR03A", 3907029168LL, 1, 3, 2, 7200};
constexpr DriveKind kSsd480{"Quillon QS480-SSD", "QS", "Q1.4.2", 937703088LL, 1, 3, 2, 0};
constexpr DriveKind kSas4T{"Brennic BX4T-SAS", "BX", "B7C1", 7814037168LL, 3, 3, 2, 7200};
/// Larger than 32 bits of sectors.
constexpr DriveKind kSas6T{"Brennic BX6T-SAS", "BX", "B7C4", 11721045168LL, 3, 3, 2, 7200};
/// Links at 6.0 Gb/s, which only architecture 10 offers.
constexpr DriveKind kSas4T6G{"Brennic BX4T-SAS6", "BX", "B8A2", 7814037168LL, 3, 7, 4, 10000};

/// A response-time histogram whose counts fall off with the bins' bounds.
json histogramFor(int port) {
  json counters = json::array();
  // There are 38 bins: the first 20 hold a count halved every two bins, and the rest are zero. For
  // port 0, bins 0 and 1 hold 4000, bins 2 and 3 hold 2000, and bins 18 and 19 hold 4000 >> 9 = 7.
  for (int bin = 0; bin < 38; ++bin) counters.push_back(bin < 20 ? (4000 + 97 * port) >> (bin / 2) : 0);
  return counters;
}

/// Two long commands the drive kept, in controller memory and on the drive.
json longCommandsFor(int port) {
  // The first array holds two entries for controller memory, whose first end grows by 1000 per
  // port (port 3 ends at 254000), with time stamps 600 and 300 seconds before kPresetClock. The
  // second array holds one drive entry with time stamp 0.
  const json memory = json::array(
      {{{"start", 1000}, {"end", 251000 + 1000 * port}, {"timeStamp", kPresetClock - 600},
        {"command", {0x28, 0, 0, 0, 0x10, 0, 0, 0, 0x80, 0}}},
       {{"start", 4000}, {"end", 1504000}, {"timeStamp", kPresetClock - 300},
        {"command", {0x2A, 0, 0, 0x01, 0, 0, 0, 0, 0x08, 0}}}});
  const json disk = json::array({{{"start", 700}, {"end", 120700}, {"timeStamp", 0},
                                  {"command", {0x35, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}});
  return json::array({memory, disk});
}

json driveOf(const DriveKind& kind, int host, int port, bool inEnclosure) {
  // Values vary with host and port so that drives differ. The serial number is 1000 + port,
  // reallocated sectors are 4 on ports 2, 5, 8 and so on, and temperature cycles from 31 to 37.
  // The wwn adds host * 0x10000 + port to a fixed base, which keeps it unique while ports stay
  // below 0x10000. Interface 3 kinds report two drive ports, and the stored statistics use the
  // next port's histogram.
  json drive = {
      {"port", port},
      {"status", 0xFF},
      {"model", kind.model},
      {"serial", serialFor(kind.serialPrefix, host, 1000 + port)},
      {"firmware", kind.firmware},
      {"capacity", kind.capacity},
      {"interface", kind.interfaceCode + (inEnclosure ? 4 : 0)},
      {"drivePorts", kind.interfaceCode == 3 ? 2 : 1},
      {"connections", 1},
      {"queuingSupported", 1},
      {"queuingEnabled", 1},
      {"linkSpeedSupported", kind.linkSpeedSupported},
      {"linkSpeed", kind.linkSpeed},
      {"reallocatedSectors", port % 3 == 2 ? 4 : 0},
      {"powerOnHours", 5210 + 137 * port},
      {"temperature", 31 + port % 7},
      {"wwn", 0x5000C50000000000LL + host * 0x10000 + port},
      {"spindleSpeed", kind.spindleSpeed},
      {"pendingIo", port % 4},
      {"statistics",
       {{"iops", 120 + port},
        {"kilobytesPerSecond", 8200 + 10 * port},
        {"responseMilliseconds", 6},
        {"queueDepth", 2},
        {"histogram", histogramFor(port)}}},
      {"storedStatistics",
       {{"iops", 95 + port},
        {"kilobytesPerSecond", 6100 + 10 * port},
        {"responseMilliseconds", 7},
        {"queueDepth", 1},
        {"histogram", histogramFor(port + 1)}}},
      {"longCommands", longCommandsFor(port)},
      {"counters", {48213 + port, 20517, 311, 6120, 2890, 40, 17}},
      {"trace",
       {{{"queueDepth", 2}, {"bytes", 65536}, {"start", 1000}, {"end", 1800}},
        {{"queueDepth", 3}, {"bytes", 65536}, {"start", 1200}, {"end", 2600}},
        {{"queueDepth", 1}, {"bytes", 4096}, {"start", 2700}, {"end", 3000}}}},
  };
  // Drives built for an enclosure start in enclosure 0 with their slot equal to their port;
  // seatDrives can move them later.
  if (inEnclosure) {
    drive["enclosure"] = 0;
    drive["slot"] = port;
  }
  return drive;
}

/// The drives of ports [first, first + count).
void addDrives(json& controller, const DriveKind& kind, int host, int first, int count,
               bool inEnclosure = false) {
  // Drives are appended in port order. When a controller's drives are added from port 0 without
  // gaps, c["drives"][i] is the drive of port i, and the builders' status edits by index rely on
  // that.
  for (int port = first; port < first + count; ++port)
    controller["drives"].push_back(driveOf(kind, host, port, inEnclosure));
}

json unitOf(int host, int number, const char* type, json layout) {
  json unit = {{"number", number}, {"type", type}, {"serial", serialFor("U", host, 100 + number)}};
  // The layout's keys are copied after the base fields, so they add members, names and states and
  // can replace number, type or serial.
  for (auto& [key, value] : layout.items()) unit[key] = value;
  return unit;
}

json batteryOf(int host, const char* status) {
  // ready is true only for status "OK", so the "Charging", "Testing" and "WeakBat" packs report
  // not ready.
  return {{"pack", true},
          {"online", true},
          {"ready", std::string(status) == "OK"},
          {"status", status},
          {"voltageStatus", 0},
          {"temperatureStatus", 0},
          {"serial", serialFor("BB", host, 31337)},
          {"firmwareVersion", "BBU 2.04.00.011"},
          {"bootloaderVersion", "BTL 1.02.00.003"},
          {"pcbRevision", "R4"},
          {"extraText", "Cell pack NX-2"},
          {"installDate", "06-Mar-2025"},
          {"lastTestDate", "14-Nov-2025"},
          {"capacityHours", 255},
          {"chargeLevel", 1},
          {"highCurrentVoltage", 9620},
          {"temperature", 28},
          {"voltage", 9810}};
}

json schedules() {
  // Times are minutes from the start of a week of 1440-minute days: day 1's rebuild starts at 1440
  // + 60 = 1500 and lasts 240 minutes. Every list ends with seven slots; verify and selftest are
  // padded with copies of this unused slot.
  const json free = {{"start", 0xFFFF}, {"duration", 0}};
  json rebuild = json::array();
  // Every night 01:00 to 05:00, Sunday all day.
  rebuild.push_back({{"start", 0}, {"duration", 1440}});
  for (int day = 1; day < 7; ++day)
    rebuild.push_back({{"start", day * 1440 + 60}, {"duration", 240}});
  // The verify slot starts at 6 * 1440 + 120 = 8760 minutes and lasts 300. The self-test starts at
  // minute 1440 with duration 0.
  json verify = json::array({{{"start", 6 * 1440 + 120}, {"duration", 300}}});
  json selftest = json::array({{{"start", 1440}, {"duration", 0}}});
  for (int slot = 1; slot < 7; ++slot) {
    verify.push_back(free);
    selftest.push_back(free);
  }
  return {{"rebuild", rebuild}, {"verify", verify}, {"selftest", selftest}};
}

json eventsFor(bool legacy) {
  // Legacy controllers get events with only code and param. The others get sequence numbers,
  // severities and times from a day to a minute before kPresetClock.
  if (legacy) return json::array({{{"code", 1}, {"param", 0}}, {{"code", 2}, {"param", 1}}});
  return json::array({
      {{"seq", 1},
       {"time", kPresetClock - 86400},
       {"code", 0x0001},
       {"severity", 3},
       {"param", ""},
       {"description", ""}},
      {{"seq", 2},
       {"time", kPresetClock - 7200},
       {"code", 0x0019},
       {"severity", 2},
       {"param", "port=5"},
       {"description", "Drive removed"}},
      {{"seq", 3},
       {"time", kPresetClock - 7100},
       {"code", 0x001A},
       {"severity", 3},
       {"param", "port=5"},
       {"description", "Drive inserted"}},
      {{"seq", 4},
       {"time", kPresetClock - 3600},
       {"code", 0x000B},
       {"severity", 3},
       {"param", "unit=1"},
       {"description", ""}},
      {{"seq", 5},
       {"time", kPresetClock - 60},
       {"code", 0x0031},
       {"severity", 3},
       {"param", ""},
       {"description", ""}},
  });
}

/// What is common to a controller of the command-queue family.
json controllerBase(const char* driver, int host, int archId, int featureWord, int featureLevel,
                    const char* model, int ports) {
  // Only the exact name "zw-xxxx" counts as legacy, so the virtual-machine drivers "zw-sas_vm50"
  // and "zw-5xxx_vm40" get the full field set.
  const bool legacy = std::string(driver) == "zw-xxxx";
  json controller = {
      {"driver", driver},
      {"host", host},
      {"model", model},
      {"serial", serialFor("ZL", host, 4711)},
      {"firmwareVersion", legacy ? "FE7X 1.05.00.032" : "FE9X 4.10.00.027"},
      {"monitorVersion", legacy ? "BE7X 1.08.00.002" : "BE9X 4.08.00.004"},
      {"biosVersion", legacy ? "BG7X 1.04.00.011" : "BG9X 2.08.00.009"},
      {"pcbVersion", "Rev 032"},
      {"achipVersion", "3.20"},
      {"pchipVersion", "1.60"},
      {"memorySize", legacy ? 64 : 256},
      {"ports", ports},
      {"drives", json::array()},
      {"units", json::array()},
      {"events", eventsFor(legacy)},
  };
  // Legacy controllers return here without archId, featureWord, featureLevel, enclosureProtocol,
  // schedules, pendingIo or monitor. For them the archId, featureWord and featureLevel arguments
  // have no effect.
  if (legacy) return controller;
  controller["archId"] = archId;
  controller["featureWord"] = featureWord;
  controller["featureLevel"] = featureLevel;
  controller["enclosureProtocol"] = 1;
  controller["schedules"] = schedules();
  controller["pendingIo"] = 3;
  controller["monitor"] = {{"version", 1},
                           {"capability", 0x0F},
                           {"averagedCommands", 100},
                           {"longCommands", 10},
                           {"tickNanoseconds", 1000}};
  return controller;
}

/// Lists every unit the host sees: target = unit number, one LUN per volume.
void listScsiDevices(json& system) {
  // Rebuilt from scratch with one "host:0:unit:lun" text per volume: unit 0 of host 1 with two
  // volumes gives "1:0:0:0" and "1:0:0:1". A unit without "volumes" has one LUN, and one without
  // "type" is read as raid0. Every controller needs an integer "host" and every counted unit a
  // "number".
  system["scsiDevices"] = json::array();
  for (const json& controller : system["controllers"])
    for (const json& unit : controller.value("units", json::array())) {
      const int type = unitTypeCode(unit.value("type", json("raid0")));
      if (type == 12 || type == 13) continue;  // bare drives and spares are not exported
      for (int lun = 0; lun < unit.value("volumes", 1); ++lun)
        system["scsiDevices"].push_back(std::to_string(controller["host"].get<int>()) +
                                        ":0:" + std::to_string(unit["number"].get<int>()) + ":" +
                                        std::to_string(lun));
    }
}

json systemOf(const char* hostName, std::vector<json> controllers) {
  // The controllers go into the array as given, so host numbers and their order come from the
  // caller.
  json system = {
      {"version", 1},
      {"host", {{"name", hostName}, {"uid", 0}, {"machine", "x86_64"}, {"clock", kPresetClock}}},
      {"controllers", controllers},
  };
  listScsiDevices(system);
  return system;
}


// Enclosures. Vendor and product texts are invented; SES shelves come from
// one maker, the SAF-TE ones from another.

json elementList(int count, const json& each = json::object()) {
  // Repeats `each` count times. The default empty objects serve for slots and elements that only
  // need to exist.
  json list = json::array();
  for (int i = 0; i < count; ++i) list.push_back(each);
  return list;
}

/// A fan at a speed step (0 = off) of a fan that turns 7000 rpm at step 7.
json fanAt(int step) {
  // rpm is 7000 * step / 7 in integer arithmetic: step 3 gives 3000 rpm, and step 0 gives "off"
  // and 0.
  return {{"status", step == 0 ? "off" : "ok"}, {"step", step}, {"rpm", 7000 * step / 7}};
}

json sensorAt(int degrees) {
  return {{"degrees", degrees}};
}

json supply(const char* status = "ok", const char* condition = "ok") {
  return {{"status", status}, {"condition", condition}};
}

json alarm(int tone = 0, bool muted = false) {
  return {{"status", "ok"}, {"tone", tone}, {"muted", muted}};
}

/// An invented NAA 5 identifier per host, position and sub-enclosure.
std::string logicalIdFor(int host, int position, int subEnclosure = 0) {
  char text[24];
  // Host, position and sub-enclosure follow a fixed prefix as two hex digits each, masked to one
  // byte. logicalIdFor(1, 0, 1) is "0x5000E1C501000100", 18 characters, which fits the 24-byte
  // buffer.
  std::snprintf(text, sizeof text, "0x5000E1C5%02X%02X%02X00", host & 0xFF, position & 0xFF,
                subEnclosure & 0xFF);
  return text;
}

json sesEnclosure(int host, int position, int kind, const char* product, json subEnclosures) {
  // The shelf's logicalId comes from host and position. Sub-enclosures after the first get their
  // own logicalIdFor(host, position, n) from the callers.
  return {{"position", position},
          {"kind", kind},
          {"vendor", "VELDT"},
          {"product", product},
          {"revision", "0210"},
          {"vendorText", "VELDT shelf services"},
          {"logicalId", logicalIdFor(host, position)},
          {"subEnclosures", subEnclosures}};
}

json safteEnclosure(int position, int slots) {
  // SAF-TE shelves take no host, have no logicalId and report temperatures in Celsius. Each has
  // one sub-enclosure, whose second fan reports failed.
  return {{"position", position},
          {"vendor", "KORA"},
          {"product", "SR-1200 SAFTE"},
          {"revision", "1.20"},
          {"vendorText", "KR12"},
          {"celsius", true},
          {"subEnclosures",
           {{{"slots", elementList(slots)},
             {"fans", {fanAt(4), {{"status", "failed"}}}},
             {"powerSupplies", {supply(), supply()}},
             {"temperatureSensors", {sensorAt(29), sensorAt(33)}},
             {"doorLocks", {{{"locked", true}}}},
             {"alarms", {alarm()}}}}}};
}

/// Puts the drives of ports [firstPort, firstPort + count) into consecutive
/// slots of the enclosure at `position`, from `firstSlot` on.
void seatDrives(json& controller, int position, int firstPort, int count, int firstSlot) {
  // Drives are matched by port, not by index, and ports outside the range are untouched, so calls
  // for different ranges combine.
  for (json& drive : controller["drives"]) {
    const int port = drive["port"].get<int>();
    if (port < firstPort || port >= firstPort + count) continue;
    drive["enclosure"] = position;
    drive["slot"] = firstSlot + port - firstPort;
    // The interface keeps its low two bits and adds 4: 1 becomes 5, 3 becomes 7, and a seated 5
    // stays 5, so seating again changes nothing.
    drive["interface"] = (drive["interface"].get<int>() & 3) + 4;
  }
}

// One controller per architecture code, each with units of other kinds and
// states, so that every report has something to show.

json legacyController(int host) {
  json c = controllerBase("zw-xxxx", host, 0, 0, 0, "ZC-2208", 8);
  addDrives(c, kSata1T, host, 0, 6);
  c["units"].push_back(unitOf(host, 0, "raid1", {{"members", {0, 1}}, {"name", "boot"}}));
  c["units"].push_back(
      unitOf(host, 1, "raid5",
             {{"stripe", 64},
              {"status", "rebuilding"},
              {"progress", 37},
              {"members", {2, 3, {{"port", 4}, {"status", "rebuilding"}, {"progress", 37}}}}}));
  // Only this builder sets "unit" on drives. Ports 0 and 1 go to unit 0, ports 2 to 4 to unit 1,
  // and port 5 gets 255, a number no unit has.
  for (json& drive : c["drives"]) {
    const int port = drive["port"].get<int>();
    drive["unit"] = port < 2 ? 0 : port < 5 ? 1 : 255;
  }
  return c;
}

json arch4Controller(int host, int archId) {
  json c = controllerBase("zw-5xxx", host, archId, 0, 30, "ZC-5108", 8);
  c["controllerLimits"] = 0;
  // Index 6 is port 6 because the seven drives were added from port 0.
  addDrives(c, kSata1T, host, 0, 7);
  // p6 holds a drive whose reads fail; p7 is empty.
  c["drives"][6]["status"] = 0xEC;
  c["units"].push_back(
      unitOf(host, 0, "raid5",
             {{"stripe", 64}, {"members", {0, 1, 2}}, {"name", "data"}, {"initialized", false}}));
  c["units"].push_back(
      unitOf(host, 1, "raid1",
             {{"status", "rebuilding"},
              {"progress", 34},
              {"members", {3, {{"port", 4}, {"status", "rebuilding"}, {"progress", 34}}}}}));
  c["units"].push_back(unitOf(host, 2, "spare", {{"members", {5}}}));
  c["bbu"] = batteryOf(host, "OK");
  return c;
}

json arch6Controller(const char* driver, int host) {
  // Feature word 0x0084: a 64-bit PCI-X bus at 133 MHz.
  json c = controllerBase(driver, host, 6, 0x0084, 35, "ZC-5216M", 16);
  // Fifteen drives on ports 0 to 14: eight of kSata2T, SSDs on ports 8 and 9, and kSata1T on ports
  // 10 to 14. This makes c["drives"][14] port 14.
  addDrives(c, kSata2T, host, 0, 8);
  addDrives(c, kSsd480, host, 8, 2);
  addDrives(c, kSata1T, host, 10, 5);
  // p14 holds a drive the controller took offline.
  c["drives"][14]["status"] = 0x01;
  // The second mirror lists port 2 and a null member.
  c["units"].push_back(
      unitOf(host, 0, "raid10",
             {{"stripe", 64},
              {"name", "mail"},
              {"subunits",
               {{{"members", {0, 1}}}, {{"status", "degraded"}, {"members", {2, nullptr}}}}}}));
  c["units"].push_back(unitOf(host, 1, "raid0",
                              {{"stripe", 256},
                               {"status", "initializing"},
                               {"progress", 11},
                               {"paused", true},
                               {"members", {4, 5}},
                               {"cachePolicy", 0x05}}));
  c["units"].push_back(unitOf(host, 2, "single", {{"members", {6}}}));
  c["units"].push_back(unitOf(host, 3, "jbod", {{"members", {7}}, {"queuing", 0}}));
  c["units"].push_back(unitOf(host, 4, "raid5",
                              {{"stripe", 16},
                               {"status", "verifying"},
                               {"progress", 70},
                               {"paused", true},
                               {"members", {10, 11, 12}},
                               {"autoVerify", 1}}));
  // A unit whose configuration the controller cannot name.
  c["units"].push_back(unitOf(host, 5, "64", {{"members", {13}}}));
  c["bbu"] = batteryOf(host, "Charging");
  // A front and a rear shelf behind one processor; the rear's last slot is empty.
  c["enclosures"] = {sesEnclosure(
      host, 0, 1, "SB-1608 DUAL",
      {{{"product", "SB-1608 FRONT"},
        {"slots", elementList(8)},
        {"fans", {fanAt(3), fanAt(3)}},
        {"temperatureSensors", {sensorAt(30), sensorAt(32)}},
        {"powerSupplies", {supply()}},
        {"alarms", {alarm()}}},
       {{"product", "SB-1608 REAR"},
        {"logicalId", logicalIdFor(host, 0, 1)},
        {"slots", elementList(8)},
        {"fans", {fanAt(2)}},
        {"temperatureSensors", {sensorAt(35)}},
        {"powerSupplies", {supply()}}}})};
  // Ports 0 to 14 go to slots 0 to 14 of shelf 0, whose two sub-enclosures list eight slots each.
  seatDrives(c, 0, 0, 15, 0);
  return c;
}

json arch7Controller(int host) {
  // Feature word 0x2200: PCIe, 8 lanes at 5.0 Gb/s.
  json c = controllerBase("zw-sas", host, 7, 0x2200, 37, "ZC-5224ML", 24);
  c["phys"] = 8;
  addDrives(c, kSas4T, host, 0, 8, true);
  // Two components rebuild, one of them paused, while one is missing.
  c["units"].push_back(
      unitOf(host, 0, "raid6",
             {{"stripe", 64},
              {"status", "degraded"},
              {"name", "archive"},
              {"members",
               {0, 1, {{"port", 2}, {"status", "rebuilding"}, {"progress", 25}},
                {{"port", 3}, {"status", "rebuilding"}, {"progress", 75}, {"paused", true}},
                {{"port", nullptr}, {"status", "degraded"}}, 5}},
              {"readCacheKind", 0x20}}));
  c["units"].push_back(unitOf(host, 1, "raid1", {{"members", {6, 7}}, {"autoVerify", 1}}));
  // Tasks that run, and a migration that waits.
  addDrives(c, kSas4T, host, 8, 7, true);
  c["units"].push_back(unitOf(host, 2, "raid5",
                              {{"stripe", 256},
                               {"status", "initializing"},
                               {"progress", 50},
                               {"initialized", false},
                               {"members", {8, 9, 10}}}));
  c["units"].push_back(
      unitOf(host, 3, "raid1", {{"status", "verifying"}, {"progress", 25}, {"members", {11, 12}}}));
  c["units"].push_back(unitOf(
      host, 4, "migrating",
      {{"status", "migrating"},
       {"progress", 75},
       {"paused", true},
       {"capacity", 7814037168LL},
       {"subunits",
        {{{"type", "single"}, {"status", "migrating"}, {"progress", 75}, {"members", {13}}},
         {{"type", "raid1"}, {"status", "migrating"}, {"progress", 75}, {"members", {13, 14}}}}}}));
  c["bbu"] = batteryOf(host, "Testing");
  // Two SAF-TE shelves: twelve drives in the first, three in the second.
  c["enclosureProtocol"] = 0;
  c["enclosures"] = {safteEnclosure(0, 12), safteEnclosure(1, 12)};
  seatDrives(c, 0, 0, 12, 0);
  // Without this call ports 12 to 14 would keep enclosure 0 with slots 12 to 14, past the first
  // shelf's twelve slots; it moves them to slots 0 to 2 of shelf 1.
  seatDrives(c, 1, 12, 3, 0);
  return c;
}

json arch8Controller(const char* driver, int host) {
  // Feature word 0x1100: PCIe, 4 lanes at 2.5 Gb/s.
  json c = controllerBase(driver, host, 8, 0x1100, 37, "ZC-6016S", 16);
  c["phys"] = 16;
  c["phyLinkLimits"] = {0, 0, 2, 1};
  c["unitLimit"] = 32;
  c["maxDrivesPerUnit"] = 32;
  c["maxUnits"] = 32;
  c["sataLinkLimit"] = 2;
  c["sasLinkLimit"] = 3;
  // Ports 0 to 5 and 6 to 9 sit in the shelf. Ports 10 and 11 get no enclosure or slot keys and
  // keep interface 1. Ports 12 and 13 are in the shelf again.
  addDrives(c, kSas6T, host, 0, 6, true);
  addDrives(c, kSata2T, host, 6, 4, true);
  // Two drives cabled straight to the controller's phys.
  addDrives(c, kSata2T, host, 10, 2);
  addDrives(c, kSata1T, host, 12, 2, true);
  // Two volumes make listScsiDevices export two LUNs for this unit.
  c["units"].push_back(
      unitOf(host, 0, "raid50",
             {{"stripe", 256},
              {"name", "warehouse"},
              {"volumes", 2},
              {"volumeSizes", {8589934592LL, 14852202496LL}},
              {"subunits", {{{"members", {0, 1, 2}}}, {{"members", {3, 4, 5}}}}}}));
  // A RAID 1 on p6 and p7 on its way to a RAID 5 with p8.
  c["units"].push_back(
      unitOf(host, 1, "migrating",
             {{"status", "migrating"},
              {"progress", 19},
              {"datasafe", 1},
              {"capacity", 7814058336LL},
              {"subunits",
               {{{"type", "raid1"}, {"status", "migrating"}, {"progress", 19}, {"members", {6, 7}}},
                {{"type", "raid5"},
                 {"stripe", 64},
                 {"status", "migrating"},
                 {"progress", 19},
                 {"members", {6, 7, 8}}}}}}));
  c["units"].push_back(unitOf(host, 2, "raid5",
                              {{"stripe", 16},
                               {"status", "inoperable"},
                               {"members", {9, nullptr, nullptr}},
                               {"flags", 0x01}}));
  c["units"].push_back(unitOf(host, 3, "disk", {{"members", {10}}}));
  c["units"].push_back(unitOf(host, 4, "raid1", {{"status", "recovery"}, {"members", {12, 13}}}));
  c["bbu"] = batteryOf(host, "WeakBat");
  // Set after batteryOf, which always writes 0.
  c["bbu"]["voltageStatus"] = 1;
  // A 16-slot shelf whose alarm sounds for a failed supply; slots 10, 11,
  // 14 and 15 are empty (p10 and p11 are cabled to the controller).
  c["enclosures"] = {sesEnclosure(
      host, 0, 2, "SB-3416 JBOD",
      {{{"slots", elementList(16)},
        {"fans", {fanAt(4), fanAt(4), fanAt(5), fanAt(4)}},
        {"temperatureSensors", {sensorAt(33), sensorAt(36), sensorAt(38)}},
        {"powerSupplies", {supply(), supply("failed")}},
        {"alarms", {alarm(2)}},
        {"voltageSensors", elementList(2)},
        {"expanders", elementList(1)}}})};
  seatDrives(c, 0, 0, 10, 0);
  // These ports already had these slots from addDrives, where the slot equals the port; the calls
  // make the seating explicit.
  seatDrives(c, 0, 12, 2, 12);
  return c;
}

json arch9Controller(int host) {
  // No battery and no enclosures; ports 2 and 3 belong to no unit.
  json c = controllerBase("zw-nv", host, 9, 0, 37, "ZC-7008N", 8);
  addDrives(c, kSsd480, host, 0, 4);
  c["units"].push_back(unitOf(host, 0, "raid1", {{"members", {0, 1}}, {"name", "cache"}}));
  return c;
}

json arch10Controller(int host, const char* model, int ports, int drives) {
  // Feature word 0x4200: PCIe, 16 lanes at 5.0 Gb/s.
  json c = controllerBase("zw-sas", host, 10, 0x4200, 37, model, ports);
  // The port count, capped at 16.
  c["phys"] = ports < 16 ? ports : 16;
  c["phyLinkLimits"] = {0, 4, 2};
  c["unitLimit"] = 64;
  c["maxDrivesPerUnit"] = 32;
  c["maxUnits"] = 64;
  addDrives(c, kSas4T6G, host, 0, drives, true);
  // The units are numbered 0, 1 and 3; no unit 2 is made.
  c["units"].push_back(unitOf(host, 0, "raid5",
                              {{"stripe", 64},
                               {"name", "vmstore"},
                               {"volumes", 2},
                               {"volumeSizes", {4294967296LL, 19146145968LL}},
                               {"members", {0, 1, 2, 3}}}));
  c["units"].push_back(
      unitOf(host, 1, "raid10",
             {{"stripe", 64},
              {"status", "rebuilding"},
              {"subunits",
               {{{"members", {4, 5}}},
                {{"status", "rebuilding"},
                 {"progress", 47},
                 {"members", {6, {{"port", 7}, {"status", "rebuilding"}, {"progress", 47}}}}}}}}));
  // The spare is the last drive: with 10 drives it is port 9. The other units use ports 0 to 7, so
  // the drive counts the presets pass (10, 12, 128) keep the spare apart from them.
  c["units"].push_back(unitOf(host, 3, "spare", {{"members", {drives - 1}}}));
  c["bbu"] = batteryOf(host, "OK");
  // 12-slot shelves, as many as the drives fill; the last one has empty slots.
  // The first runs warm: one fan off, one sensor over its warning threshold.
  constexpr int kShelfSlots = 12;
  c["enclosures"] = json::array();
  // One shelf per twelve drives, rounded up, with at least one and at most sixteen. Ten drives
  // give one shelf with slots 10 and 11 empty. 128 drives give eleven shelves, the last holding
  // ports 120 to 127.
  for (int position = 0; position * kShelfSlots < std::max(drives, 1) && position < 16;
       ++position) {
    c["enclosures"].push_back(sesEnclosure(
        host, position, 2, "SB-2412 JBOD",
        {{{"slots", elementList(kShelfSlots)},
          {"fans", {fanAt(3), fanAt(3), fanAt(0)}},
          {"temperatureSensors",
           {sensorAt(31), sensorAt(34), {{"degrees", 48}, {"overWarning", true}}}},
          {"powerSupplies", {supply(), supply("ok", "over voltage")}},
          {"alarms", {alarm()}},
          {"expanders", elementList(1)}}}));
    // Each shelf seats its own twelve ports; ports past the last drive match no drive and change
    // nothing.
    seatDrives(c, position, position * kShelfSlots, kShelfSlots, 0);
  }
  return c;
}

json arch3() {
  // Each single-architecture preset puts one controller on host 0 under the same host name.
  return systemOf("vhost01.lab.example", {legacyController(0)});
}
json arch4() {
  return systemOf("vhost01.lab.example", {arch4Controller(0, 4)});
}
json arch6() {
  return systemOf("vhost01.lab.example", {arch6Controller("zw-5xxx", 0)});
}
json arch7() {
  return systemOf("vhost01.lab.example", {arch7Controller(0)});
}
json arch8() {
  return systemOf("vhost01.lab.example", {arch8Controller("zw-sas", 0)});
}
json arch9() {
  return systemOf("vhost01.lab.example", {arch9Controller(0)});
}
json arch10() {
  return systemOf("vhost01.lab.example", {arch10Controller(0, "ZC-6216SE", 16, 10)});
}

/// The controller with every unit gone and every drive free and working: a
/// bench to build units on.
json withoutUnits(json controller) {
  // Units are cleared, while enclosures, battery and seating stay. Erasing "unit" affects only
  // legacy drives, since only they have it. The status goes back to the value driveOf gives every
  // drive. systemOf runs afterwards, so blank presets export no SCSI devices.
  controller["units"] = json::array();
  for (json& drive : controller["drives"]) {
    drive.erase("unit");
    drive["status"] = 0xFF;
  }
  return controller;
}

json blank4() {
  return systemOf("vhost01.lab.example", {withoutUnits(arch4Controller(0, 4))});
}
json blank6() {
  return systemOf("vhost01.lab.example", {withoutUnits(arch6Controller("zw-5xxx", 0))});
}
json blank8() {
  return systemOf("vhost01.lab.example", {withoutUnits(arch8Controller("zw-sas", 0))});
}
json blank10() {
  // Twelve drives fill exactly one twelve-slot shelf.
  return systemOf("vhost01.lab.example",
                  {withoutUnits(arch10Controller(0, "ZC-6216SE", 16, 12))});
}

json mixed() {
  // Hosts 0 to 4 in this order. Here arch4Controller gets architecture id 5, unlike the arch4
  // preset's 4.
  return systemOf("vhost01.lab.example",
                  {arch10Controller(0, "ZC-6216SE", 16, 10), arch8Controller("zw-sas", 1),
                   arch6Controller("zw-5xxx", 2), arch4Controller(3, 5), legacyController(4)});
}

/// A controller of architecture code 6 with two enclosures: a single shelf
/// and a front/rear pair behind one processor.
json twoEnclosureController(int host) {
  json c = controllerBase("zw-5xxx", host, 6, 0x0084, 35, "ZC-5216M", 16);
  // These drives start without enclosure keys and get them only from seatDrives: ports 0 to 7 go
  // to shelf 0, and ports 8 to 11 to slots 0 to 3 of shelf 1.
  addDrives(c, kSata2T, host, 0, 12);
  c["units"].push_back(unitOf(host, 0, "raid5", {{"stripe", 64}, {"members", {0, 1, 2, 3}}}));
  c["units"].push_back(unitOf(host, 1, "raid1", {{"members", {8, 9}}}));
  c["enclosures"] = {
      sesEnclosure(host, 0, 2, "SB-0808 JBOD",
                   {{{"slots", elementList(8)},
                     {"fans", {fanAt(3), fanAt(3)}},
                     {"temperatureSensors", {sensorAt(29 + host)}},
                     {"powerSupplies", {supply()}},
                     {"alarms", {alarm()}}}}),
      sesEnclosure(host, 1, 1, "SB-0404 DUAL",
                   {{{"slots", elementList(4)},
                     {"fans", {fanAt(2)}},
                     {"temperatureSensors", {sensorAt(31)}}},
                    {{"logicalId", logicalIdFor(host, 1, 1)},
                     {"slots", elementList(4)},
                     {"powerSupplies", {supply()}}}})};
  seatDrives(c, 0, 0, 8, 0);
  seatDrives(c, 1, 8, 4, 0);
  return c;
}

json twoControllersOfCode6() {
  return systemOf("vhost01.lab.example", {twoEnclosureController(0), twoEnclosureController(1)});
}

json large() {
  std::vector<json> controllers;
  // Four controllers of 128 drives each, with eleven shelves per controller.
  for (int host = 0; host < 4; ++host)
    controllers.push_back(arch10Controller(host, "ZC-6232SE", 128, 128));
  return systemOf("vhost-large.lab.example", controllers);
}

json virtualMachine() {
  return systemOf("guest01.lab.example",
                  {arch8Controller("zw-sas_vm50", 0), arch6Controller("zw-5xxx_vm40", 1)});
}

}  // namespace

const std::vector<Preset>& presets() {
  // Built once, on the first call. The entries hold builder functions, so each build() creates a
  // new system. The pointers findPreset returns stay valid for the program's life.
  static const std::vector<Preset> list = {
      {"arch3", "one controller of architecture 3 (legacy driver zw-xxxx)", arch3},
      {"arch4", "one controller of architecture 4 (zw-5xxx)", arch4},
      {"arch6", "one controller of architecture 6 (zw-5xxx)", arch6},
      {"arch7", "one controller of architecture 7 (zw-sas, sysfs)", arch7},
      {"arch8", "one controller of architecture 8 (zw-sas, sysfs)", arch8},
      {"arch9", "one controller of architecture 9 (zw-nv)", arch9},
      {"arch10", "one controller of architecture 10 (zw-sas, sysfs)", arch10},
      {"blank4", "arch4 without units, every drive free", blank4},
      {"blank6", "arch6 without units, every drive free", blank6},
      {"blank8", "arch8 without units, every drive free", blank8},
      {"blank10", "arch10 without units, twelve drives free", blank10},
      {"default", "mixed: architectures 10, 8, 6, 4 and 3 on hosts 0..4", mixed},
      {"large", "four controllers of architecture 10 with 128 ports each", large},
      {"two_5200m", "two controllers of architecture 6 with two enclosures each",
       twoControllersOfCode6},
      {"vm", "two controllers behind virtual-machine drivers (zw-sas_vm50, zw-5xxx_vm40)",
       virtualMachine},
  };
  return list;
}

const Preset* findPreset(const std::string& name) {
  // An exact, case-sensitive search in table order; an unknown name gives null.
  for (const Preset& preset : presets())
    if (name == preset.name) return &preset;
  return nullptr;
}

nlohmann::json defaultSystem() {
  // "default" is in the table, so the lookup here never returns null; it builds the mixed system.
  return findPreset("default")->build();
}

}  // namespace zt::vhost
