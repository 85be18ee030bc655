/*
 * Holds one controller's child objects: units, ports, phys, enclosures and the battery unit. Each
 * map is filled on first use by its accessor through buildOnce. The constructor picks capability
 * rows from the architecture code the controller reports, and those rows decide whether phys and
 * enclosures are built. Lookups by name go through the accessors, so a lookup builds its map and
 * raises the area's missing error for an unknown name. replaceUnit and forgetUnit build the unit
 * map first, so their edits survive.
 */
#include "objects/controller/controller.h"

#include <iostream>
#include <new>
#include <utility>

#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"
#include "objects/enclosure/bbu.h"
#include "objects/enclosure/enclosure_6000.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/unit/id_list.h"
#include "objects/unit/logical_disk.h"
#include "objects/unit/phy.h"
#include "objects/unit/port.h"
#include "objects/unit/raid_types.h"
#include "shell/zt_exception.h"

namespace {

// Looks a name up in a map the caller has already built, raising `missing` for an unknown name.
template <typename Child>
Child& findChild(const std::map<std::string, std::unique_ptr<Child>>& children,
                 const std::string& name, CliError missing) {
  auto found = children.find(name);
  if (found == children.end()) throw ZT_Exception(missing);
  return *found->second;
}

}  // namespace

// ------------------------------------------------------------ construction

Controller::Controller(std::string name, int number, std::uint64_t id, ControllerFamily family,
                       int otherwise)
    : name_(std::move(name)), number_(number), id_(id) {
  int code = 0;
  mgmtCheck(mgmt_get_ctl_arch(id_, &code));
  caps_ = findCapabilities(code);
  // The reported code's row is kept only when its family matches the one asked for; otherwise the
  // row of `otherwise` is used.
  if (caps_ == nullptr || caps_->controller.family != family) caps_ = findCapabilities(otherwise);
}

Controller::~Controller() = default;

void Controller::buildUnits() {
  zt::IdList list;
  mgmtCheck(mgmt_get_unit_id_list(id_, &list));
  for (std::uint64_t unitId : idsOf(list)) {
    int controller = 0;
    int unit = 0;
    int subunit = 0;
    // Only the unit number is used from the decoded id.
    mgmtCheck(mgmt_decode_unit_id(unitId, &controller, &unit, &subunit));
    adoptUnit(unit, unitId);
  }
}

void Controller::adoptUnit(int number, std::uint64_t unitId) {
  // A unit made by this command joins the map of those already there.
  if (!unitsBuilt_) units();
  int type = 0;
  mgmtCheck(mgmt_get_unit_config_type(unitId, &type));
  // Types reported as -1 or as a plain disk get no unit object.
  if (type == -1 || type == zt::kUnitDisk) return;
  const std::string unitName = "u" + std::to_string(number);
  std::unique_ptr<LogicalDisk> object = makeExistingUnit(type, this, unitName, number, unitId);
  if (!object) {
    // Queued output is flushed first so the error appears after it. The unit is left out of the
    // map, and the build goes on.
    outputSink().flush();
    std::cerr << ZT_Exception(CliError::kInvalidUnitConfiguration).message() << "[/" << name_
              << "/" << unitName << "]\n\n";
    return;
  }
  unitMap_[unitName] = std::move(object);
}

void Controller::buildPorts() {
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_ports(id_, &count));
  for (int port = 0; port < count; ++port) {
    std::uint64_t driveId = 0;
    mgmtCheck(mgmt_make_drive_id(number_, port, &driveId));
    // Ports are named p0 to p(count−1), each bound to the drive id made from the controller number
    // and port.
    portMap_["p" + std::to_string(port)] = std::make_unique<Port>(this, port, driveId);
  }
}

void Controller::buildPhys() {
  const PhySupport phys = caps().controller.phys;
  int supported = 0;
  // With kWithPhyFeature, a failing feature query counts as no phys rather than as an error.
  const bool hasPhys =
      phys == PhySupport::kAlways ||
      (phys == PhySupport::kWithPhyFeature &&
       mgmt_supports_phy_and_basic_verify(id_, &supported) == 0 && supported == 1);
  if (!hasPhys) return;
  int count = 0;
  mgmtCheck(mgmt_get_ctl_num_phys(id_, &count));
  for (int phy = 0; phy < count; ++phy) {
    std::uint64_t phyId = 0;
    mgmtCheck(mgmt_make_phy_id(number_, phy, &phyId));
    phyMap_["phy" + std::to_string(phy)] = std::make_unique<Phy>(this, phy, phyId);
  }
}

