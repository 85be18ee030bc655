// Event retrieval: newest, oldest, after and before a sequence number.
#include "driver/request_layout.h"
#include "mgmt/operations.h"
#include "mgmt/routed_operation.h"

using namespace zt;

namespace {

// Shared by the four event getters. Only the after and before requests keep the caller's sequence
// number as their starting point. Every other field, and the sequence itself for oldest and
// newest, is zeroed before the back end fills the record.
int routeEvent(OperationId operation, uint32_t request, ObjectId controller, EventRecord* event,
               bool keepSequence) {
  if (missingOutput(event)) return failWith(kApiInvalidArgument);
  // The sequence is read before the record is cleared, because clearing would lose it.
  const uint32_t sequence = keepSequence ? event->sequence : 0;
  *event = EventRecord{};
  event->sequence = sequence;
  return apiDispatcher().forward(
      operation, controller, [&](BackEnd& b) { return b.getEvent(controller, request, event); });
}

}  // namespace

int mgmt_get_aen_oldest(ObjectId controller, EventRecord* event) {
  return routeEvent(OperationId::mgmt_get_aen_oldest, kRequestOldestEvent, controller, event,
                    false);
}
int mgmt_get_aen_newest(ObjectId controller, EventRecord* event) {
  return routeEvent(OperationId::mgmt_get_aen_newest, kRequestNewestEvent, controller, event,
                    false);
}
int mgmt_get_aen_after(ObjectId controller, EventRecord* event) {
  return routeEvent(OperationId::mgmt_get_aen_after, kRequestNextEvent, controller, event, true);
}
int mgmt_get_aen_before(ObjectId controller, EventRecord* event) {
  return routeEvent(OperationId::mgmt_get_aen_before, kRequestPreviousEvent, controller, event,
                    true);
}
