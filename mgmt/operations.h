// The management interface as the command layer sees it: every mgmt_
// operation, grouped by family.
//
// Calling conventions (all families):
// - Object ids by value first, then input values, then out-parameters.
// - Text results go to a caller buffer given as (char* text, size_t size);
//   they are NUL-terminated and cut to fit `size`.
// - 0 on success, -1 on failure. On failure the last-error record
//   (mgmt_get_last_error_text) says why, except where an operation's
//   routing row makes the architecture code a silent failure: then -1
//   leaves the record as it was.
// - Operations route by the architecture code of the controller named by
//   byte 1 of their first id, along the routing row their entry in
//   operation_list.def names (routing_table.cc); an operation whose back end
//   has not been written for a code answers API error 2 "Feature not
//   supported" there. Nothing here answers with a made-up value.
// - Changes the administrator asks for go through the mgmt_log_ wrappers,
//   which perform the request and append one line to the operation log.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mgmt/controller_image.h"
#include "mgmt/event_record.h"
#include "mgmt/id_list.h"
#include "mgmt/last_error.h"
#include "mgmt/message_lookup.h"
#include "mgmt/mgmt_frame.h"
#include "mgmt/object_id.h"
#include "mgmt/parameter_directory.h"

using zt::EventRecord;
using zt::FirmwareImageCheck;
using zt::IdList;
using zt::ObjectId;

// ---------------------------------------------------------------------------
// Identity, ids and common services. Declared in mgmt/object_id.h
// (mgmt_make_*, mgmt_decode_*, mgmt_encl_id_to_number,
// mgmt_encl_slot_id_to_path), mgmt/mgmt_frame.h (mgmt_get_ctl_id_list,
// mgmt_get_ctl_arch, mgmt_get_api_version, mgmt_get_last_error_text) and
// mgmt/message_lookup.h (mgmt_get_last_error_text in a language).

// ---------------------------------------------------------------------------
// Events. The record's sequence number is 0 when there are no more events.

int mgmt_get_aen_oldest(ObjectId controller, EventRecord* event);
int mgmt_get_aen_newest(ObjectId controller, EventRecord* event);
/// `event->sequence` carries the sequence number to start from.
int mgmt_get_aen_after(ObjectId controller, EventRecord* event);
int mgmt_get_aen_before(ObjectId controller, EventRecord* event);

// ---------------------------------------------------------------------------
// Battery backup unit (controller id). Every read first checks that the
// controller has a battery unit (API error 0x4A otherwise).

/// 1 when a battery pack is installed.
int mgmt_get_bbu_battery_present(ObjectId controller, int* present);
/// 1 when the controller has a battery unit; asks nothing else first.
int mgmt_get_bbu_present(ObjectId controller, int* present);
/// 1 on, 0 off.
int mgmt_get_bbu_online_state(ObjectId controller, int* online);
/// 8 ready, 0 not ready.
int mgmt_get_bbu_ready(ObjectId controller, int* ready);
/// 0 OK, 1 none, 2 no battery, 3 testing, 4 charging, 5 fault, 6 error,
/// 7 weak battery, 8 failed.
int mgmt_get_bbu_status(ObjectId controller, int* status);
int mgmt_get_bbu_status_word(ObjectId controller, uint32_t* word);
/// 0 OK, 1 low, 2 high, 3 too low, 4 too high.
int mgmt_get_bbu_voltage_status(ObjectId controller, int* status);
int mgmt_get_bbu_temperature_status(ObjectId controller, int* status);
/// Degrees C.
int mgmt_get_bbu_temperature_value(ObjectId controller, int* celsius);
/// Millivolts.
int mgmt_get_bbu_voltage(ObjectId controller, int* millivolts);
int mgmt_get_bbu_high_current_voltage(ObjectId controller, int* millivolts);
/// Estimated capacity in hours.
int mgmt_get_bbu_capacity(ObjectId controller, int* hours);
/// 0 low, 1 full.
int mgmt_get_bbu_charge_level(ObjectId controller, int* level);
int mgmt_get_bbu_serial(ObjectId controller, char* text, size_t size);
int mgmt_get_bbu_firmware_version(ObjectId controller, char* text, size_t size);
int mgmt_get_bbu_bootloader_version(ObjectId controller, char* text, size_t size);
int mgmt_get_bbu_pcb_revision(ObjectId controller, char* text, size_t size);
int mgmt_get_bbu_extra_text(ObjectId controller, char* text, size_t size);
int mgmt_get_bbu_install_date(ObjectId controller, char* text, size_t size);
int mgmt_get_bbu_last_test_date(ObjectId controller, char* text, size_t size);
int mgmt_get_unit_ignore_bbu_not_ready(ObjectId unit, int* ignore);
int mgmt_set_unit_ignore_bbu_not_ready(ObjectId unit, int ignore);
/// Not supported by this build: always succeeds.
int mgmt_init_bbu(ObjectId controller);
int mgmt_start_bbu_high_current_test(ObjectId controller);
int mgmt_stop_bbu_test(ObjectId controller);

