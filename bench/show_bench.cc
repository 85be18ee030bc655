// show_bench: what the commands cost on the virtual host.
//
// For each command on the "default" and "large" presets it runs zt_cli_sim
// as a whole process and prints:
//
//   requests      the driver requests the command issued (ioctl calls on
//                 device nodes, from the virtual host's request trace);
//   repeats       how many of them repeat an earlier request of the same run
//                 word for word, answer included;
//   instructions  instructions the whole process executed, counted by
//                 valgrind's callgrind (Debian package valgrind);
//   state         the share of them spent on the system file: reading,
//                 parsing and checking it, deciding whether it changed and
//                 writing it back (the inclusive cost of the virtual host's
//                 load and save, from callgrind_annotate).
//
// Every command runs on a warm copy of its preset: a first "show" has made
// the device nodes and written them into the file, as any run after the
// first finds it, so one-time work is not counted. Instruction counts repeat
// from run to run; wall times on a shared machine do not, so none are
// printed. A last table runs "/c0 show" on the large preset cut to 32, 64
// and 128 ports per controller: how the cost grows with the size of the
// system.
//
//   show_bench [BIN_DIR]
//
// BIN_DIR holds zt_cli_sim and zt_vhost (default: the folder of this
// program). It is run by hand, not by the test suite.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A command measured, as the words a user types, and the presets that
/// have the object it names (none listed: every preset).
struct BenchCommand {
  std::vector<std::string> words;
  std::vector<std::string> presets;
};

const std::vector<BenchCommand> kCommands = {
    // Touches no controller: what a run costs before it asks for one.
    {{"help"}, {}},
    {{"show"}, {}},
    {{"/c0", "show"}, {}},
    {{"/c0", "show", "all"}, {}},
    {{"/c0/u0", "show", "all"}, {}},
    {{"/c0/e0", "show", "all"}, {}},
    // Only the default preset has a controller of the 5200M series, whose
    // enclosures are named from the shell level.
    {{"/e0", "show", "all"}, {"default"}},
    // The health check's reports (--check reads the same; its exit status
    // tells the health, so the bench runs the metrics).
    {{"--metrics"}, {}},
    {{"/c0", "rescan"}, {}},
    // Changes: a unit setting, a drive's identify, a unit made of a free drive.
    {{"/c0/u0", "set", "cache=off"}, {}},
    {{"/c0/p8", "set", "identify=on"}, {}},
    {{"/c0", "add", "type=single", "disk=8"}, {}},
};
const std::vector<std::string> kPresets = {"default", "large"};

/// The command of the scaling table and the port counts it runs at.
const std::vector<std::string> kScalingCommand = {"/c0", "show"};
const std::vector<int> kScalingPorts = {32, 64, 128};
/// Slots of each shelf of the large preset: shelf p holds ports 12p..12p+11.
constexpr int kShelfSlots = 12;

/// Runs `words` (words[0] is found on PATH when it has no slash) with the
/// environment plus `extraEnvironment`, standard input, output and error on
/// /dev/null. The exit status, or -1 when it did not run or end normally.
int run(const std::vector<std::string>& words, const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> argumentTexts(words);
  std::vector<char*> arguments;
  for (std::string& text : argumentTexts) arguments.push_back(text.data());
  arguments.push_back(nullptr);

  std::vector<std::string> environmentTexts(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string key = text.substr(0, text.find('=') + 1);
    bool replaced = false;
    for (const std::string& extra : extraEnvironment) replaced |= extra.rfind(key, 0) == 0;
    if (!replaced) environmentTexts.push_back(text);
  }
  std::vector<char*> environment;
  for (std::string& text : environmentTexts) environment.push_back(text.data());
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  int result = -1;
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(),
                   environment.data()) == 0) {
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) result = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

