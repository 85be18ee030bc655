#include "objects/enclosure/enclosure_6000.h"

#include "mgmt/mgmt_frame.h"
#include "objects/controller/controller.h"
#include "objects/mgmt_failure.h"

Enclosure6000::Enclosure6000(Controller* controller, const std::string& name, int index,
                             std::uint64_t id)
    : Enclosure(name, index, id) {
  setControllerNumber(controller->number());
  int architecture = 0;
  mgmtCheck(mgmt_get_ctl_arch(controller->id(), &architecture));
  setArchitecture(architecture);
}

Enclosure6000::~Enclosure6000() = default;
