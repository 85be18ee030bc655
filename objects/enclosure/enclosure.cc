/*
 * Builds an enclosure by reading its protocol, then listing and decoding each element kind into
 * maps keyed by element name. Commands, element lookup, status and summary rows all work from
 * those maps. The protocol is read before discovery, and discoveryFailed_ is set only after every
 * kind has been tried. statusText queries the management interface again on each call instead of
 * caching.
 */
#include "objects/enclosure/enclosure.h"

#include <new>
#include <vector>

#include "mgmt/operations.h"
#include "objects/command_table.h"
#include "objects/enclosure/element_order.h"
#include "objects/enclosure/element_texts.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

// Looks up an exact element name. A miss throws the caller's catalog error; a hit returns the
// owned element through its Object base.
template <typename Element>
Object& findIn(const std::map<std::string, std::unique_ptr<Element>>& elements,
               const std::string& name, CliError missing) {
  const auto found = elements.find(name);
  if (found == elements.end()) throw ZT_Exception(missing);
  return *found->second;
}

}  // namespace

Enclosure::Enclosure(const std::string& name, int index, std::uint64_t id)
    : name_(name), index_(index), id_(id) {
  int protocol = 0;
  mgmtCheck(mgmt_get_encl_protocol(id_, &protocol));
  protocol_ = protocolText(protocol);
  path_ = "/" + name_;
  discoverElements();
}

Enclosure::~Enclosure() = default;

template <typename Element>
bool Enclosure::discoverKind(std::map<std::string, std::unique_ptr<Element>>& elements,
                             int (*list)(std::uint64_t, zt::IdList*),
                             int (*decode)(std::uint64_t, int*, int*, int*), const char* kindText,
                             bool stopOnBadNumber) {
  zt::IdList ids;
  zt::emptyIdList(&ids);
  // A nonzero result means the list could not be read. The message is printed, the map stays
  // empty, and false tells discoverElements this kind was not listed.
  if (list(id_, &ids) != 0) {
    print() << "Error: Cannot get " << kindText << " ID list from API\n";
    return false;
  }
  const std::size_t count = zt::idListSize(ids);
  for (std::size_t i = 0; i < count; ++i) {
    int controller = 0;
    int enclosure = 0;
    int number = 0;
    // With stopOnBadNumber, a number that cannot be decoded ends this kind but keeps the elements
    // already added, and true is still returned. Without it, the interface's error is thrown.
    if (decode(ids.ids[i], &controller, &enclosure, &number) != 0) {
      if (!stopOnBadNumber) throw mgmtError();
      print() << "Error: Cannot get " << kindText << " number from API\n";
      break;
    }
    try {
      // The key is the element's own name, so a second element with the same name replaces the
      // first.
      auto element = std::make_unique<Element>(this, number, ids.ids[i]);
      const std::string key = element->name();
      elements[key] = std::move(element);
    } catch (const std::bad_alloc&) {
      throw ZT_Exception(CliError::kInstantiateFailed);
    }
  }
  return true;
}

void Enclosure::discoverElements() {
  // Fans and slots report an element whose number cannot be read and go on
  // with the next kind; the other kinds raise the interface's text.
  const bool listed[] = {
      discoverKind(fans_, mgmt_get_fan_id_list, mgmt_decode_fan_id, "fan", true),
      discoverKind(slots_, mgmt_get_slot_id_list, mgmt_decode_slot_id, "slot", true),
      discoverKind(powerSupplies_, mgmt_get_psu_id_list, mgmt_decode_psu_id, "power supply", false),
      discoverKind(tempSensors_, mgmt_get_temp_id_list, mgmt_decode_temp_id, "temp sensor", false),
      discoverKind(alarms_, mgmt_get_alarm_id_list, mgmt_decode_alarm_id, "alarm", false),
  };
  // Discovery counts as failed only when all five kinds could not be listed. If only the alarm
  // list fails, discoveryFailed_ stays 0.
  bool anyListed = false;
  for (bool kind : listed) anyListed = anyListed || kind;
  discoveryFailed_ = anyListed ? 0 : 1;
}