/// "12,345,678": instruction counts are long.
std::string grouped(uint64_t number) {
  const std::string digits = std::to_string(number);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

struct Cost {
  int status = -1;
  int requests = 0;
  int repeats = 0;
  std::optional<uint64_t> instructions;  ///< none without valgrind
  std::optional<uint64_t> stateInstructions;
};

/// The virtual host's functions that handle the system file, whose
/// inclusive counts make the state share: loading (read, parse, check), the
/// host section read before it, and the save at the end of a command or run
/// (deciding whether the state changed, writing it).
const std::vector<std::string> kStateFunctions = {
    "zt::vhost::loadSystemFile(",
    "zt::vhost::loadHostSection(",
    "zt::vhost::VirtualHost::saveIfChanged(",
};

class Bench {
 public:
  Bench(const fs::path& binDir, fs::path work)
      : simulator_((binDir / "zt_cli_sim").string()),
        vhostTool_((binDir / "zt_vhost").string()),
        work_(std::move(work)),
        valgrind_(run({"valgrind", "--version"}, {}) == 0) {}

  bool hasValgrind() const { return valgrind_; }

  /// A system file of a preset, made once by zt_vhost and warmed by one
  /// "show": the device nodes are made and saved, as every later run finds them.
  std::optional<fs::path> preset(const std::string& name) const {
    const fs::path file = work_ / (name + ".json");
    if (run({vhostTool_, "create", name, file.string()}, {}) != 0) return std::nullopt;
    if (!warm(file)) return std::nullopt;
    return file;
  }

  bool warm(const fs::path& file) const {
    return run({simulator_, "show"}, {"ZT_SIM_SYSTEM=" + file.string(), "ZT_SIM_TRACE="}) == 0;
  }

  /// What `command` costs on a fresh copy of `pristine`.
  Cost measure(const fs::path& pristine, const std::vector<std::string>& command) const {
    const fs::path system = work_ / "system.json";
    const fs::path trace = work_ / "trace.txt";
    Cost cost;
    // One run with the trace on counts the requests; a second one without it
    // (the trace writes a file per line) counts the instructions.
    fs::copy_file(pristine, system, fs::copy_options::overwrite_existing);
    fs::remove(trace);
    std::vector<std::string> words = {simulator_};
    words.insert(words.end(), command.begin(), command.end());
    cost.status =
        run(words, {"ZT_SIM_SYSTEM=" + system.string(), "ZT_SIM_TRACE=" + trace.string()});
    countRequests(trace, &cost);
    if (valgrind_) {
      fs::copy_file(pristine, system, fs::copy_options::overwrite_existing);
      const fs::path counts = work_ / "callgrind.out";
      std::vector<std::string> counted = {"valgrind", "--tool=callgrind",
                                          "--callgrind-out-file=" + counts.string()};
      counted.insert(counted.end(), words.begin(), words.end());
      run(counted, {"ZT_SIM_SYSTEM=" + system.string(), "ZT_SIM_TRACE="});
      cost.instructions = totalInstructions(counts);
      cost.stateInstructions = stateInstructions(counts);
    }
    return cost;
  }

 private:
  /// Driver requests are the trace lines of ioctl calls.
  static void countRequests(const fs::path& trace, Cost* cost) {
    std::ifstream in(trace);
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("ioctl ", 0) != 0) continue;
      ++cost->requests;
      if (!seen.insert(line).second) ++cost->repeats;
    }
  }

  /// The sum of the inclusive counts of kStateFunctions, as
  /// callgrind_annotate lists them (one line per function, with its binary).
  std::optional<uint64_t> stateInstructions(const fs::path& counts) const {
    const fs::path listing = work_ / "annotated.txt";
    const std::string command = "callgrind_annotate --inclusive=yes --threshold=100 '" +
                                counts.string() + "' > '" + listing.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    std::ifstream in(listing);
    uint64_t total = 0;
    for (std::string line; std::getline(in, line);) {
      // "  1,234 (12.3%)  file:function [binary]": the function's own line.
      if (line.find(" [") == std::string::npos) continue;
      bool matches = false;
      for (const std::string& name : kStateFunctions)
        matches |= line.find(":" + name) != std::string::npos;
      if (!matches) continue;
      std::string digits;
      for (const char c : line.substr(0, line.find('(')))
        if (c >= '0' && c <= '9') digits += c;
      if (!digits.empty()) total += std::stoull(digits);
    }
    return total;
  }

  /// The "totals:" line of a callgrind output file.
  static std::optional<uint64_t> totalInstructions(const fs::path& counts) {
    std::ifstream in(counts);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("totals:", 0) == 0) return std::stoull(line.substr(7));
    return std::nullopt;
  }

  std::string simulator_;
  std::string vhostTool_;
  fs::path work_;
  bool valgrind_;
};

/// The large preset with `ports` ports per controller: drives beyond them
/// go, with the shelves left empty, and a unit member beyond them moves to
/// the last port (the large preset's spare sits on its last drive).
json cutToPorts(json system, int ports) {
  for (json& controller : system["controllers"]) {
    controller["ports"] = ports;
    json drives = json::array();
    for (const json& drive : controller["drives"])
      if (drive.value("port", 0) < ports) drives.push_back(drive);
    controller["drives"] = drives;
    json enclosures = json::array();
    for (const json& enclosure : controller["enclosures"])
      if (enclosure.value("position", 0) * kShelfSlots < ports) enclosures.push_back(enclosure);
    controller["enclosures"] = enclosures;
    for (json& unit : controller["units"]) {
      // A unit of subunits has no member list of its own: none is added.
      if (!unit.contains("members")) continue;
      for (json& member : unit["members"])
        if (member.is_number() && member.get<int>() >= ports) member = ports - 1;
    }
  }
  return system;
}