// ---------------------------------------------------------------------------
// Enclosures and their elements. Element ids come from the element lists:
// byte 2 is the element's index over the whole enclosure, byte 3 its index
// within its sub-enclosure, byte 5 the sub-enclosure. The SEPs of an
// enclosure are its processor's logical units (expander_image_operations.cc).
// mgmt_get_encl_firmware_version, mgmt_get_encl_help_text and the door
// lock switches answer "not supported" in this build; setting a fan's speed
// or identify and a power supply's identify are not supported on any
// architecture.

int mgmt_get_encl_id_list(ObjectId controller, IdList* enclosures);
/// 0 SAF-TE, 1 SES.
int mgmt_get_encl_protocol(ObjectId enclosure, int* protocol);
int mgmt_get_encl_status(ObjectId enclosure, int* status);
int mgmt_get_encl_vendor(ObjectId enclosure, char* text, size_t size);
/// The processor's INQUIRY identity: vendor (8), product (16) and revision
/// (4) characters in one text, as the processor pads them.
int mgmt_get_encl_inquiry(ObjectId enclosure, char* text, size_t size);
int mgmt_get_encl_firmware_version(ObjectId enclosure, char* text, size_t size);
int mgmt_get_encl_help_text(ObjectId enclosure, char* text, size_t size);
/// Bytes of one entry of the SEP firmware list: a NUL-padded version text.
constexpr size_t kSepFirmwareEntryBytes = 33;
constexpr size_t kSepFirmwareEntries = 8;
struct SepFirmwareList {
  uint32_t count;
  char versions[kSepFirmwareEntries][kSepFirmwareEntryBytes];
};
/// One entry per SEP the enclosure's processor serves (its logical units).
int mgmt_get_encl_sep_firmware_list(ObjectId enclosure, SepFirmwareList* list);
/// What the comparison of an expander image with a SEP's firmware found.
struct ExpanderImageCheck {
  /// 1 the image is newer, 2 older, 3 the same, 0x80 the running version
  /// could not be read; 0 when the image does not say (raw images).
  uint8_t comparison;
  char running[32];  ///< "UNKNOWN" until known
  char image[32];    ///< "UNKNOWN" until known
};
static_assert(sizeof(ExpanderImageCheck) == 65);
constexpr uint8_t kExpanderVersionUnreadable = 0x80;
/// Compares an image file with the firmware SEP `sep` runs.
int mgmt_check_expander_image(ObjectId enclosure, int sep, const char* path,
                              ExpanderImageCheck* check);
/// Sends an image file to SEP `sep`; `force` skips the identity check of
/// raw images and lets an unknown processor try both methods.
int mgmt_download_expander_firmware(ObjectId enclosure, int sep, const char* path, int force);
/// 1 when the element supports identify.
int mgmt_get_element_identify_support(ObjectId element, int* supported);
int mgmt_get_ctl_sata_encl_link_limit(ObjectId controller, int* limit);
int mgmt_get_ctl_sas_encl_link_limit(ObjectId controller, int* limit);
int mgmt_get_drive_encl_slot_id(ObjectId drive, ObjectId* slot);

int mgmt_get_slot_id_list(ObjectId enclosure, IdList* slots);
/// Flags: bit 0 a device is there, bit 3 it is OK, bit 1 empty, bit 2 occupied.
int mgmt_get_slot_status(ObjectId slot, int* status);
int mgmt_get_slot_identify(ObjectId slot, int* on);
int mgmt_set_slot_identify(ObjectId slot, int on);
int mgmt_get_slot_drive(ObjectId slot, ObjectId* drive);

int mgmt_get_fan_id_list(ObjectId enclosure, IdList* fans);
int mgmt_get_fan_status(ObjectId fan, int* status);
int mgmt_get_fan_state(ObjectId fan, int* state);
/// Revolutions per minute.
int mgmt_get_fan_speed(ObjectId fan, int* rpm);
int mgmt_get_fan_identify(ObjectId fan, int* on);
int mgmt_set_fan_identify(ObjectId fan, int on);
/// Speed step 0..7.
int mgmt_set_fan_speed(ObjectId fan, int step);

int mgmt_get_temp_id_list(ObjectId enclosure, IdList* sensors);
int mgmt_get_temp_status(ObjectId sensor, int* status);
int mgmt_get_temp_state(ObjectId sensor, int* state);
int mgmt_get_temp_value(ObjectId sensor, int* celsius);
int mgmt_get_temp_identify(ObjectId sensor, int* on);
int mgmt_set_temp_identify(ObjectId sensor, int on);

int mgmt_get_psu_id_list(ObjectId enclosure, IdList* supplies);
int mgmt_get_psu_status(ObjectId supply, int* status);
int mgmt_get_psu_state(ObjectId supply, int* state);
int mgmt_get_psu_identify(ObjectId supply, int* on);
int mgmt_set_psu_identify(ObjectId supply, int on);

int mgmt_get_door_id_list(ObjectId enclosure, IdList* doors);
int mgmt_get_door_state(ObjectId door, int* state);
/// Not supported by this build: always fails.
int mgmt_lock_door(ObjectId door);
int mgmt_unlock_door(ObjectId door);

