// zt_vhost: makes and changes system files for the virtual host.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "vhost/faults.h"
#include "vhost/firmware/virtual_firmware.h"
#include "vhost/firmware/image_staging.h"
#include "vhost/image_writer.h"
#include "vhost/json_values.h"
#include "vhost/presets.h"
#include "vhost/system_file.h"
#include "vhost/system_schema.h"

namespace {

using nlohmann::json;
using namespace zt::vhost;

constexpr const char* kUsage =
    "usage: zt_vhost presets\n"
    "       zt_vhost create PRESET FILE\n"
    "       zt_vhost fault FILE KEY=VALUE...\n"
    "       zt_vhost fault FILE lock-held host=N [holder=TEXT]\n"
    "       zt_vhost fault FILE enclosure-failing host=N position=P [pages=LIST]\n"
    "       zt_vhost clear-faults FILE\n"
    "       zt_vhost advance FILE SECONDS\n"
    "       zt_vhost pull|insert|fail FILE host=N port=P\n"
    "       zt_vhost insert FILE host=N port=P out-of-view\n"
    "       zt_vhost post FILE [host=N] [count=N] [code=C] [severity=S]\n"
    "       zt_vhost image controller FILE [version=TEXT] [arch=N] [srl=N] [srl2=N]\n"
    "                [branch=N] [build=N] [size=BYTES] [corrupt=checksum|size|family]\n"
    "       zt_vhost image drive FILE [model=TEXT] [version=TEXT] [size=BYTES]\n"
    "                [corrupt=checksum|size|family]\n"
    "       zt_vhost image enclosure FILE [model=BOARD] [version=A.BB.CC.DD] [size=BYTES]\n"
    "                [family=esm|other|raw] [type=1|2] [target=HEX16]\n"
    "                [corrupt=checksum|size|family]\n"
    "       zt_vhost restart FILE host=N\n"
    "       zt_vhost set FILE /POINTER=VALUE...\n"
    "\n"
    "fault keys: op=ioctl|open|read|write  path=PATH  request=CODE  parameter=0xTTTT:I\n"
    "            access=read|write  skip=N  times=N  and one effect: errno=NAME|NUMBER  driver-status=CODE\n"
    "            firmware-error=CODE [detail=TEXT [detail=TEXT]]\n"
    "            legacy-status=BYTE [legacy-flags=BYTE]\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

// Pads each name to a column of 9: "raid5" (5 characters) gets 4 spaces, while a name of 9 or more
// gets a single space.
int listPresets() {
  for (const Preset& preset : presets()) {
    const std::string name = preset.name;
    std::cout << name << std::string(name.size() < 9 ? 9 - name.size() : 1, ' ')
              << preset.description << "\n";
  }
  return 0;
}

// An unknown preset exits with 2, the same code as bad usage.
int create(const std::string& name, const std::string& file) {
  const Preset* preset = findPreset(name);
  if (preset == nullptr) {
    std::cerr << "zt_vhost: no preset \"" << name << "\" (see zt_vhost presets)\n";
    return 2;
  }
  saveSystemFile(file, preset->build());
  return 0;
}

// Returns a reference into the loaded document, so callers change it in place; no match throws
// invalid_argument, which main prints and turns into exit 1.
json& controllerOnHost(json& system, int64_t host) {
  for (json& controller : system["controllers"])
    if (numberAt(controller, "host", -1) == host) return controller;
  throw std::invalid_argument("no controller on host " + std::to_string(host));
}

/// Marks the management lock of the controller on SCSI host N as held by another client.
void holdLock(json& system, const std::vector<std::string>& words) {
  // -1 is both "not given" and the fallback handed to numberValue, so a missing or unreadable
  // host= is left for controllerOnHost to refuse.
  int64_t host = -1;
  std::string holder = "another client";
  for (const std::string& word : words) {
    if (word.rfind("host=", 0) == 0)
      host = numberValue(json(word.substr(5)), -1);
    else if (word.rfind("holder=", 0) == 0)
      holder = word.substr(7);
    else
      throw std::invalid_argument("unknown word \"" + word + "\"");
  }
  // Replaces any earlier lock member with one naming only the holder.
  controllerOnHost(system, host)["lock"] = {{"holder", holder}};
}

/// Page codes (SES) or buffer ids (SAF-TE) as "1,2".
json pageList(const std::string& text) {
  json pages = json::array();
  size_t start = 0;
  // Runs while start <= size, so each comma-separated item is parsed, empty ones too. For "1,2":
  // comma 1 gives page 1 and start 2; no comma is found, so comma is 3 and page 2 is read; start 4
  // ends the loop.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const int64_t page = numberValue(json(text.substr(start, comma - start)), -1);
    if (page < 0 || page > 255) throw std::invalid_argument("bad page list \"" + text + "\"");
    pages.push_back(page);
    start = comma + 1;
  }
  return pages;
}

