// Battery backup unit reads and tests.
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

// Each entry point passes its operation id, the controller and the caller's output to a routed
// helper. routeReadValue fills one value, routeReadText fills a caller buffer of size bytes, and
// routeWriteFixed takes no output. The back end that serves the controller decides the result.
int mgmt_get_bbu_present(ObjectId controller, int* present) {
  return routeReadValue(OperationId::mgmt_get_bbu_present, controller, present);
}
int mgmt_get_bbu_battery_present(ObjectId controller, int* present) {
  return routeReadValue(OperationId::mgmt_get_bbu_battery_present, controller, present);
}
int mgmt_get_bbu_online_state(ObjectId controller, int* online) {
  return routeReadValue(OperationId::mgmt_get_bbu_online_state, controller, online);
}
int mgmt_get_bbu_ready(ObjectId controller, int* ready) {
  return routeReadValue(OperationId::mgmt_get_bbu_ready, controller, ready);
}
int mgmt_get_bbu_status(ObjectId controller, int* status) {
  return routeReadValue(OperationId::mgmt_get_bbu_status, controller, status);
}
// The status word is read as a uint32_t rather than an int, so all 32 bits reach the caller
// unsigned.
int mgmt_get_bbu_status_word(ObjectId controller, uint32_t* word) {
  return routeReadValue(OperationId::mgmt_get_bbu_status_word, controller, word);
}
int mgmt_get_bbu_voltage_status(ObjectId controller, int* status) {
  return routeReadValue(OperationId::mgmt_get_bbu_voltage_status, controller, status);
}
int mgmt_get_bbu_temperature_status(ObjectId controller, int* status) {
  return routeReadValue(OperationId::mgmt_get_bbu_temperature_status, controller, status);
}
// The reading lands in a signed byte first, so a value below zero keeps its sign when it is
// widened into *celsius.
int mgmt_get_bbu_temperature_value(ObjectId controller, int* celsius) {
  int8_t raw = 0;
  const int result = routeReadValue(OperationId::mgmt_get_bbu_temperature_value, controller, &raw);
  // On failure *celsius is left as the caller had it.
  if (result == 0) *celsius = raw;
  return result;
}
int mgmt_get_bbu_voltage(ObjectId controller, int* millivolts) {
  return routeReadValue(OperationId::mgmt_get_bbu_voltage, controller, millivolts);
}
int mgmt_get_bbu_high_current_voltage(ObjectId controller, int* millivolts) {
  return routeReadValue(OperationId::mgmt_get_bbu_high_current_voltage, controller, millivolts);
}
int mgmt_get_bbu_capacity(ObjectId controller, int* hours) {
  return routeReadValue(OperationId::mgmt_get_bbu_capacity, controller, hours);
}
int mgmt_get_bbu_charge_level(ObjectId controller, int* level) {
  return routeReadValue(OperationId::mgmt_get_bbu_charge_level, controller, level);
}
// The text reads hand the caller's buffer and its size through unchanged; cutting and termination
// are left to the routed helper.
int mgmt_get_bbu_serial(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_bbu_serial, controller, text, size);
}
int mgmt_get_bbu_firmware_version(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_bbu_firmware_version, controller, text, size);
}
int mgmt_get_bbu_bootloader_version(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_bbu_bootloader_version, controller, text, size);
}
int mgmt_get_bbu_pcb_revision(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_bbu_pcb_revision, controller, text, size);
}
int mgmt_get_bbu_extra_text(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_bbu_extra_text, controller, text, size);
}
int mgmt_get_bbu_install_date(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_bbu_install_date, controller, text, size);
}
int mgmt_get_bbu_last_test_date(ObjectId controller, char* text, size_t size) {
  return routeReadText(OperationId::mgmt_get_bbu_last_test_date, controller, text, size);
}
// Accepts any id and returns 0 without routing, so nothing reaches a back end or a controller.
int mgmt_init_bbu(ObjectId) {
  return 0;
}
// Starting and stopping a test carry nothing but the controller id.
int mgmt_start_bbu_high_current_test(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_start_bbu_high_current_test, controller);
}
int mgmt_stop_bbu_test(ObjectId controller) {
  return routeWriteFixed(OperationId::mgmt_stop_bbu_test, controller);
}