int mgmt_get_alarm_id_list(ObjectId enclosure, IdList* alarms);
int mgmt_get_alarm_status(ObjectId alarm, int* status);
/// 1 sounding.
int mgmt_get_alarm_state(ObjectId alarm, int* on);
/// 1 muted.
int mgmt_get_alarm_audibility(ObjectId alarm, int* muted);
int mgmt_get_alarm_identify(ObjectId alarm, int* on);
int mgmt_set_alarm_identify(ObjectId alarm, int on);
int mgmt_mute_alarm(ObjectId alarm);
int mgmt_unmute_alarm(ObjectId alarm);
/// Tone urgency 1..4.
int mgmt_sound_alarm(ObjectId alarm, int tone);
int mgmt_silence_alarm(ObjectId alarm);

// ---------------------------------------------------------------------------
// Firmware images.

/// What the controller image check found, for the firmware update report
/// (mgmt/controller_image.h). Examines the image file against the
/// controller, its driver and this interface; sends nothing that changes
/// the controller.
int mgmt_check_firmware_image(ObjectId controller, const char* path, FirmwareImageCheck* result);
/// `comparison`: 1 the image is newer, 2 older, 3 the same.
int mgmt_check_drive_firmware_image(ObjectId drive, const char* path, int* comparison,
                                    char* current, size_t currentSize, char* image,
                                    size_t imageSize);
int mgmt_download_drive_firmware(ObjectId drive, const char* path, int force);
// Expander images: mgmt_check_expander_image and
// mgmt_download_expander_firmware, with the enclosures above.

// ---------------------------------------------------------------------------
// Diagnostic triggers and counters (controller id). Switching a trigger or
// the save mode holds the management lock for its read-modify-write.

int mgmt_get_ctl_trigger_ctlreset(ObjectId controller, int* on);
int mgmt_get_ctl_trigger_fwassert(ObjectId controller, int* on);
int mgmt_get_ctl_trigger_driveerr(ObjectId controller, int* on);
int mgmt_enable_ctl_trigger_ctlreset(ObjectId controller);
int mgmt_enable_ctl_trigger_fwassert(ObjectId controller);
int mgmt_enable_ctl_trigger_driveerr(ObjectId controller);
int mgmt_disable_ctl_trigger_ctlreset(ObjectId controller);
int mgmt_disable_ctl_trigger_fwassert(ObjectId controller);
int mgmt_disable_ctl_trigger_driveerr(ObjectId controller);
/// 1 once, 0 continuously.
int mgmt_get_ctl_diag_save_mode(ObjectId controller, int* once);
int mgmt_set_ctl_diag_save_mode_once(ObjectId controller);
int mgmt_set_ctl_diag_save_mode_cont(ObjectId controller);
int mgmt_get_ctl_diag_trigger_count(ObjectId controller, int* count);
/// 1..65535.
int mgmt_set_ctl_diag_trigger_count(ObjectId controller, int count);
int mgmt_get_ctl_ctlreset_counter(ObjectId controller, int* count);
int mgmt_get_ctl_fwassert_counter(ObjectId controller, int* count);
int mgmt_get_ctl_driveerr_counter(ObjectId controller, int* count);
int mgmt_clear_ctl_ctlreset_counter(ObjectId controller);
int mgmt_clear_ctl_fwassert_counter(ObjectId controller);
int mgmt_clear_ctl_driveerr_counter(ObjectId controller);

// ---------------------------------------------------------------------------
// Advanced event capture (controller id).

/// `enabled` 0 or 1; `events` the number kept (a stored 1 reads as 1024).
int mgmt_get_ctl_event_capture_state(ObjectId controller, int* enabled, uint32_t* events);
/// 1024 is sent as 1.
int mgmt_set_ctl_event_capture_enable(ObjectId controller, uint32_t events);
int mgmt_set_ctl_event_capture_disable(ObjectId controller);
/// 0 undefined, 1 until full, 2 until stopped.
int mgmt_get_ctl_event_capture_mode(ObjectId controller, uint32_t* mode);
int mgmt_set_ctl_event_capture_mode(ObjectId controller, uint32_t mode);
/// 1 started, 0 stopped.
int mgmt_get_ctl_event_capture_control(ObjectId controller, uint32_t* control);
int mgmt_start_ctl_event_capture(ObjectId controller);
int mgmt_stop_ctl_event_capture(ObjectId controller);
int mgmt_get_ctl_event_capture_hostmask(ObjectId controller, uint32_t* mask);
int mgmt_set_ctl_event_capture_hostmask(ObjectId controller, uint32_t mask);
int mgmt_get_ctl_event_capture_intmask(ObjectId controller, uint32_t* mask);
int mgmt_set_ctl_event_capture_intmask(ObjectId controller, uint32_t mask);
int mgmt_get_ctl_event_capture_intunmask(ObjectId controller, uint32_t* mask);
int mgmt_set_ctl_event_capture_intunmask(ObjectId controller, uint32_t mask);
/// Segment size in bytes and number of segments of the captured data.
int mgmt_get_ctl_event_capture_size(ObjectId controller, uint32_t* segmentBytes,
                                    uint32_t* segments);
/// Reads segment `segment` (0..segments-1) of `segmentBytes` bytes.
int mgmt_read_ctl_event_capture(ObjectId controller, uint32_t segment, void* buffer,
                                uint32_t segmentBytes);

