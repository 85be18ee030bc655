/*
 * After the common construction, copies the controller's number and records its capabilities.
 * `controller` is dereferenced, so it must not be null.
 */
#include "objects/enclosure/enclosure_6000.h"

#include "objects/controller/controller.h"

Enclosure6000::Enclosure6000(Controller* controller, const std::string& name, int index,
                             std::uint64_t id)
    : Enclosure(name, index, id) {
  setControllerNumber(controller->number());
  setCapabilities(controller->caps());
}

Enclosure6000::~Enclosure6000() = default;
