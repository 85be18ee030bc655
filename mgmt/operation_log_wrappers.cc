// The mgmt_log_ wrappers: perform the request, then, when logging is on,
// append its record to the operation log. The result is always the
// request's; numbers in records are read straight from the ids, so logging
// never touches the last-error record.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "mgmt/logged_requests.h"
#include "mgmt/operation_log.h"
#include "mgmt/operations.h"
#include "mgmt/unit_codes.h"

using namespace zt;

namespace {

// A null live log means none was made, and a disabled one means logging is off; each wrapper below
// tests this before formatting anything.
bool logging() {
  const OperationLog* log = operationLog();
  return log != nullptr && log->enabled();
}

// Precondition: a live log. operationLog() is dereferenced without a check, so this is called only
// after logging() returned true. The format attribute lets the compiler check arguments against
// the format, and vsnprintf cuts records past 2047 characters.
__attribute__((format(printf, 1, 2))) void logRecord(const char* format, ...) {
  char text[2048];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  operationLog()->write(text);
}

int controllerOf(ObjectId id) {
  return idController(id);
}
int unitOf(ObjectId unit) {
  return idByte(unit, kIdUnit);
}
// Drives, ports and phys all keep their number in the kIdPort byte.
int portOf(ObjectId drive) {
  return idByte(drive, kIdPort);
}

/// The controller a drive list names: its first drive's, 255 for an empty list.
int listController(const IdList* drives) {
  // The 255 appears as "controller=255" in the record of a creation given no drives.
  return drives != nullptr && idListSize(*drives) > 0 ? controllerOf(drives->ids[0]) : 255;
}

// A null list prints as empty, just like an empty list.
std::string drivesText(const IdList* drives) {
  return drives != nullptr ? driveListText(*drives) : std::string();
}

/// A unit request logged as "<what>(controller=%d, unit=%d): <outcome>".
int logUnitRequest(const char* what, ObjectId unit, int result) {
  // The request has already run: its result is an argument, evaluated before this call, so the
  // record always describes a finished request.
  if (logging())
    logRecord("%s(controller=%d, unit=%d): %s", what, controllerOf(unit), unitOf(unit),
              outcomeText(result));
  return result;
}

// Same form as logUnitRequest plus the OS-awareness flag, for example "Delete Unit(controller=0,
// unit=9, make os aware=yes): Failed".
int logUnitRequestAware(const char* what, ObjectId unit, int makeOsAware, int result) {
  if (logging())
    logRecord("%s(controller=%d, unit=%d, make os aware=%s): %s", what, controllerOf(unit),
              unitOf(unit), yesNo(makeOsAware), outcomeText(result));
  return result;
}

int logControllerRequest(const char* what, ObjectId controller, int result) {
  if (logging())
    logRecord("%s(controller=%d): %s", what, controllerOf(controller), outcomeText(result));
  return result;
}

// `label` names the value in the record: ("Set Rebuild Rate", "rate", 2) gives "Set Rebuild
// Rate(controller=0, rate=2): Success".
int logControllerValue(const char* what, const char* label, ObjectId controller, int value,
                       int result) {
  if (logging())
    logRecord("%s(controller=%d, %s=%d): %s", what, controllerOf(controller), label, value,
              outcomeText(result));
  return result;
}

/// Rebuild and verify slots: "start=<day><hour>:00, duration=%d", or the
/// "start=delete" form for a start that deletes the slot.
int logTask(const char* what, ObjectId controller, int slot, int start, int duration,
            bool withDuration, int result) {
  if (!logging()) return result;
  // These are the starts that setSlot turns into a freed slot, so the record says delete instead
  // of a time and prints no duration.
  if (start > kLastScheduleStart) {
    logRecord("%s(controller=%d, slot=%d, start=delete: %s", what, controllerOf(controller), slot,
              outcomeText(result));
  } else if (withDuration) {
    // Only whole hours are printed. Start 1500 gives "Mon." and (1500 % 1440) / 60 = 1, so
    // "Mon.01:00"; the minutes within the hour are dropped.
    logRecord("%s(controller=%d, slot=%d, start=%s%02d:00, duration=%d): %s", what,
              controllerOf(controller), slot, scheduleDayText(start), (start % 1440) / 60, duration,
              outcomeText(result));
  } else {
    // Selftest slots have no duration: 6*1440 + 23*60 = 9840 prints "Sat.23:00".
    logRecord("%s(controller=%d, slot=%d, start=%s%02d:00): %s", what, controllerOf(controller),
              slot, scheduleDayText(start), (start % 1440) / 60, outcomeText(result));
  }
  return result;
}

/// Writes a schedule slot; `slot` counts from 1, a start above the last
/// valid one frees the slot.
int setSlot(ObjectId controller, int kind, int slot, int start, int duration) {
  // The firmware indexes slots from 0, so slot 2 goes to index 1. A freed slot is written as start
  // 0xFFFF with duration 0, whatever duration was passed.
  if (start > kLastScheduleStart)
    return mgmt_set_ctl_schedule_slot(controller, kind, slot - 1, 0xFFFF, 0);
  return mgmt_set_ctl_schedule_slot(controller, kind, slot - 1, start, duration);
}

bool basicVerifySupported(ObjectId controller) {
  int supported = 0;
  // A failed query counts as unsupported, as does any answer other than 1.
  return mgmt_supports_basic_verify(controller, &supported) == 0 && supported == 1;
}

}  // namespace

