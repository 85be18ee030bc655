/*
 * Pure text arithmetic on a focus of the form "//host/object/...". It completes relative command
 * lines, cuts the focus back to its host root, and plans where a focus command moves. Targets that
 * name no position throw ZT_Exception.
 */
#include "shell/focus.h"

#include "shell/command_words.h"
#include "shell/zt_exception.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

std::string applyFocus(const std::string& line, const std::string& focus) {
  if (startsWith(line, "/")) return line;
  // The line keeps its own slash: "./u1 show" at "//lab7/c0" becomes "//lab7/c0/u1 show".
  if (startsWith(line, "./")) return focus + line.substr(1);
  return focus + " " + line;
}

std::string focusRoot(const std::string& focus) {
  // Searching from position 2 skips the leading "//", so the cut falls at the first slash after
  // the host; with none, npos keeps the whole text.
  return focus.substr(0, focus.find('/', 2));
}

FocusMove planFocusMove(const std::string& target, const std::string& focus,
                        const std::string& shortHost, const std::string& fullHost) {
  if (startsWith(target, "//")) {
    if (target.size() <= 2) throw ZT_Exception(CliError::kInvalidShellValue);
    const std::string::size_type hostEnd = target.find('/', 2);
    const std::string host =
        target.substr(2, hostEnd == std::string::npos ? std::string::npos : hostEnd - 2);
    // Typed lines are lower-cased, so an exact comparison would refuse the
    // local host whenever its name has capitals.
    const std::string wanted = lowerCase(host);
    if (wanted != lowerCase(shortHost) && wanted != lowerCase(fullHost))
      throw ZT_Exception(CliError::kRemoteNotSupported);
    return {target, true};
  }
  if (target == "..") {
    const std::string::size_type last = focus.rfind('/');
    // Requiring last >= 2 ignores the slashes of "//" itself, so at the root ".." leaves the focus
    // unchanged.
    if (last != std::string::npos && last >= 2) return {focus.substr(0, last), false};
    return {focus, false};
  }
  if (target == "/") return {focusRoot(focus), false};
  if (startsWith(target, "/c") || startsWith(target, "/e"))
    return {focusRoot(focus) + target, true};
  if (!startsWith(target, "/")) return {focus + "/" + target, true};
  throw ZT_Exception(CliError::kInvalidShellValue);
}