// ---------------------------------------------------------------------------
// Performance monitoring and drive statistics.

/// 1 on.
int mgmt_get_ctl_pmstat_state(ObjectId controller, int* on);
int mgmt_enable_ctl_pmstat(ObjectId controller);
int mgmt_disable_ctl_pmstat(ObjectId controller);
/// The monitor's configuration (table 0x0009, index 5).
struct PmstatConfig {
  uint8_t version;
  uint16_t capability;
  uint16_t averagedCommands;  ///< commands the running averages cover
  uint16_t longCommands;      ///< long-command records kept per drive
  uint32_t tickNanoseconds;   ///< tick period
};
int mgmt_get_ctl_pmstat_config(ObjectId controller, PmstatConfig* config);
/// The controller's count and one 16-bit count per port.
constexpr size_t kPendingIoPorts = 256;
int mgmt_get_ctl_pending_io(ObjectId controller, uint32_t* controllerCount,
                            uint16_t perPort[kPendingIoPorts]);
int mgmt_get_drive_pending_io(ObjectId drive, uint16_t* count);
/// Running averages: I/O per second, KB/s, response time in ms, queue depth.
struct DriveStatistics {
  uint32_t iops;
  uint32_t kilobytesPerSecond;
  uint32_t responseMilliseconds;
  uint32_t queueDepth;
};
/// `stored` 0: the values in controller memory; 1: those stored on the drive.
int mgmt_get_drive_pmstat(ObjectId drive, int stored, DriveStatistics* statistics);
constexpr size_t kHistogramCounters = 38;
int mgmt_get_drive_pmstat_histogram(ObjectId drive, int stored,
                                    uint32_t counters[kHistogramCounters]);
/// Computed from the drive's recent command trace.
int mgmt_get_drive_pmstat_inst(ObjectId drive, DriveStatistics* statistics);
/// Sectors read, sectors written, sectors written with FUA, read commands,
/// write commands, write commands with FUA, flush commands.
constexpr size_t kExtendedCounters = 7;
int mgmt_get_drive_pmstat_ext(ObjectId drive, uint32_t counters[kExtendedCounters]);
/// One long-command record as the firmware keeps it (40 bytes).
constexpr size_t kLongCommandBytes = 40;
namespace zt {
/// The layout of one long-command record; all fields little-endian.
struct LongCommandRecord {
  uint32_t startMicroseconds;  ///< start tick
  uint32_t endMicroseconds;    ///< end tick
  uint64_t timeStamp;          ///< seconds since the epoch; 0 = none
  uint8_t command[16];         ///< command descriptor block or ATA task file
  uint8_t reserved[8];
};
static_assert(sizeof(LongCommandRecord) == kLongCommandBytes);
static_assert(offsetof(LongCommandRecord, endMicroseconds) == 4);
static_assert(offsetof(LongCommandRecord, timeStamp) == 8);
static_assert(offsetof(LongCommandRecord, command) == 16);
}  // namespace zt
/// `which` 0 or 1 selects the record set (index 5 or 6); up to `capacity`
/// records of kLongCommandBytes go to `records`, their number to *count.
int mgmt_get_drive_pmstat_long_cmds(ObjectId drive, int which, uint8_t* records, size_t capacity,
                                    uint32_t* count);
/// `kind` 0 running averages and histogram, 1 long commands, 2 extended
/// counters; `reserved` is 0.
int mgmt_clear_drive_pmstat(ObjectId drive, int kind, int reserved);

// ---------------------------------------------------------------------------
// Feature checks: 0 with *supported set to 1 or 0, -1 when the controller
// could not be asked.

int mgmt_supports_basic_verify(ObjectId controller, int* supported);
int mgmt_supports_ext_drive_stats(ObjectId controller, int* supported);
int mgmt_supports_fastresync(ObjectId controller, int* supported);
int mgmt_supports_phy_and_basic_verify(ObjectId controller, int* supported);
int mgmt_supports_read_cache(ObjectId controller, int* supported);
int mgmt_supports_task_mode(ObjectId controller, int* supported);
int mgmt_supports_write_dpo(ObjectId controller, int* supported);

// ---------------------------------------------------------------------------
// Unit configuration and unit tasks. The other configuration requests
// (delete, migrate, rebuild, ...) are reached through their mgmt_log_
// wrappers.

/// Creates a unit from `drives`; `volumeSizes` (KB, `volumeCount` of them,
/// may be null with a count of 0) carves it into volumes.
int mgmt_create_unit(const IdList* drives, int typeCode, int stripeCode, int makeOsAware,
                     const uint64_t* volumeSizes, int volumeCount, ObjectId* unit);
/// As mgmt_create_unit with `drivesPerSubunit` drives in each subunit.
int mgmt_create_unit_grouped(const IdList* drives, int typeCode, int stripeCode,
                             int drivesPerSubunit, int makeOsAware, const uint64_t* volumeSizes,
                             int volumeCount, ObjectId* unit);