int mgmt_log_create_unit(const IdList* drives, int typeCode, int stripeCode, int makeOsAware,
                         ObjectId* unit) {
  // The unlogged creation runs first, and its result is returned unchanged whatever the logging
  // does.
  const int result = mgmt_create_unit_plain(drives, typeCode, stripeCode, makeOsAware, unit);
  if (logging()) {
    // The record reads the new unit's controller and number through `unit`. It therefore counts as
    // created only with a zero result and a non-null pointer; otherwise unitCreated -1 selects the
    // failed form, and the controller comes from the drive list.
    const bool created = result == 0 && unit != nullptr;
    // drivesPerSubunit -1 selects the ungrouped record forms.
    operationLog()->write(createUnitRecord(created ? controllerOf(*unit) : listController(drives),
                                           drivesText(drives), typeCode, stripeCode, -1,
                                           makeOsAware, created ? unitOf(*unit) : -1));
  }
  return result;
}

int mgmt_log_create_unit_grouped(const IdList* drives, int typeCode, int stripeCode,
                                 int drivesPerSubunit, int makeOsAware, ObjectId* unit) {
  const int result = mgmt_create_unit_plain_grouped(drives, typeCode, stripeCode,
                                                    drivesPerSubunit, makeOsAware, unit);
  if (logging()) {
    // Same rule as the plain creation. drivesPerSubunit is passed through, so any value from 0 up
    // prints the grouped form.
    const bool created = result == 0 && unit != nullptr;
    operationLog()->write(createUnitRecord(
        created ? controllerOf(*unit) : listController(drives), drivesText(drives), typeCode,
        stripeCode, drivesPerSubunit, makeOsAware, created ? unitOf(*unit) : -1));
  }
  return result;
}

int mgmt_log_delete_unit(ObjectId unit, int makeOsAware) {
  return logUnitRequestAware("Delete Unit", unit, makeOsAware, mgmt_delete_unit(unit, makeOsAware));
}
int mgmt_log_remove_unit(ObjectId unit, int makeOsAware) {
  return logUnitRequestAware("Remove Unit", unit, makeOsAware, mgmt_remove_unit(unit, makeOsAware));
}
int mgmt_log_export_unit(ObjectId unit, int makeOsAware) {
  return logUnitRequestAware("Export Unit", unit, makeOsAware, mgmt_export_unit(unit, makeOsAware));
}
// Only the unit and the flag are logged; the units that the request fills in are not.
int mgmt_log_split_mirror(ObjectId unit, int makeOsAware, IdList* units) {
  return logUnitRequestAware("Split Mirror", unit, makeOsAware,
                             mgmt_split_mirror(unit, makeOsAware, units));
}

// The drive list, or an empty text for a null list, sits between the unit and the ECC flag.
int mgmt_log_rebuild_unit(ObjectId unit, const IdList* drives, int ignoreEcc) {
  const int result = mgmt_rebuild_unit(unit, drives, ignoreEcc);
  if (logging())
    logRecord("Rebuild Unit(controller=%d, unit=%d, drives=%s, ignore ecc=%s): %s",
              controllerOf(unit), unitOf(unit), drivesText(drives).c_str(), yesNo(ignoreEcc),
              outcomeText(result));
  return result;
}

