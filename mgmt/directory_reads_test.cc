// Every parameter of the directory, read through the mgmt_ operations that
// it serves, on every preset system, compared with what the virtual
// firmware holds. Operations whose routing row sends a code elsewhere must
// fail there instead.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "mgmt/operations.h"
#include "mgmt/parameter_directory.h"
#include "mgmt/parameter_operations.h"
#include "mgmt/routing_table.h"
#include "mgmt/unit_descriptor.h"
#include "vhost/firmware/unit_configuration.h"
#include "vhost/json_values.h"
#include "vhost/presets.h"
#include "vhost/test_system.h"

namespace zt {
namespace {

using nlohmann::json;

/// What an operation answered: a number or a text.
struct Answer {
  // Filled by the number() wrappers and left 0 for text reads, so equality compares both kinds at
  // once.
  uint64_t number = 0;
  // Filled by the text() wrappers and left empty for number reads.
  std::string text;
  bool operator==(const Answer& other) const {
    return number == other.number && text == other.text;
  }
};

// Lets gtest print both fields when an EXPECT_EQ on Answer fails.
std::ostream& operator<<(std::ostream& out, const Answer& answer) {
  return out << answer.number << " \"" << answer.text << "\"";
}

using Call = std::function<int(ObjectId, Answer*)>;

// Adapts a read with a typed output, such as int* or uint32_t*, to the common Call shape. The
// value starts zeroed, and whatever the operation leaves in it is widened to uint64_t even when
// the call fails. A negative int widens to a large number, which is why the temperature answers
// are masked below.
template <class T>
Call number(int (*operation)(ObjectId, T*)) {
  return [operation](ObjectId id, Answer* answer) {
    T value{};
    const int result = operation(id, &value);
    answer->number = static_cast<uint64_t>(value);
    return result;
  };
}

// Adapts a text read that takes a buffer and its size.
Call text(int (*operation)(ObjectId, char*, size_t)) {
  return [operation](ObjectId id, Answer* answer) {
    char buffer[300];
    // The buffer is filled with 'x' first, so bytes the operation did not write show up in the
    // compared text.
    std::memset(buffer, 'x', sizeof buffer);
    const int result = operation(id, buffer, sizeof buffer);
    answer->text = buffer;
    return result;
  };
}

/// The plain reads: operation id and how to call it. The parameter they
/// read comes from their row in operation_list.def.
const std::map<OperationId, Call>& plainReads() {
  // Built once, on first use. Each operation listed here must have a main parameter operation with
  // read access, which the first test checks.
  static const std::map<OperationId, Call> reads = {
      {OperationId::mgmt_get_ctl_monitor_version, text(mgmt_get_ctl_monitor_version)},
      {OperationId::mgmt_get_ctl_firmware_version, text(mgmt_get_ctl_firmware_version)},
      {OperationId::mgmt_get_ctl_bios_version, text(mgmt_get_ctl_bios_version)},
      {OperationId::mgmt_get_ctl_pcb_version, text(mgmt_get_ctl_pcb_version)},
      {OperationId::mgmt_get_ctl_achip_version, text(mgmt_get_ctl_achip_version)},
      {OperationId::mgmt_get_ctl_pchip_version, text(mgmt_get_ctl_pchip_version)},
      {OperationId::mgmt_get_ctl_model, text(mgmt_get_ctl_model)},
      {OperationId::mgmt_get_ctl_serial, text(mgmt_get_ctl_serial)},
      {OperationId::mgmt_get_ctl_memory_size, number(mgmt_get_ctl_memory_size)},
      {OperationId::mgmt_get_ctl_num_drives, number(mgmt_get_ctl_num_drives)},
      {OperationId::mgmt_get_ctl_num_ports, number(mgmt_get_ctl_num_ports)},
      {OperationId::mgmt_get_ctl_unit_limit, number(mgmt_get_ctl_unit_limit)},
      {OperationId::mgmt_get_ctl_max_drives_per_unit, number(mgmt_get_ctl_max_drives_per_unit)},
      {OperationId::mgmt_get_ctl_max_units, number(mgmt_get_ctl_max_units)},
      {OperationId::mgmt_get_ctl_spinup, number(mgmt_get_ctl_spinup)},
      {OperationId::mgmt_get_ctl_stagger, number(mgmt_get_ctl_stagger)},
      {OperationId::mgmt_get_ctl_drive_coercion, number(mgmt_get_ctl_drive_coercion)},
      {OperationId::mgmt_get_ctl_bus_info, number(mgmt_get_ctl_bus_info)},
      {OperationId::mgmt_get_ctl_carve_size, number(mgmt_get_ctl_carve_size)},
      {OperationId::mgmt_get_ctl_sata_encl_link_limit, number(mgmt_get_ctl_sata_encl_link_limit)},
      {OperationId::mgmt_get_ctl_sas_encl_link_limit, number(mgmt_get_ctl_sas_encl_link_limit)},
      {OperationId::mgmt_get_ctl_mode_page_control, number(mgmt_get_ctl_mode_page_control)},
      {OperationId::mgmt_get_ctl_auto_export, number(mgmt_get_ctl_auto_export)},
      {OperationId::mgmt_get_ctl_force_peer_read, number(mgmt_get_ctl_force_peer_read)},
      {OperationId::mgmt_get_ctl_pci_reset, number(mgmt_get_ctl_pci_reset)},
      {OperationId::mgmt_get_ctl_rebuild_schedule_state,
       number(mgmt_get_ctl_rebuild_schedule_state)},
      {OperationId::mgmt_get_ctl_verify_mode, number(mgmt_get_ctl_verify_mode)},
      {OperationId::mgmt_get_ctl_rebuild_rate, number(mgmt_get_ctl_rebuild_rate)},
      {OperationId::mgmt_get_ctl_verify_rate, number(mgmt_get_ctl_verify_rate)},
      {OperationId::mgmt_get_ctl_selftest_flags, number(mgmt_get_ctl_selftest_flags)},
      {OperationId::mgmt_get_ctl_basic_verify_pref, number(mgmt_get_ctl_basic_verify_pref)},
      {OperationId::mgmt_get_ctl_rebuild_task_mode, number(mgmt_get_ctl_rebuild_task_mode)},
      {OperationId::mgmt_get_ctl_verify_task_mode, number(mgmt_get_ctl_verify_task_mode)},
      {OperationId::mgmt_get_ctl_pmstat_state, number(mgmt_get_ctl_pmstat_state)},
      {OperationId::mgmt_get_ctl_trigger_ctlreset, number(mgmt_get_ctl_trigger_ctlreset)},
      {OperationId::mgmt_get_ctl_trigger_fwassert, number(mgmt_get_ctl_trigger_fwassert)},
      {OperationId::mgmt_get_ctl_trigger_driveerr, number(mgmt_get_ctl_trigger_driveerr)},
      {OperationId::mgmt_get_ctl_diag_save_mode, number(mgmt_get_ctl_diag_save_mode)},
      {OperationId::mgmt_get_ctl_diag_trigger_count, number(mgmt_get_ctl_diag_trigger_count)},
      {OperationId::mgmt_get_ctl_ctlreset_counter, number(mgmt_get_ctl_ctlreset_counter)},
      {OperationId::mgmt_get_ctl_fwassert_counter, number(mgmt_get_ctl_fwassert_counter)},
      {OperationId::mgmt_get_ctl_driveerr_counter, number(mgmt_get_ctl_driveerr_counter)},
      {OperationId::mgmt_get_ctl_event_capture_mode, number(mgmt_get_ctl_event_capture_mode)},
      {OperationId::mgmt_get_ctl_event_capture_control, number(mgmt_get_ctl_event_capture_control)},
      {OperationId::mgmt_get_ctl_event_capture_hostmask,
       number(mgmt_get_ctl_event_capture_hostmask)},
      {OperationId::mgmt_get_ctl_event_capture_intunmask,
       number(mgmt_get_ctl_event_capture_intunmask)},
      {OperationId::mgmt_get_ctl_event_capture_intmask, number(mgmt_get_ctl_event_capture_intmask)},
      {OperationId::mgmt_get_bbu_present, number(mgmt_get_bbu_present)},
      {OperationId::mgmt_get_bbu_battery_present, number(mgmt_get_bbu_battery_present)},
      {OperationId::mgmt_get_bbu_status_word, number(mgmt_get_bbu_status_word)},
      {OperationId::mgmt_get_bbu_online_state, number(mgmt_get_bbu_online_state)},
      {OperationId::mgmt_get_bbu_ready, number(mgmt_get_bbu_ready)},
      {OperationId::mgmt_get_bbu_voltage_status, number(mgmt_get_bbu_voltage_status)},
      {OperationId::mgmt_get_bbu_temperature_status, number(mgmt_get_bbu_temperature_status)},
      {OperationId::mgmt_get_bbu_status, number(mgmt_get_bbu_status)},
      {OperationId::mgmt_get_bbu_serial, text(mgmt_get_bbu_serial)},
      {OperationId::mgmt_get_bbu_firmware_version, text(mgmt_get_bbu_firmware_version)},
      {OperationId::mgmt_get_bbu_bootloader_version, text(mgmt_get_bbu_bootloader_version)},
      {OperationId::mgmt_get_bbu_pcb_revision, text(mgmt_get_bbu_pcb_revision)},
      {OperationId::mgmt_get_bbu_extra_text, text(mgmt_get_bbu_extra_text)},
      {OperationId::mgmt_get_bbu_install_date, text(mgmt_get_bbu_install_date)},
      {OperationId::mgmt_get_bbu_last_test_date, text(mgmt_get_bbu_last_test_date)},
      {OperationId::mgmt_get_bbu_capacity, number(mgmt_get_bbu_capacity)},
      {OperationId::mgmt_get_bbu_charge_level, number(mgmt_get_bbu_charge_level)},
      {OperationId::mgmt_get_bbu_high_current_voltage, number(mgmt_get_bbu_high_current_voltage)},
      {OperationId::mgmt_get_bbu_temperature_value, number(mgmt_get_bbu_temperature_value)},
      {OperationId::mgmt_get_bbu_voltage, number(mgmt_get_bbu_voltage)},
      {OperationId::mgmt_get_drive_model, text(mgmt_get_drive_model)},
      {OperationId::mgmt_get_drive_serial, text(mgmt_get_drive_serial)},
      {OperationId::mgmt_get_drive_firmware_version, text(mgmt_get_drive_firmware_version)},
      {OperationId::mgmt_get_drive_config_flags, number(mgmt_get_drive_config_flags)},
      {OperationId::mgmt_get_drive_queuing_supported, number(mgmt_get_drive_queuing_supported)},
      {OperationId::mgmt_get_drive_queuing_enabled, number(mgmt_get_drive_queuing_enabled)},
      {OperationId::mgmt_get_drive_link_speed_supported,
       number(mgmt_get_drive_link_speed_supported)},
      {OperationId::mgmt_get_drive_link_speed, number(mgmt_get_drive_link_speed)},
      {OperationId::mgmt_get_drive_realloc_sectors, number(mgmt_get_drive_realloc_sectors)},
      {OperationId::mgmt_get_drive_power_on_hours, number(mgmt_get_drive_power_on_hours)},
      {OperationId::mgmt_get_drive_temperature, number(mgmt_get_drive_temperature)},
      {OperationId::mgmt_get_drive_interface, number(mgmt_get_drive_interface)},
      {OperationId::mgmt_get_drive_num_ports, number(mgmt_get_drive_num_ports)},
      {OperationId::mgmt_get_drive_connections, number(mgmt_get_drive_connections)},
      {OperationId::mgmt_get_drive_wwn, number(mgmt_get_drive_wwn)},
      {OperationId::mgmt_get_drive_spindle_speed, number(mgmt_get_drive_spindle_speed)},
      {OperationId::mgmt_get_unit_write_cache, number(mgmt_get_unit_write_cache)},
      {OperationId::mgmt_get_unit_autoverify, number(mgmt_get_unit_autoverify)},
      {OperationId::mgmt_get_unit_ignore_ecc, number(mgmt_get_unit_ignore_ecc)},
      {OperationId::mgmt_get_unit_volume_count, number(mgmt_get_unit_volume_count)},
      {OperationId::mgmt_get_unit_name, text(mgmt_get_unit_name)},
      {OperationId::mgmt_get_unit_serial, text(mgmt_get_unit_serial)},
      {OperationId::mgmt_get_unit_capacity, number(mgmt_get_unit_capacity)},
      {OperationId::mgmt_get_unit_queuing, number(mgmt_get_unit_queuing)},
      {OperationId::mgmt_get_unit_datasafe, number(mgmt_get_unit_datasafe)},
      {OperationId::mgmt_get_unit_ignore_bbu_not_ready, number(mgmt_get_unit_ignore_bbu_not_ready)},
      {OperationId::mgmt_get_unit_power_save_timer, number(mgmt_get_unit_power_save_timer)},
      {OperationId::mgmt_get_unit_power_save_status, number(mgmt_get_unit_power_save_status)},
      {OperationId::mgmt_get_ctl_num_phys, number(mgmt_get_ctl_num_phys)},
      {OperationId::mgmt_get_ctl_auto_carve, number(mgmt_get_ctl_auto_carve)},
      {OperationId::mgmt_get_ctl_auto_rebuild, number(mgmt_get_ctl_auto_rebuild)},
      {OperationId::mgmt_get_ctl_export_jbod, number(mgmt_get_ctl_export_jbod)},
      {OperationId::mgmt_get_ctl_av_mode, number(mgmt_get_ctl_av_mode)},
      {OperationId::mgmt_get_ctl_lba_reorder, number(mgmt_get_ctl_lba_reorder)},
      {OperationId::mgmt_get_ctl_ignore_fua_write, number(mgmt_get_ctl_ignore_fua_write)},
      {OperationId::mgmt_get_ctl_cache_on_degrade, number(mgmt_get_ctl_cache_on_degrade)},
      {OperationId::mgmt_get_ctl_force_drive_cache_on, number(mgmt_get_ctl_force_drive_cache_on)},
      {OperationId::mgmt_get_unit_fastresync, number(mgmt_get_unit_fastresync)},
  };
  return reads;
}

/// Plain reads whose answer is not a number or a text, checked elsewhere:
/// the pending I/O counts and the virtual port map by cases below, the
/// S.M.A.R.T. data by the report back end's tests, the diagnostic texts
/// (longer than a text's buffer here) by diagnostic_operations_test.cc, the
/// force halt timer (two answers from one word) by the settings transcript.
const std::set<OperationId>& plainReadsCheckedElsewhere() {
  // Ids that the coverage check accepts even though plainReads() holds no call for them.
  static const std::set<OperationId> ids = {
      OperationId::mgmt_get_ctl_pending_io,
      OperationId::mgmt_get_ctl_vport_mapping,
      OperationId::mgmt_get_ctl_diag_text,
      OperationId::mgmt_get_ctl_log_text,
      OperationId::mgmt_get_drive_smart,
      OperationId::mgmt_get_unit_volumes,
      OperationId::mgmt_get_ctl_force_halt_timer,
  };
  return ids;
}

// Checks both the main and the extended parameter operation of every operation id. Each must name
// its own id and an existing directory row. A writing operation needs a writable row, and a plain
// read must either be called by the preset test or be listed as checked elsewhere.
TEST(DirectoryReads, EveryParameterOperationAddressesTheDirectory) {
  for (size_t i = 0; i < kOperationCount; ++i) {
    // Ids are visited by casting 0 to kOperationCount - 1, so only ids in that range are checked.
    const auto id = static_cast<OperationId>(i);
    for (const ParameterOperation* operation :
         {mainParameterOperation(id), extendedParameterOperation(id)}) {
      if (operation == nullptr) continue;
      SCOPED_TRACE(operationName(id));
      EXPECT_EQ(operation->operation, id);
      const ParameterRow* row = findParameter(operation->table, operation->index);
      ASSERT_NE(row, nullptr) << "no such parameter";
      if (operation->access != Access::kRead) {
        EXPECT_TRUE(row->writable);
      } else {
        EXPECT_TRUE(plainReads().count(id) || plainReadsCheckedElsewhere().count(id))
            << "a plain read that nothing checks";
      }
    }
  }
  // The reverse direction: every listed call must map to a main parameter operation with read
  // access.
  for (const auto& [id, call] : plainReads()) {
    const ParameterOperation* operation = mainParameterOperation(id);
    ASSERT_NE(operation, nullptr) << operationName(id);
    EXPECT_EQ(operation->access, Access::kRead) << operationName(id);
  }
}

/// One controller of a preset, with its firmware's view.
struct Target {
  // The controller id as the mgmt_ functions take it.
  ObjectId controller;
  // The architecture code from mgmt_get_ctl_arch; served() and the level rules below depend on it.
  int code;
  // This controller's entry in the installed system JSON, left null when no entry's host matched.
  json* state;
  // The virtual firmware whose parameter store is the reference the answers are compared against.
  vhost::VirtualFirmware* firmware;
};

// Reads the firmware's own copy of a parameter at its directory size and assembles it
// little-endian, as readNumberParameter does, so numbers compare byte for byte. Stored bytes 10 00
// with size 2 give 16.
uint64_t firmwareNumber(const Target& target, uint16_t table, uint16_t index) {
  const size_t size = parameterSize(table, index);
  uint8_t bytes[8] = {};
  EXPECT_EQ(target.firmware->parameters().read(table, index, bytes, size), 0)
      << std::hex << table << ":" << std::dec << index;
  uint64_t value = 0;
  for (size_t i = size; i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

// Reads texts at the directory size into a buffer one zero byte longer, so a value that fills the
// whole field still ends. The string stops at the first NUL.
std::string firmwareText(const Target& target, uint16_t table, uint16_t index) {
  const size_t size = parameterSize(table, index);
  std::vector<char> bytes(size + 1, 0);
  EXPECT_EQ(target.firmware->parameters().read(table, index,
                                               reinterpret_cast<uint8_t*>(bytes.data()), size),
            0);
  return bytes.data();
}

/// Whether the routing row lets `code` reach a back end for `operation`.
bool served(OperationId operation, int code) {
  // Only a route to the main or the extended back end counts as served. Any other route means the
  // tests expect the operation to fail for that architecture code.
  const Route route = routeFor(routingRowFor(operation), code);
  return route == Route::kMain || route == Route::kExtended;
}

// Installs the system, lists its controllers through the API, and pairs each one with its JSON
// entry and virtual firmware. The pairing matches the entry's host to the controller number in the
// id, and the firmware index follows the entry's position in the controllers array.
std::vector<Target> targetsOf(json& system) {
  std::vector<Target> targets;
  vhost::testing::install(system);
  ControllerList list;
  EXPECT_EQ(mgmt_get_ctl_id_list(&list), 0);
  // Uses the virtual host's installed system, not the local argument, so the state pointers refer
  // to the installed copy.
  json& controllers = const_cast<json&>(vhost::virtualHost().system())["controllers"];
  for (uint32_t i = 0; i < list.count; ++i) {
    // state and firmware stay null until a matching entry is found.
    Target target{list.ids[i], 0, nullptr, nullptr};
    EXPECT_EQ(mgmt_get_ctl_arch(target.controller, &target.code), 0);
    for (size_t c = 0; c < controllers.size(); ++c)
      if (controllers[c]["host"] == idController(target.controller)) {
        target.state = &controllers[c];
        target.firmware = &vhost::virtualHost().firmware(c);
      }
    targets.push_back(target);
  }
  return targets;
}

/// The ids a plain read is asked about: the controller, each port with a
/// drive, each unit.
std::vector<ObjectId> subjectsOf(const Target& target, Subject subject) {
  // Drives are taken from the configured drives list, so ports without a configured drive are not
  // asked. Unit ids keep fixed 0xFF fields, and only the unit number varies.
  std::vector<ObjectId> ids;
  switch (subject) {
    case Subject::kController:
      ids.push_back(target.controller);
      break;
    case Subject::kDrive:
      for (const json& drive : target.state->value("drives", json::array())) {
        ObjectId id = 0;
        EXPECT_EQ(
            mgmt_make_drive_id(idController(target.controller), drive["port"].get<int>(), &id), 0);
        ids.push_back(id);
      }
      break;
    case Subject::kUnit:
      for (const json& unit : target.state->value("units", json::array())) {
        ObjectId id = 0;
        EXPECT_EQ(mgmt_make_unit_id(idController(target.controller), 0xFF,
                                    unit["number"].get<int>(), 0xFF, 0xFF, &id),
                  0);
        ids.push_back(id);
      }
      break;
  }
  return ids;
}

// Per-drive and per-unit parameters use one table per object. The operation's table is the base,
// and the port or unit number is added to it, so the drive on port 3 uses base plus 3. Controller
// parameters use the table as it is.
uint16_t tableOf(const ParameterOperation& operation, ObjectId id) {
  switch (operation.subject) {
    case Subject::kDrive:
      return static_cast<uint16_t>(operation.table + idByte(id, kIdPort));
    case Subject::kUnit:
      return static_cast<uint16_t>(operation.table + idByte(id, kIdUnit));
    default:
      return operation.table;
  }
}

// Each test below runs once for every preset named in the instantiation at the end.
class PresetReads : public ::testing::TestWithParam<const char*> {};

// For every controller of the preset, works out whether each plain read should be served. It then
// calls the read on each subject it applies to and compares the answer with the firmware's stored
// parameter.
TEST_P(PresetReads, PlainReadsAnswerTheFirmwaresValue) {
  json system = vhost::findPreset(GetParam())->build();
  for (const Target& target : targetsOf(system)) {
    if (target.code == 3) continue;  // the legacy back end comes later
    SCOPED_TRACE("controller " + std::to_string(idController(target.controller)) + " code " +
                 std::to_string(target.code));
    uint32_t level = 0;
    // The feature level is taken from index 11 of the controller info table; some operations are
    // only served above a given level.
    level = static_cast<uint32_t>(firmwareNumber(target, kTableControllerInfo, 11));
    const bool battery = target.state->contains("bbu");
    for (const auto& [operationId, call] : plainReads()) {
      // The parameter operation that describes the read depends on the route: it is the extended
      // one when this architecture code is routed to the extended back end.
      const bool extended = routeFor(routingRowFor(operationId), target.code) == Route::kExtended;
      const ParameterOperation& operation = *(extended ? extendedParameterOperation(operationId)
                                                       : mainParameterOperation(operationId));
      bool expectServed = served(operationId, target.code);
      // The phy count has its own rule, whatever the routing row says: it is served on codes 8 and
      // 10, and on code 7 only above level 35.
      if (operationId == OperationId::mgmt_get_ctl_num_phys)
        expectServed = target.code == 8 || target.code == 10 || (target.code == 7 && level > 35);
      // A precondition can withdraw a routed operation. Level-gated operations need level 37 or
      // more, and battery operations need a bbu entry in the controller's JSON.
      if (operation.precondition == Precondition::kLevelAbove36 && level <= 36)
        expectServed = false;
      if (operation.precondition == Precondition::kBattery && !battery) expectServed = false;
      for (ObjectId id : subjectsOf(target, operation.subject)) {
        SCOPED_TRACE(operationName(operationId));
        Answer answer;
        const int result = call(id, &answer);
        // A read that is not served must fail with -1, and its answer is not examined.
        if (!expectServed) {
          EXPECT_EQ(result, -1);
          continue;
        }
        ASSERT_EQ(result, 0) << lastError().message;
        const uint16_t table = tableOf(operation, id);
        Answer expected;
        // The answer is compared as text when the call produced text or the parameter is wider
        // than 8 bytes; otherwise it is compared as a number.
        if (!answer.text.empty() || parameterSize(table, operation.index) > 8) {
          expected.text = firmwareText(target, table, operation.index);
        } else {
          // For the two temperature reads, a 1-byte 0xF6 answered as -10 widens to
          // 0xFFFFFFFFFFFFFFF6 and is masked back to 0xF6 below.
          uint64_t raw = firmwareNumber(target, table, operation.index);
          // Fields packed into a word are cut out with the row's shift and mask: shift 4 and mask
          // 0x3 on a raw 0x35 give 3.
          if (operation.mask != 0) raw = (raw >> operation.shift) & operation.mask;
          expected.number = raw;
          // Signed fields come back sign-extended.
          if (operationId == OperationId::mgmt_get_drive_temperature ||
              operationId == OperationId::mgmt_get_bbu_temperature_value)
            answer.number &= parameterSize(table, operation.index) == 1 ? 0xFF : 0xFFFF;
        }
        EXPECT_EQ(answer, expected);
      }
    }
  }
}

// Checks each configured unit through the unit operations, then checks a unit number that is not
// configured.
TEST_P(PresetReads, UnitsAnswerWhatTheirConfigurationSays) {
  json system = vhost::findPreset(GetParam())->build();
  for (const Target& target : targetsOf(system)) {
    if (target.code == 3) continue;
    SCOPED_TRACE("controller " + std::to_string(idController(target.controller)));
    // Unit status routing decides for the whole controller: when it is not served, even the id
    // list must fail.
    const bool servedHere = served(OperationId::mgmt_get_unit_status, target.code);
    IdList units;
    if (!servedHere) {
      EXPECT_EQ(mgmt_get_unit_id_list(target.controller, &units), -1);
      continue;
    }
    ASSERT_EQ(mgmt_get_unit_id_list(target.controller, &units), 0);
    const json configured = target.state->value("units", json::array());
    // Unit ids must come back in the order of the configured units array, since the loop pairs
    // them by index.
    ASSERT_EQ(units.count, configured.size());
    for (size_t i = 0; i < configured.size(); ++i) {
      const json& unit = configured[i];
      const ObjectId id = units.ids[i];
      SCOPED_TRACE("unit " + std::to_string(unit["number"].get<int>()));
      EXPECT_EQ(idByte(id, kIdUnit), unit["number"].get<int>());
      int type = 0, status = 0, flags = 0;
      ASSERT_EQ(mgmt_get_unit_config_type(id, &type), 0);
      EXPECT_EQ(type, vhost::unitTypeCode(unit["type"]));
      ASSERT_EQ(mgmt_get_unit_status(id, &status), 0);
      const std::vector<DescriptorNode> nodes = vhost::descriptorNodes(unit);
      // Status is checked against the status computed from the unit's descriptor nodes. Units
      // without subunits are also checked against the configured status string, which defaults to
      // ok.
      EXPECT_EQ(status, descriptorUnitStatus(UnitDescriptor::fromNodes(nodes), {}));
      if (!unit.contains("subunits")) {
        EXPECT_EQ(status, vhost::unitStatusCode(unit.value("status", json("ok"))));
      }
      ASSERT_EQ(mgmt_get_unit_flags(id, &flags), 0);
      // Flags default to 5 when the unit configures none.
      EXPECT_EQ(flags, vhost::numberAt(unit, "flags", 5));
      uint32_t stripe = 0;
      const int stripeResult = mgmt_get_unit_stripe_size(id, &stripe);
      // A unit without a stripe entry must fail with api code 0x3C rather than answer zero.
      if (unit.contains("stripe")) {
        EXPECT_EQ(stripeResult, 0);
        EXPECT_EQ(stripe, unit["stripe"].get<uint32_t>());
      } else {
        EXPECT_EQ(stripeResult, -1);
        EXPECT_EQ(lastError().apiCode, 0x3Cu);
      }
      int percent = -1;
      // Progress is compared only when the read succeeds and the unit has no subunits; it defaults
      // to 0.
      if (mgmt_get_unit_percent_complete(id, &percent) == 0 && !unit.contains("subunits")) {
        EXPECT_EQ(percent, vhost::numberAt(unit, "progress", 0));
      }
      IdList drives;
      ASSERT_EQ(mgmt_get_unit_drive_list(id, &drives), 0);
      std::vector<int> ports;
      // Member slots whose port byte is 0xFF are skipped. The rest must equal the configured
      // member ports in order, and each of those drives must report this unit as its owner.
      for (size_t d = 0; d < drives.count; ++d)
        if (idByte(drives.ids[d], kIdPort) != 0xFF) ports.push_back(idByte(drives.ids[d], kIdPort));
      EXPECT_EQ(ports, vhost::memberPorts(unit));
      for (int port : ports) {
        ObjectId drive = 0, owner = 0;
        ASSERT_EQ(mgmt_make_drive_id(idController(target.controller), port, &drive), 0);
        ASSERT_EQ(mgmt_get_drive_unit(drive, &owner), 0);
        EXPECT_EQ(idByte(owner, kIdUnit), unit["number"].get<int>()) << "port " << port;
      }
      IdList subunits;
      ASSERT_EQ(mgmt_get_subunit_id_list(id, &subunits), 0);
      // The expected subunits are the configured subunits, if any. Otherwise there are none for a
      // single-node descriptor and one per member for a multi-node one.
      const size_t expectedSubunits = unit.contains("subunits")
                                          ? unit["subunits"].size()
                                          : (nodes.size() == 1 ? 0 : unit["members"].size());
      EXPECT_EQ(subunits.count, expectedSubunits);
      for (size_t s = 0; s < subunits.count; ++s) {
        int subunitFlags = 0;
        ASSERT_EQ(mgmt_get_unit_flags(subunits.ids[s], &subunitFlags), 0);
        // Every subunit must report flags 127 and an id depth of 2.
        EXPECT_EQ(subunitFlags, 127);
        EXPECT_EQ(idByte(subunits.ids[s], kIdUnitDepth), 2);
      }
      // The volume list shows the unit's volume count, also where the count
      // operation itself is not routed.
      char volumes[8];
      // The answer must be the decimal volume count, which defaults to 1, and it must fit the
      // 8-char buffer.
      const int volumesResult = mgmt_get_unit_volumes(id, volumes, sizeof volumes);
      if (served(OperationId::mgmt_get_unit_volumes, target.code)) {
        ASSERT_EQ(volumesResult, 0);
        EXPECT_EQ(std::string(volumes), std::to_string(vhost::numberAt(unit, "volumes", 1)));
      } else {
        EXPECT_EQ(volumesResult, -1);
      }
      int readCache = -1;
      const int cacheResult = mgmt_get_unit_read_cache(id, &readCache);
      // The read cache needs both the route and a level above 36.
      if (served(OperationId::mgmt_get_unit_read_cache, target.code) &&
          firmwareNumber(target, kTableControllerInfo, 11) > 36) {
        ASSERT_EQ(cacheResult, 0);
        const int64_t policy = vhost::numberAt(unit, "cachePolicy", 4);
        const int64_t kind = vhost::numberAt(unit, "readCacheKind", 0);
        // If policy bit 0 is set the answer is 0; otherwise readCacheKind bit 0x20 gives 1, and 2
        // otherwise. With the defaults, policy 4 and kind 0, the answer is 2.
        EXPECT_EQ(readCache, (policy & 1) ? 0 : (kind & 0x20) ? 1 : 2);
      } else {
        EXPECT_EQ(cacheResult, -1);
      }
    }
    // A unit number that is not configured reads as absent.
    ObjectId absent = 0;
    // Unit 63 is expected to be unconfigured in every preset. Its flags read as 0 with success,
    // while its type read fails with api code 0x3F.
    ASSERT_EQ(mgmt_make_unit_id(idController(target.controller), 0xFF, 63, 0xFF, 0xFF, &absent), 0);
    int flags = -1, type = 0;
    EXPECT_EQ(mgmt_get_unit_flags(absent, &flags), 0);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(mgmt_get_unit_config_type(absent, &type), -1);
    EXPECT_EQ(lastError().apiCode, 0x3Fu);
  }
}

// Walks every port the controller lists: empty ports, drive status and capacity, phy ids, extended
// and averaged statistics, and pending I/O. It then checks the connection count and a port number
// past the end.
TEST_P(PresetReads, PortsAndDrives) {
  json system = vhost::findPreset(GetParam())->build();
  for (const Target& target : targetsOf(system)) {
    if (target.code == 3) continue;
    SCOPED_TRACE("controller " + std::to_string(idController(target.controller)));
    IdList ports;
    if (!served(OperationId::mgmt_get_ctl_all_ports_list, target.code)) {
      EXPECT_EQ(mgmt_get_ctl_all_ports_list(target.controller, &ports), -1);
      continue;
    }
    ASSERT_EQ(mgmt_get_ctl_all_ports_list(target.controller, &ports), 0);
    // The port list's length must equal index 3 of the controller settings table.
    EXPECT_EQ(ports.count, firmwareNumber(target, kTableControllerSettings, 3));
    for (size_t p = 0; p < ports.count; ++p) {
      const ObjectId drive = ports.ids[p];
      const int port = idByte(drive, kIdPort);
      const json* configured = target.firmware->parameters().drive(port);
      int status = -1;
      ASSERT_EQ(mgmt_get_drive_status(drive, &status), 0);
      uint64_t capacity = 0;
      // A port for which the firmware holds no drive must read status 0 and refuse capacity with
      // firmware code 0x010E.
      if (configured == nullptr) {
        EXPECT_EQ(status, 0);
        EXPECT_EQ(mgmt_get_drive_capacity(drive, &capacity), -1);
        EXPECT_EQ(lastError().firmwareCode, 0x010Eu) << "no drive on the port";
        continue;
      }
      // Configured drives default to status 0x81 when none is given.
      EXPECT_EQ(status, vhost::numberAt(*configured, "status", 0x81));
      ASSERT_EQ(mgmt_get_drive_capacity(drive, &capacity), 0);
      EXPECT_EQ(capacity, static_cast<uint64_t>(vhost::numberAt(*configured, "capacity")));
      if (served(OperationId::mgmt_get_drive_phy_id, target.code)) {
        ObjectId phy = 0;
        ASSERT_EQ(mgmt_get_drive_phy_id(drive, &phy), 0);
        EXPECT_EQ(idTag(phy), kTagPhy);
        EXPECT_EQ(idByte(phy, kIdPort), port);
      }
      if (served(OperationId::mgmt_get_drive_pmstat_ext, target.code)) {
        uint32_t counters[kExtendedCounters] = {};
        ASSERT_EQ(mgmt_get_drive_pmstat_ext(drive, counters), 0);
        const json configuredCounters = configured->value("counters", json::array());
        // Counters past the configured list must read 0: with three configured, entries 3 to
        // kExtendedCounters - 1 are zero.
        for (size_t c = 0; c < kExtendedCounters; ++c)
          EXPECT_EQ(counters[c],
                    c < configuredCounters.size() ? configuredCounters[c].get<uint32_t>() : 0u);
        DriveStatistics statistics{};
        // The averaged read with stored 0 is checked only for iops, against the drive's statistics
        // object.
        ASSERT_EQ(mgmt_get_drive_pmstat(drive, 0, &statistics), 0);
        EXPECT_EQ(statistics.iops,
                  vhost::numberAt(configured->value("statistics", json::object()), "iops"));
      }
      if (served(OperationId::mgmt_get_drive_pending_io, target.code)) {
        uint16_t pending = 0;
        ASSERT_EQ(mgmt_get_drive_pending_io(drive, &pending), 0);
        EXPECT_EQ(pending, vhost::numberAt(*configured, "pendingIo"));
      }
    }
    if (served(OperationId::mgmt_get_ctl_num_connections, target.code)) {
      int connections = 0;
      ASSERT_EQ(mgmt_get_ctl_num_connections(target.controller, &connections), 0);
      // Every drive the port sees counts, usable or not.
      size_t present = 0;
      // Counts configured drives whose status has bit 0x80. A drive with no status also counts,
      // since the default 0xFF has the bit.
      for (const json& drive : target.state->value("drives", json::array()))
        if ((vhost::numberAt(drive, "status", 0xFF) & 0x80) != 0) ++present;
      EXPECT_EQ(static_cast<size_t>(connections), present);
    }
    // A port beyond the controller's ports has no tables at all.
    ObjectId beyond = 0;
    // Port 127 is checked only when the controller lists fewer than 128 ports, and then the model
    // read must fail with firmware code 0x010B.
    ASSERT_EQ(mgmt_make_drive_id(idController(target.controller), 127, &beyond), 0);
    char model[64];
    if (served(OperationId::mgmt_get_drive_model, target.code) && ports.count < 128) {
      EXPECT_EQ(mgmt_get_drive_model(beyond, model, sizeof model), -1);
      EXPECT_EQ(lastError().firmwareCode, 0x010Bu);
    }
  }
}

// Each feature check must answer 1 exactly when the controller's level exceeds its threshold: 35
// for the first four, 36 for read cache and task mode. Level 36 therefore gives 1, 1, 1, 1, 0, 0.
TEST_P(PresetReads, FeatureChecksFollowTheLevel) {
  json system = vhost::findPreset(GetParam())->build();
  for (const Target& target : targetsOf(system)) {
    if (target.code == 3) continue;
    const uint32_t level = static_cast<uint32_t>(firmwareNumber(target, kTableControllerInfo, 11));
    const struct {
      int (*check)(ObjectId, int*);
      const char* name;
      uint32_t above;
    } checks[] = {
        {mgmt_supports_fastresync, "mgmt_supports_fastresync", 35},
        {mgmt_supports_write_dpo, "mgmt_supports_write_dpo", 35},
        {mgmt_supports_ext_drive_stats, "mgmt_supports_ext_drive_stats", 35},
        {mgmt_supports_phy_and_basic_verify, "mgmt_supports_phy_and_basic_verify", 35},
        {mgmt_supports_read_cache, "mgmt_supports_read_cache", 36},
        {mgmt_supports_task_mode, "mgmt_supports_task_mode", 36},
    };
    for (const auto& c : checks) {
      int supported = -1;
      ASSERT_EQ(c.check(target.controller, &supported), 0) << c.name;
      EXPECT_EQ(supported, level > c.above ? 1 : 0) << c.name;
    }
    int basic = -1;
    ASSERT_EQ(mgmt_supports_basic_verify(target.controller, &basic), 0);
    // Basic verify also depends on the code: codes 6 and up, except 9, follow the level-above-35
    // rule, and all others must answer 0.
    const bool levelChecked = target.code >= 6 && target.code != 9;
    EXPECT_EQ(basic, levelChecked && level > 35 ? 1 : 0);
  }
}

TEST_P(PresetReads, SchedulesMonitorAndCapture) {
  json system = vhost::findPreset(GetParam())->build();
  for (const Target& target : targetsOf(system)) {
    // Controllers that do not serve the schedule table are skipped entirely, including the monitor
    // and capture checks below.
    if (!served(OperationId::mgmt_get_ctl_schedule_table, target.code)) continue;
    // For virtual controllers, the start time is compared only for unset slots; for set slots only
    // the slot state is checked.
    const bool utc = drv_is_virtual(target.controller);
    for (int kind = 0; kind < kScheduleKinds; ++kind) {
      ScheduleTable table{};
      ASSERT_EQ(mgmt_get_ctl_schedule_table(target.controller, kind, &table), 0);
      const char* names[] = {"rebuild", "verify", "selftest"};
      const json slots =
          target.state->value("schedules", json::object()).value(names[kind], json::array());
      for (int slot = 0; slot < kScheduleSlots; ++slot) {
        // Slots beyond the configured list, or slots with no start, count as 0xFFFF and must read
        // as state 0; any other start must read as state 1.
        const int64_t start = slot < static_cast<int>(slots.size())
                                  ? vhost::numberAt(slots[slot], "start", 0xFFFF)
                                  : 0xFFFF;
        if (!utc || start == 0xFFFF) {
          EXPECT_EQ(table.start[slot], start) << names[kind] << " " << slot;
        }
        EXPECT_EQ(table.state[slot], start == 0xFFFF ? 0 : 1);
      }
    }
    // Controllers without the monitor config also skip the virtual port and capture checks.
    if (!served(OperationId::mgmt_get_ctl_pmstat_config, target.code)) continue;
    PmstatConfig config{};
    ASSERT_EQ(mgmt_get_ctl_pmstat_config(target.controller, &config), 0);
    const json monitor = target.state->value("monitor", json::object());
    // The defaults are 100 averaged commands and a 1000 ns tick.
    EXPECT_EQ(config.averagedCommands, vhost::numberAt(monitor, "averagedCommands", 100));
    EXPECT_EQ(config.tickNanoseconds, vhost::numberAt(monitor, "tickNanoseconds", 1000));
    uint8_t mapping[kVirtualPorts];
    if (served(OperationId::mgmt_get_ctl_vport_mapping, target.code)) {
      ASSERT_EQ(mgmt_get_ctl_vport_mapping(target.controller, mapping), 0);
      // Only the two ends are spot-checked: entry 0 maps to 0 and entry 254 to 0xFF.
      EXPECT_EQ(mapping[0], 0);
      EXPECT_EQ(mapping[254], 0xFF);
    } else {
      EXPECT_EQ(mgmt_get_ctl_vport_mapping(target.controller, mapping), -1);
    }
    uint32_t segmentBytes = 0, segments = 0;
    ASSERT_EQ(mgmt_get_ctl_event_capture_size(target.controller, &segmentBytes, &segments), 0);
    // The size read must succeed and report 4096-byte segments; segments is not compared.
    EXPECT_EQ(segmentBytes, 4096u);
  }
}

// Eight presets, and every TEST_P above runs on each of them.
INSTANTIATE_TEST_SUITE_P(EveryPreset, PresetReads,
                         ::testing::Values("arch4", "arch6", "arch7", "arch8", "arch9", "arch10",
                                           "default", "vm"));

}  // namespace
}  // namespace zt