std::string instructionsText(const Cost& cost) {
  return cost.instructions ? grouped(*cost.instructions) : "-";
}

std::string stateText(const Cost& cost) {
  if (!cost.instructions || !cost.stateInstructions || *cost.instructions == 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.0f%%", 100.0 * *cost.stateInstructions / *cost.instructions);
  return text;
}

void printCost(const std::string& first, const std::string& command, const Cost& cost) {
  std::printf("| %-8s | %-30s | %8d | %7d | %14s | %5s |%s\n", first.c_str(), command.c_str(),
              cost.requests, cost.repeats, instructionsText(cost).c_str(), stateText(cost).c_str(),
              cost.status == 0 ? "" : "  (exit status not 0)");
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path binDir =
      argc > 1 ? fs::path(argv[1]) : fs::absolute(fs::path(argv[0])).parent_path();
  const fs::path work = fs::temp_directory_path() / ("show_bench." + std::to_string(getpid()));
  fs::create_directories(work);
  const Bench bench(binDir, work);
  if (!bench.hasValgrind()) std::printf("valgrind is not installed: no instruction counts\n\n");

  int failures = 0;
  std::printf("| %-8s | %-30s | %8s | %7s | %14s | %5s |\n", "system", "command", "requests",
              "repeats", "instructions", "state");
  std::printf("|----------|--------------------------------|----------|---------|"
              "----------------|-------|\n");
  std::optional<fs::path> large;
  std::map<std::string, uint64_t> costsByName;
  for (const std::string& name : kPresets) {
    const std::optional<fs::path> pristine = bench.preset(name);
    if (!pristine) {
      std::cerr << "show_bench: cannot create the " << name << " preset with zt_vhost\n";
      fs::remove_all(work);
      return 1;
    }
    if (name == "large") large = pristine;
    for (const BenchCommand& command : kCommands) {
      if (!command.presets.empty() &&
          std::find(command.presets.begin(), command.presets.end(), name) == command.presets.end())
        continue;
      const Cost cost = bench.measure(*pristine, command.words);
      printCost(name, joined(command.words), cost);
      if (cost.instructions) costsByName[name + " " + joined(command.words)] = *cost.instructions;
      if (cost.status != 0) ++failures;
    }
  }

  for (const std::string& name : kPresets) {
    const auto help = costsByName.find(name + " help");
    const auto show = costsByName.find(name + " /c0 show");
    if (help != costsByName.end() && show != costsByName.end() && show->second > 0)
      std::printf("%s: help costs %.1f%% of the instructions of \"/c0 show\"\n", name.c_str(),
                  100.0 * help->second / show->second);
  }

  std::printf("\n\"%s\" on the large preset cut to N ports per controller\n",
              joined(kScalingCommand).c_str());
  std::printf("%-8s %9s %8s %16s\n", "ports", "requests", "repeats", "instructions");
  json largeSystem;
  std::ifstream(*large) >> largeSystem;
  std::vector<Cost> costs;
  for (int ports : kScalingPorts) {
    const fs::path file = work / ("large_" + std::to_string(ports) + ".json");
    std::ofstream(file) << cutToPorts(largeSystem, ports).dump(1) << "\n";
    bench.warm(file);
    costs.push_back(bench.measure(file, kScalingCommand));
    const Cost& cost = costs.back();
    std::printf("%-8d %9d %8d %16s%s\n", ports, cost.requests, cost.repeats,
                instructionsText(cost).c_str(), cost.status == 0 ? "" : "  (exit status not 0)");
    if (cost.status != 0) ++failures;
  }
  const Cost& smallest = costs.front();
  const Cost& largest = costs.back();
  std::printf("%d -> %d ports: %.1fx the requests", kScalingPorts.front(), kScalingPorts.back(),
              smallest.requests > 0 ? double(largest.requests) / smallest.requests : 0.0);
  if (smallest.instructions && largest.instructions && *smallest.instructions > 0)
    std::printf(", %.1fx the instructions", double(*largest.instructions) / *smallest.instructions);
  std::printf("\n");

  fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}