int mgmt_log_verify_unit(ObjectId unit) {
  return logUnitRequest("Verify Unit", unit, mgmt_start_unit_verify(unit));
}

// Unlike creation, only a drivesPerSubunit above 0 selects the grouped form; 0 or below prints the
// shorter record.
int mgmt_log_migrate_unit(ObjectId unit, const IdList* drives, int typeCode, int stripeCode,
                          int makeOsAware, int drivesPerSubunit) {
  const int result =
      mgmt_migrate_unit(unit, drives, typeCode, stripeCode, makeOsAware, drivesPerSubunit);
  if (!logging()) return result;
  // Both texts are built once, so their c_str() pointers stay valid through either logRecord call.
  const std::string list = drivesText(drives);
  const std::string stripe = stripeText(typeCode, stripeCode);
  if (drivesPerSubunit > 0)
    logRecord(
        "Start Migrate Unit(controller=%d unit=%d, drives=%s, type=%s, stripe=%s, "
        "drives/subunit=%d, make os aware=%s): %s",
        controllerOf(unit), unitOf(unit), list.c_str(), unitTypeLogText(typeCode), stripe.c_str(),
        drivesPerSubunit, yesNo(makeOsAware), outcomeText(result));
  else
    logRecord(
        "Start Migrate Unit(controller=%d, unit=%d, drives=%s, type=%s, stripe=%s, "
        "make os aware=%s): %s",
        controllerOf(unit), unitOf(unit), list.c_str(), unitTypeLogText(typeCode), stripe.c_str(),
        yesNo(makeOsAware), outcomeText(result));
  return result;
}

int mgmt_log_flush_unit(ObjectId unit) {
  return logUnitRequest("Flush Write Cache", unit, mgmt_flush_unit(unit));
}
int mgmt_log_enable_write_cache(ObjectId unit) {
  return logUnitRequest("Enable Write Cache", unit, mgmt_enable_unit_write_cache(unit));
}
int mgmt_log_disable_write_cache(ObjectId unit) {
  return logUnitRequest("Disable Write Cache", unit, mgmt_disable_unit_write_cache(unit));
}
// The read-cache level passed is 2 for intelligent, 1 for basic and 0 for off, and each level has
// its own title.
int mgmt_log_enable_intelligent_read_cache(ObjectId unit) {
  return logUnitRequest("Enable Intelligent Read Cache", unit, mgmt_set_unit_read_cache(unit, 2));
}
int mgmt_log_enable_basic_read_cache(ObjectId unit) {
  return logUnitRequest("Enable Basic Read Cache", unit, mgmt_set_unit_read_cache(unit, 1));
}
int mgmt_log_disable_read_cache(ObjectId unit) {
  return logUnitRequest("Disable Read Cache", unit, mgmt_set_unit_read_cache(unit, 0));
}
int mgmt_log_enable_autoverify(ObjectId unit) {
  return logUnitRequest("Enable Auto Verify", unit, mgmt_enable_unit_autoverify(unit));
}
int mgmt_log_disable_autoverify(ObjectId unit) {
  return logUnitRequest("Disable Auto Verify", unit, mgmt_disable_unit_autoverify(unit));
}
// Continue passes 1 and halt passes 0 to the same ignore-ECC setter.
int mgmt_log_continue_on_ecc(ObjectId unit) {
  return logUnitRequest("Continue on ECC errors on rebuild", unit,
                        mgmt_set_unit_ignore_ecc(unit, 1));
}
int mgmt_log_halt_on_ecc(ObjectId unit) {
  return logUnitRequest("Halt on ECC errors on rebuild", unit, mgmt_set_unit_ignore_ecc(unit, 0));
}
int mgmt_log_enable_queuing(ObjectId unit) {
  return logUnitRequest("Enabled Unit Queuing", unit, mgmt_enable_unit_queuing(unit));
}
int mgmt_log_disable_queuing(ObjectId unit) {
  return logUnitRequest("Disabled Unit Queuing", unit, mgmt_disable_unit_queuing(unit));
}

// A null name is logged as empty, while the request gets the pointer as given.
int mgmt_log_set_unit_name(ObjectId unit, const char* name) {
  const int result = mgmt_set_unit_name(unit, name);
  if (logging())
    logRecord("Set Unit Name(controller=%d, unit=%d, name=%s): %s", controllerOf(unit),
              unitOf(unit), name != nullptr ? name : "", outcomeText(result));
  return result;
}