int mgmt_commit_ctl(ObjectId controller);
int mgmt_pause_unit_rebuild(ObjectId unit);
int mgmt_resume_unit_rebuild(ObjectId unit);
int mgmt_start_ctl_media_scan(ObjectId controller);
int mgmt_stop_ctl_media_scan(ObjectId controller);
int mgmt_stop_unit_verify(ObjectId unit);

// ---------------------------------------------------------------------------
// Units. Unit ids name a unit (depth 1) or a subunit; reads of a unit
// number that does not exist fail with API error 0x3F "No unit".

int mgmt_get_unit_id_list(ObjectId controller, IdList* units);
int mgmt_get_subunit_id_list(ObjectId unit, IdList* subunits);
/// Drive ids of the unit's members in configuration order; a missing
/// member's id has port 0xFF.
int mgmt_get_unit_drive_list(ObjectId unit, IdList* drives);
/// Components of a RAID-6 unit (fails for other types).
int mgmt_get_unit_raid6_component_list(ObjectId unit, IdList* components);
/// Raw configuration type code (unit_codes.h).
int mgmt_get_unit_config_type(ObjectId unit, int* typeCode);
/// Raw status code (unit_codes.h).
int mgmt_get_unit_status(ObjectId unit, int* status);
/// The flag byte; 127 for a subunit id, without a request.
int mgmt_get_unit_flags(ObjectId unit, int* flags);
/// KB; only for striped types (API error 0x3C otherwise).
int mgmt_get_unit_stripe_size(ObjectId unit, uint32_t* kilobytes);
/// 0..100.
int mgmt_get_unit_percent_complete(ObjectId unit, int* percent);
/// Sectors.
int mgmt_get_unit_capacity(ObjectId unit, uint64_t* sectors);
int mgmt_get_unit_name(ObjectId unit, char* text, size_t size);
int mgmt_get_unit_serial(ObjectId unit, char* text, size_t size);
/// 1 on.
int mgmt_get_unit_write_cache(ObjectId unit, int* on);
/// 0 off, 1 basic, 2 intelligent.
int mgmt_get_unit_read_cache(ObjectId unit, int* mode);
int mgmt_get_unit_autoverify(ObjectId unit, int* on);
int mgmt_get_unit_ignore_ecc(ObjectId unit, int* on);
int mgmt_get_unit_queuing(ObjectId unit, int* on);
/// 0 protect, 1 balance, 2 perform.
int mgmt_get_unit_datasafe(ObjectId unit, int* mode);
/// 0 disabled, 1 rebuild, 3 all.
int mgmt_get_unit_fastresync(ObjectId unit, int* value);
/// 0 ignore, 1 force, 2 honor.
int mgmt_get_unit_write_dpo(ObjectId unit, int* policy);
int mgmt_set_unit_write_dpo(ObjectId unit, int policy);
/// 0 or 1.
int mgmt_get_unit_init_state(ObjectId unit, int* initialized);
/// 1 running, else paused.
int mgmt_get_unit_task_run_state(ObjectId unit, int* running);
int mgmt_get_unit_parity_number(ObjectId unit, int* parity);
int mgmt_get_unit_volume_count(ObjectId unit, int* volumes);
/// Sizes of the unit's volumes in sectors, up to `capacity` of them.
int mgmt_get_unit_volume_sizes(ObjectId unit, uint64_t* sizes, size_t capacity, int* volumes);
/// The volume list as the unit report shows it.
int mgmt_get_unit_volumes(ObjectId unit, char* text, size_t size);
/// 1 active, 0 standby.
int mgmt_get_unit_power_save_status(ObjectId unit, int* active);
/// Minutes; 0 disabled.
int mgmt_get_unit_power_save_timer(ObjectId unit, int* minutes);
int mgmt_set_unit_power_save_timer(ObjectId unit, int minutes);
int mgmt_get_unit_identify(ObjectId unit, int* on);
int mgmt_set_unit_identify(ObjectId unit, int on);
/// The unit a drive belongs to, as a unit id whose unit number is 0xFF
/// when it belongs to none.
int mgmt_get_drive_unit(ObjectId drive, ObjectId* unit);
/// Takes units over from `drives`; the new units go to `units`.
int mgmt_import_units(const IdList* drives, int makeOsAware, IdList* units);
/// The unit limit shown beside the number of units.
int mgmt_get_ctl_unit_limit(ObjectId controller, int* limit);
/// Second entry to mgmt_get_ctl_unit_limit.
int mgmt_get_ctl_unit_limit_alias(ObjectId controller, int* limit);
/// The unit count that unit creation checks against.
int mgmt_get_ctl_max_units(ObjectId controller, int* limit);
int mgmt_get_ctl_max_drives_per_unit(ObjectId controller, int* limit);

// ---------------------------------------------------------------------------
// Drives and phys. Drive ids name a port (mgmt_make_drive_id).