/// Makes the pages of the enclosure at a position of the controller on SCSI
/// host N fail (all of them, or the listed ones).
void failEnclosure(json& system, const std::vector<std::string>& words) {
  int64_t host = -1;
  int64_t position = -1;
  // true stands for every page; pages= replaces it with an array of page numbers, the two forms
  // the schema accepts for failing.
  json failing = true;
  for (const std::string& word : words) {
    if (word.rfind("host=", 0) == 0)
      host = numberValue(json(word.substr(5)), -1);
    else if (word.rfind("position=", 0) == 0)
      position = numberValue(json(word.substr(9)), -1);
    else if (word.rfind("pages=", 0) == 0)
      failing = pageList(word.substr(6));
    else
      throw std::invalid_argument("unknown word \"" + word + "\"");
  }
  // The first enclosure with the matching position is changed; a controller with no enclosures
  // array, or none at that position, ends in an exception and nothing is written.
  json& controller = controllerOnHost(system, host);
  const auto enclosures = controller.find("enclosures");
  if (enclosures != controller.end() && enclosures->is_array())
    for (json& enclosure : *enclosures)
      if (numberAt(enclosure, "position", -1) == position) {
        enclosure["failing"] = failing;
        return;
      }
  throw std::invalid_argument("no enclosure at position " + std::to_string(position) +
                              " on host " + std::to_string(host));
}

int addFault(const std::string& path, const std::vector<std::string>& words) {
  const SystemFile file(path);
  json system = file.load();
  // The guard keeps begin() + 1 from being formed on an empty list; rest is the words after
  // "lock-held" or "enclosure-failing".
  const std::vector<std::string> rest(words.empty() ? words.end() : words.begin() + 1, words.end());
  if (!words.empty() && words[0] == "lock-held")
    holdLock(system, rest);
  else if (!words.empty() && words[0] == "enclosure-failing")
    failEnclosure(system, rest);
  else
    system["faults"].push_back(faultFromWords(words));
  // The file was a system when loaded; what is wrong now came with these words.
  if (const SchemaProblem problem = checkSystem(system); !problem.reason.empty())
    throw std::invalid_argument(problem.key + ": " + problem.reason);
  // Saving comes only after the schema check, so words that break the document leave the file as
  // it was.
  file.save(system);
  return 0;
}

// Removes the faults list, every controller's lock and every enclosure's failing member; nothing
// is added, and no schema check is run before saving.
int clearFaults(const std::string& path) {
  const SystemFile file(path);
  json system = file.load();
  system.erase("faults");
  for (json& controller : system["controllers"]) {
    controller.erase("lock");
    const auto enclosures = controller.find("enclosures");
    if (enclosures != controller.end() && enclosures->is_array())
      for (json& enclosure : *enclosures) enclosure.erase("failing");
  }
  file.save(system);
  return 0;
}

/// The virtual clock moves on: every controller's background tasks run
/// for that long and post their events at the new time.
int advance(const std::string& path, const std::string& secondsText) {
  // The fallback -1 means an unreadable text is refused together with negative counts.
  const int64_t seconds = numberValue(json(secondsText), -1);
  if (seconds < 0) throw std::invalid_argument("bad number of seconds \"" + secondsText + "\"");
  const SystemFile file(path);
  json system = file.load();
  // The host clock, 0 when absent, moves on first: clock 1000 and seconds 60 give 1060, which is
  // written back and given to each firmware as its caller time.
  const int64_t clock = numberAt(system["host"], "clock", 0) + seconds;
  system["host"]["clock"] = clock;
  for (json& controller : system["controllers"]) {
    // Each firmware works on its controller's JSON inside the loaded document, so what
    // advanceClock changes is saved with the file.
    VirtualFirmware firmware(controller);
    firmware.setCaller("zt_vhost", static_cast<time_t>(clock));
    firmware.advanceClock(seconds);
  }
  file.save(system);
  return 0;
}

