/*
 * Fixes the oldest series at architecture 3 and makes its battery unit when the controller is
 * built. Its policy and verify-rate reads return fixed texts and never ask the controller. Its
 * schedule slot changes are refused outright.
 */
#include "objects/controller/controller_2100.h"

#include <utility>

#include "shell/zt_exception.h"

namespace {
constexpr const char* kNotSupported = "Not Supported";
constexpr int kErrorAddArgument = 57;
}  // namespace

Controller2100::Controller2100(std::string name, int number, std::uint64_t id)
    : Controller(std::move(name), number, id) {
  setArchitecture(3);
  createBattery();
  // Auto-carving is marked as not supported here, so nothing has to ask the controller for it.
  autoCarve_ = "notsupported";
}

Controller2100::~Controller2100() = default;

std::string Controller2100::getVerifyRateText() { return "-"; }
// These reads send no request: each returns the same text every time.
std::string Controller2100::getIgnoreFuaWrite() { return kNotSupported; }
std::string Controller2100::getForceDriveCacheOn() { return kNotSupported; }
std::string Controller2100::getCacheOnDegrade() { return kNotSupported; }
std::string Controller2100::getAvMode() { return kNotSupported; }
std::string Controller2100::getLbaReorder() { return kNotSupported; }

// Both arguments are ignored, so any slot and task, even well-formed ones, raise catalog error 57.
void Controller2100::addScheduleSlot(const std::string&, const std::string&) {
  throw ZT_Exception(kErrorAddArgument);
}

void Controller2100::deleteScheduleSlot(int, const std::string&) {
  throw ZT_Exception(kErrorAddArgument);
}
