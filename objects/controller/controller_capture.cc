// The advanced event capture of a controller: "set capture=...", "set
// capturemode=...", "show capture", "show capture=debug <mask>" and "get
// capture" (which saves the captured data to evtcapture_cN.dat).
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "driver/os.h"
#include "mgmt/operations.h"
#include "objects/action_runner.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_capture.h"
#include "objects/controller/controller_commands.h"
#include "objects/controller/controller_tasks.h"
#include "objects/mgmt_failure.h"
#include "objects/output_sink.h"
#include "objects/report_attribute.h"
#include "objects/value_words.h"
#include "shell/zt_exception.h"

namespace {

/// The number of events the firmware takes as 1 (its default size).
constexpr long kDefaultCaptureEvents = 1024;
// The inclusive upper bound for "numevents=". With kDefaultCaptureEvents as the lower bound,
// enableCapture accepts 1024 through 1000000 and refuses 1000001 with the event count error.
constexpr long kMostCaptureEvents = 1000000;

// These two modes carry the codes that setCaptureMode sends and that showCaptureSettings turns
// back into text. A code of 0 read back is not in this table and shows as "undefined".
constexpr ValueWord kCaptureModeWords[] = {{"full", 1, "capture until full"},
                                           {"stopped", 2, "capture until stopped"}};

/// One of the three filter masks: the word that selects it in "set
/// capture=debug", the one in "show capture=debug", and its texts.
struct CaptureMask {
  // Matched as a substring of the "set" word, so "hostmask=ff" selects the first row. The value is
  // then taken from after the word's first "=".
  const char* setKey;
  // Matched exactly against the word after "show capture=debug".
  const char* showWord;
  // A printf format with one 32-bit hex conversion, which formatMask fills with the parsed value.
  const char* setText;
  // The key and label that showCaptureMask prints with the value it reads back.
  Attribute shown;
  // Reads the mask into its second argument. showCaptureMask treats any nonzero result as a failed
  // read.
  int (*read)(zt::ObjectId, uint32_t*);
  int (*write)(zt::ObjectId, uint32_t);
};

// Both setCaptureMask and showCaptureMask use these rows. The set side takes the first row whose
// setKey occurs anywhere in the word; the show side takes the row whose showWord equals the word.
const CaptureMask kMasks[] = {
    {"hostmask=", "hostmask", "Setting event capture host mask to [0x%8.8x] ...",
     {"capture_host_mask", " event capture host mask = ", ValueKind::kNumber},
     mgmt_get_ctl_event_capture_hostmask, mgmt_set_ctl_event_capture_hostmask},
    {"intmask=", "intmask", "Setting event capture internal mask to [0x%8.8x] ...",
     {"capture_internal_mask", " event capture internal I/O mask = ", ValueKind::kNumber},
     mgmt_get_ctl_event_capture_intmask, mgmt_set_ctl_event_capture_intmask},
    {"intunmask=", "intunmask", "Setting event capture internal unmask to [0x%8.8x] ...",
     {"capture_internal_unmask", " event capture internal I/O unmask = ", ValueKind::kNumber},
     mgmt_get_ctl_event_capture_intunmask, mgmt_set_ctl_event_capture_intunmask},
};

// Formats into a 96-byte buffer; snprintf cuts anything longer. The formats used here are far
// shorter than 96 bytes even after the eight hex digits are added.
std::string formatMask(const char* format, uint32_t mask) {
  char text[96];
  std::snprintf(text, sizeof text, format, mask);
  return text;
}

// Throws through refuseControllerOperation when the controller's capabilities lack event capture.
// Every public entry in this file except saveCapture calls it before anything is sent.
void requireCapture(const Controller& controller) {
  if (!controller.caps().controller.eventCapture) refuseControllerOperation();
}

// Consumes one word from the stream and reports whether there was one. Callers only use it as the
// last read of a line, since the consumed word is lost.
bool moreWords(std::istream& words) {
  std::string extra;
  return static_cast<bool>(words >> extra);
}

/// "disable", "start" and "stop": one request each.
void setCaptureAction(Controller& controller, const std::string& value) {
  // Any value other than "disable" or "start" selects the stop request; setCapture only calls this
  // with those three values.
  int (*request)(zt::ObjectId) = value == "disable" ? mgmt_set_ctl_event_capture_disable
                                 : value == "start" ? mgmt_start_ctl_event_capture
                                                    : mgmt_stop_ctl_event_capture;
  // The change record pairs "event_capture" with the value as typed, e.g. "start". The lambda's
  // return code is the request's own result.
  runAction({.text = "Setting event capture on /" + controller.name() + " to [" + value + "]",
             .change = {"event_capture", value},
             .afterSend = " ... ",
             .failureLeavesLineOpen = true},
            [&] { return request(controller.id()); });
}

void enableCapture(Controller& controller, std::istream& words) {
  // With no further word, the count stays at the firmware's default.
  long events = kDefaultCaptureEvents;
  std::string word;
  if (words >> word) {
    // The word only needs to contain "numevents=" somewhere. Anything else, such as "events=2048",
    // is a set error.
    if (word.find("numevents=") == std::string::npos)
      throw ZT_Exception(CliError::kInvalidCaptureSet);
    // Leading blanks and a sign are taken; no digits read as 0.
    events = std::strtol(afterFirstEquals(word).c_str(), nullptr, 10);
    // A word after the count is refused before any request is sent.
    if (moreWords(words)) throw ZT_Exception(CliError::kInvalidCaptureSet);
  }
  // This range check also catches text strtol could not read, which gives 0. It likewise catches
  // numbers too large for a long, which strtol clamps to its maximum.
  if (events < kDefaultCaptureEvents || events > kMostCaptureEvents)
    throw ZT_Exception(CliError::kInvalidCaptureEventCount);
  // The default is sent as 1 rather than 1024. Both "numevents=1024" and no word at all send 1,
  // while "numevents=2048" sends 2048 and prints "#events to [2048]".
  const uint32_t sent = events == kDefaultCaptureEvents ? 1 : static_cast<uint32_t>(events);
  // The line prints only once the request has answered.
  runAction({.change = {"event_capture", "enable"},
             .afterSend = "Setting event capture on /" + controller.name() +
                          (sent == 1 ? std::string(" to [enable], #events=1024 ... ")
                                     : " to [enable], #events to [" + std::to_string(events) +
                                           "] ... "),
             .failureLeavesLineOpen = true},
            [&] { return mgmt_set_ctl_event_capture_enable(controller.id(), sent); });
}

void setCaptureMask(Controller& controller, std::istream& words) {
  std::string word;
  const CaptureMask* mask = nullptr;
  // Only the first word after "debug" is read. For "hostmask=0x1f" the first row matches, and
  // "0x1f" is parsed to 31.
  if (words >> word)
    for (const CaptureMask& row : kMasks)
      if (mask == nullptr && word.find(row.setKey) != std::string::npos) mask = &row;
  // A missing word, or a word that names no mask, is a debug error.
  if (mask == nullptr) throw ZT_Exception(CliError::kInvalidCaptureDebug);
  // A malformed mask throws here, before anything is printed or sent.
  const uint32_t value = parseCaptureMask(afterFirstEquals(word));
  // The formatted text is the whole printed line. For 31 it reads "Setting event capture host mask
  // to [0x0000001f] ...".
  runAction({.text = formatMask(mask->setText, value), .afterSend = " ", .failureLeavesLineOpen = true},
            [&] { return mask->write(controller.id(), value); });
}

/// The capture file is written only as a file of its own, readable by its
/// owner alone: a symbolic link planted in its place is refused, and an
/// older file is replaced by a new one rather than written into, so that
/// its mode cannot widen the new data's.
/// Whether a file is there to be replaced; a symbolic link is refused.
bool checkCaptureFile(const std::string& name) {
  // Zero-initialized so the mode bits are defined before lstat fills them.
  struct stat status {};
  // lstat inspects the name itself rather than a link's target. Any failure, including a missing
  // file, means there is nothing to replace.
  if (zt::os().lstat(name.c_str(), &status) != 0) return false;
  // This throws before runAction, so no save line is printed for a refused link.
  if (S_ISLNK(status.st_mode))
    throw ZT_Exception("Refusing to save event capture data through the symbolic link " + name);
  // An existing entry that is not a link is removed later by openCaptureFile.
  return true;
}

// With replace set, the old entry is unlinked first. O_EXCL then makes open fail if any entry has
// reappeared under the name, and O_NOFOLLOW fails on a link. So data is only written to a file
// this call created, with mode 0600.
int openCaptureFile(const std::string& name, bool replace) {
  // A failed unlink throws with the system's error text for errno.
  if (replace && zt::os().unlink(name.c_str()) != 0) throw ZT_Exception(std::strerror(errno));
  const int fd =
      zt::os().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // The caller owns the returned descriptor and wraps it in FileCloser.
  if (fd < 0) throw ZT_Exception(std::strerror(errno));
  return fd;
}

// Loops because write may accept fewer bytes than asked. For example, 4096 bytes taken as 1000 and
// then 3096 advances data and shrinks size twice.
bool writeAll(int fd, const uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = zt::os().write(fd, data, size);
    // A write interrupted by a signal is retried at the same position.
    if (written < 0 && errno == EINTR) continue;
    // A zero-byte write also counts as failure, so the loop cannot spin without progress.
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

/// Closes the file however the save ends.
struct FileCloser {
  // Set from openCaptureFile, which throws rather than return a negative descriptor. The
  // destructor therefore only ever closes a descriptor that was opened.
  int fd;
  ~FileCloser() { zt::os().close(fd); }
};

}  // namespace

uint32_t parseCaptureMask(const std::string& text) {
  // Every character is validated before any conversion. std::strchr also matches the string's
  // terminator, which is why an embedded '\0' needs the explicit test; "1F" fails on 'F' with a
  // syntax error.
  for (char c : text)
    if (std::strchr("x0123456789abcedef", c) == nullptr || c == '\0')
      throw ZT_Exception(CliError::kSyntaxError);
  // Any 'x' anywhere raises the length limit from 8 to 10 characters, which leaves room for a "0x"
  // prefix.
  const bool hasX = text.find('x') != std::string::npos;
  // For example, "123456789" (9 characters, no x) and "0x123456789" (11 characters) are refused
  // with the hex mask error.
  if (text.size() > (hasX ? 10u : 8u)) throw ZT_Exception(CliError::kInvalidHexMask);
  // Empty text passes both checks and yields 0.
  uint32_t value = 0;
  uint32_t weight = 1;
  // Characters are summed from the right with weights 1, 16, 256 and so on. The weight for the
  // ninth character from the right is 16 to the 8th, which wraps to 0 in 32 bits, so the ninth and
  // tenth characters add nothing. Thus "0x12345678" gives 0x12345678.
  for (std::size_t i = text.size(); i-- > 0; weight *= 16) {
    const char c = text[i];
    // An 'x' counts as 0 in its own position, so "1x2" is 1*256 + 0*16 + 2 = 258. The letters a to
    // f map to 10 to 15.
    const uint32_t digit = c == 'x' ? 0 : c <= '9' ? static_cast<uint32_t>(c - '0')
                                                   : static_cast<uint32_t>(c - 'a' + 10);
    value += digit * weight;
  }
  return value;
}

void setCapture(Controller& controller, const std::string& word, std::istream& words) {
  // For example, "capture=enable" gives "enable", while a bare word such as "start" is used whole.
  const std::string value = word.find('=') == std::string::npos ? word : afterFirstEquals(word);
  const bool startOrStop = value == "start" || value == "stop";
  // "start" and "stop" stand last; the other values read their own words.
  if (startOrStop && moreWords(words)) throw ZT_Exception(CliError::kInvalidCaptureCommand);
  // For enable and debug, the remaining words are only read after this check passes.
  requireCapture(controller);
  if (value == "disable" || startOrStop)
    setCaptureAction(controller, value);
  else if (value == "enable")
    enableCapture(controller, words);
  else if (value == "debug")
    setCaptureMask(controller, words);
  else
    throw ZT_Exception(CliError::kInvalidCaptureCommand);
}

void setCaptureMode(Controller& controller, const std::string& word, std::istream& words) {
  requireCapture(controller);
  // The capability is checked before extra words here, the reverse of setCapture's order for start
  // and stop.
  if (moreWords(words)) throw ZT_Exception(CliError::kInvalidSetArgument);
  const std::string value = word.find('=') == std::string::npos ? word : afterFirstEquals(word);
  // "full" maps to 1 and "stopped" to 2; any other value is refused before anything is sent.
  const std::optional<int> mode = codeOf(kCaptureModeWords, value);
  if (!mode) throw ZT_Exception(CliError::kInvalidCaptureMode);
  runAction({.text = "Setting event capture mode on /" + controller.name() + " to [" + value +
                     "] ...",
             .change = {"event_capture_mode", value},
             .afterSend = " ",
             .failureLeavesLineOpen = true},
            [&] { return mgmt_set_ctl_event_capture_mode(controller.id(), static_cast<uint32_t>(*mode)); });
}

void showCaptureSettings(Controller& controller) {
  requireCapture(controller);
  int state = 0;
  uint32_t events = 0;
  uint32_t control = 0;
  uint32_t mode = 0;
  // All three reads come before the heading is printed, so the report starts only once every value
  // is in hand.
  mgmtCheck(mgmt_get_ctl_event_capture_state(controller.id(), &state, &events));
  mgmtCheck(mgmt_get_ctl_event_capture_control(controller.id(), &control));
  mgmtCheck(mgmt_get_ctl_event_capture_mode(controller.id(), &mode));
  // The report's lines stand under its heading without the path. A value
  // the firmware gives out of range prints empty (and reads as null).
  static const char* const kStates[] = {"Disabled", "Enabled"};
  static const char* const kControls[] = {"Stopped", "Started"};
  static const Attribute kState{"capture_enabled", "  State = ", ValueKind::kSwitch, nullptr,
                                false};
  static const Attribute kControl{"capture_started", "  Control = ", ValueKind::kSwitch, nullptr,
                                  false};
  static const Attribute kMode{"capture_mode", "  Mode = ", ValueKind::kText, nullptr, false};
  static const Attribute kEvents{"capture_events", "  #events to capture = ", ValueKind::kNumber,
                                 nullptr, false};
  const std::string path = "/" + controller.name();
  print() << "Advanced Event Capture settings:\n";
  // state is a signed int, so it is checked against both 0 and 1 before indexing. A state of 1
  // prints "Enabled" with a true flag, while 5 or -1 prints empty.
  printAttribute(path, kState,
                 state == 0 || state == 1 ? AttributeValue::flag(kStates[state], state == 1)
                                          : AttributeValue(""));
  // control is unsigned, so a single upper bound guards the index.
  printAttribute(path, kControl,
                 control <= 1 ? AttributeValue::flag(kControls[control], control == 1)
                              : AttributeValue(""));
  // A mode the controller never took reads "undefined".
  printAttribute(path, kMode, shownOf(kCaptureModeWords, static_cast<int>(mode), mode == 0 ? "undefined" : ""));
  printAttribute(path, kEvents, AttributeValue::number(events));
}

void showCaptureMask(Controller& controller, std::istream& words) {
  requireCapture(controller);
  std::string word;
  const CaptureMask* mask = nullptr;
  if (words >> word)
    for (const CaptureMask& row : kMasks)
      if (word == row.showWord) mask = &row;
  if (mask == nullptr) throw ZT_Exception(CliError::kInvalidShowArgument);
  uint32_t value = 0;
  // On a failed read, the start of the line is flushed before the error is raised.
  if (mask->read(controller.id(), &value) != 0) {
    print() << "/" << controller.name() << " event capture " << std::flush;
    throw mgmtError();
  }
  // The value prints as eight zero-padded hex digits after "0x", with the number itself alongside.
  // For example, 31 prints as "0x0000001f".
  printAttribute("/" + controller.name(), mask->shown,
                 AttributeValue::number(formatMask("0x%8.8x", value), value));
}

void saveCapture(Controller& controller) {
  uint32_t segmentBytes = 0;
  uint32_t segments = 0;
  // The firmware reports the size of one segment and the number of segments. Every segment is then
  // read into the same buffer.
  mgmtCheck(mgmt_get_ctl_event_capture_size(controller.id(), &segmentBytes, &segments));
  // Checked before the file is touched, so nothing is created when there is no data.
  if (segments == 0) throw ZT_Exception("No events have been captured");
  std::vector<uint8_t> buffer;
  try {
    // A failed allocation for a large segment size becomes a command error instead of escaping as
    // std::bad_alloc.
    buffer.assign(segmentBytes, 0);
  } catch (const std::bad_alloc&) {
    throw ZT_Exception("Could not allocate the segment buffer");
  }
  // The file goes in the current directory under the controller's name. A controller named "c0"
  // writes "evtcapture_c0.dat".
  const std::string name = "evtcapture_" + controller.name() + ".dat";
  // The link check and the replace decision both happen before the save line is printed.
  const bool replace = checkCaptureFile(name);
  // For 3 segments this is " (3 segment(s)).\n\n".
  const std::string after = " (" + std::to_string(segments) + " segment(s)).\n\n";
  runAction({.text = "Saving event capture data to " + name + " ...",
             .doneWord = "Done",
             .after = after,
             .afterSend = " ",
             .failureLeavesLineOpen = true},
            [&] {
              // The file is opened inside the action, so open failures surface under the save
              // line. FileCloser then closes it on every exit from the lambda, including a throw.
              const FileCloser file{openCaptureFile(name, replace)};
              for (uint32_t segment = 0; segment < segments; ++segment) {
                const int result = mgmt_read_ctl_event_capture(controller.id(), segment,
                                                               buffer.data(), segmentBytes);
                // A failed segment read ends the save with that result; segments already written
                // stay in the file.
                if (result != 0) return result;
                // Each write covers the whole buffer. When every step succeeds, the file holds
                // segments times segmentBytes bytes, e.g. 3 segments of 4096 bytes give 12288.
                if (!writeAll(file.fd, buffer.data(), buffer.size()))
                  throw ZT_Exception(std::strerror(errno));
              }
              return 0;
            });
  outputSink().flush();
}
