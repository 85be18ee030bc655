/*
 * Sets architecture 4 and reads from the management interface the two cache policies that only
 * this family has.
 */
#include "objects/controller/controller_5000.h"

#include <iostream>
#include <utility>

#include "mgmt/operations.h"
#include "objects/mgmt_failure.h"

Controller5000::Controller5000(std::string name, int number, std::uint64_t id)
    : ControllerKestrel(std::move(name), number, id) {
  setArchitecture(4);
}

Controller5000::~Controller5000() = default;

std::string Controller5000::getIgnoreFuaWrite() {
  int value = 0;
  // A failed read prints "Failed." before raising the interface's error.
  if (mgmt_get_ctl_ignore_fua_write(id_, &value) != 0) {
    std::cout << "Failed." << '\n';
    throw mgmtError();
  }
  // Only 1 reads ON; 0 and any other value read OFF.
  return value == 1 ? "ON" : "OFF";
}

std::string Controller5000::getCacheOnDegrade() {
  int value = 0;
  mgmtCheck(mgmt_get_ctl_cache_on_degrade(id_, &value));
  // Any nonzero value reads "Cache Off"; only 0 follows the unit policy.
  return value != 0 ? "Cache Off" : "Follow Unit Policy";
}
