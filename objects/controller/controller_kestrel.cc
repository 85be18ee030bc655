/*
 * Implements the Kestrel-series controller class. Each getter reads one controller setting through
 * the management API and returns it as text. They fail in three ways: through mgmtCheck, by
 * printing " ... Failed." and raising, or by reporting on standard error and returning an empty
 * string so the caller goes on. The constructor sets the architecture code before creating the
 * battery and reading the auto-carve policy, and getAutoRebuild depends on that code.
 */
#include "objects/controller/controller_kestrel.h"

#include <iostream>
#include <utility>

#include "mgmt/operations.h"
#include "objects/controller/controller_texts.h"
#include "objects/mgmt_failure.h"
#include "shell/zt_exception.h"

namespace {

// The error raised by the single-task form of showTaskRateMode when task mode is unsupported.
constexpr int kErrorNotSupported = 149;

/// The tail of the single-form rate line, by rate 1..5.
std::string rateTail(int rate, const std::string& task) {
  // Any value outside 1..4 takes the fastest-task tail, but showTaskRateMode passes only 1..5. For
  // example, rate 3 with "Rebuild" gives " (balanced Rebuild and I/O)\n".
  switch (rate) {
    case 1: return " (fastest I/O; slowest " + task + ")\n";
    case 2: return " (faster I/O; slower " + task + ")\n";
    case 3: return " (balanced " + task + " and I/O)\n";
    case 4: return " (faster " + task + "; slower I/O)\n";
    default: return " (fastest " + task + "; slowest I/O)\n";
  }
}

}  // namespace

ControllerKestrel::ControllerKestrel(std::string name, int number, std::uint64_t id)
    : Controller(std::move(name), number, id) {
  // With code 4, getAutoRebuild answers "Not Supported." unless architecture_ is later 6 or more.
  setArchitecture(4);
  createBattery();
  autoCarve_ = readAutoCarvePolicy();
}

ControllerKestrel::~ControllerKestrel() = default;

std::string ControllerKestrel::getVerifyRateText() {
  int rate = 0;
  mgmtCheck(mgmt_get_ctl_verify_rate(id_, &rate));
  return std::to_string(rate);
}

// Only the value 1 counts as ON; 0, 2 or any other value prints OFF.
std::string ControllerKestrel::getForceDriveCacheOn() {
  int value = 0;
  mgmtCheck(mgmt_get_ctl_force_drive_cache_on(id_, &value));
  return value == 1 ? "ON" : "OFF";
}

std::string ControllerKestrel::getAvMode() {
  int value = 0;
  mgmtCheck(mgmt_get_ctl_av_mode(id_, &value));
  return value != 0 ? "on" : "off";
}

std::string ControllerKestrel::getLbaReorder() {
  int value = 0;
  // The failure note goes to standard output before the error is raised.
  if (mgmt_get_ctl_lba_reorder(id_, &value) != 0) {
    std::cout << " ... Failed." << '\n';
    throw mgmtError();
  }
  return value != 0 ? "on" : "off";
}

std::string ControllerKestrel::getAutoRebuild() {
  if (architecture_ < 6) return "Not Supported.";
  int value = 0;
  // The error is reported on standard error and "" is returned, so a caller building a listing
  // carries on.
  if (mgmt_get_ctl_auto_rebuild(id_, &value) != 0) {
    reportOnStandardError(mgmtError());
    return "";
  }
  return value != 0 ? "on" : "off";
}

void ControllerKestrel::showControllerBus() {
  const std::string p = "/" + name_;
  std::uint32_t word = 0;
  // On a failed read all three lines still appear with "Error", and they are flushed before the
  // error leaves.
  if (mgmt_get_ctl_bus_info(id_, &word) != 0) {
    std::cout << p << " Controller Bus Type = Error\n"
              << p << " Controller Bus Width = Error\n"
              << p << " Controller Bus Speed = Error\n"
              << std::flush;
    throw mgmtError();
  }
  const BusInfoText bus = decodeBusInfo(word);
  std::cout << p << " Controller Bus Type = " << bus.type << '\n'
            << p << " Controller Bus Width = " << bus.width << '\n'
            << p << " Controller Bus Speed = " << bus.speed << '\n';
}

std::string ControllerKestrel::getCarveSize() {
  std::uint64_t gigabytes = 0;
  if (mgmt_get_ctl_carve_size(id_, &gigabytes) != 0) {
    reportOnStandardError(mgmtError());
    return "";
  }
  return carveSizeText(gigabytes);
}

// "Rebuild" selects the rebuild reads, and any other task name selects the verify reads. A rate
// outside 1..5 prints nothing. The show-all form prints "Rate = 3", while the single form adds
// rateTail.
void ControllerKestrel::showTaskRateMode(const std::string& task, bool rate, bool showAllForm) {
  const std::string p = "/" + name_ + " ";
  const bool rebuild = task == "Rebuild";
  if (rate) {
    int value = 0;
    mgmtCheck(rebuild ? mgmt_get_ctl_rebuild_rate(id_, &value)
                      : mgmt_get_ctl_verify_rate(id_, &value));
    if (value < 1 || value > 5) return;
    if (showAllForm)
      std::cout << p << task << " Rate = " << value << '\n';
    else
      std::cout << p << task << " background task rate = " << value << rateTail(value, task);
    return;
  }
  int supported = 0;
  mgmtCheck(mgmt_supports_task_mode(id_, &supported));
  // When task mode is unsupported, the show-all listing skips the line silently and a single query
  // raises.
  if (supported != 1) {
    if (showAllForm) return;
    throw ZT_Exception(kErrorNotSupported);
  }
  int mode = 0;
  mgmtCheck(rebuild ? mgmt_get_ctl_rebuild_task_mode(id_, &mode)
                    : mgmt_get_ctl_verify_task_mode(id_, &mode));
  // Only mode 1 is Low Latency; every other value prints as Adaptive.
  const char* modeText = mode == 1 ? "Low Latency" : "Adaptive";
  std::cout << p << task << (showAllForm ? " Mode = " : " background task mode = ") << modeText
            << '\n';
}