int mgmt_get_ctl_num_ports(ObjectId controller, int* ports);
/// Second entry to mgmt_get_ctl_num_ports.
int mgmt_get_ctl_num_ports_alias(ObjectId controller, int* ports);
int mgmt_get_ctl_num_drives(ObjectId controller, int* drives);
int mgmt_get_ctl_num_phys(ObjectId controller, int* phys);
/// Ports with a connection (architecture 8 and above).
int mgmt_get_ctl_num_connections(ObjectId controller, int* connections);
/// Port ids of every port of the controller.
int mgmt_get_ctl_all_ports_list(ObjectId controller, IdList* ports);
/// Drives that belong to units, added up over the units.
int mgmt_get_ctl_active_drive_count(ObjectId controller, int* drives);
int mgmt_get_ctl_driver_version(ObjectId controller, char* text, size_t size);
/// Drive coercion factor.
int mgmt_get_ctl_drive_coercion(ObjectId controller, int* factor);
/// 1..50.
int mgmt_set_ctl_drive_coercion(ObjectId controller, int factor);
int mgmt_get_ctl_force_drive_cache_on(ObjectId controller, int* on);
int mgmt_enable_ctl_force_drive_cache_on(ObjectId controller);
int mgmt_disable_ctl_force_drive_cache_on(ObjectId controller);
int mgmt_enable_port_auto_detect(const IdList* ports);
int mgmt_disable_port_auto_detect(const IdList* ports);

/// The port's status byte: bit 7 a drive is present, bit 0 it is usable.
int mgmt_get_drive_status(ObjectId drive, int* status);
/// Sectors.
int mgmt_get_drive_capacity(ObjectId drive, uint64_t* sectors);
int mgmt_get_drive_model(ObjectId drive, char* text, size_t size);
int mgmt_get_drive_serial(ObjectId drive, char* text, size_t size);
int mgmt_get_drive_firmware_version(ObjectId drive, char* text, size_t size);
int mgmt_get_drive_config_flags(ObjectId drive, int* flags);
/// 0 none, 1 SATA direct, 3 SAS direct, 5 SATA in an enclosure, 7 SAS in an enclosure.
int mgmt_get_drive_interface(ObjectId drive, int* interfaceCode);
int mgmt_get_drive_num_ports(ObjectId drive, int* ports);
int mgmt_get_drive_connections(ObjectId drive, int* connections);
int mgmt_get_drive_queuing_supported(ObjectId drive, int* supported);
int mgmt_get_drive_queuing_enabled(ObjectId drive, int* enabled);
/// Link speed codes as the firmware gives them.
int mgmt_get_drive_link_speed_supported(ObjectId drive, int* speeds);
int mgmt_get_drive_link_speed(ObjectId drive, int* speed);
int mgmt_get_drive_realloc_sectors(ObjectId drive, uint32_t* sectors);
int mgmt_get_drive_power_on_hours(ObjectId drive, uint32_t* hours);
/// Degrees C.
int mgmt_get_drive_temperature(ObjectId drive, int* celsius);
int mgmt_get_drive_spindle_speed(ObjectId drive, uint32_t* rpm);
int mgmt_get_drive_wwn(ObjectId drive, uint64_t* wwn);
/// The drive's phy: the drive id with tag 14 (phy number = port number).
int mgmt_get_drive_phy_id(ObjectId drive, ObjectId* phy);
/// The phy's link speed limit: 0 auto, 1 1.5, 2 3.0, 4 6.0 Gb/s.
int mgmt_get_phy_link_limit(ObjectId phy, int* limit);
int mgmt_get_drive_identify(ObjectId drive, int* on);

// ---------------------------------------------------------------------------
// Schedules and background tasks (controller id).

/// 1..5.
int mgmt_get_ctl_rebuild_rate(ObjectId controller, int* rate);
int mgmt_get_ctl_verify_rate(ObjectId controller, int* rate);
/// 0 or 2 disabled, any other value enabled.
int mgmt_get_ctl_rebuild_schedule_state(ObjectId controller, int* state);
/// One schedule: seven slots of start (minutes from Sunday 00:00; 0xFFFF
/// free) and duration (minutes).
struct ScheduleTable {
  uint16_t state[zt::kScheduleSlots];
  uint16_t start[zt::kScheduleSlots];
  uint16_t duration[zt::kScheduleSlots];
};
/// `kind` 0 rebuild, 1 verify, 2 self-test. Starts are local time.
int mgmt_get_ctl_schedule_table(ObjectId controller, int kind, ScheduleTable* table);
/// Bit 0x01 UDMA, 0x02 SMART.
int mgmt_get_ctl_selftest_flags(ObjectId controller, int* flags);
/// Minutes from Sunday 00:00.
int mgmt_get_ctl_basic_verify_pref(ObjectId controller, int* start);
int mgmt_set_ctl_basic_verify_pref(ObjectId controller, int start);

// ---------------------------------------------------------------------------
// Controller information and policies (controller id).