// The mode is logged by name (2 as "perform", 3 as "illegal"), while the request gets the raw
// number.
int mgmt_log_set_datasafe(ObjectId unit, int mode) {
  const int result = mgmt_set_unit_datasafe(unit, mode);
  if (logging())
    logRecord("Set DataSafe Mode(controller=%d, unit=%d, mode=%s): %s", controllerOf(unit),
              unitOf(unit), datasafeModeText(mode), outcomeText(result));
  return result;
}

// fr_tracking shows fastResyncText's name, so a value of 2 logs as "illegal".
int mgmt_log_set_fastresync(ObjectId unit, int value) {
  const int result = mgmt_set_unit_fastresync(unit, value);
  if (logging())
    logRecord("Set Fast Resync Tracking(controller=%d, unit=%d, fr_tracking=%s): %s",
              controllerOf(unit), unitOf(unit), fastResyncText(value), outcomeText(result));
  return result;
}

int mgmt_log_set_rebuild_rate(ObjectId controller, int rate) {
  return logControllerValue("Set Rebuild Rate", "rate", controller, rate,
                            mgmt_set_ctl_rebuild_rate(controller, rate));
}
int mgmt_log_set_verify_rate(ObjectId controller, int rate) {
  return logControllerValue("Set Verify Rate", "rate", controller, rate,
                            mgmt_set_ctl_verify_rate(controller, rate));
}
// Rebuild and verify modes are logged as raw numbers.
int mgmt_log_set_rebuild_mode(ObjectId controller, int mode) {
  return logControllerValue("Set Rebuild Mode", "mode", controller, mode,
                            mgmt_set_ctl_rebuild_task_mode(controller, mode));
}
int mgmt_log_set_verify_mode(ObjectId controller, int mode) {
  return logControllerValue("Set Verify Mode", "mode", controller, mode,
                            mgmt_set_ctl_verify_task_mode(controller, mode));
}

int mgmt_log_set_auto_rebuild(ObjectId controller, int policy) {
  const int result = mgmt_set_ctl_auto_rebuild(controller, policy);
  // %x prints the policy in hex before its names: 6 gives "policy=6(JBOD, FAILED DISK)" and 0xFF
  // gives "policy=ff(ALL)".
  if (logging())
    logRecord("Set Auto Rebuild (controller=%d, policy=%x(%s)): %s", controllerOf(controller),
              static_cast<unsigned>(policy), autoRebuildPolicyText(policy).c_str(),
              outcomeText(result));
  return result;
}

// The multi-LUN titles wrap the auto-carve requests.
int mgmt_log_enable_multi_lun(ObjectId controller) {
  return logControllerRequest("Enable Multi-Lun Policy", controller,
                              mgmt_enable_ctl_auto_carve(controller));
}
int mgmt_log_disable_multi_lun(ObjectId controller) {
  return logControllerRequest("Disable Multi-Lun Policy", controller,
                              mgmt_disable_ctl_auto_carve(controller));
}
int mgmt_log_set_lun_size(ObjectId controller, uint64_t sectorsLessOne) {
  const int result = mgmt_set_ctl_carve_size(controller, sectorsLessOne);
  // The size passes 32 bits from 2048 GB on: logged whole.
  if (logging())
    logRecord("Set LUN Size(controller=%d, size=%llu): %s", controllerOf(controller),
              static_cast<unsigned long long>(sectorsLessOne), outcomeText(result));
  return result;
}
int mgmt_log_enable_rebuild_schedule(ObjectId controller) {
  return logControllerRequest("Enable Rebuild Schedule", controller,
                              mgmt_enable_ctl_rebuild_schedule(controller));
}
int mgmt_log_disable_rebuild_schedule(ObjectId controller) {
  return logControllerRequest("Disable Rebuild Schedule", controller,
                              mgmt_disable_ctl_rebuild_schedule(controller));
}

