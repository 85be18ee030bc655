// How the virtual firmware changes a controller's units: building a unit
// from a create or migrate descriptor, losing a member drive, keeping an
// exported unit's configuration on its drives and taking it over again,
// putting hot spares to work. Each works on the controller's object of the
// system document; the caller invalidates the controller index afterwards.
//
// A drive that carries an exported unit has "carries": the unit as it was
// (without "number"), and bit 0 of its "configFlags" set.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "mgmt/unit_descriptor.h"

namespace zt::vhost {

/// Posts an event of message table 4 with its parameter text.
using EventPoster = std::function<void(uint16_t code, uint8_t severity, const std::string& param)>;

/// Event codes (message table 4) and severities the firmware posts.
enum FirmwareEvent : uint16_t {
  kEventDegradedUnit = 0x0002,
  kEventRebuildCompleted = 0x0005,
  kEventInitializeCompleted = 0x0007,
  kEventDriveError = 0x000A,
  kEventRebuildStarted = 0x000B,
  kEventInitializeStarted = 0x000C,
  kEventUnitDeleted = 0x000D,
  kEventDriveRemovedFromPort = 0x0019,
  kEventDriveInserted = 0x001A,
  kEventVerifyStarted = 0x0029,
  kEventVerifyCompleted = 0x002B,
  kEventMigrationStarted = 0x0033,
  kEventMigrationCompleted = 0x0035,
};
constexpr uint8_t kSeverityError = 1;
constexpr uint8_t kSeverityWarningLevel = 2;
constexpr uint8_t kSeverityInformation = 3;

/// "unit=N" and "port=P", the parameter texts of the events.
std::string unitParam(int64_t unit);
std::string portParam(int64_t port);

/// The unit a descriptor (create or migrate) describes, without a number;
/// null when the nodes do not make a unit.
nlohmann::json unitFromDescriptor(const DescriptorNode* nodes, size_t count);

/// Whether every drive of the new unit belongs to no unit but, at most, a
/// bare drive's own: a drive is never a member of two units.
bool drivesFree(const nlohmann::json& controller, const nlohmann::json& unit);

/// The lowest unit number below `limit` no unit has; -1 when all are taken.
int freeUnitNumber(const nlohmann::json& controller, int limit);

/// Puts a new unit into the controller: number, serial, drives taken out of
/// any bare-drive unit, initialisation started where the type has one.
void addUnit(nlohmann::json& controller, nlohmann::json unit, int number, const EventPoster& post);

/// The member on `port` of any unit is lost (pulled, failed or taken out of
/// view): the unit runs degraded, or becomes inoperable when it cannot run
/// without it; a unit of that one drive goes. Then spares are put to work.
void loseMember(nlohmann::json& controller, int port, const EventPoster& post);

/// The spare whose drive is on `port`, or null.
nlohmann::json* spareOn(nlohmann::json& controller, int port);

/// A hot spare's drive left its bay. The spare's configuration still names
/// the drive, so the spare stays, inoperable (nothing can be rebuilt onto
/// it) until the drive comes back or the spare is deleted.
void strandSpare(nlohmann::json& spare);
/// The spare's drive is back in its bay and answers: the spare is ready.
void readySpare(nlohmann::json& spare);

/// Rebuilds degraded units onto hot spares, while both exist. The firmware
/// does this when a member is lost and on its next tick of the clock, not
/// while a unit is being created: the create request answers for the unit
/// it made.
void useSpares(nlohmann::json& controller, const EventPoster& post);

/// Leaves the unit's configuration on its drives and removes the unit.
void storeOnDrives(nlohmann::json& controller, size_t unitIndex);

/// Takes over the units that the drives of `hasPort` carry; returns how many.
int importFromDrives(nlohmann::json& controller, const std::function<bool(int)>& hasPort,
                     int unitLimit, const EventPoster& post);

/// Whether a unit type has redundancy (and so initialises and rebuilds).
bool redundantType(const nlohmann::json& unit);

}  // namespace zt::vhost