int mgmt_get_ctl_model(ObjectId controller, char* text, size_t size);
int mgmt_get_ctl_serial(ObjectId controller, char* text, size_t size);
int mgmt_get_ctl_firmware_version(ObjectId controller, char* text, size_t size);
int mgmt_get_ctl_bios_version(ObjectId controller, char* text, size_t size);
int mgmt_get_ctl_monitor_version(ObjectId controller, char* text, size_t size);
int mgmt_get_ctl_pcb_version(ObjectId controller, char* text, size_t size);
int mgmt_get_ctl_achip_version(ObjectId controller, char* text, size_t size);
int mgmt_get_ctl_pchip_version(ObjectId controller, char* text, size_t size);
/// Megabytes.
int mgmt_get_ctl_memory_size(ObjectId controller, uint32_t* megabytes);
/// The feature word's bus fields (low 16 bits).
int mgmt_get_ctl_bus_info(ObjectId controller, uint32_t* word);
int mgmt_get_ctl_spinup(ObjectId controller, int* drives);
/// Seconds.
int mgmt_get_ctl_stagger(ObjectId controller, int* seconds);
/// GB.
int mgmt_get_ctl_carve_size(ObjectId controller, uint64_t* sectorsLessOne);
int mgmt_get_ctl_auto_carve(ObjectId controller, int* on);
/// Policy bits: 0x01 CBOD, 0x02 JBOD, 0x04 failed disk; 0xFF all.
int mgmt_get_ctl_auto_rebuild(ObjectId controller, int* policy);
int mgmt_get_ctl_export_jbod(ObjectId controller, int* on);
int mgmt_enable_ctl_export_jbod(ObjectId controller);
int mgmt_disable_ctl_export_jbod(ObjectId controller);
int mgmt_get_ctl_av_mode(ObjectId controller, int* on);
int mgmt_enable_ctl_av_mode(ObjectId controller);
int mgmt_disable_ctl_av_mode(ObjectId controller);
int mgmt_get_ctl_lba_reorder(ObjectId controller, int* on);
int mgmt_enable_ctl_lba_reorder(ObjectId controller);
int mgmt_disable_ctl_lba_reorder(ObjectId controller);
int mgmt_get_ctl_ignore_fua_write(ObjectId controller, int* on);
int mgmt_enable_ctl_ignore_fua_write(ObjectId controller);
int mgmt_disable_ctl_ignore_fua_write(ObjectId controller);
/// 0 the unit's cache policy is followed while degraded, nonzero cache off.
int mgmt_get_ctl_cache_on_degrade(ObjectId controller, int* off);
int mgmt_set_ctl_cache_follow_on_degrade(ObjectId controller);
int mgmt_set_ctl_cache_off_on_degrade(ObjectId controller);
/// 1 ignore, 0 honor.
int mgmt_get_ctl_mode_page_control(ObjectId controller, int* ignore);
int mgmt_set_ctl_mode_page_control(ObjectId controller, int ignore);
/// Architectures 7 and above: auto export (1 on), the force halt timer
/// (whether it runs, and its seconds, 1..65534), force peer read (1 on) and
/// the PCI reset policy (0 hard, 1 soft, 255 default).
int mgmt_get_ctl_auto_export(ObjectId controller, int* on);
int mgmt_set_ctl_auto_export(ObjectId controller, int on);
int mgmt_get_ctl_force_halt_timer(ObjectId controller, int* enabled, int* seconds);
int mgmt_set_ctl_force_halt_timer(ObjectId controller, int enabled, int seconds);
int mgmt_get_ctl_force_peer_read(ObjectId controller, int* on);
int mgmt_set_ctl_force_peer_read(ObjectId controller, int on);
int mgmt_get_ctl_pci_reset(ObjectId controller, int* policy);
int mgmt_set_ctl_pci_reset(ObjectId controller, int policy);
/// 0 off, 1 advanced, 2 basic.
int mgmt_get_ctl_verify_mode(ObjectId controller, int* mode);
/// 1 low latency.
int mgmt_get_ctl_rebuild_task_mode(ObjectId controller, int* mode);
int mgmt_get_ctl_verify_task_mode(ObjectId controller, int* mode);
/// Entry i: the port handle of virtual port i (254 and 255: none).
constexpr size_t kVirtualPorts = 255;
int mgmt_get_ctl_vport_mapping(ObjectId controller, uint8_t mapping[kVirtualPorts]);

// ---------------------------------------------------------------------------
// Operation-log wrappers: each performs its request and, when logging is
// on, appends one line to the operation log. Their result is the request's.

int mgmt_log_create_unit(const IdList* drives, int typeCode, int stripeCode, int makeOsAware,
                         ObjectId* unit);
int mgmt_log_create_unit_grouped(const IdList* drives, int typeCode, int stripeCode,
                                 int drivesPerSubunit, int makeOsAware, ObjectId* unit);
int mgmt_log_delete_unit(ObjectId unit, int makeOsAware);
int mgmt_log_remove_unit(ObjectId unit, int makeOsAware);
int mgmt_log_export_unit(ObjectId unit, int makeOsAware);
int mgmt_log_rebuild_unit(ObjectId unit, const IdList* drives, int ignoreEcc);
int mgmt_log_verify_unit(ObjectId unit);
/// `drivesPerSubunit` 0 when the destination has no subunit groups.
int mgmt_log_migrate_unit(ObjectId unit, const IdList* drives, int typeCode, int stripeCode,
                          int makeOsAware, int drivesPerSubunit);