/// Events posted by the controller's firmware, as if it had seen them:
/// `count` of them (default 1), with `code` (default 0x0001, "Controller
/// reset occurred") and `severity` (default 3, information).
int postEvents(const std::string& path, const std::vector<std::string>& words) {
  int64_t host = -1;
  int64_t count = 1;
  int64_t code = 0x0001;
  int64_t severity = 3;
  for (const std::string& word : words) {
    // A word with no "=" reads as -1: for host that selects the first controller, while for count,
    // code or severity it fails the range checks below.
    const std::size_t equals = word.find('=');
    const std::string key = word.substr(0, equals);
    const int64_t value =
        equals == std::string::npos ? -1 : numberValue(json(word.substr(equals + 1)), -1);
    int64_t* target = key == "host"       ? &host
                      : key == "count"    ? &count
                      : key == "code"     ? &code
                      : key == "severity" ? &severity
                                          : nullptr;
    if (target == nullptr) throw std::invalid_argument("unknown word \"" + word + "\"");
    *target = value;
  }
  // Ranges are checked after all words are read, so word order does not matter and the last repeat
  // of a key wins.
  if (count < 1 || count > 100000) throw std::invalid_argument("give count=1..100000");
  if (code < 1 || code > 0xFFFF) throw std::invalid_argument("give code=1..0xFFFF");
  if (severity < 0 || severity > 0xFF) throw std::invalid_argument("give severity=0..255");
  const SystemFile file(path);
  json system = file.load();
  // at(0) throws when there are no controllers, which main reports as exit 1.
  json& controller = host < 0 ? system["controllers"].at(0) : controllerOnHost(system, host);
  VirtualFirmware firmware(controller);
  firmware.setCaller("zt_vhost", static_cast<time_t>(numberAt(system["host"], "clock", 0)));
  for (int64_t i = 0; i < count; ++i)
    firmware.recordEvent(static_cast<uint16_t>(code), static_cast<uint8_t>(severity), "", "");
  file.save(system);
  return 0;
}

/// What a tester does to one drive bay: pull, insert or fail its drive.
int bay(const std::string& action, const std::string& path,
        const std::vector<std::string>& words) {
  int64_t host = -1;
  int64_t port = -1;
  bool outOfView = false;
  for (const std::string& word : words) {
    // "out-of-view" is only known to insert; for pull or fail it is an unknown word.
    if (word.rfind("host=", 0) == 0)
      host = numberValue(json(word.substr(5)), -1);
    else if (word.rfind("port=", 0) == 0)
      port = numberValue(json(word.substr(5)), -1);
    else if (word == "out-of-view" && action == "insert")
      outOfView = true;
    else
      throw std::invalid_argument("unknown word \"" + word + "\"");
  }
  // The port range is checked here; the host is checked by controllerOnHost.
  if (port < 0 || port > 255) throw std::invalid_argument("give port=P");
  const SystemFile file(path);
  json system = file.load();
  json& controller = controllerOnHost(system, host);
  VirtualFirmware firmware(controller);
  firmware.setCaller("zt_vhost", static_cast<time_t>(numberAt(system["host"], "clock", 0)));
  const int bayPort = static_cast<int>(port);
  // Any action other than pull or insert fails the drive; main only passes pull, insert or fail.
  const bool done = action == "pull"     ? firmware.pullDrive(bayPort)
                    : action == "insert" ? firmware.insertDrive(bayPort, outOfView)
                                         : firmware.failDrive(bayPort);
  // A false result means the port was taken for insert and empty otherwise; the file is not saved.
  if (!done)
    throw std::invalid_argument(action == "insert" ? "port " + std::to_string(port) + " is taken"
                                                   : "no drive on port " + std::to_string(port));
  file.save(system);
  return 0;
}

/// Writes a firmware image file for the virtual firmware.
int writeImage(const std::string& kind, const std::string& path,
               const std::vector<std::string>& words) {
  // Builds the image from the words alone; no system file is read, and an existing file at path is
  // truncated.
  const std::string image = makeImage(imageRecipeFromWords(kind, words));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(image.data(), static_cast<std::streamsize>(image.size()));
  out.close();
  // Write errors are checked once, after close, since the stream's failure state stays set from
  // the failed write or close.
  if (!out) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  return 0;
}

