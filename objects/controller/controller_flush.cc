// "/cN flush [ux[:ux...] ...]": flushes the write cache of the listed units,
// or of every unit but the spares.
#include <set>
#include <string>
#include <vector>

#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
#include "objects/unit/logical_disk.h"
#include "shell/zt_exception.h"

namespace {

/// A word's share of the list can name at most this many units.
constexpr int kMostUnitsPerWord = 128;

/// "u3:1:3" adds "u3", "u1", "u3"; the pieces after the "u" hold digits and
/// ":" only (an empty piece names unit "u", which the lookup refuses).
void addFlushWord(const std::string& word, std::vector<std::string>* names) {
  if (word.empty() || word[0] != 'u') throw ZT_Exception(CliError::kInvalidMaintArgument);
  const std::string rest = word.substr(1);
  if (rest.find_first_not_of("0123456789:") != std::string::npos)
    throw ZT_Exception(CliError::kInvalidMaintArgument);
  // Every ":" ends a piece, a last one too: "u3:" names "u3" and "u".
  std::string::size_type start = 0;
  for (int count = 0; count < kMostUnitsPerWord; ++count) {
    const std::string::size_type colon = rest.find(':', start);
    names->push_back("u" + rest.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
}

}  // namespace

void controllerFlush(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) {
    // Units that refuse a flush (spares) are left out rather than failed.
    for (const auto& [name, unit] : controller.units())
      if (!unit->refusesByType(LogicalDisk::kRefusesFlush)) unit->flushCache();
    return;
  }
  std::vector<std::string> names;
  do {
    addFlushWord(word, &names);
  } while (words >> word);
  // In name order, each once ("u", which a trailing ":" names, comes first
  // and ends the command before anything is flushed).
  for (const std::string& name : std::set<std::string>(names.begin(), names.end()))
    controller.findUnit(name).flushCache();
}