/// The resulting units go to `units`.
int mgmt_log_split_mirror(ObjectId unit, int makeOsAware, IdList* units);
int mgmt_log_flush_unit(ObjectId unit);
int mgmt_log_enable_write_cache(ObjectId unit);
int mgmt_log_disable_write_cache(ObjectId unit);
int mgmt_log_enable_intelligent_read_cache(ObjectId unit);
int mgmt_log_enable_basic_read_cache(ObjectId unit);
int mgmt_log_disable_read_cache(ObjectId unit);
int mgmt_log_enable_autoverify(ObjectId unit);
int mgmt_log_disable_autoverify(ObjectId unit);
int mgmt_log_continue_on_ecc(ObjectId unit);
int mgmt_log_halt_on_ecc(ObjectId unit);
int mgmt_log_enable_queuing(ObjectId unit);
int mgmt_log_disable_queuing(ObjectId unit);
/// At most 20 characters are kept.
int mgmt_log_set_unit_name(ObjectId unit, const char* name);
int mgmt_log_set_datasafe(ObjectId unit, int mode);
int mgmt_log_set_fastresync(ObjectId unit, int value);
int mgmt_log_set_rebuild_rate(ObjectId controller, int rate);
int mgmt_log_set_verify_rate(ObjectId controller, int rate);
int mgmt_log_set_rebuild_mode(ObjectId controller, int mode);
int mgmt_log_set_verify_mode(ObjectId controller, int mode);
int mgmt_log_set_auto_rebuild(ObjectId controller, int policy);
int mgmt_log_enable_multi_lun(ObjectId controller);
int mgmt_log_disable_multi_lun(ObjectId controller);
/// The carving size as the controller keeps it: a sector count less one.
int mgmt_log_set_lun_size(ObjectId controller, uint64_t sectorsLessOne);
int mgmt_log_enable_rebuild_schedule(ObjectId controller);
int mgmt_log_disable_rebuild_schedule(ObjectId controller);
/// Controllers with basic verify: advanced verify on.
int mgmt_log_enable_verify_schedule(ObjectId controller);
/// Controllers with basic verify: basic verify instead of advanced.
int mgmt_log_disable_verify_schedule(ObjectId controller);
/// `slot` 1..7; `start` minutes from Sunday 00:00 in local time, above
/// 10065 to delete the slot; `duration` minutes.
int mgmt_log_set_rebuild_task(ObjectId controller, int slot, int start, int duration);
int mgmt_log_set_verify_task(ObjectId controller, int slot, int start, int duration);
int mgmt_log_set_selftest_task(ObjectId controller, int slot, int start);
int mgmt_log_set_selftest_flags(ObjectId controller, int flags);
int mgmt_log_set_stagger(ObjectId controller, int seconds);
int mgmt_log_set_spinups(ObjectId controller, int drives);
/// The controller policies logged as "<what>(controller=%d, enable=yes|no)"
/// or with their value: each switches its policy and logs the change.
int mgmt_log_set_export_jbod(ObjectId controller, int on);
/// `off`: the cache goes off while a unit is degraded; else the unit's
/// policy is followed.
int mgmt_log_set_cache_off_on_degrade(ObjectId controller, int off);
int mgmt_log_set_ignore_fua_write(ObjectId controller, int on);
int mgmt_log_set_force_drive_cache_on(ObjectId controller, int on);
int mgmt_log_set_av_mode(ObjectId controller, int on);
int mgmt_log_set_lba_reorder(ObjectId controller, int on);
int mgmt_log_set_drive_coercion(ObjectId controller, int factor);
int mgmt_log_set_mode_page_control(ObjectId controller, int ignore);
int mgmt_log_set_auto_export(ObjectId controller, int on);
int mgmt_log_set_force_halt_timer(ObjectId controller, int enabled, int seconds);
int mgmt_log_set_force_peer_read(ObjectId controller, int on);
int mgmt_log_set_pci_reset(ObjectId controller, int policy);
/// Auto-detect switched on or off for the listed ports.
int mgmt_log_set_port_auto_detect(const IdList* ports, int on);
int mgmt_log_identify_port(ObjectId drive, int on);
/// `drive` receives the id of the drive found on the port.
int mgmt_log_add_drive(ObjectId port, ObjectId* drive);
int mgmt_log_remove_drive(ObjectId drive);
/// 512 bytes of S.M.A.R.T. data.
constexpr size_t kSmartDataBytes = 512;
int mgmt_log_get_smart(ObjectId drive, uint8_t data[kSmartDataBytes]);
/// The controller's diagnostic text (error_log) and controller log
/// (error_log2), up to `size` bytes, NUL-terminated.
constexpr size_t kDiagnosticTextBytes = 32768;
int mgmt_log_get_error_log(ObjectId controller, char* text, size_t size);
int mgmt_log_get_error_log2(ObjectId controller, char* text, size_t size);
int mgmt_log_start_bbu_test(ObjectId controller);
int mgmt_log_enable_bbu(ObjectId controller);
int mgmt_log_disable_bbu(ObjectId controller);
int mgmt_log_start_bbu_high_current_test(ObjectId controller);
int mgmt_log_stop_bbu_test(ObjectId controller);
int mgmt_log_download_firmware(ObjectId controller, const char* path);
int mgmt_log_set_phy_link_limit(ObjectId phy, int limit);
/// Units taken over and drives found go to the two lists.
int mgmt_log_rescan(ObjectId controller, int makeOsAware, IdList* units, IdList* drives);