void Controller::buildEnclosures() {
  if (caps().controller.enclosures != EnclosureHome::kBelowController) return;
  // A controller that cannot list its enclosures still has its units and
  // drives to show; it is left without enclosure objects.
  zt::IdList list;
  if (mgmt_get_encl_id_list(id_, &list) != 0) return;
  std::vector<std::uint64_t> ids = idsOf(list);
  // Ids beyond kMaxControllerEnclosures are dropped in list order.
  if (ids.size() > kMaxControllerEnclosures) ids.resize(kMaxControllerEnclosures);
  for (std::uint64_t enclosureId : ids) {
    // Named by the number users see elsewhere (controller x 16 + position),
    // so that a drive's slot path leads to this object.
    int index = 0;
    mgmtCheck(mgmt_encl_id_to_number(enclosureId, &index));
    const std::string enclosureName = "e" + std::to_string(index);
    try {
      enclosureMap_[enclosureName] =
          std::make_unique<Enclosure6000>(this, enclosureName, index, enclosureId);
    } catch (const std::bad_alloc&) {
      // An allocation failure becomes the interface's instantiation error.
      throw ZT_Exception(CliError::kInstantiateFailed);
    }
  }
}

void Controller::readBasicVerifySupport() {
  int answer = 0;
  if (mgmt_supports_basic_verify(id_, &answer) != 0) {
    // The failure is stored as false, so the query and its message happen only once.
    print() << "Basic Verify support inquiry error!\n";
    basicVerifyAnswer_ = false;
    return;
  }
  basicVerifyAnswer_ = answer == 1;
}

bool Controller::basicVerifySupported() {
  // The answer is read on first use only; later calls return the stored value.
  if (!basicVerifyAnswer_) readBasicVerifySupport();
  return *basicVerifyAnswer_;
}

// The flag is set before the map is filled: a build that fails ends the
// command, and a partly filled map is never built a second time.
void Controller::buildOnce(bool& built, void (Controller::*build)()) {
  if (built) return;
  built = true;
  (this->*build)();
}

const Controller::UnitMap& Controller::units() {
  buildOnce(unitsBuilt_, &Controller::buildUnits);
  return unitMap_;
}

const Controller::PortMap& Controller::ports() {
  buildOnce(portsBuilt_, &Controller::buildPorts);
  return portMap_;
}

const Controller::PhyMap& Controller::phys() {
  buildOnce(physBuilt_, &Controller::buildPhys);
  return phyMap_;
}

const Controller::EnclosureMap& Controller::enclosures() {
  buildOnce(enclosuresBuilt_, &Controller::buildEnclosures);
  return enclosureMap_;
}

BBU& Controller::batteryUnit() {
  // The battery unit is made on first request and kept for the controller's lifetime.
  if (batteryUnit_ == nullptr) batteryUnit_ = std::make_unique<BBU>(this);
  return *batteryUnit_;
}

// ----------------------------------------------------------------- lookups

LogicalDisk& Controller::findUnit(const std::string& name) {
  return findChild(units(), name, CliError::kUnitMissing);
}

Port& Controller::findPort(const std::string& name) {
  return findChild(ports(), name, CliError::kPortMissing);
}

Phy& Controller::findPhy(const std::string& name) {
  return findChild(phys(), name, CliError::kPhyMissing);
}

Enclosure& Controller::findEnclosure(const std::string& name) {
  return findChild(enclosures(), name, CliError::kEnclosureMissing);
}

Object& Controller::battery() {
  return batteryUnit();
}

std::unique_ptr<LogicalDisk> Controller::replaceUnit(const std::string& name,
                                                     std::unique_ptr<LogicalDisk> object) {
  // The map is built first, so the swapped-in unit is not replaced by a later build.
  units();
  std::unique_ptr<LogicalDisk>& slot = unitMap_[name];
  std::swap(slot, object);
  // Returns the previous occupant, or null when the name was new.
  return object;
}

void Controller::forgetUnit(const std::string& name) {
  units();
  unitMap_.erase(name);
}
