#include "objects/controller/controller_autodetect.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "mgmt/id_list.h"
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_tasks.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/switch_words.h"
#include "objects/unit/creation_words.h"
#include "objects/unit/port_texts.h"
#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

constexpr std::size_t kMostPieces = 128;
/// A single port number at the end of the list may not pass this.
constexpr std::uint64_t kLastSingleCeiling = 128;

std::string lowerCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// Prints `before` and "Failed." and raises the interface's error when a
/// read failed.
void checkRequest(int result, const char* before = " ") {
  if (result == 0) return;
  print() << before;
  printOutcome(Outcome::kFailed);
  throw mgmtError();
}

std::string joined(const std::vector<int>& ports) {
  std::string text;
  for (int port : ports) text += (text.empty() ? "" : ",") + std::to_string(port);
  return text;
}

/// The listed ports as the request's id list, after the texts saying which
/// are empty ports and which hold drives.
zt::IdList listedPorts(const Controller& controller, const std::vector<int>& ports) {
  std::vector<int> empty;
  std::vector<int> withDrive;
  for (int port : ports) {
    std::uint64_t drive = 0;
    int status = 0;
    mgmtCheck(mgmt_make_drive_id(controller.number(), port, &drive));
    mgmtCheck(mgmt_get_drive_status(drive, &status));
    ((status & drive_status::kUsableFloor) != 0 ? withDrive : empty).push_back(port);
  }
  if (!empty.empty()) print() << " for port [" << joined(empty) << "]" << (withDrive.empty() ? "... " : " ");
  if (!withDrive.empty())
    print() << (empty.empty() ? " for disk [" : "and for disk [") << joined(withDrive) << "]... ";
  zt::IdList list;
  zt::emptyIdList(&list);
  for (int port : ports) {
    std::uint64_t id = 0;
    checkRequest(mgmt_make_port_id(controller.number(), port, &id));
    zt::appendId(&list, id);
  }
  return list;
}

/// The ports of one "disk=" value: every port of the controller for "all",
/// else the list.
zt::IdList portsOf(const Controller& controller, const std::string& value) {
  if (value == "all") {
    zt::IdList list;
    zt::emptyIdList(&list);
    checkRequest(mgmt_get_ctl_all_ports_list(controller.id(), &list));
    print() << " for all disks/ports... ";
    return list;
  }
  int portCount = 0;
  checkRequest(mgmt_get_ctl_num_ports(controller.id(), &portCount));
  std::vector<int> ports;
  try {
    ports = parseAutoDetectPorts(value, portCount);
  } catch (const ZT_Exception&) {
    print() << " ...";
    printOutcome(Outcome::kFailed);
    throw;
  }
  return listedPorts(controller, ports);
}

}  // namespace

std::vector<int> parseAutoDetectPorts(const std::string& list, int portCount) {
  if (!wellFormedDriveList(list)) throw ZT_Exception(CliError::kInvalidPortOrDriveId);
  const std::uint64_t ports = static_cast<std::uint64_t>(std::max(portCount, 0));
  std::vector<int> listed;
  std::size_t at = 0;
  for (std::size_t piece = 0; piece < kMostPieces && at < list.size(); ++piece) {
    const std::uint64_t first = readDriveListNumber(list, &at);
    if (at < list.size() && list[at] == '-') {
      ++at;
      const std::uint64_t last = readDriveListNumber(list, &at);
      // The controller's ports bound every range, so no typed number makes
      // the list long.
      if (last >= ports) throw ZT_Exception(CliError::kInvalidPortOrDriveId);
      for (std::uint64_t port = first; port <= last; ++port) listed.push_back(static_cast<int>(port));
      if (at >= list.size() || list[at] != ':') break;
      ++at;
      continue;
    }
    if (at >= list.size() && first > kLastSingleCeiling)
      throw ZT_Exception(CliError::kInvalidPortOrDriveId);
    listed.push_back(static_cast<int>(first));
    if (at < list.size()) ++at;  // the ':'
  }
  std::sort(listed.begin(), listed.end());
  if (std::adjacent_find(listed.begin(), listed.end()) != listed.end())
    throw ZT_Exception(CliError::kIdInUse);
  return listed;
}

void setAutoDetect(Controller& controller, const std::string& word, std::istream& words) {
  std::string next;
  if (!(words >> next)) throw ZT_Exception(CliError::kInvalidControllerCommand);
  if (!controller.caps().controller.policies) refuseControllerOperation();
  const std::string value = afterFirstEquals(word);
  const std::optional<int> on = codeOf(kOnOffWords, value);
  if (!on) throw ZT_Exception(CliError::kInvalidControllerCommand);
  print() << "Setting Auto-Detect on /" << controller.name() << " to [" << value << "]"
          << std::flush;
  zt::IdList ports;
  zt::emptyIdList(&ports);
  do {
    const std::string lowered = lowerCased(next);
    const std::size_t key = lowered.find("disk=");
    if (key == std::string::npos) {
      print() << " ...";
      printOutcome(Outcome::kFailed);
      throw ZT_Exception(CliError::kInvalidControllerCommand);
    }
    // Each "disk=" word replaces the list of the one before.
    ports = portsOf(controller, lowered.substr(key + 5));
  } while (words >> next);
  // The line has been printed piece by piece as the ports were read; the
  // action closes it. A range running down names no port: there is
  // nothing to switch.
  runAction({.change = {"auto_detect", AttributeValue::flag(value, *on != 0)}}, [&] {
    return zt::idListSize(ports) > 0 ? mgmt_log_set_port_auto_detect(&ports, *on) : 0;
  });
}