// Each handler receives the enclosure and the words after the command word. The string parameter
// is ignored.
const CommandRow<Enclosure> Enclosure::kCommands[] = {
    {"show", [](Enclosure& e, const std::string&, std::istream& words) { e.showCommand(words); }},
    {"update",
     [](Enclosure& e, const std::string&, std::istream& words) { e.updateCommand(words); }},
};

std::vector<std::string> Enclosure::commandWords() {
  return commandRowWords(kCommands);
}

void Enclosure::handleCommand(std::istream& words) {
  std::string word;
  // An empty command is a syntax error. Help words are checked before the command table.
  if (!(words >> word)) throw ZT_Exception(CliError::kInvalidEnclosureSyntax);
  if (isHelpWord(word)) return showHelp();
  if (!runCommandRow(kCommands, *this, word, words))
    throw ZT_Exception(CliError::kInvalidEnclosureCommand);
}

// A door-lock kind leaves the switch and is looked up in doorLocks_ after it.
Object& Enclosure::findElement(ElementKind kind, const std::string& name) {
  switch (kind) {
    case ElementKind::kSlot:
      return findIn(slots_, name, CliError::kSlotMissing);
    case ElementKind::kFan:
      return findIn(fans_, name, CliError::kFanMissing);
    case ElementKind::kTempSensor:
      return findIn(tempSensors_, name, CliError::kTempSensorMissing);
    case ElementKind::kPowerSupply:
      return findIn(powerSupplies_, name, CliError::kPowerSupplyMissing);
    case ElementKind::kAlarm:
      return findIn(alarms_, name, CliError::kDeviceNotFound);
    case ElementKind::kDoorLock:
      break;
  }
  return findIn(doorLocks_, name, CliError::kDeviceNotFound);
}

std::string Enclosure::statusText() const {
  // On SES, each alarm status is read in element-number order, and failed reads are dropped. A
  // verdict returns before the enclosure's own status is read. A failed enclosure read gives
  // "UNKNOWN".
  if (isSes()) {
    std::vector<int> statuses;
    for (const Alarm* alarm : inNumberOrder(alarms_)) {
      int status = 0;
      if (mgmt_get_alarm_status(alarm->id(), &status) == 0) statuses.push_back(status);
    }
    if (const std::optional<std::string> verdict = alarmVerdict(statuses)) return *verdict;
  }
  int status = 0;
  if (mgmt_get_encl_status(id_, &status) != 0) return enclosureStatusText(std::nullopt);
  return enclosureStatusText(status);
}

EnclosureCounts Enclosure::counts() const {
  EnclosureCounts counts;
  counts.name = name_;
  counts.slots = static_cast<std::uint32_t>(slots_.size());
  // A slot counts as a drive whenever its status text is anything other than "NO-DEVICE".
  for (const auto& entry : slots_)
    if (entry.second->statusText() != "NO-DEVICE") ++counts.drives;
  counts.fans = static_cast<std::uint32_t>(fans_.size());
  counts.tempSensors = static_cast<std::uint32_t>(tempSensors_.size());
  counts.powerSupplies = static_cast<std::uint32_t>(powerSupplies_.size());
  counts.alarms = static_cast<std::uint32_t>(alarms_.size());
  return counts;
}

// The header is printed even when discovery failed; the error line then takes the place of the
// counts row.
void Enclosure::printSummaryRow(bool withHeader) {
  if (withHeader) outputSink().tableHeader(kEnclosureSummaryTable);
  if (discoveryFailed()) {
    print() << discoveryFailedRow();
    return;
  }
  outputSink().tableRow(kEnclosureSummaryTable, enclosureSummaryCells(counts()));
}
