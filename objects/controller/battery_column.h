// The battery column of the controller summary row.
#pragma once

#include <string>

#include "mgmt/object_id.h"

/// "-" below architecture 4 or without a battery unit or pack, "Off" when
/// the battery unit is offline, else the battery status ("OK", "Charging",
/// "WeakBat", ...). Presence and status are read afresh; a failing presence
/// or status read raises the management interface's error, a failing online
/// or battery-pack read counts as "-" and as no pack.
std::string batteryColumnText(zt::ObjectId controller, int architecture);

/// The battery unit status text of a status code ("Unknown" for codes
/// outside the table).
std::string batteryStatusText(int status);