/// Restarts the controller on SCSI host N: a staged firmware image runs from now on.
int restart(const std::string& path, const std::vector<std::string>& words) {
  int64_t host = -1;
  for (const std::string& word : words) {
    // Every word must be host=; when it is given more than once, the last one wins.
    if (word.rfind("host=", 0) != 0) throw std::invalid_argument("unknown word \"" + word + "\"");
    host = numberValue(json(word.substr(5)), -1);
  }
  const SystemFile file(path);
  json system = file.load();
  restartFirmware(controllerOnHost(system, host));
  file.save(system);
  return 0;
}

/// Refuses a pointer that names an array element past the end: elements
/// are replaced in place, and only "-" as the last token appends one.
void checkArrayIndexes(const json& system, json::json_pointer pointer, const std::string& text) {
  std::vector<std::string> tokens;
  // The pointer is taken by value and emptied from the back, so inserting each token at the front
  // rebuilds them in order.
  for (; !pointer.empty(); pointer.pop_back()) tokens.insert(tokens.begin(), pointer.back());
  const json* at = &system;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    if (at->is_object()) {
      const auto found = at->find(token);
      // A missing member will be made by the assignment, along with everything below it, so no
      // index further on can be checked.
      if (found == at->end()) return;  // a new member, made on the way
      at = &*found;
      continue;
    }
    // Below a value that is neither object nor array there is nothing to check; the assignment
    // decides what happens.
    if (!at->is_array()) return;
    if (token == "-" && i + 1 == tokens.size()) return;
    // An index is 1 to 9 digits with no leading zero except "0" itself, so stoul cannot overflow
    // and "01" is refused. With one controller, "/controllers/1/port" fails as "no element "1" in
    // an array of 1".
    const bool index = !token.empty() && token.size() <= 9 &&
                       token.find_first_not_of("0123456789") == std::string::npos &&
                       (token == "0" || token[0] != '0');
    if (!index || std::stoul(token) >= at->size())
      throw std::invalid_argument(text + ": no element \"" + token + "\" in an array of " +
                                  std::to_string(at->size()) + " (\"-\" appends)");
    at = &(*at)[std::stoul(token)];
  }
}

/// Puts values at JSON pointers, for states no preset or fault word makes
/// (a degraded unit, a failed fan). Nothing is saved unless every word
/// applies and the result is still a valid system.
int setValues(const std::string& path, const std::vector<std::string>& words) {
  const SystemFile file(path);
  json system = file.load();
  for (const std::string& word : words) {
    const size_t equals = word.find('=');
    if (word.empty() || word[0] != '/' || equals == std::string::npos)
      throw std::invalid_argument("expected /POINTER=VALUE: \"" + word + "\"");
    const std::string text = word.substr(equals + 1);
    // A value that parses as JSON is stored as such, so "5" becomes a number and "true" a boolean;
    // anything else, like "degraded", is stored as text.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) value = text;
    // A malformed pointer makes the json_pointer constructor throw, and main reports it as exit 1.
    const json::json_pointer pointer(word.substr(0, equals));
    checkArrayIndexes(system, pointer, word.substr(0, equals));
    // Words apply in order, so a later pointer can reach members an earlier word made.
    system[pointer] = value;
  }
  // One check after every word, so the words may pass through invalid states as long as the result
  // is a system.
  if (const SchemaProblem problem = checkSystem(system); !problem.reason.empty())
    throw std::invalid_argument(problem.key + ": " + problem.reason);
  file.save(system);
  return 0;
}

}  // namespace

// Each command needs its exact count of arguments; anything unmatched falls through to the usage
// text and exit 2, and any exception gives exit 1.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 1 && args[0] == "presets") return listPresets();
    if (args.size() == 3 && args[0] == "create") return create(args[1], args[2]);
    // fault needs at least one word after FILE, while post accepts FILE alone and uses its
    // defaults.
    if (args.size() >= 3 && args[0] == "fault")
      return addFault(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() == 2 && args[0] == "clear-faults") return clearFaults(args[1]);
    if (args.size() == 3 && args[0] == "advance") return advance(args[1], args[2]);
    if (args.size() >= 2 && args[0] == "post")
      return postEvents(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() >= 3 && (args[0] == "pull" || args[0] == "insert" || args[0] == "fail"))
      return bay(args[0], args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() >= 3 && args[0] == "image")
      return writeImage(args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
    if (args.size() >= 3 && args[0] == "restart")
      return restart(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() >= 3 && args[0] == "set")
      return setValues(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  } catch (const std::exception& error) {
    std::cerr << "zt_vhost: " << error.what() << "\n";
    return 1;
  }
  return usage();
}