int mgmt_log_enable_verify_schedule(ObjectId controller) {
  // Both titles run the same request, mode 1; only the title depends on basic-verify support,
  // which is read before the request.
  const bool basic = basicVerifySupported(controller);
  return logControllerRequest(basic ? "Advance Verify Schedule" : "Enable Verify Schedule",
                              controller, mgmt_set_ctl_verify_mode(controller, 1));
}
int mgmt_log_disable_verify_schedule(ObjectId controller) {
  // Controllers with basic verify fall back to it instead of stopping.
  const bool basic = basicVerifySupported(controller);
  // With basic verify the mode is 2 and the title "Basic Verify Schedule"; otherwise the mode is 0
  // and the title "Disable Verify Schedule".
  return logControllerRequest(basic ? "Basic Verify Schedule" : "Disable Verify Schedule",
                              controller, mgmt_set_ctl_verify_mode(controller, basic ? 2 : 0));
}

// logTask prints the start and duration as the caller passed them, not as setSlot stored them.
int mgmt_log_set_rebuild_task(ObjectId controller, int slot, int start, int duration) {
  return logTask("Set Rebuild Task", controller, slot, start, duration, true,
                 setSlot(controller, kScheduleRebuild, slot, start, duration));
}
int mgmt_log_set_verify_task(ObjectId controller, int slot, int start, int duration) {
  return logTask("Set Verify Task", controller, slot, start, duration, true,
                 setSlot(controller, kScheduleVerify, slot, start, duration));
}
// Selftest slots are written with duration 0 and logged without one.
int mgmt_log_set_selftest_task(ObjectId controller, int slot, int start) {
  return logTask("Set Selftest Task", controller, slot, start, 0, false,
                 setSlot(controller, kScheduleSelftest, slot, start, 0));
}

int mgmt_log_set_selftest_flags(ObjectId controller, int flags) {
  const int result = mgmt_set_ctl_selftest_flags(controller, flags);
  // Flags appear in hex and by name: 3 logs as "3(DMA|SMART)" and 2 as "2(SMART)".
  if (logging())
    logRecord("Set Selftest Flags(controller=%d, flags=%x(%s)): %s", controllerOf(controller),
              static_cast<unsigned>(flags), selftestFlagsText(flags), outcomeText(result));
  return result;
}

int mgmt_log_set_stagger(ObjectId controller, int seconds) {
  return logControllerValue("Set Stagger Time", "stagger time", controller, seconds,
                            mgmt_set_ctl_stagger(controller, seconds));
}
int mgmt_log_set_spinups(ObjectId controller, int drives) {
  return logControllerValue("Set Number Spinups Allowed", "spinups allowed", controller, drives,
                            mgmt_set_ctl_spinup(controller, drives));
}

namespace {

/// A policy switched on or off: "<what>(controller=%d, enable=yes|no)".
int logControllerSwitch(const char* what, ObjectId controller, int on, int result) {
  // Any nonzero `on` is logged as "yes".
  if (logging())
    logRecord("%s(controller=%d, enable=%s): %s", what, controllerOf(controller), yesNo(on),
              outcomeText(result));
  return result;
}

// Only 0 and 1 have names; every other policy value is logged as "default".
const char* pciResetText(int policy) {
  switch (policy) {
    case 0: return "hard";
    case 1: return "soft";
    default: return "default";
  }
}

}  // namespace

