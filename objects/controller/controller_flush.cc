// "/cN flush [ux[:ux...] ...]": flushes the write cache of the listed units,
// or of every unit but the spares.
#include <set>
#include <sstream>
#include <vector>

#include "mgmt/unit_codes.h"
#include "objects/controller/controller.h"
#include "objects/controller/controller_commands.h"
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
  std::istringstream pieces(rest);
  std::string piece;
  for (int count = 0; count < kMostUnitsPerWord && std::getline(pieces, piece, ':'); ++count)
    names->push_back("u" + piece);
}

}  // namespace

void controllerFlush(Controller& controller, const std::string&, std::istream& words) {
  std::string word;
  if (!(words >> word)) {
    for (const auto& [name, unit] : controller.units())
      if (unit->typeCode() != zt::kUnitSpare) unit->flushCache();
    return;
  }
  std::vector<std::string> names;
  do {
    addFlushWord(word, &names);
  } while (words >> word);
  // In name order, each once.
  for (const std::string& name : std::set<std::string>(names.begin(), names.end()))
    controller.findUnit(name).flushCache();
}
