/*
 * Answers the shell's path completion. runObjectListing sends standard error to /dev/null and
 * refuses more than one word. It then builds a Shell, requires root and prints what listObjects
 * returns, one path a line; any exception or failed write becomes status 1. listObjects reads the
 * controller manager inside one shell command. It lists either the top level (controllers and
 * shell enclosures) or the units, ports, phys and enclosures of one controller.
 */
#include "shell/object_listing.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <memory>

#include "objects/controller/controller.h"
#include "objects/enclosure/enclosure.h"
#include "shell/controller_mgr.h"
#include "shell/shell.h"

namespace {

// Each child becomes parent + "/" + name: at the top the parent is "", so controller c0 gives
// "/c0", and below it unit u1 gives "/c0/u1". Children come out in the map's iteration order.
template <class Map>
void appendNames(const std::string& parent, const Map& children, std::vector<std::string>& out) {
  for (const auto& [name, child] : children) out.push_back(parent + "/" + name);
}

}  // namespace

bool isObjectListingOption(const std::string& word) {
  return word == "--list-objects";
}

std::vector<std::string> listObjects(Shell& shell, const std::string& parent) {
  std::vector<std::string> paths;
  shell.runAsOneCommand([&] {
    ControllerMgr& manager = *shell.controllerMgr;
    if (parent.empty() || parent == "/") {
      appendNames("", manager.controllers(), paths);
      appendNames("", manager.shellEnclosures(), paths);
      return;
    }
    // substr(1) drops the leading slash, so "/c0" looks up "c0". A parent written without it, such
    // as "c0", is looked up as "0". A missing or null entry lists nothing instead of raising.
    const auto found = manager.controllers().find(parent.substr(1));
    if (found == manager.controllers().end() || found->second == nullptr) return;
    Controller& controller = *found->second;
    appendNames(parent, controller.units(), paths);
    appendNames(parent, controller.ports(), paths);
    appendNames(parent, controller.phys(), paths);
    appendNames(parent, controller.enclosures(), paths);
  });
  return paths;
}

int runObjectListing(const std::vector<std::string>& words) {
  // Quiet whatever goes wrong: a completion must not write over the line
  // being typed.
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null >= 0) {
    ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
  // Two or more words are refused before a Shell is built, so nothing is read.
  if (words.size() > 1) return 1;
  try {
    const auto shell = std::make_unique<Shell>();
    shell->requireRoot();
    const std::vector<std::string> paths = listObjects(*shell, words.empty() ? "" : words[0]);
    for (const std::string& path : paths) std::cout << path << '\n';
    std::cout.flush();
    // A write that failed shows only in the stream state, and it gives status 1.
    return std::cout.good() ? 0 : 1;
  } catch (...) {
    return 1;
  }
}