// A nonzero `on` picks the enable request and zero the disable one. The switches below follow this
// pattern unless they hand `on` to a single setter.
int mgmt_log_set_export_jbod(ObjectId controller, int on) {
  return logControllerSwitch("Set JBOD Export Policy", controller, on,
                             on != 0 ? mgmt_enable_ctl_export_jbod(controller)
                                     : mgmt_disable_ctl_export_jbod(controller));
}
// Here a nonzero `off` selects cache off on degrade and zero selects cache follow; the record's
// enable= shows `off`.
int mgmt_log_set_cache_off_on_degrade(ObjectId controller, int off) {
  return logControllerSwitch("Set Cache Off On Degrade Policy", controller, off,
                             off != 0 ? mgmt_set_ctl_cache_off_on_degrade(controller)
                                      : mgmt_set_ctl_cache_follow_on_degrade(controller));
}
int mgmt_log_set_ignore_fua_write(ObjectId controller, int on) {
  return logControllerSwitch("Set Ignore FUA Write Policy", controller, on,
                             on != 0 ? mgmt_enable_ctl_ignore_fua_write(controller)
                                     : mgmt_disable_ctl_ignore_fua_write(controller));
}
int mgmt_log_set_force_drive_cache_on(ObjectId controller, int on) {
  return logControllerSwitch("Set Force Drive Cache On Policy", controller, on,
                             on != 0 ? mgmt_enable_ctl_force_drive_cache_on(controller)
                                     : mgmt_disable_ctl_force_drive_cache_on(controller));
}
int mgmt_log_set_av_mode(ObjectId controller, int on) {
  return logControllerSwitch("Set AV Mode Policy", controller, on,
                             on != 0 ? mgmt_enable_ctl_av_mode(controller)
                                     : mgmt_disable_ctl_av_mode(controller));
}
int mgmt_log_set_lba_reorder(ObjectId controller, int on) {
  return logControllerSwitch("Set LBA Reordering", controller, on,
                             on != 0 ? mgmt_enable_ctl_lba_reorder(controller)
                                     : mgmt_disable_ctl_lba_reorder(controller));
}
int mgmt_log_set_drive_coercion(ObjectId controller, int factor) {
  return logControllerValue("Set Drive Coercion Factor", "factor", controller, factor,
                            mgmt_set_ctl_drive_coercion(controller, factor));
}
// Only exactly 1 is logged as "ignore", and every other value reads "honor"; the request gets the
// raw value.
int mgmt_log_set_mode_page_control(ObjectId controller, int ignore) {
  const int result = mgmt_set_ctl_mode_page_control(controller, ignore);
  if (logging())
    logRecord("Set Mode Page Control(controller=%d, setting=%s): %s", controllerOf(controller),
              ignore == 1 ? "ignore" : "honor", outcomeText(result));
  return result;
}
// `on` goes to the request unchanged.
int mgmt_log_set_auto_export(ObjectId controller, int on) {
  return logControllerSwitch("Set Auto Export", controller, on,
                             mgmt_set_ctl_auto_export(controller, on));
}
// The flag is logged as yes/no, and the seconds are logged as passed.
int mgmt_log_set_force_halt_timer(ObjectId controller, int enabled, int seconds) {
  const int result = mgmt_set_ctl_force_halt_timer(controller, enabled, seconds);
  if (logging())
    logRecord("Set Force Halt Timer(controller=%d, enable=%s, seconds=%d): %s",
              controllerOf(controller), yesNo(enabled), seconds, outcomeText(result));
  return result;
}
int mgmt_log_set_force_peer_read(ObjectId controller, int on) {
  return logControllerSwitch("Set Force Peer Read", controller, on,
                             mgmt_set_ctl_force_peer_read(controller, on));
}
int mgmt_log_set_pci_reset(ObjectId controller, int policy) {
  const int result = mgmt_set_ctl_pci_reset(controller, policy);
  if (logging())
    logRecord("Set PCI Reset Policy(controller=%d, policy=%s): %s", controllerOf(controller),
              pciResetText(policy), outcomeText(result));
  return result;
}
// The controller comes from the first port in the list, or is 255 for an empty or null list.
int mgmt_log_set_port_auto_detect(const IdList* ports, int on) {
  const int result =
      on != 0 ? mgmt_enable_port_auto_detect(ports) : mgmt_disable_port_auto_detect(ports);
  if (logging())
    logRecord("Set Auto Detect(controller=%d, ports=%s, enable=%s): %s", listController(ports),
              drivesText(ports).c_str(), yesNo(on), outcomeText(result));
  return result;
}

int mgmt_log_identify_port(ObjectId drive, int on) {
  const int result = mgmt_set_drive_identify(drive, on);
  if (logging())
    logRecord("Identify Port(controller=%d, port=%d, enable=%s): %s", controllerOf(drive),
              portOf(drive), yesNo(on), outcomeText(result));
  return result;
}

// The record reads the port number from `port`, not from the returned drive id, so a failed
// addition still names its port.
int mgmt_log_add_drive(ObjectId port, ObjectId* drive) {
  const int result = mgmt_add_drive(port, drive);
  if (logging())
    logRecord("Add Drive(controller=%d, drive=%d): %s", controllerOf(port), portOf(port),
              outcomeText(result));
  return result;
}
int mgmt_log_remove_drive(ObjectId drive) {
  const int result = mgmt_remove_drive(drive);
  if (logging())
    logRecord("Remove Drive(controller=%d, drive=%d): %s", controllerOf(drive), portOf(drive),
              outcomeText(result));
  return result;
}
// The caller's buffer must hold kSmartDataBytes; the SMART bytes themselves are not logged.
int mgmt_log_get_smart(ObjectId drive, uint8_t data[kSmartDataBytes]) {
  const int result = mgmt_get_drive_smart(drive, data, kSmartDataBytes);
  if (logging())
    logRecord("Get Drive SMART Data(controller=%d, drive=%d): %s", controllerOf(drive),
              portOf(drive), outcomeText(result));
  return result;
}

