// The kernel-driver side of an ioctl on a virtual controller's device node:
// it checks and decodes the request buffer of the node's driver family,
// lets injected faults spoil the request, hands it to the controller's
// firmware and traces what it answered.
#pragma once

#include <ctime>
#include <string>

#include "vhost/faults.h"
#include "vhost/firmware/virtual_firmware.h"
#include "vhost/host_inventory.h"
#include "vhost/request_trace.h"

namespace zt::vhost {

struct DriverCall {
  VirtualFirmware& firmware;
  const VirtualController& controller;
  const std::string& node;  ///< the device path that was opened
  FaultInjector& faults;
  RequestTrace& trace;
  time_t now;
  std::string client;  ///< who asks, for the management lock
};

/// Answers one ioctl: 0, or an errno value.
int answerIoctl(const DriverCall& call, unsigned long request, void* argument);

}  // namespace zt::vhost