// Both error-log wrappers write the same title and differ only in fetching the diagnostic text or
// the log text.
int mgmt_log_get_error_log(ObjectId controller, char* text, size_t size) {
  return logControllerRequest("Get Error Log Controller", controller,
                              mgmt_get_ctl_diag_text(controller, text, size));
}
int mgmt_log_get_error_log2(ObjectId controller, char* text, size_t size) {
  return logControllerRequest("Get Error Log Controller", controller,
                              mgmt_get_ctl_log_text(controller, text, size));
}

int mgmt_log_start_bbu_test(ObjectId controller) {
  return logControllerRequest("Start BBU Battery Test", controller,
                              mgmt_start_bbu_test(controller));
}
int mgmt_log_enable_bbu(ObjectId controller) {
  return logControllerRequest("Enable BBU", controller, mgmt_enable_bbu(controller));
}
int mgmt_log_disable_bbu(ObjectId controller) {
  return logControllerRequest("Disable BBU", controller, mgmt_disable_bbu(controller));
}
int mgmt_log_start_bbu_high_current_test(ObjectId controller) {
  return logControllerRequest("Start BBU High Current Test", controller,
                              mgmt_start_bbu_high_current_test(controller));
}
int mgmt_log_stop_bbu_test(ObjectId controller) {
  return logControllerRequest("Stop BBU Battery Test", controller, mgmt_stop_bbu_test(controller));
}

// A null path is logged as empty.
int mgmt_log_download_firmware(ObjectId controller, const char* path) {
  const int result = mgmt_download_ctl_firmware(controller, path);
  if (logging())
    logRecord("Download firmware(controller=%d, filename=%s): %s", controllerOf(controller),
              path != nullptr ? path : "", outcomeText(result));
  return result;
}

// The phy number is read from the kIdPort byte of its id, and no controller is recorded.
int mgmt_log_set_phy_link_limit(ObjectId phy, int limit) {
  const int result = mgmt_set_phy_link_limit(phy, limit);
  if (logging())
    logRecord("Set Phy Link Negotiation Limit(phy=%d, limit=%d): %s", portOf(phy), limit,
              outcomeText(result));
  return result;
}

int mgmt_log_rescan(ObjectId controller, int makeOsAware, IdList* units, IdList* drives) {
  const int result = mgmt_rescan_ctl(controller, makeOsAware, units, drives);
  if (!logging()) return result;
  // Found items count only after a successful rescan, so a failure logs its record line alone.
  const size_t foundUnits = result == 0 && units != nullptr ? idListSize(*units) : 0;
  const size_t foundDrives = result == 0 && drives != nullptr ? idListSize(*drives) : 0;
  // A zero result with both lists empty appends " (nothing found)" to Success; a failure never
  // gets that note.
  const bool nothing = result == 0 && foundUnits == 0 && foundDrives == 0;
  logRecord("Rescan Controller(controller=%d, make os aware=%s): %s%s", controllerOf(controller),
            yesNo(makeOsAware), outcomeText(result), nothing ? " (nothing found)" : "");
  // Each found unit and drive gets its own indented line, written as a separate record with its
  // own timestamp and source prefix.
  for (size_t i = 0; i < foundUnits; ++i) {
    int typeCode = -1;
    // A failed type lookup is logged with the text for type -1 instead of skipping the unit.
    const char* type = mgmt_get_unit_config_type(units->ids[i], &typeCode) == 0
                           ? unitTypeLogText(typeCode)
                           : unitTypeLogText(-1);
    logRecord("    Rescan found unit %d (%s)", unitOf(units->ids[i]), type);
  }
  // A drive on port 4 logs "    Rescan found drive on port4", as the rescan test expects.
  for (size_t i = 0; i < foundDrives; ++i)
    logRecord("    Rescan found drive on port%d", portOf(drives->ids[i]));
  return result;
}
